#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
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

// The arguments of one subcommand: its positional arguments, the flags it allows and the options
// that take a value (given once each, as "--option VALUE").
class CCommandLine {
public:
    CCommandLine(const std::vector<std::string>& args, std::initializer_list<const char*> options,
                 std::initializer_list<const char*> valueOptions = {});

    bool Has(const std::string& option) const;
    std::optional<std::string> Value(const std::string& option) const;
    size_t Count() const { return m_positional.size(); }
    const std::string& At(size_t index) const { return m_positional[index]; }
    // Positional arguments from `min` to `max` in number, else a usage error.
    void ExpectCount(size_t min, size_t max) const;

    // A whole decimal number from `min` to `max`, else an input error naming `what`.
    int Number(size_t index, const char* what, int min, int max) const;

private:
    std::vector<std::string> m_positional;
    std::vector<std::string> m_options;
    std::map<std::string, std::string> m_values;
};

// `text` as a whole decimal number from `min` to `max`, else an input error naming `what`.
int64_t WholeNumber(const std::string& text, const char* what, int64_t min, int64_t max);
