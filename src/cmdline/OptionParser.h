// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

// One option as a table declares it: the names it is typed with ("--json", "-o"), the name of
// its value when it takes one ("OUT.pdf"; empty for a flag) and what it does, for the help.
struct CDeclaredOption {
    std::vector<std::string> names;
    std::string strValueName;
    std::string strHelp;
};

// What follows the first argument that is not an option: more options (a subcommand's own
// arguments), or only arguments (a program that hands the rest on, or a subcommand's name).
enum class COptionsAfterArguments { Options, Arguments };

// A parsed command line: the arguments in order and, per option given, every value it was given
// (for a flag, one empty text per time it was typed), under each of the option's names.
struct CParsedArguments {
    bool Has(const std::string& option) const { return values.count(option) != 0; }
    std::vector<std::string> Values(const std::string& option) const;

    std::vector<std::string> arguments;
    std::map<std::string, std::vector<std::string>> values;
    std::string strError; // what is wrong with the line, empty when nothing is
};

// The arguments parsed as the platform's programs do: "--opt value" and "--opt=value", grouped
// short flags, "--" ending the options and a lone "-" taken as an argument (standard input or
// output). An unknown option, a missing value or a value given twice is an error. The bytes of
// arguments and values come back unchanged, whatever their encoding.
CParsedArguments ParseArguments(const std::vector<std::string>& args,
                                const std::vector<CDeclaredOption>& options,
                                COptionsAfterArguments after = COptionsAfterArguments::Options);

// "-h, --help" and "--version", which both programs take.
const CDeclaredOption& HelpOption();
const CDeclaredOption& VersionOption();

// "PROGRAM (PACKAGE) VERSION" with the version the build was made as.
std::string VersionText(const std::string& program, const std::string& package);

// The options as a help page lists them, one an entry: "  -o, --out FILE  What it does.".
std::string OptionHelpText(const std::vector<CDeclaredOption>& options);
