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
                           std::initializer_list<const char*> options,
                           std::initializer_list<const char*> valueOptions) {
    const auto listed = [](std::initializer_list<const char*> list, const std::string& arg) {
        return std::any_of(list.begin(), list.end(), [&](const char* o) { return arg == o; });
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!IsOption(arg)) {
            m_positional.push_back(arg);
            continue;
        }
        if (listed(valueOptions, arg)) {
            if (i + 1 == args.size())
                throw CUsageError(arg + " needs a value");
            if (!m_values.emplace(arg, args[++i]).second)
                throw CUsageError(arg + " given twice");
            continue;
        }
        if (arg != "--help" && !listed(options, arg))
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

std::optional<std::string> CCommandLine::Value(const std::string& option) const {
    const auto it = m_values.find(option);
    return it == m_values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

int CCommandLine::Number(size_t index, const char* what, int min, int max) const {
    return static_cast<int>(WholeNumber(m_positional.at(index), what, min, max));
}

int64_t WholeNumber(const std::string& text, const char* what, int64_t min, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw CInputError(std::string(what) + " must be a whole number: " + text);
    if (value < min || value > max)
        throw CInputError(std::string(what) + " must lie between " + std::to_string(min) + " and " +
                          std::to_string(max) + ": " + text);
    return value;
}
