// SPDX-License-Identifier: MIT
#pragma once

#include "cmdline/OptionParser.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Misuse: an unknown option, a missing or extra argument. Exit status 2 with the usage.
struct CUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad input: a value out of range, a file that cannot be read or written. Exit status 1.
struct CInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parsed arguments of one subcommand, checked: an option the subcommand does not take, a
// missing value or a value given twice is a usage error. Options are asked for by any name.
class CCommandLine {
public:
    explicit CCommandLine(CParsedArguments parsed);

    bool Has(const std::string& option) const;
    std::optional<std::string> Value(const std::string& option) const;
    size_t Count() const { return m_parsed.arguments.size(); }
    const std::string& At(size_t index) const { return m_parsed.arguments[index]; }
    // Positional arguments from `min` to `max` in number, else a usage error.
    void ExpectCount(size_t min, size_t max) const;

    // A whole decimal number from `min` to `max`, else an input error naming `what`.
    int Number(size_t index, const char* what, int min, int max) const;

private:
    CParsedArguments m_parsed;
};

// `text` as a whole decimal number from `min` to `max`, else an input error naming `what`.
int64_t WholeNumber(const std::string& text, const char* what, int64_t min, int64_t max);
