// SPDX-License-Identifier: MIT
#include "ui/dialogs/CaloricExpenditureDlg.h"

#include "core/CaloricEquivalence.h"
#include "settings/ProfileStore.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Until chosen, the exercise is the first of the list and the weight field is empty, so that
// the user types a weight of his own rather than confirming a guess.
CCaloricExpenditureDlg::CCaloricExpenditureDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_EXPENDITURE_CAPTION), QSize(210, 100), owner) {
    QLabel* activityLabel =
        AddText(LoadString(IDS_EXPENDITURE_ACTIVITY_LABEL), QRect(10, 12, 70, 8));
    m_pActivityCombo =
        Place(new QComboBox, QRect(96, 10, 104, 60), QStringLiteral("activityCombo"));
    // Added in activity order, so the index in the list is the number that OnOK stores.
    for (int activity = 0; activity < ACTIVITY_COUNT; ++activity)
        m_pActivityCombo->addItem(LoadString(IDS_ACTIVITY_NAME + activity));
    // The template's height of 60 units is replaced by the combo box's own preferred height; the
    // width stays.
    m_pActivityCombo->resize(m_pActivityCombo->width(), m_pActivityCombo->sizeHint().height());
    activityLabel->setBuddy(m_pActivityCombo);

    QLabel* weightLabel = AddText(LoadString(IDS_EXPENDITURE_WEIGHT_LABEL), QRect(10, 34, 70, 8));
    m_pWeightField = Place(new QLineEdit, QRect(96, 32, 28, 12), QStringLiteral("weightField"));
    weightLabel->setBuddy(m_pWeightField);
    AddText(LoadString(IDS_NEED_POUNDS), QRect(128, 34, 14, 8));
    AddText(LoadString(IDS_EXPENDITURE_NOTE1), QRect(10, 54, 190, 8));
    AddText(LoadString(IDS_EXPENDITURE_NOTE2), QRect(10, 63, 190, 8));
    AddOkButton(QRect(80, 80, 50, 14));

    const CProfileStore& store = Profile();
    const int activity = store.Get(EProfileInt::FavouriteActivity);
    // A stored number outside the list, negative or too large, selects the first exercise.
    m_pActivityCombo->setCurrentIndex(activity >= 0 && activity < ACTIVITY_COUNT ? activity : 0);
    const int weight = store.Get(EProfileInt::CurrentWeight);
    // The stored weight is shown unchecked, even outside 50 to 500; the limits apply when OK reads
    // the field.
    if (weight != SETTING_ABSENT)
        m_pWeightField->setText(QString::number(weight));
}

// Nothing is stored until the weight has been read as a number within the limits. If that fails,
// the function returns before accept, so the dialog stays open and the profile keeps both old
// values. Otherwise both settings are written together.
void CCaloricExpenditureDlg::OnOK() {
    const std::optional<int> weight = ReadIntegerField(*m_pWeightField, MIN_WEIGHT, MAX_WEIGHT);
    if (!weight)
        return;
    CProfileStore& store = Profile();
    store.Set(EProfileInt::FavouriteActivity, m_pActivityCombo->currentIndex());
    store.Set(EProfileInt::CurrentWeight, *weight);
    accept();
}
