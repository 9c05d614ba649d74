// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

#include <array>
#include <cstdint>

class CSpinButton;
class QComboBox;
class QLabel;

// "CALORIC NEED and NUTRIENT REQUIREMENTS": age, ideal weight and activity by spin buttons,
// the condition from a list, and the recommended daily intake they give, recomputed at every
// change. The profile's caloric need keys; OK also marks the reference intakes for recomputing.
class CCaloricNeedDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 103;

    explicit CCaloricNeedDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    void CreateInputs();
    void CreateResults();
    CSpinButton* AddSpin(const QRect& units, const QString& name, const QString& label,
                         int16_t& value, int16_t low, int16_t high);
    void LoadSettings();
    void ShowInputs();
    void ShowResults();

    int16_t m_nAge = 0;
    int16_t m_nWeight = 0;
    int16_t m_nActivity = 0;
    // As stored, even outside the list; the list then shows no entry.
    int16_t m_nCondition = 0;

    QLabel* m_pAgeText = nullptr;
    QLabel* m_pWeightText = nullptr;
    QLabel* m_pKilogramText = nullptr;
    QLabel* m_pActivityText = nullptr;
    QComboBox* m_pConditionCombo = nullptr;
    // Energy, protein, carbohydrate, fat.
    std::array<QLabel*, 4> m_results = {};
};
