// SPDX-License-Identifier: MIT
#include "settings/DiaryFolder.h"

#include "core/SafeWrite.h"
#include "core/Strings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Compared as it stands, so the case of the letters counts when a path is matched against it.
constexpr const char* DAY_EXTENSION = ".mw4";
constexpr uint16_t IDS_DIARY_FOLDER_FAILED = 26300; // "The diary folder %1 cannot be made: %2"

// An unset variable and an empty one both give "", so callers need one test for either.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Follows links in the part of the path that exists and keeps the rest, so a folder that is not
// made yet can still be compared. On an error the path is only tidied as text.
fs::path Normalised(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path.lexically_normal() : absolute;
}

} // namespace

std::string DefaultDiaryFolder() {
    if (const std::string path = Variable("MEALWISE_DIARY"); !path.empty())
        return path;
    // Relative data homes are invalid and ignored, as the XDG base directory rules say.
    if (const std::string data = Variable("XDG_DATA_HOME"); fs::path(data).is_absolute())
        return (fs::path(data) / "mealwise" / "diary").string();
    if (const std::string home = Variable("HOME"); !home.empty())
        return (fs::path(home) / ".local" / "share" / "mealwise" / "diary").string();
    return "diary";
}

std::string DiaryDayPath(const CDiaryDate& date) {
    return (fs::path(DefaultDiaryFolder()) / (FormatIsoDate(date) + DAY_EXTENSION)).string();
}

std::optional<CDiaryDate> DiaryDateOfPath(const std::string& path) {
    const fs::path file(path);
    if (file.extension() != DAY_EXTENSION)
        return std::nullopt;
    const std::optional<CDiaryDate> date = ParseIsoDate(file.stem().string());
    // A bare file name has an empty parent, which stands for the current folder, hence ".". Both
    // sides are normalised so that a day reached through a link or a ".." still matches the diary
    // folder.
    if (!date || Normalised(file.parent_path().empty() ? "." : file.parent_path()) !=
                     Normalised(DefaultDiaryFolder()))
        return std::nullopt;
    return date;
}

bool MakeDiaryFolder(std::string& message) {
    const std::string folder = DefaultDiaryFolder();
    if (const int err = MakePrivateFolders(folder); err != 0) {
        std::error_code ec;
        // The absolute path matters when the folder is the relative "diary", which alone would not
        // tell the user where it was tried.
        message = FormatString(IDS_DIARY_FOLDER_FAILED,
                               {fs::absolute(folder, ec).string(), std::strerror(err)});
        return false;
    }
    return true;
}
