// SPDX-License-Identifier: MIT
#include "ui/trends/TrendsWindow.h"

#include "analysis/DiaryDays.h"
#include "core/DayFile.h"
#include "core/DiaryDate.h"
#include "core/SafeWrite.h"
#include "core/Strings.h"
#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/trends/TrendChartWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <span>

namespace {

constexpr uint16_t IDS_TRENDS_TITLE = 26340;        // "Trends"
// The first of four consecutive ids, 26341 to 26344, which the constructor reaches by adding the
// entry's index.
constexpr uint16_t IDS_TRENDS_RANGE_FIRST = 26341;  // "Last 7 days", 30, 90, "Chosen range"
constexpr uint16_t IDS_TRENDS_FROM = 26345;         // "&From:"
constexpr uint16_t IDS_TRENDS_TO = 26346;           // "&To:"
constexpr uint16_t IDS_TRENDS_ENERGY_TAB = 26347;   // "Energy"
constexpr uint16_t IDS_TRENDS_MACROS_TAB = 26348;   // "Protein, Carbohydrate, Fat"
constexpr uint16_t IDS_TRENDS_GRAMS = 26349;        // "Grams"
constexpr uint16_t IDS_TRENDS_PERCENT = 26350;      // "Percent of the reference intake"
constexpr uint16_t IDS_TRENDS_SAVE_IMAGE = 26351;   // "&Save Image..."
constexpr uint16_t IDS_TRENDS_UNREADABLE = 26352;   // "%1 cannot be read: %2"
constexpr uint16_t IDS_TRENDS_IMAGE_FILTER = 26353; // "PNG image (*.png)"
constexpr uint16_t IDS_TRENDS_IMAGE_FAILED = 26354; // "The image %1 cannot be written: %2"
constexpr uint16_t IDS_TRENDS_RANGE_NAME = 26760;   // "Days shown"
constexpr uint16_t IDS_TRENDS_UNIT_NAME = 26761;    // "Values shown"

// Indexed by the entry of the range combo, whose next index is CHOSEN_RANGE. The string ids, this
// table and that constant must keep the same order.
constexpr int RANGE_DAYS[] = {7, 30, 90};
constexpr int CHOSEN_RANGE = 3;
// The most days a chosen range may read; Reload keeps the first day of a longer one and drops its
// end.
constexpr int MAX_CHOSEN_DAYS = 3660;

// An image is written through the program's one write path, so a device or pipe is never
// replaced. In a folder that takes no new file it is not written over in place: unlike a day,
// it can simply be saved elsewhere.
std::string ImageWriteFailure(const CWriteResult& result, const std::string& path) {
    // The first two cases share the image's own message and differ in the reason: the error number
    // kept in the result, or the system's text for denied access when the folder takes no new
    // file. The rest use the common wording of the write path.
    switch (result.eError) {
    case EWriteError::System:
        return FormatString(IDS_TRENDS_IMAGE_FAILED, {path, std::strerror(result.nErrno)});
    case EWriteError::NeedsInPlace:
        return FormatString(IDS_TRENDS_IMAGE_FAILED, {path, std::strerror(EACCES)});
    default:
        return WriteFailureMessage(result, path);
    }
}

// The message of the failure, or nothing when the image is in its file.
std::string WriteImage(const QImage& image, const QString& path) {
    // The PNG is encoded whole in memory first, so a failure to encode leaves an existing file at
    // the path untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return FormatString(IDS_TRENDS_IMAGE_FAILED, {ToUtf8(path), ToUtf8(writer.errorString())});
    // A view into png, which must stay alive and unchanged until the write below has returned.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.constData()),
                                         static_cast<size_t>(png.size()));
    // The file system gets the name in its own encoding, while the messages get it as UTF-8.
    const CWriteResult written =
        ReplaceFileChecked(QFile::encodeName(path).toStdString(), bytes, std::nullopt);
    return written.Ok() ? std::string() : ImageWriteFailure(written, ToUtf8(path));
}

} // namespace

CTrendsWindow::CTrendsWindow(QWidget* parent)
    // A tool window of the main frame: it stays above it, also after a click in a day.
    : QWidget(parent, Qt::Tool), m_pRangeCombo(new QComboBox(this)),
      m_pFromEdit(new QDateEdit(this)), m_pToEdit(new QDateEdit(this)), m_pTabs(new QTabBar(this)),
      m_pUnitCombo(new QComboBox(this)), m_pChart(new CTrendChartWidget(this)),
      m_pMessage(new QLabel(this)) {
    setObjectName(QStringLiteral("trendsWindow"));
    setWindowTitle(LoadString(IDS_TRENDS_TITLE));
    m_pRangeCombo->setObjectName(QStringLiteral("rangeCombo"));
    m_pRangeCombo->setAccessibleName(LoadString(IDS_TRENDS_RANGE_NAME));
    for (int i = 0; i <= CHOSEN_RANGE; ++i)
        m_pRangeCombo->addItem(LoadString(static_cast<uint16_t>(IDS_TRENDS_RANGE_FIRST + i)));
    for (QDateEdit* edit : {m_pFromEdit, m_pToEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // The years that fit the four digits of the display format.
        edit->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    }
    m_pFromEdit->setObjectName(QStringLiteral("fromDate"));
    m_pToEdit->setObjectName(QStringLiteral("toDate"));
    m_pToEdit->setDate(QDate::currentDate());
    // With today counted, 29 days back makes a range of 30 days.
    m_pFromEdit->setDate(QDate::currentDate().addDays(-29));
    m_pTabs->setObjectName(QStringLiteral("trendTabs"));
    // The order matters: CurrentView takes tab 0 as energy, and UpdateChart shows the unit combo
    // on tab 1.
    m_pTabs->addTab(LoadString(IDS_TRENDS_ENERGY_TAB));
    m_pTabs->addTab(LoadString(IDS_TRENDS_MACROS_TAB));
    m_pUnitCombo->setObjectName(QStringLiteral("unitCombo"));
    m_pUnitCombo->setAccessibleName(LoadString(IDS_TRENDS_UNIT_NAME));
    // Grams must be entry 0 and percent entry 1, as CurrentView reads the index.
    m_pUnitCombo->addItem(LoadString(IDS_TRENDS_GRAMS));
    m_pUnitCombo->addItem(LoadString(IDS_TRENDS_PERCENT));
    m_pMessage->setObjectName(QStringLiteral("trendMessage"));
    m_pMessage->setWordWrap(true);
    auto* save = new QPushButton(LoadString(IDS_TRENDS_SAVE_IMAGE), this);
    save->setObjectName(QStringLiteral("saveImageButton"));

    auto* fromLabel = new QLabel(LoadString(IDS_TRENDS_FROM), this);
    // The buddy is what the label's mnemonic moves the focus to.
    fromLabel->setBuddy(m_pFromEdit);
    auto* toLabel = new QLabel(LoadString(IDS_TRENDS_TO), this);
    toLabel->setBuddy(m_pToEdit);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pRangeCombo);
    controls->addWidget(fromLabel);
    controls->addWidget(m_pFromEdit);
    controls->addWidget(toLabel);
    controls->addWidget(m_pToEdit);
    controls->addStretch();
    controls->addWidget(m_pUnitCombo);
    controls->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_pTabs);
    // The stretch of 1 gives the chart the height that the other rows leave over.
    layout->addWidget(m_pChart, 1);
    layout->addWidget(m_pMessage);
    // Tab goes through the controls as they stand, left to right and then down to the chart.
    QWidget* const order[] = {m_pRangeCombo, m_pFromEdit, m_pToEdit, m_pUnitCombo,
                              save,          m_pTabs,     m_pChart};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Connected after the combos and dates have their first values, since setting those would each
    // start a Reload; the one at the end of the constructor reads the days once.
    connect(m_pRangeCombo, &QComboBox::currentIndexChanged, this, &CTrendsWindow::Reload);
    connect(m_pFromEdit, &QDateEdit::dateChanged, this, &CTrendsWindow::Reload);
    connect(m_pToEdit, &QDateEdit::dateChanged, this, &CTrendsWindow::Reload);
    connect(m_pTabs, &QTabBar::currentChanged, this, &CTrendsWindow::UpdateChart);
    connect(m_pUnitCombo, &QComboBox::currentIndexChanged, this, &CTrendsWindow::UpdateChart);
    connect(save, &QPushButton::clicked, this, &CTrendsWindow::SaveImage);
    // Signal to signal: the chart's click or Enter key passes straight on to whoever listens to
    // the window.
    connect(m_pChart, &CTrendChartWidget::dayClicked, this, &CTrendsWindow::dayOpened);
    // A window of its own beside the days: Escape puts it away as it does a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The days' totals are summed with the personal foods as they read now.
    connect(&ProgramSignals(), &CProgramSignals::personalListChanged, this, &CTrendsWindow::Reload);
    resize(900, 520);
    Reload();
}

void CTrendsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The diary may have changed while the window was hidden, so what was read before is not
    // relied on.
    Reload();
}

void CTrendsWindow::Reload() {
    // The steps build on each other: the range decides the days, the days make the series, and
    // both the message and the chart are filled from the series.
    UpdateRangeControls();
    QDate first;
    qint64 count = 0;
    if (m_pRangeCombo->currentIndex() == CHOSEN_RANGE) {
        first = m_pFromEdit->date();
        // Both ends count, so from the 1st to the 7th is 6 + 1 = 7 days. An end before the start
        // gives zero or less and is raised to 1, which shows the start day alone.
        count = std::clamp<qint64>(first.daysTo(m_pToEdit->date()) + 1, 1, MAX_CHOSEN_DAYS);
    } else {
        // A combo without a current entry has index -1, which is read as the first range.
        count = RANGE_DAYS[std::max(0, m_pRangeCombo->currentIndex())];
        // The range ends today: 7 days start 6 days back.
        first = QDate::currentDate().addDays(1 - count);
    }
    // Covers the reading of the days, which may be up to MAX_CHOSEN_DAYS of them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<CDiaryDay> days = ReadDiaryDays(FromQDate(first), static_cast<int>(count));
    QApplication::restoreOverrideCursor();
    // Without a stored caloric need the reference is that of the caloric need dialog's start.
    m_series =
        MakeTrendSeries(std::move(days), GetRecommendedIntake(Profile(), [] { return true; }),
                        ReadPreferredIntakes(Profile()));
    ShowUnreadableDays();
    UpdateChart();
}

void CTrendsWindow::UpdateRangeControls() {
    // The dates are greyed out for the fixed ranges but keep their values, ready for when the
    // chosen range is picked again.
    const bool chosen = m_pRangeCombo->currentIndex() == CHOSEN_RANGE;
    m_pFromEdit->setEnabled(chosen);
    m_pToEdit->setEnabled(chosen);
}

void CTrendsWindow::ShowUnreadableDays() {
    QStringList lines;
    for (const CDiaryDay& day : m_series.days) {
        // Days that are merely missing are not reported here; a line names the day's file and the
        // reason kept with the day.
        if (day.state == CDiaryDayState::Unreadable)
            lines.append(FromUtf8(FormatString(
                IDS_TRENDS_UNREADABLE, {FormatIsoDate(day.date) + ".mw4", day.strMessage})));
    }
    m_pMessage->setText(lines.join(QLatin1Char('\n')));
    // Hidden when there is nothing to say, which leaves its space to the chart.
    m_pMessage->setVisible(!lines.isEmpty());
}

CTrendView CTrendsWindow::CurrentView() const {
    if (m_pTabs->currentIndex() == 0)
        return CTrendView::Energy;
    // Percent needs its entry picked; any other index, also -1, means grams.
    return m_pUnitCombo->currentIndex() == 1 ? CTrendView::MacroPercent : CTrendView::MacroGrams;
}

void CTrendsWindow::UpdateChart() {
    // Energy has no choice of unit. The hidden combo keeps its entry, so the macros tab comes back
    // as it was left.
    m_pUnitCombo->setVisible(m_pTabs->currentIndex() == 1);
    // Needed even though the pointer stays the same: it renews the words for screen readers, moves
    // the chosen day to the last one and repaints.
    m_pChart->SetChart(&m_series, CurrentView());
}

bool CTrendsWindow::SaveImage() {
    QString path = CFileDialog::GetSaveFileName(this, QStringLiteral("trends.png"),
                                                LoadString(IDS_TRENDS_IMAGE_FILTER));
    // A cancelled dialog also returns false, but without a message.
    if (path.isEmpty())
        return false;
    // A name such as "week" becomes "week.png", while one with a suffix of its own is kept; the
    // contents are PNG in either case.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // Drawn anew and not copied from the screen, so the focus frame is not in the picture; size
    // and font are those of the widget.
    const std::string failure = WriteImage(
        RenderTrendChart(m_series, CurrentView(), m_pChart->size(), m_pChart->font()), path);
    if (!failure.empty())
        CMessageBox::Show(this, FromUtf8(failure));
    return failure.empty();
}
