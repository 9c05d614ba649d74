// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DayArgument.h"
#include "cli/FileOutput.h"
#include "core/PersonalFoodFile.h"
#include "core/SafeWrite.h"
#include "exchange/Backup.h"
#include "exchange/DataFiles.h"
#include "exchange/DiaryExport.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportSource.h"
#include "exchange/JsonWriter.h"
#include "settings/ProgramState.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

EExportFormat ExportFormat(const std::optional<std::string>& name) {
    if (!name || *name == "json")
        return EExportFormat::Json;
    if (*name == "entries")
        return EExportFormat::Entries;
    if (*name == "days")
        return EExportFormat::Days;
    throw CUsageError("--format takes entries, days or json, not " + *name);
}

// The whole file, or standard input for "-".
std::string ReadInput(const std::string& path) {
    const int fd = path == STANDARD_STREAM ? STDIN_FILENO
                                           : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw CInputError("cannot read " + path + ": " + std::strerror(errno));
    std::vector<uint8_t> bytes;
    const int err = ReadUpTo(fd, SIZE_MAX, bytes);
    if (fd != STDIN_FILENO)
        close(fd);
    if (err != 0)
        throw CInputError("cannot read " + path + ": " + std::strerror(err));
    return std::string(bytes.begin(), bytes.end());
}

EChangedDays ChangedDaysOption(const CCommandLine& line) {
    const bool replace = line.Has("--replace");
    const bool add = line.Has("--add");
    const bool skip = line.Has("--skip");
    if (int(replace) + int(add) + int(skip) > 1)
        throw CUsageError("--replace, --add and --skip exclude each other");
    return replace ? EChangedDays::Replace
           : add   ? EChangedDays::Add
           : skip  ? EChangedDays::Skip
                   : EChangedDays::Ask;
}

} // namespace

void RunExportCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(0, 0);
    const EExportFormat format = ExportFormat(line.Value("--format"));
    std::vector<CDiaryDate> dates =
        ResolveDayRange(line.Value("--from"), line.Value("--to"), line.Value("--last"));
    if (!line.Value("--from") && !line.Value("--last"))
        dates = DiaryDates();
    const CExportResult result =
        ExportDiary(dates, format, ProgramState().GetEnergyUnit(), PersonalFoods().GetPath());
    for (const std::string& problem : result.problems)
        std::cerr << "mealwise-cli export: skipped " << problem << "\n";
    const std::optional<std::string> output = line.Value("-o");
    if (output && *output != STANDARD_STREAM) {
        const auto* data = reinterpret_cast<const uint8_t*>(result.strText.data());
        WriteOutputFile(*output, {data, result.strText.size()});
    } else {
        out << result.strText;
    }
    if (!result.problems.empty())
        throw CInputError("some days could not be read");
}

void RunImportCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    const EChangedDays mode = ChangedDaysOption(line);
    const CImportPlan plan =
        MakeImportPlan(ReadImportSource(ReadInput(line.At(0))), PersonalFoods().GetPath());
    if (!plan.strError.empty())
        throw CInputError(plan.strError);
    out << (line.Has("--json") ? ImportPreviewJson(plan) : ImportPreviewText(plan));
    if (line.Has("--dry-run"))
        return;
    if (mode == EChangedDays::Ask && (plan.HasChangedDays() || plan.bBodyChanged))
        throw CInputError("days would change: nothing was written; give --replace, --add or "
                          "--skip");
    const CImportOutcome outcome = ApplyImport(plan, mode);
    if (!outcome.bOk)
        throw CInputError(outcome.strMessage);
}

void RunBackupCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(0, 0);
    const std::optional<std::string> output = line.Value("-o");
    if (!output)
        throw CUsageError("-o FILE names the backup to write");
    const CBackupResult result = WriteBackup(*output);
    if (!result.bOk)
        throw CInputError(result.strMessage);
    if (line.Has("--json")) {
        CJsonWriter json;
        json.BeginObject().Key("output").Value(*output).Key("files").Value(int64_t{result.nFiles});
        out << json.EndObject().Text();
    } else
        out << result.nFiles << " files written to " << *output << "\n";
}

void RunRestoreCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    if (line.Has("--replace") && line.Has("--skip"))
        throw CUsageError("--replace and --skip exclude each other");
    const std::string bytes = ReadInput(line.At(0));
    const CRestorePlan plan =
        ReadBackup({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!plan.strError.empty())
        throw CInputError(plan.strError);
    out << (line.Has("--json") ? RestorePreviewJson(plan) : RestorePreviewText(plan));
    if (line.Has("--dry-run"))
        return;
    const EChangedDays mode = line.Has("--replace") ? EChangedDays::Replace
                              : line.Has("--skip")  ? EChangedDays::Skip
                                                    : EChangedDays::Ask;
    if (mode == EChangedDays::Ask && plan.HasDiffering())
        throw CInputError("files differ: nothing was written; give --replace or --skip");
    const CImportOutcome outcome = ApplyRestore(plan, mode);
    if (!outcome.bOk)
        throw CInputError(outcome.strMessage);
}
