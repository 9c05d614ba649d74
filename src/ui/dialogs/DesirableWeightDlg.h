// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

#include <cstdint>

class CSpinButton;
class QLabel;
class QRadioButton;

// "NORMAL WEIGHT": height by spin button, sex and age group by radio buttons, and the desirable
// weight range they give. Profile keys DesirableWeightHeight, DesirableWeightSex and
// DesirableWeightAgeClass.
class CDesirableWeightDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 101;

    explicit CDesirableWeightDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    void CreateControls();
    void LoadSettings();
    void StepHeight(int step);
    void ShowTexts();

    int16_t m_nHeight = 0;
    // As stored: any age group but 0 is the younger one, any sex but 1 shows as male, and an
    // untouched value is written back as it was read.
    int16_t m_nAge = 0;
    int16_t m_nSex = 0;

    QLabel* m_pHeightText = nullptr;
    CSpinButton* m_pHeightSpin = nullptr;
    QRadioButton* m_pMaleRadio = nullptr;
    QRadioButton* m_pFemaleRadio = nullptr;
    QRadioButton* m_pYoungRadio = nullptr;
    QRadioButton* m_pOlderRadio = nullptr;
    QLabel* m_pWeightText = nullptr;
};
