#pragma once

#include <ostream>
#include <string>
#include <vector>

// Each subcommand takes its own arguments and writes its result; it throws CUsageError or
// CInputError (CommandLine.h) for the caller to report.
void RunFoodCommand(const std::vector<std::string>& args, std::ostream& out);
void RunGroupCommand(const std::vector<std::string>& args, std::ostream& out);
void RunSearchCommand(const std::vector<std::string>& args, std::ostream& out);
void RunShowCommand(const std::vector<std::string>& args, std::ostream& out);
void RunAddCommand(const std::vector<std::string>& args, std::ostream& out);
void RunMenuCommand(const std::vector<std::string>& args, std::ostream& out);
void RunIntakeCommand(const std::vector<std::string>& args, std::ostream& out);
void RunWeightCommand(const std::vector<std::string>& args, std::ostream& out);
void RunPrintCommand(const std::vector<std::string>& args, std::ostream& out);
void RunPersonalCommand(const std::vector<std::string>& args, std::ostream& out);
void RunReportCommand(const std::vector<std::string>& args, std::ostream& out);
