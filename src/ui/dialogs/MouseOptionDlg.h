// SPDX-License-Identifier: MIT
#pragma once

#include "settings/ProgramState.h"
#include "ui/dialogs/TemplateDialog.h"

#include <array>
#include <cstdint>

class QComboBox;

// "Set Mouse Button Option": what holding the left and the right mouse button in a day window
// offers for quick amounts. The profile's mouse mode keys and the program-wide modes.
class CMouseOptionDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 145;

    explicit CMouseOptionDlg(QWidget* owner);

protected:
    void OnOK() override;

private:
    QComboBox* AddModeList(int button, const QRect& units, const QString& name);

    // As stored until a list entry is chosen, so that a value outside the list, shown as no
    // entry, is written back unchanged.
    std::array<int16_t, MOUSE_BUTTON_COUNT> m_modes = {};
};
