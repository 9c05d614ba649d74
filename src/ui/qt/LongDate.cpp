// SPDX-License-Identifier: MIT
#include "ui/qt/LongDate.h"

#include <QDate>
#include <QLocale>

// Formats through the default QLocale; an invalid date gives an empty string.
QString LongDateText(const CDiaryDate& date) {
    return QLocale().toString(QDate(date.nYear, date.nMonth, date.nDay), QLocale::LongFormat);
}
