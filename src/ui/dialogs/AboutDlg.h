// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/SystemInfo.h"
#include "ui/dialogs/TemplateDialog.h"

// The about box: the enlarged program icon, the program's name, version and notices, and the
// free memory, the coprocessor and the free disk space of this system. Nothing is stored.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT

public:
    static constexpr int IDD = 100;

    explicit CAboutDlg(QWidget* owner, const CSystemInfo& info = ReadSystemInfo());
};
