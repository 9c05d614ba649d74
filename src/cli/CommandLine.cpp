#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {

// "-5" is a number, not an option.
bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

} // namespace

CCommandLine::CCommandLine(const std::vector<std::string>& args,
                           std::initializer_list<const char*> options) {
    for (const std::string& arg : args) {
        if (!IsOption(arg)) {
            m_positional.push_back(arg);
            continue;
        }
        const bool known = arg == "--help" || std::any_of(options.begin(), options.end(),
                                                          [&](const char* o) { return arg == o; });
        if (!known)
            throw CUsageError("unknown option " + arg);
        m_options.push_back(arg);
    }
}

bool CCommandLine::Has(const std::string& option) const {
    return std::find(m_options.begin(), m_options.end(), option) != m_options.end();
}

void CCommandLine::ExpectCount(size_t min, size_t max) const {
    if (m_positional.size() < min)
        throw CUsageError("missing argument");
    if (m_positional.size() > max)
        throw CUsageError("unexpected argument " + m_positional[max]);
}

int CCommandLine::Number(size_t index, const char* what, int min, int max) const {
    const std::string& text = m_positional.at(index);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw CInputError(std::string(what) + " must be a whole number: " + text);
    if (value < min || value > max)
        throw CInputError(std::string(what) + " must lie between " + std::to_string(min) + " and " +
                          std::to_string(max) + ": " + text);
    return static_cast<int>(value);
}
