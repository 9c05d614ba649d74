// SPDX-License-Identifier: MIT
#include "ui/dialogs/FatWarningDlg.h"

#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/SpinButton.h"
#include "ui/qt/QtStrings.h"

#include <QLabel>

#include <algorithm>

// "from fat exceeds" is wider in the dialog font than the template allows: the percentage, its
// sign and the spin button sit a little further right than in the template.
CFatWarningDlg::CFatWarningDlg(QWidget* owner)
    : CTemplateDialog(IDD, LoadString(IDS_FAT_CAPTION), QSize(195, 49), owner) {
    AddText(LoadString(IDS_FAT_LINE1), QRect(5, 12, 124, 8));
    AddText(LoadString(IDS_FAT_LINE2), QRect(6, 27, 55, 8));
    m_pPercentText =
        AddText(QString(), QRect(76, 27, 10, 8), Qt::AlignLeft, QStringLiteral("percentText"));
    AddText(LoadString(IDS_FAT_PERCENT), QRect(89, 27, 9, 8));
    auto* spin = Place(new CSpinButton, QRect(102, 23, 28, 14), QStringLiteral("percentSpin"));
    // The sentence is split over two labels, so the spin button's accessible name joins them again
    // to be understood on its own.
    spin->setAccessibleName(LoadString(IDS_FAT_LINE1) + QLatin1Char(' ') +
                            LoadString(IDS_FAT_LINE2));
    spin->SetProperty(QStringLiteral("Delay"), 50);
    connect(spin, &CSpinButton::spinUp, this, [this] { StepPercent(1); });
    connect(spin, &CSpinButton::spinDown, this, [this] { StepPercent(-1); });
    AddOkButton(QRect(138, 23, 50, 14));

    const int16_t stored = Profile().Get(EProfileInt::FatWarningPercent);
    // Cuts the upper end only: a stored 150 becomes 99, while -5 passes and is raised to 0 by the
    // call below.
    m_nPercent = std::min<int16_t>(stored, MAX_PERCENT);
    // A step of 0 leaves a valid value alone but still clamps it and fills the label, which has
    // been empty until now.
    StepPercent(0);
}

void CFatWarningDlg::StepPercent(int step) {
    // At 99 a step up gives 100 and is held at 99, so the narrow label never has to show three
    // digits.
    m_nPercent = static_cast<int16_t>(std::clamp(m_nPercent + step, 0, MAX_PERCENT));
    m_pPercentText->setText(QString::number(m_nPercent));
}

void CFatWarningDlg::OnOK() {
    Profile().Set(EProfileInt::FatWarningPercent, m_nPercent);
    // The cast loses nothing, since StepPercent keeps the value within 0 to 99. The program-wide
    // level is set besides the profile so that the change counts at once.
    ProgramState().SetFatWarningLevel(static_cast<uint16_t>(m_nPercent));
    accept();
}
