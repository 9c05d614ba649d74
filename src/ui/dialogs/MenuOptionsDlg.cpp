// SPDX-License-Identifier: MIT
#include "ui/dialogs/MenuOptionsDlg.h"

#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/qt/Images.h"
#include "ui/qt/QtStrings.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

// "of approximately" and "Calories when requested!" are wider in the dialog font than the
// template allows: the field, the second text and the mascot sit further right, in a dialog
// wider than the template's 237 units.
CMenuOptionsDlg::CMenuOptionsDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_MENU_CAPTION), QSize(258, 115), owner) {
    AddText(LoadString(IDS_MENU_LINE1), QRect(10, 12, 153, 8));
    AddText(LoadString(IDS_MENU_LINE2), QRect(10, 27, 56, 8));
    m_pCaloriesField = Place(new QLineEdit, QRect(80, 25, 28, 13), QStringLiteral("caloriesField"));
    m_pCaloriesField->setAccessibleName(LoadString(IDS_MENU_LINE3));
    AddText(LoadString(IDS_MENU_LINE3), QRect(112, 27, 84, 8));
    auto* mascot = Place(new QLabel, QRect(218, 15, 0, 0), QStringLiteral("wizIcon"));
    mascot->setPixmap(LoadImage(QStringLiteral("dialogs/wiz.xpm")));
    mascot->resize(mascot->sizeHint());
    AddOkButton(QRect(104, 96, 50, 14));

    const int stored = Profile().Get(EProfileInt::MenuCalories);
    m_pCaloriesField->setText(QString::number(std::clamp(stored, MIN_CALORIES, MAX_CALORIES)));
}

void CMenuOptionsDlg::OnOK() {
    const std::optional<int> calories =
        ReadIntegerField(*m_pCaloriesField, MIN_CALORIES, MAX_CALORIES);
    if (!calories)
        return;
    Profile().Set(EProfileInt::MenuCalories, *calories);
    ProgramState().SetMenuCalorieOption(static_cast<int16_t>(*calories));
    accept();
}
