// SPDX-License-Identifier: MIT
#include "ui/calendar/GoToDateDlg.h"

#include "analysis/DiaryDays.h"
#include "core/Strings.h"
#include "ui/qt/QtStrings.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {

constexpr uint16_t IDS_GO_TO_DATE_TITLE = 26330; // "Go to Date"
constexpr uint16_t IDS_PREVIOUS_MONTH = 26757;
constexpr uint16_t IDS_NEXT_MONTH = 26758;
constexpr uint16_t IDS_YEAR = 26759;
// A month's page shows up to six weeks, so some days of the months either side.
constexpr int PAGE_MONTHS_BEFORE = 1;
constexpr int PAGE_MONTHS_AFTER = 1;

// The calendar's arrow buttons, its year field and its grid show no name of their own.
void NameCalendarParts(QCalendarWidget& calendar) {
    // The keys are the object names Qt gives the parts inside its calendar widget, so they must
    // match Qt's spelling exactly.
    const std::pair<const char*, uint16_t> parts[] = {
        {"qt_calendar_prevmonth", IDS_PREVIOUS_MONTH},
        {"qt_calendar_nextmonth", IDS_NEXT_MONTH},
        {"qt_calendar_yearedit", IDS_YEAR},
        {"qt_calendar_calendarview", IDS_GO_TO_DATE_TITLE}};
    for (const auto& [name, string] : parts) {
        // A part that is not found under its name is passed over and simply stays unnamed, so the
        // dialog still opens.
        if (auto* part = calendar.findChild<QWidget*>(QLatin1String(name)))
            part->setAccessibleName(LoadString(string));
    }
}

} // namespace

QDate ToQDate(const CDiaryDate& date) {
    return QDate(date.nYear, date.nMonth, date.nDay);
}

CDiaryDate FromQDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

CGoToDateDlg::CGoToDateDlg(QWidget* parent, const CDiaryDate& initial)
    : QDialog(parent), m_pCalendar(new QCalendarWidget(this)) {
    setObjectName(QStringLiteral("goToDateDialog"));
    setWindowTitle(LoadString(IDS_GO_TO_DATE_TITLE));
    m_pCalendar->setObjectName(QStringLiteral("diaryCalendar"));
    m_pCalendar->setGridVisible(true);
    // Week numbers mean nothing elsewhere in the program, and their column leaves a blank corner
    // cell that a screen reader would stop on without a name.
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pCalendar->setAccessibleName(LoadString(IDS_GO_TO_DATE_TITLE));
    m_pCalendar->setFirstDayOfWeek(Qt::Monday);
    // The range is set before the initial date is selected, because a selection has to lie within
    // it.
    m_pCalendar->setMinimumDate(QDate(1, 1, 1));
    m_pCalendar->setMaximumDate(QDate(9999, 12, 31));
    NameCalendarParts(*m_pCalendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("goToDateButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCalendar);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pCalendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(m_pCalendar, &QCalendarWidget::currentPageChanged, this, &CGoToDateDlg::MarkPage);
    m_pCalendar->setSelectedDate(ToQDate(initial));
    // Selecting the date turns the page, and so calls MarkPage through the signal, only when its
    // month is not already shown. This call marks the first page when no signal came.
    MarkPage(m_pCalendar->yearShown(), m_pCalendar->monthShown());
    m_pCalendar->setFocus();
}

CDiaryDate CGoToDateDlg::GetDate() const {
    return FromQDate(m_pCalendar->selectedDate());
}

void CGoToDateDlg::MarkPage(int year, int month) {
    // A null date clears the formats of all dates. Without this, marks from pages shown earlier
    // would stay and a day that has lost its entries would remain bold.
    m_pCalendar->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate first = QDate(year, month, 1).addMonths(-PAGE_MONTHS_BEFORE);
    // The end is exclusive, hence the extra month. For March 2024 the days run from 1 February up
    // to but not including 1 May, and daysTo gives 29 + 31 + 30 = 90.
    const QDate end = QDate(year, month, 1).addMonths(PAGE_MONTHS_AFTER + 1);
    const QDate today = QDate::currentDate();
    QTextCharFormat todayFormat;
    todayFormat.setFontUnderline(true);
    QColor tint = palette().color(QPalette::Highlight);
    // An alpha of 64 out of 255 lets about a quarter of the highlight colour through, so the day
    // number stays legible on it.
    tint.setAlpha(64);
    todayFormat.setBackground(tint);
    for (const CDiaryDay& day :
         ReadDiaryDays(FromQDate(first), static_cast<int>(first.daysTo(end)))) {
        const QDate date = ToQDate(day.date);
        // Today's format is the starting point, so bold is added to the underline and tint when
        // today has entries, instead of replacing them.
        QTextCharFormat format = date == today ? todayFormat : QTextCharFormat();
        if (day.state == CDiaryDayState::Present && day.nEntries > 0)
            format.setFontWeight(QFont::Bold);
        // A day with nothing to show keeps the calendar's own format.
        if (format != QTextCharFormat())
            m_pCalendar->setDateTextFormat(date, format);
    }
}

std::optional<CDiaryDate> RunGoToDateDialog(QWidget* parent, const CDiaryDate& initial) {
    CGoToDateDlg dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The date is returned by value, since the dialog and its calendar are destroyed on return.
    return dialog.GetDate();
}
