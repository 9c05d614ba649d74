// SPDX-License-Identifier: MIT
#include "ui/dialogs/IntakePreferenceDlg.h"

#include "settings/IntakeState.h"
#include "settings/ProfileStore.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/QtStrings.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The decimal number a stored text starts with, after blanks and a sign; held at the ends of
// the int range instead of wrapping, so that a hand-edited huge value is refused on OK.
int LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // The sign is noted before it is skipped. A text without digits gives 0, and " -12x" gives
    // -12.
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // 64 bits leave room for one more digit before the cut: the value is at most 2147483647 when
    // it is multiplied by 10, which an int could not hold.
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(negative ? -value : value);
}

using Row = std::array<int, CIntakePreferenceDlg::ROW_COUNT>;

// Energy 90 to 110 % of the reference, protein 90 to 120 %, carbohydrate 100 to 150 % of the
// minimum and fat 50 to 100 % of the maximum.
Row DefaultFrom(const CNutrients& reference) {
    // Multiplying before dividing keeps precision in whole numbers: 65 * 9 / 10 is 58, whereas 65
    // / 10 * 9 would be 54. Remainders are dropped, so a fat maximum of 65 starts at 32.
    return {reference[NUTRIENT_ENERGY] * 9 / 10, reference[NUTRIENT_PROTEIN] * 9 / 10,
            reference[NUTRIENT_CARBOHYDRATE], reference[NUTRIENT_FAT] / 2};
}

Row DefaultTo(const CNutrients& reference) {
    // A reference of 2000 energy, 50 protein and 130 carbohydrate gives 2200, 60 and 195; the fat
    // maximum is taken as it is.
    return {reference[NUTRIENT_ENERGY] * 11 / 10, reference[NUTRIENT_PROTEIN] * 12 / 10,
            reference[NUTRIENT_CARBOHYDRATE] * 15 / 10, reference[NUTRIENT_FAT]};
}

constexpr int ROW_TEXT_Y[] = {28, 44, 60, 76};
// Maps a row to its nutrient when OnOK fills the program-wide ranges. DefaultFrom, DefaultTo and
// the texts from IDS_INTAKE_ROW_NAME on follow the same row order, so a change here must be made
// in all of them.
constexpr NutrientIndex ROW_NUTRIENTS[] = {NUTRIENT_ENERGY, NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE,
                                           NUTRIENT_FAT};

} // namespace

CIntakePreferenceDlg::CIntakePreferenceDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_INTAKE_CAPTION), QSize(306, 122), owner) {
    AddText(LoadString(IDS_INTAKE_HEADING), QRect(12, 10, 92, 8));
    for (int row = 0; row < ROW_COUNT; ++row)
        CreateRow(row);
    AddOkButton(QRect(128, 94, 50, 14));
    // Comes after the rows are created, because ShowRow writes into their fields.
    LoadSettings();
}

// "carbohydrate" is wider in the dialog font than the template allows: everything right of the
// row names sits 4 units further right than in the template.
void CIntakePreferenceDlg::CreateRow(int row) {
    const int textY = ROW_TEXT_Y[row];
    // A field is 12 units high and a text 8, so starting 2 units higher centres them on each
    // other.
    const int fieldY = textY - 2;
    const QString number = QString::number(row + 1);
    AddText(LoadString(IDS_INTAKE_ROW_NAME + row), QRect(12, textY, 52, 8));
    AddText(LoadString(IDS_INTAKE_FROM), QRect(70, textY, 23, 8));
    m_fromFields[row] =
        Place(new QLineEdit, QRect(102, fieldY, 40, 12), QStringLiteral("from") + number);
    AddText(LoadString(IDS_INTAKE_TO), QRect(154, textY, 8, 8));
    m_toFields[row] =
        Place(new QLineEdit, QRect(173, fieldY, 40, 12), QStringLiteral("to") + number);
    AddText(LoadString(row == 0 ? IDS_INTAKE_KCAL : IDS_NEED_GRAMS), QRect(221, textY, 20, 8));
    auto* useRda = Place(new QPushButton(LoadString(IDS_INTAKE_USE_RDA)),
                         QRect(249, fieldY, 40, 12), QStringLiteral("useRda") + number);
    // Push buttons in a QDialog are auto-default. Without this, Enter in a field could press a
    // row's button and overwrite its range instead of choosing OK.
    useRda->setAutoDefault(false);
    connect(useRda, &QPushButton::clicked, this, [this, row] { UseReferenceIntakes(row); });
    for (QLineEdit* field : {m_fromFields[row], m_toFields[row]})
        field->setAccessibleName(
            LoadString(IDS_INTAKE_ROW_NAME + row) + QLatin1Char(' ') +
            LoadString(field == m_fromFields[row] ? IDS_INTAKE_FROM : IDS_INTAKE_TO));
}

void CIntakePreferenceDlg::LoadSettings() {
    // Runs from the constructor, before this dialog is visible, so a question about missing
    // settings is given the parent widget as its owner. The reference is fetched even if all the
    // ranges turn out to be stored.
    const CNutrients reference = AskRecommendedIntake(parentWidget());
    const Row defaultFrom = DefaultFrom(reference);
    const Row defaultTo = DefaultTo(reference);
    const CProfileStore& store = Profile();
    for (int row = 0; row < ROW_COUNT; ++row) {
        // A missing key and an empty text are treated alike and give the default. Any other text
        // is parsed, so "abc" shows as 0. The two ends are decided separately: a stored lower end
        // can meet a default upper one.
        const std::string from = store.Find(IntakeFromKey(row)).value_or("");
        const std::string to = store.Find(IntakeToKey(row)).value_or("");
        m_from[row] = from.empty() ? defaultFrom[row] : LeadingNumber(from);
        m_to[row] = to.empty() ? defaultTo[row] : LeadingNumber(to);
        ShowRow(row);
    }
}

// Only this row's fields are rewritten: what was typed in the other rows stays.
void CIntakePreferenceDlg::UseReferenceIntakes(int row) {
    // Fetched again on each click, so the range follows the settings as they are now, not as they
    // were when the dialog opened.
    const CNutrients reference = AskRecommendedIntake(parentWidget());
    m_from[row] = DefaultFrom(reference)[row];
    m_to[row] = DefaultTo(reference)[row];
    ShowRow(row);
}

void CIntakePreferenceDlg::ShowRow(int row) {
    m_fromFields[row]->setText(QString::number(m_from[row]));
    m_toFields[row]->setText(QString::number(m_to[row]));
}

// Every field is checked, the from fields first, before anything is stored.
void CIntakePreferenceDlg::OnOK() {
    const auto read = [this](const std::array<QLineEdit*, ROW_COUNT>& fields, Row& values) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            // The first field without a value from 0 to MAX_INTAKE ends the reading, and OnOK then
            // returns with the dialog still open.
            const std::optional<int> value = ReadIntegerField(*fields[row], 0, MAX_INTAKE);
            if (!value)
                return false;
            values[row] = *value;
        }
        return true;
    };
    // Read into locals, so that a refused field leaves m_from and m_to as they were.
    Row from = {};
    Row to = {};
    if (!read(m_fromFields, from) || !read(m_toFields, to))
        return;
    CProfileStore& store = Profile();
    // Starts from the current ranges, because the loop replaces only the entries named in
    // ROW_NUTRIENTS; whatever else they hold is carried over.
    CNutrients intakeFrom = IntakeState().GetIntakeFrom();
    CNutrients intakeTo = IntakeState().GetIntakeTo();
    for (int row = 0; row < ROW_COUNT; ++row) {
        // Ends typed in reverse order are swapped, not refused: from 2500 to 2000 is stored as
        // 2000 to 2500.
        m_from[row] = std::min(from[row], to[row]);
        m_to[row] = std::max(from[row], to[row]);
        store.Set(IntakeFromKey(row), std::to_string(m_from[row]));
        store.Set(IntakeToKey(row), std::to_string(m_to[row]));
        intakeFrom[ROW_NUTRIENTS[row]] = m_from[row];
        intakeTo[ROW_NUTRIENTS[row]] = m_to[row];
    }
    IntakeState().SetIntakeFrom(intakeFrom);
    IntakeState().SetIntakeTo(intakeTo);
    accept();
    // Emitted last, so that slots which read the profile or the intake state find the new ranges
    // there.
    emit ProgramSignals().intakesChanged();
}
