// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or removes one environment variable for a test and restores it at the end.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const char* name) : m_strName(name) {
        if (const char* value = std::getenv(name))
            m_strSaved = value;
    }
    ~ScopedEnvironment() { Set(m_strSaved ? m_strSaved->c_str() : nullptr); }
    void Set(const char* value) const {
        if (value)
            setenv(m_strName.c_str(), value, 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName;
    std::optional<std::string> m_strSaved;
};
