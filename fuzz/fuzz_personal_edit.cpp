// SPDX-License-Identifier: MIT
// Any personal list, edited, keeps every line but the one changed byte for byte, and its count.
#include "core/PersonalFoodEdit.h"

#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

// The first byte picks the line to replace and the rest is the list itself, so one input drives
// both an append and a replacement.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const CPersonalFoodText before(bytes);
    Check(before.GetBytes() == bytes);

    const CPersonalFoodFields food{"Fuzz", {1, 2, 3, 4, 5}, 6, {"k=v"}};
    CPersonalFoodText added = before;
    uint16_t entry = 0;
    if (added.Append(FormatPersonalFoodLine(food), entry) == EPersonalFoodError::None) {
        // The new line's index equals the old count. The sum is wider than uint16_t, so index
        // 65535 gives 65536 and not 0.
        Check(entry == before.GetLineCount() && added.GetLineCount() == entry + 1u);
        Check(added.GetBytes().starts_with(bytes));
        Check(CPersonalFoodText(added.GetBytes()).GetLineCount() == added.GetLineCount());
    }
    // An empty list has no line to replace, and the remainder below would divide by zero.
    if (before.GetLineCount() == 0)
        return 0;
    const size_t line = data[0] % before.GetLineCount();
    CPersonalFoodText edited = before;
    edited.Replace(line, FormatPersonalFoodLine(food));
    const CPersonalFoodText reread(edited.GetBytes());
    Check(reread.GetLineCount() == before.GetLineCount());
    for (size_t k = 0; k < before.GetLineCount(); ++k)
        Check(k == line ? reread.GetLine(k) == FormatPersonalFoodLine(food)
                        : reread.GetLine(k) == before.GetLine(k));
    return 0;
}
