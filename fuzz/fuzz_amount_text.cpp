// SPDX-License-Identifier: MIT
// Whatever is typed as an amount is refused or becomes 1 to 10000 grams, for any portion weight
// and any measure a name can give.
#include "core/Amounts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes are a portion weight, as a food's portion is 0 to 65535 g; the text up
    // to the first line break is the portion's measure, the rest the amount typed.
    CPortion portion{244, "1 cup"};
    if (size >= 2) {
        portion.nGrams = data[0] | (data[1] << 8);
        data += 2;
        size -= 2;
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const size_t end = text.find('\n'); end != std::string_view::npos) {
        portion.strMeasure = std::string(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    const CAmountReading amount = ReadAmount(text, portion);
    if (amount && (amount.nGrams < 1 || amount.nGrams > 10000))
        std::abort();
    if (!amount && AmountRefusalText(*amount.refusal, portion).empty())
        std::abort();
    return 0;
}
