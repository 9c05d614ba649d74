/*
 * Turns a day argument into a loaded document, reading standard input for "-" and the named file
 * for anything else. The throwing overload wraps the one that reports a result, so both resolve
 * paths alike.
 */
#include "cli/DayInput.h"

#include "cli/CommandLine.h"

#include <filesystem>
#include <unistd.h>

CDayFileResult LoadDayArgument(const std::string& path, CPlnDoc& doc) {
    if (path == STANDARD_STREAM)
        return ReadDayFile(STDIN_FILENO, path, doc);
    return LoadDayFile(path, doc);
}

CPlnDoc LoadDayArgument(const std::string& path) {
    CPlnDoc doc;
    const CDayFileResult loaded = LoadDayArgument(path, doc);
    if (!loaded.bOk)
        throw CInputError(loaded.strMessage);
    return doc;
}

std::string DayArgumentName(const std::string& path) {
    return path == STANDARD_STREAM ? path : std::filesystem::path(path).filename().string();
}
