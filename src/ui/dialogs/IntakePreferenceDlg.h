// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"
#include "ui/dialogs/TemplateDialog.h"

#include <array>

class QLineEdit;

// "NUTRIENT INTAKE PREFERENCE for RDA Analysis": a preferred daily range of energy, protein,
// carbohydrate and total fat, each row with a button that puts back the range derived from the
// reference intakes. The profile's intake keys and the program-wide preferred ranges.
class CIntakePreferenceDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 137;
    static constexpr int ROW_COUNT = 4;
    static constexpr int MAX_INTAKE = 9999;

    explicit CIntakePreferenceDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    void CreateRow(int row);
    void LoadSettings();
    void UseReferenceIntakes(int row);
    void ShowRow(int row);

    std::array<int, ROW_COUNT> m_from = {};
    std::array<int, ROW_COUNT> m_to = {};
    std::array<QLineEdit*, ROW_COUNT> m_fromFields = {};
    std::array<QLineEdit*, ROW_COUNT> m_toFields = {};
};
