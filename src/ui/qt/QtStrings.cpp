// SPDX-License-Identifier: MIT
#include "ui/qt/QtStrings.h"

#include "core/Strings.h"

// Converts between the core's UTF-8 text and Qt strings; a string looked up by id takes the same
// decoding.
QString LoadString(uint16_t id) {
    return FromUtf8(GetString(id));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
