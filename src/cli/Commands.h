// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CommandLine.h"

#include <ostream>
#include <string>
#include <vector>

// Each subcommand takes its parsed arguments and writes its result; it throws CUsageError or
// CInputError (CommandLine.h) for the caller to report.
void RunFoodCommand(const CCommandLine& line, std::ostream& out);
void RunGroupCommand(const CCommandLine& line, std::ostream& out);
void RunSearchCommand(const CCommandLine& line, std::ostream& out);
void RunShowCommand(const CCommandLine& line, std::ostream& out);
void RunAddCommand(const CCommandLine& line, std::ostream& out);
void RunMenuCommand(const CCommandLine& line, std::ostream& out);
void RunIntakeCommand(const CCommandLine& line, std::ostream& out);
void RunWeightCommand(const CCommandLine& line, std::ostream& out);
void RunPrintCommand(const CCommandLine& line, std::ostream& out);
void RunPersonalCommand(const CCommandLine& line, std::ostream& out);
void RunRankCommand(const CCommandLine& line, std::ostream& out);
void RunReportCommand(const CCommandLine& line, std::ostream& out);
void RunBodyCommand(const CCommandLine& line, std::ostream& out);
void RunExportCommand(const CCommandLine& line, std::ostream& out);
void RunImportCommand(const CCommandLine& line, std::ostream& out);
void RunBackupCommand(const CCommandLine& line, std::ostream& out);
void RunRestoreCommand(const CCommandLine& line, std::ostream& out);
void RunFindCommand(const CCommandLine& line, std::ostream& out);
void RunUsdaCommand(const CCommandLine& line, std::ostream& out);

// The USDA food of a number of one to five digits: a malformed number is a usage error, a
// number the table lacks an input error.
class CUsdaFood;
CUsdaFood UsdaFoodArgument(const std::string& text);
