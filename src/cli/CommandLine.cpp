// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <charconv>

CCommandLine::CCommandLine(CParsedArguments parsed) : m_parsed(std::move(parsed)) {
    // Throwing here means no object ever holds a failed parse, so the other methods need not look
    // at strError.
    if (!m_parsed.strError.empty())
        throw CUsageError(m_parsed.strError);
}

bool CCommandLine::Has(const std::string& option) const {
    return m_parsed.Has(option);
}

void CCommandLine::ExpectCount(size_t min, size_t max) const {
    if (m_parsed.arguments.size() < min)
        throw CUsageError("missing argument");
    // Names the first surplus argument: with max 1 and three arguments, that is arguments[1], the
    // second.
    if (m_parsed.arguments.size() > max)
        throw CUsageError("unexpected argument " + m_parsed.arguments[max]);
}

std::optional<std::string> CCommandLine::Value(const std::string& option) const {
    const std::vector<std::string> values = m_parsed.Values(option);
    return values.empty() ? std::nullopt : std::optional<std::string>(values.front());
}

int CCommandLine::Number(size_t index, const char* what, int min, int max) const {
    // The cast loses nothing, as WholeNumber has already held the value between two ints.
    return static_cast<int>(WholeNumber(m_parsed.arguments.at(index), what, min, max));
}

int64_t WholeNumber(const std::string& text, const char* what, int64_t min, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so "12x" yields 12 with `end` at the x and is refused.
    // Empty text and values too big for 64 bits set `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw CInputError(std::string(what) + " must be a whole number: " + text);
    if (value < min || value > max)
        throw CInputError(std::string(what) + " must lie between " + std::to_string(min) + " and " +
                          std::to_string(max) + ": " + text);
    return value;
}
