// SPDX-License-Identifier: MIT
#include "ui/dialogs/DesirableWeightDlg.h"

#include "core/DesirableWeight.h"
#include "settings/ProfileStore.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/SpinButton.h"
#include "ui/qt/QtStrings.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <string_view>

namespace {

// Lets the user pick a height, a sex and an age group and shows the weight range they give. The
// constructor builds the controls before it loads the stored values, because loading checks radio
// buttons and fills labels that must already exist. A change goes into m_nHeight, m_nSex or m_nAge
// and then through ShowTexts, which formats both labels from those three members. The profile is
// read on opening and written in OnOK.
constexpr int16_t SEX_MALE = 0;
constexpr int16_t SEX_FEMALE = 1;
constexpr int16_t AGE_OVER_34 = 0;
constexpr int16_t AGE_19_TO_34 = 1;

// The height label is wider in the dialog font than the template allows, so the spin button
// sits further right and the dialog is wider than its template's 150 units.
constexpr QSize DIALOG_UNITS(170, 127);

// Returns the button it was given, so that one expression can create, group and store it. Sex and
// age need separate groups: radio buttons that share a parent otherwise exclude one another, and
// choosing an age would clear the sex.
QRadioButton* PairedRadio(QButtonGroup* group, QRadioButton* radio) {
    group->addButton(radio);
    return radio;
}

} // namespace

CDesirableWeightDlg::CDesirableWeightDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_WEIGHT_CAPTION), DIALOG_UNITS, owner) {
    CreateControls();
    LoadSettings();
}

void CDesirableWeightDlg::CreateControls() {
    AddText(LoadString(IDS_WEIGHT_HEIGHT_LABEL), QRect(14, 10, 97, 8));
    m_pHeightText =
        AddText(QString(), QRect(14, 23, 86, 8), Qt::AlignRight, QStringLiteral("heightText"));
    m_pHeightSpin = Place(new CSpinButton, QRect(136, 13, 24, 16), QStringLiteral("heightSpin"));
    m_pHeightSpin->setAccessibleName(LoadString(IDS_WEIGHT_HEIGHT_LABEL));
    m_pHeightSpin->SetProperty(QStringLiteral("Delay"), 150);
    m_pHeightSpin->SetProperty(QStringLiteral("SpinOrientation"), 1);
    m_pHeightSpin->SetProperty(QStringLiteral("ForeColor"), 0xFF00FF);
    m_pHeightSpin->SetProperty(QStringLiteral("BorderThickness"), 1);
    m_pHeightSpin->SetProperty(QStringLiteral("TdThickness"), 2);
    connect(m_pHeightSpin, &CSpinButton::spinUp, this, [this] { StepHeight(1); });
    connect(m_pHeightSpin, &CSpinButton::spinDown, this, [this] { StepHeight(-1); });

    auto* sexGroup = new QButtonGroup(this);
    AddText(LoadString(IDS_WEIGHT_SEX_LABEL), QRect(14, 40, 30, 8));
    m_pMaleRadio =
        PairedRadio(sexGroup, AddRadio(LoadString(IDS_WEIGHT_MALE), QRect(48, 38, 27, 10),
                                       QStringLiteral("maleRadio")));
    m_pFemaleRadio =
        PairedRadio(sexGroup, AddRadio(LoadString(IDS_WEIGHT_FEMALE), QRect(100, 38, 35, 10),
                                       QStringLiteral("femaleRadio")));
    auto* ageGroup = new QButtonGroup(this);
    AddText(LoadString(IDS_WEIGHT_AGE_LABEL), QRect(14, 56, 15, 8));
    m_pYoungRadio =
        PairedRadio(ageGroup, AddRadio(LoadString(IDS_WEIGHT_YOUNG), QRect(48, 54, 33, 10),
                                       QStringLiteral("youngRadio")));
    m_pOlderRadio =
        PairedRadio(ageGroup, AddRadio(LoadString(IDS_WEIGHT_OLDER), QRect(100, 54, 35, 10),
                                       QStringLiteral("olderRadio")));
    // The click handlers outlive this function, so each copies choose, which itself holds nothing
    // but this. Capturing it by reference would leave them with a dead local.
    const auto choose = [this](int16_t& member, int16_t value) {
        member = value;
        ShowTexts();
    };
    // The handlers listen to clicked, which setChecked does not emit. LoadSettings can therefore
    // check a button without changing the member: a stored age class of 2 checks the young button
    // and stays 2.
    connect(m_pMaleRadio, &QRadioButton::clicked, this, [=, this] { choose(m_nSex, SEX_MALE); });
    connect(m_pFemaleRadio, &QRadioButton::clicked, this,
            [=, this] { choose(m_nSex, SEX_FEMALE); });
    connect(m_pYoungRadio, &QRadioButton::clicked, this,
            [=, this] { choose(m_nAge, AGE_19_TO_34); });
    connect(m_pOlderRadio, &QRadioButton::clicked, this,
            [=, this] { choose(m_nAge, AGE_OVER_34); });

    AddText(LoadString(IDS_WEIGHT_RANGE_LABEL), QRect(14, 74, 121, 8));
    m_pWeightText =
        AddText(QString(), QRect(14, 87, 144, 8), Qt::AlignRight, QStringLiteral("weightText"));
    AddOkButton(QRect(60, 103, 50, 14));
}

void CDesirableWeightDlg::LoadSettings() {
    const CProfileStore& store = Profile();
    // A height outside the limits is pulled to the nearer one, and OK then stores that value,
    // unlike sex and age, which are not corrected.
    m_nHeight = std::clamp<int16_t>(store.Get(EProfileInt::DesirableWeightHeight),
                                    MIN_HEIGHT_INCHES, MAX_HEIGHT_INCHES);
    m_nSex = store.Get(EProfileInt::DesirableWeightSex);
    m_nAge = store.Get(EProfileInt::DesirableWeightAgeClass);
    (m_nSex == SEX_FEMALE ? m_pFemaleRadio : m_pMaleRadio)->setChecked(true);
    (m_nAge != AGE_OVER_34 ? m_pYoungRadio : m_pOlderRadio)->setChecked(true);
    ShowTexts();
}

void CDesirableWeightDlg::StepHeight(int step) {
    // The sum is formed as int, clamped and only then narrowed, so a further step up at the
    // maximum leaves the height where it is.
    m_nHeight =
        static_cast<int16_t>(std::clamp(m_nHeight + step, MIN_HEIGHT_INCHES, MAX_HEIGHT_INCHES));
    ShowTexts();
}

void CDesirableWeightDlg::ShowTexts() {
    // Both labels are rewritten whichever value changed. The tests below are those of
    // LoadSettings, so the range agrees with the checked buttons even for odd stored values: sex 5
    // counts as male, age class 5 as the younger group.
    m_pHeightText->setText(FromUtf8(FormatHeightText(m_nHeight)));
    m_pWeightText->setText(
        FromUtf8(FormatWeightText(m_nHeight, m_nSex == SEX_FEMALE, m_nAge != AGE_OVER_34)));
}

void CDesirableWeightDlg::OnOK() {
    CProfileStore& store = Profile();
    store.Set(EProfileInt::DesirableWeightHeight, m_nHeight);
    store.Set(EProfileInt::DesirableWeightAgeClass, m_nAge);
    store.Set(EProfileInt::DesirableWeightSex, m_nSex);
    // Comes last, so that the new values are set before exec returns to the caller.
    accept();
}
