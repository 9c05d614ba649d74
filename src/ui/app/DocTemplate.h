// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The one document type, the day, described by a text of line-feed separated fields: window
// title, base name of new days, name for File New, file dialog filter, default extension, shell
// type identifier and shell type name.
class CDocTemplate {
public:
    explicit CDocTemplate(std::string_view description);

    const std::string& GetFilter() const { return m_strFilter; }
    const std::string& GetDefaultExtension() const { return m_strExtension; }

    // MW1, MW2, ...: numbers are never handed out twice in one run.
    std::string NextNewTitle();

private:
    std::string m_strBaseName;
    std::string m_strFilter;
    std::string m_strExtension;
    int m_nUntitledCount = 0;
};
