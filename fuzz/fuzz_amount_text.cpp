// Whatever is typed into the amount field becomes 1 to 10000 grams, for any portion weight; a
// command line's amount is refused or lies in the same range.
#include "core/Amounts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes are a portion weight, as a food's portion is 0 to 65535 g.
    int32_t portion = 244;
    if (size >= 2) {
        portion = data[0] | (data[1] << 8);
        data += 2;
        size -= 2;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const uint16_t grams = ReadAmountField(text, portion);
    if (grams < 1 || grams > 10000)
        std::abort();
    if (const std::optional<uint16_t> amount = ParseAmount(text, portion);
        amount && (*amount < 1 || *amount > 10000))
        std::abort();
    return 0;
}
