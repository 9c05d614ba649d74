// SPDX-License-Identifier: MIT
#include "ui/body/BodyLogWindow.h"

#include "analysis/BodyTrend.h"
#include "core/BodyStrings.h"
#include "core/CaloricEquivalence.h"
#include "core/DayFile.h"
#include "core/Strings.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

// Shows and edits one date's weight, fat, water and exercise, and the weight goal with its
// outlook. Edits of the day go through Change, which writes the log file, notes an undo step and
// emits bodyLogChanged; the window's own Reload answers that signal, reads the file again and
// refills the fields. The goal lives in the profile instead and is written by OnGoalEdited without
// that signal. Both kinds of edit share one undo list, taken back from the newest step.
constexpr uint16_t IDS_BODY_TITLE = 27722;
constexpr uint16_t IDS_BODY_DATE = 27723;
constexpr uint16_t IDS_BODY_WEIGHT = 27724;
constexpr uint16_t IDS_BODY_FAT = 27725;
constexpr uint16_t IDS_BODY_WATER = 27726;
constexpr uint16_t IDS_BODY_GLASS = 27727;
constexpr uint16_t IDS_BODY_BOTTLE = 27728;
constexpr uint16_t IDS_BODY_EXERCISE = 27729;
constexpr uint16_t IDS_BODY_ADD = 27730;
constexpr uint16_t IDS_BODY_REMOVE = 27731;
constexpr uint16_t IDS_BODY_MINUTES = 27732;
constexpr uint16_t IDS_BODY_EXERCISE_BURNED = 27733; // "%1, %2 min, %3 kcal"
constexpr uint16_t IDS_BODY_EXERCISE_ONLY = 27734;   // "%1, %2 min"
constexpr uint16_t IDS_BODY_GOAL_WEIGHT = 27735;
constexpr uint16_t IDS_BODY_PACE = 27736;
constexpr uint16_t IDS_BODY_PACE_ITEM = 27737; // "%1 %2 a week"
constexpr uint16_t IDS_BODY_UNDO = 27738;
constexpr uint16_t IDS_BODY_TREND = 27739;          // "Trend today: %1 %2"
constexpr uint16_t IDS_BODY_TREND_RATE = 27740;     // "... %3 %2 a week"
constexpr uint16_t IDS_BODY_GOAL_ENERGY = 27741;    // "%1 kcal a day ... %2"
constexpr uint16_t IDS_BODY_GOAL_PROJECTED = 27742; // "... on %1."
constexpr uint16_t IDS_BODY_GOAL_NOT_PROJECTED = 27743;
constexpr uint16_t IDS_BODY_GOAL_NO_AGE = 27744; // "... %1"
constexpr uint16_t IDS_BODY_NO_WEIGHT = 27745;
constexpr uint16_t IDS_BODY_BURNED = 27746; // "Energy burned: %1 kcal"
constexpr uint16_t IDS_BODY_ACTIVITY_NAME = 27747;
// UnitText adds the unit's enum value to this id, so the next number, 27749, belongs to the second
// unit's name and must not be given to another string.
constexpr uint16_t IDS_BODY_UNIT_NAME = 27748;      // "lb", then "kg"
constexpr uint16_t IDS_BODY_PROFILE_FAILED = 27750; // "The profile %1 cannot be written."

constexpr int GLASS_ML = 250;
constexpr int BOTTLE_ML = 500;
constexpr int DEFAULT_MINUTES = 30;

QString Decimal(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString UnitText(EWeightUnit unit) {
    return LoadString(static_cast<uint16_t>(IDS_BODY_UNIT_NAME + static_cast<int>(unit)));
}

// A weight as the field shows it: as typed when it was typed in the unit shown.
QString WeightText(const CBodyWeight& weight, EWeightUnit unit) {
    if (weight.eUnit == unit)
        return Decimal(weight.nHundredths / 100.0, 2);
    // Kilograms are the common ground between units: 180.00 lb is 81.6466 kg and shows as 81.65.
    // The edit handlers compare a field's text with this result to see whether anything was typed,
    // so both must keep the same format.
    return Decimal(RoundToHundredths(WeightInUnit(weight.Kilograms(), unit)), 2);
}

// A row of several widgets takes its label's key to its first field.
QLabel* Label(uint16_t text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(LoadString(text), parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(uint16_t text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(LoadString(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CBodyLogWindow::CBodyLogWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_pDateEdit(new QDateEdit(this)),
      m_pWeightField(new QLineEdit(this)), m_pWeightUnit(new QLabel(this)),
      m_pFatField(new QLineEdit(this)), m_pWaterField(new QLineEdit(this)),
      m_pExerciseList(new QListWidget(this)), m_pActivityCombo(new QComboBox(this)),
      m_pMinutesField(new QSpinBox(this)), m_pBurnedLabel(new QLabel(this)),
      m_pTrendLabel(new QLabel(this)), m_pGoalWeightField(new QLineEdit(this)),
      m_pGoalUnit(new QLabel(this)), m_pPaceCombo(new QComboBox(this)),
      m_pGoalLabel(new QLabel(this)), m_pUndoButton(Button(IDS_BODY_UNDO, "bodyUndoButton", this)),
      m_strPath(BodyLogPath()) {
    setObjectName(QStringLiteral("bodyLogWindow"));
    setWindowTitle(LoadString(IDS_BODY_TITLE));
    m_pDateEdit->setObjectName(QStringLiteral("bodyDateEdit"));
    m_pDateEdit->setCalendarPopup(true);
    m_pDateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Set before the date, because Qt's own range for a date edit starts in 1752 and would hold
    // back earlier days.
    m_pDateEdit->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    m_pDateEdit->setDate(ToQDate(LocalToday()));
    m_pWeightField->setObjectName(QStringLiteral("bodyWeightField"));
    m_pFatField->setObjectName(QStringLiteral("bodyFatField"));
    m_pWaterField->setObjectName(QStringLiteral("bodyWaterField"));
    m_pExerciseList->setObjectName(QStringLiteral("exerciseList"));
    m_pActivityCombo->setObjectName(QStringLiteral("exerciseActivityCombo"));
    m_pActivityCombo->setAccessibleName(LoadString(IDS_BODY_ACTIVITY_NAME));
    // Items are added in activity order, so an item's index is the activity number that
    // OnAddExercise stores and that ShowDay adds to IDS_ACTIVITY_NAME.
    for (int activity = 0; activity < ACTIVITY_COUNT; ++activity)
        m_pActivityCombo->addItem(LoadString(static_cast<uint16_t>(IDS_ACTIVITY_NAME + activity)));
    m_pMinutesField->setObjectName(QStringLiteral("exerciseMinutesField"));
    m_pMinutesField->setRange(BODY_MINUTES_MIN, BODY_MINUTES_MAX);
    m_pMinutesField->setValue(DEFAULT_MINUTES);
    m_pBurnedLabel->setObjectName(QStringLiteral("burnedLabel"));
    m_pTrendLabel->setObjectName(QStringLiteral("bodyTrendLabel"));
    m_pGoalWeightField->setObjectName(QStringLiteral("goalWeightField"));
    m_pPaceCombo->setObjectName(QStringLiteral("paceCombo"));
    m_pGoalLabel->setObjectName(QStringLiteral("goalLabel"));
    m_pGoalLabel->setWordWrap(true);
    // A day holds a few entries; the list need not take the window's height.
    m_pExerciseList->setMaximumHeight(m_pExerciseList->fontMetrics().height() * 6);
    m_pTrendLabel->setWordWrap(true);

    QPushButton* glass = Button(IDS_BODY_GLASS, "addGlassButton", this);
    QPushButton* bottle = Button(IDS_BODY_BOTTLE, "addBottleButton", this);
    QPushButton* add = Button(IDS_BODY_ADD, "addExerciseButton", this);
    QPushButton* remove = Button(IDS_BODY_REMOVE, "removeExerciseButton", this);

    auto* form = new QFormLayout;
    form->addRow(LoadString(IDS_BODY_DATE), m_pDateEdit);
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(m_pWeightField);
    weightRow->addWidget(m_pWeightUnit);
    form->addRow(Label(IDS_BODY_WEIGHT, m_pWeightField, this), weightRow);
    form->addRow(LoadString(IDS_BODY_FAT), m_pFatField);
    auto* waterRow = new QHBoxLayout;
    waterRow->addWidget(m_pWaterField);
    waterRow->addWidget(glass);
    waterRow->addWidget(bottle);
    form->addRow(Label(IDS_BODY_WATER, m_pWaterField, this), waterRow);
    form->addRow(LoadString(IDS_BODY_EXERCISE), m_pExerciseList);
    auto* exerciseRow = new QHBoxLayout;
    exerciseRow->addWidget(m_pActivityCombo, 1);
    auto* minutesLabel = new QLabel(LoadString(IDS_BODY_MINUTES), this);
    minutesLabel->setBuddy(m_pMinutesField);
    exerciseRow->addWidget(minutesLabel);
    exerciseRow->addWidget(m_pMinutesField);
    exerciseRow->addWidget(add);
    exerciseRow->addWidget(remove);
    form->addRow(QString(), exerciseRow);
    form->addRow(QString(), m_pBurnedLabel);
    form->addRow(QString(), m_pTrendLabel);
    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(m_pGoalWeightField);
    goalRow->addWidget(m_pGoalUnit);
    auto* paceLabel = new QLabel(LoadString(IDS_BODY_PACE), this);
    paceLabel->setBuddy(m_pPaceCombo);
    goalRow->addWidget(paceLabel);
    goalRow->addWidget(m_pPaceCombo, 1);
    form->addRow(Label(IDS_BODY_GOAL_WEIGHT, m_pGoalWeightField, this), goalRow);
    form->addRow(QString(), m_pGoalLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pUndoButton);
    layout->addLayout(buttons);

    // Connected only now, after the first date was set, so nothing is shown before Reload below
    // has read the log. Another date needs ShowDay alone, since trend and goal are reckoned from
    // today.
    connect(m_pDateEdit, &QDateEdit::dateChanged, this, &CBodyLogWindow::ShowDay);
    // editingFinished comes with Enter and also when the focus leaves, whether or not the text
    // changed. Each handler therefore compares with the stored value first; otherwise tabbing
    // through the window would write the log and fill the undo list.
    connect(m_pWeightField, &QLineEdit::editingFinished, this, &CBodyLogWindow::OnWeightEdited);
    connect(m_pFatField, &QLineEdit::editingFinished, this, &CBodyLogWindow::OnFatEdited);
    connect(m_pWaterField, &QLineEdit::editingFinished, this, &CBodyLogWindow::OnWaterEdited);
    connect(glass, &QPushButton::clicked, this, [this] { AddWater(GLASS_ML); });
    connect(bottle, &QPushButton::clicked, this, [this] { AddWater(BOTTLE_ML); });
    connect(add, &QPushButton::clicked, this, &CBodyLogWindow::OnAddExercise);
    connect(remove, &QPushButton::clicked, this, &CBodyLogWindow::OnRemoveExercise);
    connect(m_pGoalWeightField, &QLineEdit::editingFinished, this, &CBodyLogWindow::OnGoalEdited);
    // activated comes only from a choice by the user. currentIndexChanged would also fire while
    // ShowGoal refills the list, and the goal would be written back in the middle of it.
    connect(m_pPaceCombo, &QComboBox::activated, this, &CBodyLogWindow::OnGoalEdited);
    connect(m_pUndoButton, &QPushButton::clicked, this, &CBodyLogWindow::Undo);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &CBodyLogWindow::Undo);
    // This window's own writes come back through here as well, which is how m_log catches up after
    // Change and Undo. A new weight unit alters no entry, but the texts and the list of paces have
    // to be built again.
    connect(&ProgramSignals(), &CProgramSignals::bodyLogChanged, this, &CBodyLogWindow::Reload);
    connect(&ProgramSignals(), &CProgramSignals::weightUnitChanged, this, &CBodyLogWindow::Reload);
    Reload();
    UpdateUndoButton();
}

// A different date makes the edit emit dateChanged, and ShowDay follows from that; no further call
// is needed.
void CBodyLogWindow::SetDate(const CDiaryDate& date) {
    m_pDateEdit->setDate(ToQDate(date));
}

CDiaryDate CBodyLogWindow::GetDate() const {
    return FromQDate(m_pDateEdit->date());
}

// Asked of the profile at each use instead of being kept, so fields are shown and parsed in the
// same unit once Reload has followed a change.
EWeightUnit CBodyLogWindow::Unit() const {
    return ReadWeightUnit(Profile());
}

// A log that cannot be read shows as empty; its message, like that of lines it cannot read,
// comes once for as long as it stays the same.
void CBodyLogWindow::Reload() {
    const CBodyLogRead read = ReadBodyLogFile(m_strPath);
    m_log = CBodyLog(read.bOk ? read.strBytes : std::string());
    const std::string message =
        read.bOk ? UnreadableLinesMessage(m_log, m_strPath) : BodyReadMessage(read, m_strPath);
    if (!message.empty() && message != m_strUnreadableShown)
        CMessageBox::Show(this, FromUtf8(message));
    // Stored even when empty: after a clean read the memory is wiped, so the same trouble is
    // reported again if it comes back later.
    m_strUnreadableShown = message;
    m_pWeightUnit->setText(UnitText(Unit()));
    m_pGoalUnit->setText(UnitText(Unit()));
    ShowDay();
    ShowGoal();
}

// Refills the day's fields from m_log without touching the file. Setting a text does not emit
// editingFinished, so no handler runs; this also makes it the way to put stored values back after
// refused input.
void CBodyLogWindow::ShowDay() {
    const EWeightUnit unit = Unit();
    const CDiaryDate date = GetDate();
    const CBodyHistory history(m_log.GetEntries());
    // One day is asked for, hence the [0]. The lambda runs on the spot and hands over the
    // profile's current weight in pounds, or nothing when it is zero or negative.
    const CBodyDay day = SummarizeBodyDays(m_log, history, date, 1, []() -> std::optional<int32_t> {
        const int16_t pounds = Profile().Get(EProfileInt::CurrentWeight);
        return pounds > 0 ? std::optional<int32_t>(pounds) : std::nullopt;
    }())[0];
    m_pWeightField->setText(day.weight ? WeightText(*day.weight, unit) : QString());
    m_pFatField->setText(day.fatTenths ? FromUtf8(FormatFatTenths(*day.fatTenths)) : QString());
    // No entry and an entry of 0 ml both show as an empty field; OnWaterEdited relies on this when
    // it decides whether the text is unchanged.
    m_pWaterField->setText(day.nWaterMl > 0 ? QString::number(day.nWaterMl) : QString());
    m_pExerciseList->clear();
    // The rows keep the order of day.exercise, and OnRemoveExercise passes the row number on as
    // the entry's place in the day. Sorting or filtering the list here would make it remove
    // another entry.
    for (const CExerciseBurn& burn : day.exercise) {
        const std::string name(
            GetString(static_cast<uint16_t>(IDS_ACTIVITY_NAME + burn.nActivity)));
        const std::string minutes = std::to_string(burn.nMinutes);
        m_pExerciseList->addItem(
            FromUtf8(burn.kcal ? FormatString(IDS_BODY_EXERCISE_BURNED,
                                              {name, minutes, std::to_string(*burn.kcal)})
                               : FormatString(IDS_BODY_EXERCISE_ONLY, {name, minutes})));
    }
    m_pBurnedLabel->setText(
        day.burned && !day.exercise.empty()
            ? FromUtf8(FormatString(IDS_BODY_BURNED, {std::to_string(*day.burned)}))
            : QString());
}

// Works from today, whatever date the window shows. The goal fields are filled first, so they are
// right even when the labels below end early for want of a trend or a goal.
void CBodyLogWindow::ShowGoal() {
    const EWeightUnit unit = Unit();
    const CDiaryDate today = LocalToday();
    const CBodyHistory history(m_log.GetEntries());
    const std::optional<CBodyGoal> goal = ReadBodyGoal(Profile());
    m_pPaceCombo->clear();
    // The second pace is the choice when there is no goal, and the one to beat when there is. Only
    // a strictly smaller distance wins: for paces 0.3, 0.1 and 0.1 kg away from the goal's, index
    // 1 stays. The index must be valid, as BodyPace is asked for it in the loop.
    int chosen = 1;
    for (int k = 0; k < BODY_PACE_COUNT; ++k) {
        const CBodyWeight pace = BodyPace(unit, k);
        m_pPaceCombo->addItem(FromUtf8(
            FormatString(IDS_BODY_PACE_ITEM, {ToUtf8(QString::number(pace.nHundredths / 100.0)),
                                              ToUtf8(UnitText(unit))})));
        // A pace chosen in the other unit shows as the nearest of this one's.
        if (goal && std::abs(pace.Kilograms() - goal->pace.Kilograms()) <
                        std::abs(BodyPace(unit, chosen).Kilograms() - goal->pace.Kilograms()))
            chosen = k;
    }
    m_pPaceCombo->setCurrentIndex(chosen);
    // Remembered so that OnGoalEdited can tell a pace the user picked from one that was merely
    // shown as the nearest.
    m_nShownPace = chosen;
    m_pGoalWeightField->setText(goal ? WeightText(goal->weight, unit) : QString());

    const std::optional<double> trend = history.GetTrend(today);
    // With no trend there is no weight to reckon from, so the outlook is left out even if a goal
    // is stored.
    if (!trend) {
        m_pTrendLabel->setText(LoadString(IDS_BODY_NO_WEIGHT));
        m_pGoalLabel->clear();
        return;
    }
    const std::string shown = ToUtf8(Decimal(RoundToHundredths(WeightInUnit(*trend, unit)), 2));
    const std::optional<double> rate = history.GetWeeklyRate(today);
    // The rate needs more than a trend and may be missing, which picks the shorter text. In the
    // longer one the rate is argument %3 and the unit %2 serves both numbers.
    m_pTrendLabel->setText(FromUtf8(
        rate ? FormatString(IDS_BODY_TREND_RATE,
                            {shown, ToUtf8(UnitText(unit)),
                             ToUtf8(Decimal(RoundToHundredths(WeightInUnit(*rate, unit)), 2))})
             : FormatString(IDS_BODY_TREND, {shown, ToUtf8(UnitText(unit))})));
    if (!goal) {
        m_pGoalLabel->clear();
        return;
    }
    const CGoalOutlook outlook =
        ComputeGoalOutlook(*goal, history, today, ReadEnergyProfile(Profile()));
    const std::string reach = FormatIsoDate(*outlook.reachDate);
    // Two sentences are joined: the first gives the energy, or does without it when the outlook
    // has none, and the second gives the projected date or says that there is none.
    std::string text = outlook.energy ? FormatString(IDS_BODY_GOAL_ENERGY,
                                                     {std::to_string(*outlook.energy), reach})
                                      : FormatString(IDS_BODY_GOAL_NO_AGE, {reach});
    text += " ";
    text += outlook.projectedDate
                ? FormatString(IDS_BODY_GOAL_PROJECTED, {FormatIsoDate(*outlook.projectedDate)})
                : std::string(GetString(IDS_BODY_GOAL_NOT_PROJECTED));
    m_pGoalLabel->setText(FromUtf8(text));
}

// Writes the change under the log's lock; the caloric equivalence and every window that shows
// the log follow.
bool CBodyLogWindow::Change(const std::function<EBodyError(CBodyLog&)>& change) {
    std::string message;
    // The log is kept in the diary folder, so the folder has to be there before the write; if it
    // cannot be made, neither the log nor the undo list is touched.
    if (!MakeDiaryFolder(message)) {
        CMessageBox::Show(this, FromUtf8(message));
        return false;
    }
    // The callback works on the log as ChangeBodyLog reads it, not on m_log, which may be older.
    // Callbacks should therefore look up what they build on in their argument, as AddWater does.
    const CBodyLogWriteResult result = ChangeBodyLog(m_strPath, change);
    if (!result.Ok()) {
        CMessageBox::Show(this, FromUtf8(BodyLogMessage(result, m_strPath)));
        // m_log still holds the state before the edit, so this replaces the text that could not be
        // stored.
        ShowDay();
        return false;
    }
    // The bytes from before serve to go back, and the stamp of the file just written lets Undo
    // notice a later change by someone else. The empty last member is the goal, which a log step
    // does not use.
    m_undo.push_back({result.read, result.write.stamp, std::nullopt});
    // Done before the signal, so that windows answering it already find the new caloric settings
    // in the profile.
    UpdateCaloricSettings(Profile(), result.log);
    UpdateUndoButton();
    emit ProgramSignals().bodyLogChanged();
    return true;
}

// The order matters: ShowDay first puts the stored value back into the field, and only then is the
// text selected, so that the next key typed replaces it.
void CBodyLogWindow::Refuse(const QString& message, QLineEdit* field) {
    CMessageBox::Show(this, message);
    ShowDay();
    field->setFocus();
    field->selectAll();
}

// A field left as it shows the log changes nothing; an emptied one removes the date's value.
void CBodyLogWindow::OnWeightEdited() {
    const CDiaryDate date = GetDate();
    // The history is built from this date's entries alone, so a weight logged on another day can
    // never pass for this one's old value.
    const std::optional<CBodyWeight> old = CBodyHistory(m_log.GetDay(date)).GetWeight(date);
    const QString text = m_pWeightField->text().trimmed();
    // Texts are compared, not weights. An entry of 180.00 lb shown as 81.65 kg is left alone when
    // the field is merely passed through; comparing values would turn it into 81.65 kg in the log.
    if (old ? text == WeightText(*old, Unit()) : text.isEmpty())
        return;
    if (text.isEmpty()) {
        Change([date](CBodyLog& log) {
            log.Remove(date, EBodyKind::Weight);
            return EBodyError::None;
        });
        return;
    }
    const std::optional<CBodyWeight> weight = ParseBodyWeight(ToUtf8(text), Unit());
    // The default weight only lets the entry be built when parsing failed; the test below refuses
    // that case before the entry is looked at.
    const CBodyEntry entry = WeightEntry(date, weight.value_or(CBodyWeight()));
    if (!weight || CheckBodyEntry(entry) != EBodyError::None) {
        Refuse(FromUtf8(BodyErrorMessage(EBodyError::Weight)), m_pWeightField);
        return;
    }
    Change([entry](CBodyLog& log) {
        log.Put(entry);
        return EBodyError::None;
    });
}

void CBodyLogWindow::OnFatEdited() {
    const CDiaryDate date = GetDate();
    // Stays empty when the date has no fat entry, and an empty field then counts as unchanged.
    std::optional<int32_t> old;
    for (const CBodyEntry& entry : m_log.GetDay(date)) {
        if (entry.eKind == EBodyKind::Fat)
            old = entry.nFatTenths;
    }
    const QString text = m_pFatField->text().trimmed();
    if (old ? text == FromUtf8(FormatFatTenths(*old)) : text.isEmpty())
        return;
    if (text.isEmpty()) {
        Change([date](CBodyLog& log) {
            log.Remove(date, EBodyKind::Fat);
            return EBodyError::None;
        });
        return;
    }
    const std::optional<int32_t> tenths = ParseFatTenths(ToUtf8(text));
    const CBodyEntry entry = FatEntry(date, tenths.value_or(0));
    if (!tenths || CheckBodyEntry(entry) != EBodyError::None) {
        Refuse(FromUtf8(BodyErrorMessage(EBodyError::Fat)), m_pFatField);
        return;
    }
    Change([entry](CBodyLog& log) {
        log.Put(entry);
        return EBodyError::None;
    });
}

void CBodyLogWindow::OnWaterEdited() {
    const CDiaryDate date = GetDate();
    int32_t old = -1;
    for (const CBodyEntry& entry : m_log.GetDay(date)) {
        if (entry.eKind == EBodyKind::Water)
            old = entry.nWaterMl;
    }
    const QString text = m_pWaterField->text().trimmed();
    // Tests for more than 0 rather than for an entry, in step with ShowDay: with 0 ml stored the
    // field is empty, and leaving it so must not remove anything.
    if (old > 0 ? text == QString::number(old) : text.isEmpty())
        return;
    if (text.isEmpty()) {
        Change([date](CBodyLog& log) {
            log.Remove(date, EBodyKind::Water);
            return EBodyError::None;
        });
        return;
    }
    const std::optional<int64_t> ml = ParseDecimal(ToUtf8(text), 0);
    const CBodyEntry entry = WaterEntry(date, static_cast<int32_t>(ml.value_or(-1)));
    if (!ml || CheckBodyEntry(entry) != EBodyError::None) {
        Refuse(FromUtf8(BodyErrorMessage(EBodyError::Water)), m_pWaterField);
        return;
    }
    Change([entry](CBodyLog& log) {
        log.Put(entry);
        return EBodyError::None;
    });
}

// Added to the day's water as the log holds it under the lock, so a glass another program
// logged meanwhile is not lost.
void CBodyLogWindow::AddWater(int ml) {
    const CDiaryDate date = GetDate();
    Change([date, ml](CBodyLog& log) {
        int32_t water = 0;
        for (const CBodyEntry& entry : log.GetDay(date)) {
            if (entry.eKind == EBodyKind::Water)
                water = entry.nWaterMl;
        }
        // The entry carries the day's total, not the single glass: with 250 ml logged, a bottle
        // makes it 750. A day without water starts from 0.
        const CBodyEntry entry = WaterEntry(date, water + ml);
        // Returning the error before Put leaves the log as it was; Change then shows the message
        // for it.
        if (const EBodyError error = CheckBodyEntry(entry); error != EBodyError::None)
            return error;
        log.Put(entry);
        return EBodyError::None;
    });
}

void CBodyLogWindow::OnAddExercise() {
    // Nothing is parsed here: the combo's index is the activity number, and the spin box keeps the
    // minutes between BODY_MINUTES_MIN and BODY_MINUTES_MAX.
    const CBodyEntry entry =
        ExerciseEntry(GetDate(), m_pActivityCombo->currentIndex(), m_pMinutesField->value());
    Change([entry](CBodyLog& log) {
        log.Put(entry);
        return EBodyError::None;
    });
}

void CBodyLogWindow::OnRemoveExercise() {
    const int row = m_pExerciseList->currentRow();
    // The row is -1 when no entry is selected.
    if (row < 0)
        return;
    const CDiaryDate date = GetDate();
    Change([date, row](CBodyLog& log) {
        // The place is looked up in the log as just read. If the day has no exercise there any
        // more, Remove returns false and the user gets the NoEntry message.
        return log.Remove(date, EBodyKind::Exercise, static_cast<size_t>(row))
                   ? EBodyError::None
                   : EBodyError::NoEntry;
    });
}

// What the fields show of a stored goal stays as stored: a goal typed in pounds and shown in
// kilograms is not rounded by leaving its field.
void CBodyLogWindow::OnGoalEdited() {
    const std::optional<CBodyGoal> old = ReadBodyGoal(Profile());
    const QString text = m_pGoalWeightField->text().trimmed();
    // Stays empty when the weight field is empty, which removes a stored goal. A pace picked
    // without a goal weight is not stored, as both sides of the comparison below are then empty.
    std::optional<CBodyGoal> goal;
    if (!text.isEmpty()) {
        std::optional<CBodyWeight> weight = ParseBodyWeight(ToUtf8(text), Unit());
        // A goal has no date; the default one only fills the entry so that goal weights pass the
        // same check as logged ones.
        if (!weight || CheckBodyEntry(WeightEntry(CDiaryDate(), *weight)) != EBodyError::None) {
            CMessageBox::Show(this, FromUtf8(BodyErrorMessage(EBodyError::Weight)));
            ShowGoal();
            m_pGoalWeightField->setFocus();
            return;
        }
        // A goal of 150.00 lb shows as 68.04 in kilograms. Unchanged text takes the stored pounds
        // again instead of the rounded 68.04 kg.
        if (old && text == WeightText(old->weight, Unit()))
            weight = old->weight;
        const int pace = m_pPaceCombo->currentIndex();
        // The same holds for the pace: while the index is the one ShowGoal set, the stored pace
        // stays, even if it is only near the one shown. BodyPace is used for a new goal or another
        // index.
        goal = CBodyGoal{*weight, old && pace == m_nShownPace ? old->pace : BodyPace(Unit(), pace)};
    }
    if (goal == old)
        return;
    if (!WriteBodyGoal(Profile(), goal)) {
        CMessageBox::Show(this,
                          FromUtf8(FormatString(IDS_BODY_PROFILE_FAILED, {Profile().GetPath()})));
        ShowGoal();
        return;
    }
    // The missing log bytes mark this as a goal step for Undo. The old goal may itself be empty,
    // in which case undoing removes the goal again.
    m_undo.push_back({std::nullopt, {}, old});
    UpdateUndoButton();
    ShowGoal();
}

bool CBodyLogWindow::Undo() {
    if (m_undo.empty())
        return false;
    // Copied, because pop_back destroys the element and the step is needed to the end.
    const CUndoStep step = m_undo.back();
    m_undo.pop_back();
    if (!step.logBefore) {
        WriteBodyGoal(Profile(), step.goalBefore);
        UpdateUndoButton();
        ShowGoal();
        return true;
    }
    // The stamp goes along so that the old bytes are put back only over the file this window's
    // step left; anything else comes back as EWriteError::Changed.
    const CWriteResult restored = RestoreBodyLog(m_strPath, *step.logBefore, step.logAfter);
    if (!restored.Ok()) {
        // The log went on without this window: its earlier steps no longer fit it either.
        CMessageBox::Show(this, FromUtf8(restored.eError == EWriteError::Changed
                                             ? FormatString(IDS_BODY_UNDO_CHANGED, {m_strPath})
                                             : WriteFailureMessage(restored, m_strPath)));
        if (restored.eError == EWriteError::Changed)
            m_undo.clear();
        UpdateUndoButton();
        return false;
    }
    // The bytes are those the step before left, in a file of its own stamp.
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) {
        // Say A and then B changed the log, and B is undone. The file has A's bytes again but a
        // new stamp, so A's step must learn it, or the next Undo would take the file for changed
        // by others. Goal steps in between are passed over, and steps before A get theirs when A
        // is undone.
        if (it->logBefore) {
            it->logAfter = restored.stamp;
            break;
        }
    }
    // Built from the restored bytes, since m_log still holds the undone state until the signal
    // below brings Reload.
    UpdateCaloricSettings(Profile(), CBodyLog(step.logBefore->strBytes));
    UpdateUndoButton();
    emit ProgramSignals().bodyLogChanged();
    return true;
}

// Has to follow whatever adds to or takes from m_undo, including the failed Undo that clears it.
void CBodyLogWindow::UpdateUndoButton() {
    m_pUndoButton->setEnabled(!m_undo.empty());
}
