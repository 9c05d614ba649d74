// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/TemplateDialog.h"

#include <cstdint>

class QLabel;

// "SET FAT WARNING LEVEL": the percentage of a food's calories from fat above which it is
// flagged, 0 to 99, by spin button. Profile key FatWarningPercent and the program-wide level.
class CFatWarningDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 116;
    static constexpr int MAX_PERCENT = 99;

    explicit CFatWarningDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    void StepPercent(int step);

    int16_t m_nPercent = 0;
    QLabel* m_pPercentText = nullptr;
};
