// SPDX-License-Identifier: MIT
#include "ui/app/DocTemplate.h"

namespace {

// Splits the description once, at construction, into the fields kept for file dialogs and new
// days; the enumerators are the fields' positions in that text.
enum DocField {
    FIELD_WINDOW_TITLE,
    FIELD_BASE_NAME,
    FIELD_NEW_NAME,
    FIELD_FILTER,
    FIELD_EXTENSION
};

// Drops one field per step: for "a\nb\nc", index 1 gives "b", and index 3 gives an empty string
// because the line feeds run out.
std::string Field(std::string_view description, int index) {
    for (int i = 0; i < index; ++i) {
        const size_t end = description.find('\n');
        if (end == std::string_view::npos)
            return {};
        description.remove_prefix(end + 1);
    }
    return std::string(description.substr(0, description.find('\n')));
}

} // namespace

CDocTemplate::CDocTemplate(std::string_view description)
    : m_strBaseName(Field(description, FIELD_BASE_NAME)),
      m_strFilter(Field(description, FIELD_FILTER)),
      m_strExtension(Field(description, FIELD_EXTENSION)) {}

std::string CDocTemplate::NextNewTitle() {
    return m_strBaseName + std::to_string(++m_nUntitledCount);
}
