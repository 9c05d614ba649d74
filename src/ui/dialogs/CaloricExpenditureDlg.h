// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

class QComboBox;
class QLineEdit;

// "CALORIC EXPENDITURE": the favourite exercise and the current body weight from which the status
// bar tells how many minutes of exercise burn the selected meal entry's energy. Profile keys
// FavouriteActivity (0 to 9) and CurrentWeight (pounds).
class CCaloricExpenditureDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 150;
    static constexpr int MIN_WEIGHT = 50;
    static constexpr int MAX_WEIGHT = 500;

    explicit CCaloricExpenditureDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    QComboBox* m_pActivityCombo = nullptr;
    QLineEdit* m_pWeightField = nullptr;
};
