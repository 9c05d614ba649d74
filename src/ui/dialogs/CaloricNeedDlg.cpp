// SPDX-License-Identifier: MIT
#include "ui/dialogs/CaloricNeedDlg.h"

#include "core/DesirableWeight.h"
#include "core/ReferenceIntake.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/SpinButton.h"
#include "ui/events/ProgramSignals.h"
#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <string_view>

namespace {

// Lets the user set age, weight, activity and condition, and shows the daily intake computed from
// them. The four members hold the current input; the spin buttons and the list change them, and
// ShowInputs and ShowResults copy them or what follows from them into the labels. The profile is
// read once, by LoadSettings at the end of construction, and written only by OnOK, which then
// signals the change to the rest of the program.
constexpr int CONDITION_COUNT = 5;

// "Carbohydrate (minimum):" is wider in the dialog font than the template allows, so the result
// column and its units sit further right, and the group box and the dialog are wider than the
// template's 136 and 303 units.
constexpr QSize DIALOG_UNITS(325, 169);
constexpr int RESULT_X = 270;
constexpr int UNIT_X = 296;

// Runs parallel to RESULT_NUTRIENTS and to the label strings used in CreateResults: row 1 is
// protein in each. A change of order must be made in all of them.
const char* const RESULT_NAMES[] = {"energyText", "proteinText", "carbohydrateText", "fatText"};
constexpr NutrientIndex RESULT_NUTRIENTS[] = {NUTRIENT_ENERGY, NUTRIENT_PROTEIN,
                                              NUTRIENT_CARBOHYDRATE, NUTRIENT_FAT};

} // namespace

// LoadSettings must come last, because it writes into the labels and the list that the two calls
// before it create.
CCaloricNeedDlg::CCaloricNeedDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_NEED_CAPTION), DIALOG_UNITS, owner) {
    CreateInputs();
    CreateResults();
    AddOkButton(QRect(137, 143, 50, 14));
    LoadSettings();
}

void CCaloricNeedDlg::CreateInputs() {
    AddText(LoadString(IDS_NEED_AGE_LABEL), QRect(9, 11, 46, 8));
    m_pAgeText =
        AddText(QString(), QRect(70, 11, 14, 8), Qt::AlignRight, QStringLiteral("ageText"));
    // The spin button receives the member itself by reference, so its steps change m_nAge
    // directly; the other two work alike.
    AddSpin(QRect(117, 6, 29, 17), QStringLiteral("ageSpin"), LoadString(IDS_NEED_AGE_LABEL),
            m_nAge, INTAKE_AGE_MIN, INTAKE_AGE_MAX);

    AddText(LoadString(IDS_NEED_WEIGHT_LABEL), QRect(9, 38, 43, 8));
    m_pWeightText =
        AddText(QString(), QRect(68, 34, 16, 8), Qt::AlignRight, QStringLiteral("weightText"));
    AddText(LoadString(IDS_NEED_POUNDS), QRect(94, 34, 11, 8));
    m_pKilogramText =
        AddText(QString(), QRect(68, 46, 16, 8), Qt::AlignRight, QStringLiteral("kilogramText"));
    AddText(LoadString(IDS_NEED_KILOGRAMS), QRect(94, 46, 10, 8));
    AddSpin(QRect(117, 34, 29, 17), QStringLiteral("weightSpin"), LoadString(IDS_NEED_WEIGHT_LABEL),
            m_nWeight, INTAKE_WEIGHT_MIN, INTAKE_WEIGHT_MAX)
        ->SetProperty(QStringLiteral("Delay"), 100);

    AddText(LoadString(IDS_NEED_ACTIVITY_LABEL), QRect(10, 65, 46, 8));
    m_pActivityText =
        AddText(QString(), QRect(75, 66, 10, 8), Qt::AlignRight, QStringLiteral("activityText"));
    AddSpin(QRect(117, 62, 29, 17), QStringLiteral("activitySpin"),
            LoadString(IDS_NEED_ACTIVITY_LABEL), m_nActivity, INTAKE_ACTIVITY_MIN,
            INTAKE_ACTIVITY_MAX);
    AddText(LoadString(IDS_NEED_ACTIVITY_SCALE), QRect(10, 85, 116, 8));

    m_pConditionCombo =
        Place(new QComboBox, QRect(10, 112, 136, 58), QStringLiteral("conditionCombo"));
    for (int k = 0; k < CONDITION_COUNT; ++k)
        m_pConditionCombo->addItem(LoadString(IDS_NEED_CONDITION + k));
    m_pConditionCombo->resize(m_pConditionCombo->width(), m_pConditionCombo->sizeHint().height());
    // The activated signal comes only from a choice by the user. Setting the index in LoadSettings
    // therefore does not overwrite a stored condition outside the list with -1.
    connect(m_pConditionCombo, &QComboBox::activated, this, [this](int index) {
        m_nCondition = static_cast<int16_t>(index);
        ShowResults();
    });
}

void CCaloricNeedDlg::CreateResults() {
    Place(new QGroupBox(LoadString(IDS_NEED_RESULTS)), QRect(160, 6, 158, 118), QString());
    for (int row = 0; row < 4; ++row) {
        // Rows are 25 units apart: 25, 50, 75 and 100.
        const int y = 25 + 25 * row;
        AddText(LoadString(IDS_NEED_RESULT_LABEL + row), QRect(165, y, 60, 8));
        m_results[row] = AddText(QString(), QRect(RESULT_X, y, 22, 8), Qt::AlignRight,
                                 QLatin1String(RESULT_NAMES[row]));
        // The first row is energy, in calories; the other three are in grams.
        AddText(LoadString(row == 0 ? IDS_NEED_CALORIES : IDS_NEED_GRAMS), QRect(UNIT_X, y, 14, 8));
    }
}

// A step at a limit changes nothing; any other rewrites the texts and the results.
CSpinButton* CCaloricNeedDlg::AddSpin(const QRect& units, const QString& name, const QString& label,
                                      int16_t& value, int16_t low, int16_t high) {
    auto* spin = Place(new CSpinButton, units, name);
    spin->setAccessibleName(label);
    // Holds a reference to the caller's variable for as long as the button is connected, so that
    // variable must be a member of this dialog, not a local.
    const auto step = [this, &value, low, high](int by) {
        // The sum is computed as int and limited before the cast, so it cannot overflow. At the
        // upper limit a step of 1 gives the same value again, and the test below ends the step.
        const auto next = static_cast<int16_t>(std::clamp(value + by, int{low}, int{high}));
        if (next == value)
            return;
        value = next;
        ShowInputs();
        ShowResults();
    };
    connect(spin, &CSpinButton::spinUp, this, [step] { step(1); });
    connect(spin, &CSpinButton::spinDown, this, [step] { step(-1); });
    return spin;
}

void CCaloricNeedDlg::LoadSettings() {
    const CCaloricNeed stored = LoadCaloricNeed(Profile());
    // A stored value out of range is pulled to the nearest limit, so the steps start within their
    // range; OK then saves the limited value.
    m_nAge = std::clamp(stored.nAge, INTAKE_AGE_MIN, INTAKE_AGE_MAX);
    m_nWeight = std::clamp(stored.nWeight, INTAKE_WEIGHT_MIN, INTAKE_WEIGHT_MAX);
    m_nActivity = std::clamp(stored.nActivity, INTAKE_ACTIVITY_MIN, INTAKE_ACTIVITY_MAX);
    m_nCondition = stored.nCondition;
    const bool listed = m_nCondition >= 0 && m_nCondition < CONDITION_COUNT;
    // An index of -1 leaves the list without a selection, while m_nCondition keeps the stored
    // number. It goes into the computation and is saved again unless the user picks a condition.
    m_pConditionCombo->setCurrentIndex(listed ? m_nCondition : -1);
    ShowInputs();
    ShowResults();
}

void CCaloricNeedDlg::ShowInputs() {
    m_pAgeText->setText(QString::number(m_nAge));
    m_pWeightText->setText(QString::number(m_nWeight));
    // Kilograms are only displayed; the weight is kept, stepped and saved in pounds.
    m_pKilogramText->setText(QString::number(PoundsToKilograms(m_nWeight)));
    m_pActivityText->setText(QString::number(m_nActivity));
}

// Computes afresh from the four members, so it must be called after each change to any of them.
void CCaloricNeedDlg::ShowResults() {
    const CNutrients intake =
        ComputeRecommendedIntake(m_nAge, m_nWeight, m_nActivity, m_nCondition);
    for (int row = 0; row < 4; ++row)
        m_results[row]->setText(QString::number(intake[RESULT_NUTRIENTS[row]]));
}

void CCaloricNeedDlg::OnOK() {
    // Saved before the signal, so that a receiver reading the profile finds the new values.
    SaveCaloricNeed(Profile(), {m_nAge, m_nWeight, m_nActivity, m_nCondition});
    accept();
    emit ProgramSignals().intakesChanged();
}
