// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"

#include <QDialog>

#include <optional>

class QCalendarWidget;

// Go to Date: a calendar on which the dates whose diary file has entries are bold and today is
// underlined on a tinted ground. The page shown is marked as it turns, from the diary files of
// the month before it to the month after it, the days the calendar shows around it.
class CGoToDateDlg : public QDialog {
    Q_OBJECT

public:
    CGoToDateDlg(QWidget* parent, const CDiaryDate& initial);

    CDiaryDate GetDate() const;
    QCalendarWidget& GetCalendar() const { return *m_pCalendar; }

private:
    void MarkPage(int year, int month);

    QCalendarWidget* m_pCalendar;
};

// The date the user chose, or none on Cancel.
std::optional<CDiaryDate> RunGoToDateDialog(QWidget* parent, const CDiaryDate& initial);

// A CDiaryDate as a QDate and back.
QDate ToQDate(const CDiaryDate& date);
CDiaryDate FromQDate(const QDate& date);
