// SPDX-License-Identifier: MIT
#include "ui/trends/TrendChartWidget.h"

#include "analysis/ReadableTextSurface.h"
#include "analysis/TrendStrings.h"
#include "core/DiaryDate.h"
#include "core/Nutrients.h"
#include "core/Strings.h"
#include "settings/ProgramState.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint16_t IDS_CHART_CELL = 26752;     // "%1 %2"
constexpr uint16_t IDS_CHART_NAME = 26754;     // "Chart of the diary's days"
constexpr uint16_t IDS_DAY_MISSING = 26755;    // "%1: no day recorded"
constexpr uint16_t IDS_DAY_UNREADABLE = 26756; // "%1: cannot be read"
// Also the order in which ValueWords names them.
constexpr int MACROS[] = {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE, NUTRIENT_FAT};

void DrawChart(QPainter& painter, const QFont& font, const QRect& area, const CTrendSeries& series,
               CTrendView view, CTrendLayout& layout) {
    painter.fillRect(area, Qt::white);
    // Its destructor restores the painter, so what the caller draws afterwards finds the painter's
    // state as it was.
    CQtSurface surface(painter, font);
    // QRect::right() and bottom() name the last pixel, while a CRect ends one past it: an area 480
    // wide from 0 has right() 479 and becomes 0 to 480.
    const CRect chartArea{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    if (!ProgramState().GetHighContrastText()) {
        layout = DrawTrendChart(surface, chartArea, series, view);
        return;
    }
    // Every text of the chart stands on its white.
    CReadableTextSurface readable(surface, COLOR_WHITE);
    layout = DrawTrendChart(readable, chartArea, series, view);
}

// The values of a day or an average as the view plots them, each named.
std::string ValueWords(const CTrendSeries& series, CTrendView view,
                       const std::array<double, NUTRIENT_COUNT>& values) {
    // Energy is a single value and goes without a nutrient's name, rounded to a whole number:
    // 2150.6 reads as 2151.
    if (view == CTrendView::Energy)
        return FormatString(IDS_TREND_CALORIES,
                            {std::to_string(std::lround(values[NUTRIENT_ENERGY]))});
    // Picks just the wording; TrendValue gets the view as well and supplies the number that
    // belongs to it.
    const uint16_t unit = view == CTrendView::MacroGrams ? IDS_TREND_GRAMS : IDS_TREND_PERCENT;
    std::string words;
    for (const int nutrient : MACROS) {
        const std::string value = FormatString(
            unit, {std::to_string(TrendValue(series, view, nutrient, values[nutrient]))});
        // The long names have consecutive string ids, so a nutrient's number is its offset from
        // the first one.
        const std::string name(GetString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + nutrient)));
        words += (words.empty() ? "" : ", ") + FormatString(IDS_CHART_CELL, {name, value});
    }
    return words;
}

std::string DayWords(const CTrendSeries& series, CTrendView view, const CDiaryDay& day) {
    const std::string date = FormatIsoDate(day.date);
    // A day without values returns here with its reason, so the totals below are read for a
    // present day alone.
    switch (day.state) {
    case CDiaryDayState::Missing:
        return FormatString(IDS_DAY_MISSING, {date});
    case CDiaryDayState::Unreadable:
        return FormatString(IDS_DAY_UNREADABLE, {date});
    case CDiaryDayState::Present:
        break;
    }
    // Copied into the array type of the averages, so that days and averages share ValueWords.
    std::array<double, NUTRIENT_COUNT> values{};
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        values[n] = day.totals[n];
    return FormatString(IDS_TREND_LINE, {date, ValueWords(series, view, values)});
}

// What the chart shows, a line each: every day, the average of them all, and each week's.
QString ChartWords(const CTrendSeries& series, CTrendView view) {
    QStringList lines;
    for (const CDiaryDay& day : series.days)
        lines << FromUtf8(DayWords(series, view, day));
    const CTrendAverage& all = series.average;
    // The heading takes the number of days in the average and the number of days in the range, for
    // example 5 and 7 when two days of a week did not count.
    const std::string heading = FormatString(
        IDS_TREND_AVERAGE, {std::to_string(all.nDays), std::to_string(series.days.size())});
    lines << FromUtf8(FormatString(
        IDS_TREND_LINE, {heading, all.nDays == 0 ? std::string(GetString(IDS_TREND_EMPTY))
                                                 : ValueWords(series, view, all.values)}));
    lines << LoadString(IDS_TREND_WEEKS);
    // A week without counted days has no average to read out and gets a line saying so.
    for (const CTrendAverage& week : series.weeks) {
        const std::string first = FormatIsoDate(week.first);
        lines << FromUtf8(
            week.nDays == 0
                ? FormatString(IDS_TREND_NO_DAYS, {first})
                : FormatString(IDS_TREND_LINE, {first, ValueWords(series, view, week.values)}));
    }
    return lines.join(u'\n');
}

} // namespace

// It takes the focus so that a screen reader reaches the chart and reads it in words.
CTrendChartWidget::CTrendChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trendChart"));
    setMinimumSize(480, 280);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // There is no series yet, so this is the bare name of the chart.
    setAccessibleName(DayName());
}

// The keyboard starts at the last day shown, today for the ranges that end there.
void CTrendChartWidget::SetChart(const CTrendSeries* series, CTrendView view) {
    // The series is not owned: it must stay alive while it is set here, and after its days change
    // SetChart must be called again before the next paint or key, or the chosen index may lie past
    // the end. Series and view are set first because ChooseDay builds the name from both.
    m_pSeries = series;
    m_view = view;
    const QString words = series ? ChartWords(*series, view) : QString();
    // Set when it differs, so that an unchanged text is not announced again to a screen reader.
    if (words != accessibleDescription())
        setAccessibleDescription(words);
    // For 30 days this is index 29; an empty series gives -1, which ChooseDay turns into 0.
    ChooseDay(series ? static_cast<int>(series->days.size()) - 1 : 0);
}

void CTrendChartWidget::ChooseDay(int index) {
    const int count = m_pSeries ? static_cast<int>(m_pSeries->days.size()) : 0;
    // Callers may pass an index out of range: Left on the first day passes -1 and stays at 0. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp requires,
    // so without days the index is 0.
    m_nChosenDay = std::clamp(index, 0, std::max(count - 1, 0));
    const QString name = DayName();
    if (name != accessibleName())
        setAccessibleName(name);
    update();
}

QString CTrendChartWidget::DayName() const {
    const QString chart = LoadString(IDS_CHART_NAME);
    if (!m_pSeries || m_pSeries->days.empty())
        return chart;
    // The index is valid here because the empty series has returned and ChooseDay has clamped it
    // to the days.
    const CDiaryDay& day = m_pSeries->days[static_cast<size_t>(m_nChosenDay)];
    return FromUtf8(
        FormatString(IDS_TREND_LINE, {ToUtf8(chart), DayWords(*m_pSeries, m_view, day)}));
}

void CTrendChartWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        ChooseDay(m_nChosenDay - 1);
        break;
    case Qt::Key_Right:
        ChooseDay(m_nChosenDay + 1);
        break;
    case Qt::Key_Home:
        ChooseDay(0);
        break;
    case Qt::Key_End:
        // Past any last day; the clamp in ChooseDay brings it back to the last one.
        ChooseDay(std::numeric_limits<int>::max());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_pSeries && !m_pSeries->days.empty())
            emit dayClicked(ToQDate(m_pSeries->days[static_cast<size_t>(m_nChosenDay)].date));
        break;
    default:
        // The base class ignores keys it has no use for, which lets them travel on to the parent
        // widget.
        QWidget::keyPressEvent(event);
    }
}

void CTrendChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a series m_layout is left as it was; otherwise each paint renews it, and
    // mousePressEvent finds days by the layout last painted.
    if (!m_pSeries)
        painter.fillRect(rect(), Qt::white);
    else
        DrawChart(painter, font(), rect(), *m_pSeries, m_view, m_layout);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = Qt::white;
        // The frame goes around the chosen day's slot, one pixel inside it, or around the whole
        // widget when the layout has no days.
        const CRect slot = m_layout.nDayCount > 0 ? m_layout.Slot(m_nChosenDay) : CRect{};
        focus.rect = m_layout.nDayCount > 0 ? ToQRect(slot).adjusted(1, 1, -1, -1)
                                            : rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CTrendChartWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_pSeries || event->button() != Qt::LeftButton)
        return;
    // Widget coordinates, the same that paintEvent passed as the chart's area, so they can be
    // compared with the layout directly.
    const QPoint at = event->position().toPoint();
    // A click that hits no day gives an empty optional and reports nothing.
    if (const std::optional<int> day = m_layout.DayAt({at.x(), at.y()}))
        emit dayClicked(ToQDate(m_pSeries->days[static_cast<size_t>(*day)].date));
}

QImage RenderTrendChart(const CTrendSeries& series, CTrendView view, QSize size,
                        const QFont& font) {
    // A new QImage has undefined pixels; the white fill in DrawChart covers all of them.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // DrawChart has to put the layout somewhere; an image has no clicks to look up in it.
    CTrendLayout layout;
    DrawChart(painter, font, image.rect(), series, view, layout);
    return image;
}
