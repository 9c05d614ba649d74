// Whatever is typed into the amount field becomes 1 to 10000 grams.
#include "core/Amounts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint16_t grams = ParseAmountText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (grams < 1 || grams > 10000)
        std::abort();
    return 0;
}
