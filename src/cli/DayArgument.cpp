// SPDX-License-Identifier: MIT
#include "cli/DayArgument.h"

#include "cli/CommandLine.h"
#include "cli/FileOutput.h"
#include "core/DayFile.h"
#include "settings/DiaryFolder.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longer ranges are refused rather than listing centuries of missing days.
constexpr int MAX_RANGE_DAYS = 3660;

// Any failure of stat counts as absent, including a link to nothing or a folder that may not be
// searched.
bool PathExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

CDiaryDate ParseDate(const std::string& text, const char* what) {
    const std::optional<CDiaryDate> date = ParseDayWord(text, LocalToday());
    if (!date)
        throw CInputError(std::string(what) +
                          " is not a date (YYYY-MM-DD, today or yesterday): " + text);
    return *date;
}

} // namespace

// The order of the tests decides: the stream mark, then an existing path, then the look of a path,
// and only then a date.
CDayArgument ResolveDayArgument(const std::string& argument) {
    if (argument == STANDARD_STREAM)
        return {argument, std::nullopt};
    if (PathExists(argument))
        return {argument, DiaryDateOfPath(argument)};
    // A path that does not exist yet is returned without a date, so whether it may be missing is
    // left to LoadDayArgument.
    if (argument.find_first_of("./") != std::string::npos)
        return {argument, std::nullopt};
    const CDiaryDate date = ParseDate(argument, "DAY");
    return {DiaryDayPath(date), date};
}

CDayFileResult LoadDayArgument(const CDayArgument& day, CPlnDoc& doc) {
    if (day.strPath == STANDARD_STREAM)
        return ReadDayFile(STDIN_FILENO, day.strPath, doc);
    return LoadDayFile(day.strPath, doc);
}

CPlnDoc LoadDayArgument(const CDayArgument& day, CMissingDay missing) {
    CPlnDoc doc;
    // A dated day may lack a file whatever `missing` says; the argument matters only for plain
    // paths.
    const bool mayBeMissing = day.date || missing == CMissingDay::Empty;
    // Standard input is excluded because "-" is normally no file, and the test would return an
    // empty day without reading the stream.
    if (mayBeMissing && day.strPath != STANDARD_STREAM && !PathExists(day.strPath))
        return doc;
    const CDayFileResult loaded = LoadDayArgument(day, doc);
    if (!loaded.bOk)
        throw CInputError(loaded.strMessage);
    return doc;
}

CFileLock LockDayArgument(const CDayArgument& day) {
    std::string message;
    // Only a dated day gets its folder made; a plain path must already have one.
    if (day.date && !MakeDiaryFolder(message))
        throw CInputError(message);
    return LockDay(day.strPath);
}

void SaveDayArgument(const CDayArgument& day, const CPlnDoc& doc, bool inPlace) {
    SaveDay(day.strPath, doc, inPlace, day.date.has_value());
}

std::string DayArgumentName(const CDayArgument& day) {
    return day.date ? FormatIsoDate(*day.date)
                    : std::filesystem::path(day.strPath).filename().string();
}

std::vector<CDiaryDate> ResolveDayRange(const std::optional<std::string>& from,
                                        const std::optional<std::string>& to,
                                        const std::optional<std::string>& last) {
    if (last && (from || to))
        throw CUsageError("--last excludes --from and --to");
    if (from.has_value() != to.has_value())
        throw CUsageError("--from and --to come together");
    int64_t first = 0;
    int64_t count = 0;
    if (last) {
        count = WholeNumber(*last, "--last", 1, MAX_RANGE_DAYS);
        // Today counts as one of the days: for 7, the first is today's number minus 6.
        first = DayNumber(LocalToday()) - count + 1;
    } else if (from) {
        first = DayNumber(ParseDate(*from, "--from"));
        // Both ends count, so equal dates give 1, while a --to one day before --from gives 0 and
        // is refused.
        count = DayNumber(ParseDate(*to, "--to")) - first + 1;
        if (count < 1 || count > MAX_RANGE_DAYS)
            throw CInputError("--to must lie from --from to " + std::to_string(MAX_RANGE_DAYS) +
                              " days after it");
    }
    std::vector<CDiaryDate> dates;
    // With no option given, first and count are still 0, so the loop does not run and the list
    // stays empty.
    for (int64_t day = first; day < first + count; ++day)
        dates.push_back(DateOfDayNumber(day));
    return dates;
}
