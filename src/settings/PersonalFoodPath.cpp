// SPDX-License-Identifier: MIT
#include "settings/PersonalFoodPath.h"

#include "core/Strings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "userfood.txt";
constexpr uint16_t IDS_PERSONAL_FOODS_MOVED = 26100; // %1 read from, %2 belongs in
constexpr uint16_t IDS_PERSONAL_FOODS_PLACE = 26101; // %1 where the program looks

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An error while looking counts as "not there", so callers need no error path of their own.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

// Builds the path without checking that the file exists. A path in MEALWISE_FOODS is taken as it
// is, relative or not.
std::string DefaultPersonalFoodPath() {
    if (const std::string path = Variable("MEALWISE_FOODS"); !path.empty())
        return path;
    // Relative data homes are invalid and ignored, as the XDG base directory rules say.
    if (const std::string data = Variable("XDG_DATA_HOME"); fs::path(data).is_absolute())
        return (fs::path(data) / "mealwise" / FILE_NAME).string();
    if (const std::string home = Variable("HOME"); !home.empty())
        return (fs::path(home) / ".local" / "share" / "mealwise" / FILE_NAME).string();
    return FILE_NAME;
}

CPersonalFoodPlace FindPersonalFoodList() {
    const std::string fixed = DefaultPersonalFoodPath();
    // The current folder is a last resort. A set MEALWISE_FOODS wins even when its file is
    // missing, and so does a list already in its proper place; with no list anywhere, the proper
    // place is returned.
    if (!Variable("MEALWISE_FOODS").empty() || Exists(fixed) || !Exists(FILE_NAME))
        return {fixed, false};
    std::error_code error;
    // Absolute, so that the path still names the same file if the current folder changes and the
    // message can show it in full.
    const fs::path here = fs::absolute(FILE_NAME, error);
    if (error || fs::path(fixed) == here)
        return {fixed, false};
    return {here.string(), true};
}

std::string PersonalFoodMovedMessage(const CPersonalFoodPlace& place) {
    // The destination is worked out again here, since the place holds just the path the list was
    // read from.
    return FormatString(IDS_PERSONAL_FOODS_MOVED, {place.strPath, DefaultPersonalFoodPath()});
}

std::string PersonalFoodPlaceLine() {
    return FormatString(IDS_PERSONAL_FOODS_PLACE, {DefaultPersonalFoodPath()});
}
