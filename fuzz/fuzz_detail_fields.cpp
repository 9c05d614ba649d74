// SPDX-License-Identifier: MIT
// Any line's detail fields, read and merged: a merge with nothing given changes nothing, a merge
// leaves each given key once, and scaling to the same portion changes nothing.
#include "core/NutrientDetails.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodEntry.h"

#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

std::string KeyOf(const std::string& detail) {
    std::string_view key = std::string_view(detail).substr(0, detail.find('='));
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t'))
        key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
        key.remove_suffix(1);
    return std::string(key);
}

} // namespace

// The first byte splits the input into an old line and the fields an edit gives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = std::min<size_t>(data[0], bytes.size());
    const std::string_view line = bytes.substr(0, split);
    ReadDetailFields(line);
    ParsePersonalFoodLine(line);
    const std::vector<std::string> old = PersonalFoodDetails(line);
    Check(MergePersonalFoodDetails(old, {}) == old);
    Check(ScalePersonalFoodDetails(old, 100, 100) == old);
    ScalePersonalFoodDetails(old, 1 + data[0], 100);

    const std::vector<std::string> given = PersonalFoodDetails("\"x\",1,1,1,1,1,0," +
                                                               std::string(bytes.substr(split)));
    const std::vector<std::string> merged = MergePersonalFoodDetails(old, given);
    for (const std::string& detail : given) {
        const std::string key = KeyOf(detail);
        size_t count = 0;
        for (const std::string& field : merged)
            count += KeyOf(field) == key;
        Check(count <= 1);
    }
    return 0;
}
