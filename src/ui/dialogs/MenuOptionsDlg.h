// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

class QLineEdit;

// "SET MEALWISE OPTIONS": the calories, 800 to 3000, of the menus the generator composes.
// Profile key MenuCalories and the program-wide menu calorie option.
class CMenuOptionsDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 148;
    static constexpr int MIN_CALORIES = 800;
    static constexpr int MAX_CALORIES = 3000;

    explicit CMenuOptionsDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    QLineEdit* m_pCaloriesField = nullptr;
};
