// SPDX-License-Identifier: MIT
#include "ui/dialogs/Dialogs.h"

#include "settings/PreferredIntakes.h"
#include "settings/ProfileStore.h"
#include "settings/RecommendedIntake.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/CaloricNeedDlg.h"
#include "ui/dialogs/DesirableWeightDlg.h"
#include "ui/dialogs/FatWarningDlg.h"
#include "ui/dialogs/IntakePreferenceDlg.h"
#include "ui/dialogs/MenuOptionsDlg.h"
#include "ui/dialogs/MouseOptionDlg.h"
#include "ui/dialogs/SplashDlg.h"

namespace {

// Opens the program's dialogs and reports whether they closed with OK. Run builds the dialog on
// the stack and blocks in exec, so the object is gone before the caller goes on and results travel
// through the profile and the program state instead. The caloric need dialog doubles as a question
// that other code can ask when settings are missing. The splash differs: it lives on the heap and
// is returned while still in use.
template <class Dialog> bool Run(QWidget* owner) {
    Dialog dialog(owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool RunDesirableWeightDialog(QWidget* owner) {
    return Run<CDesirableWeightDlg>(owner);
}

bool RunCaloricNeedDialog(QWidget* owner) {
    return Run<CCaloricNeedDlg>(owner);
}

bool RunFatWarningDialog(QWidget* owner) {
    return Run<CFatWarningDlg>(owner);
}

bool RunIntakePreferenceDialog(QWidget* owner) {
    return Run<CIntakePreferenceDlg>(owner);
}

bool RunMouseOptionDialog(QWidget* owner) {
    return Run<CMouseOptionDlg>(owner);
}

bool RunMenuOptionsDialog(QWidget* owner) {
    return Run<CMenuOptionsDlg>(owner);
}

bool RunCaloricExpenditureDialog(QWidget* owner) {
    return Run<CCaloricExpenditureDlg>(owner);
}

void RunAboutDialog(QWidget* owner) {
    Run<CAboutDlg>(owner);
}

CNutrients AskRecommendedIntake(QWidget* owner) {
    // The dialog is handed over as a callback, so GetRecommendedIntake decides whether it has to
    // be shown at all.
    return GetRecommendedIntake(Profile(), [owner] { return RunCaloricNeedDialog(owner); });
}

// Cancel shows a dialog again; an OK whose values did not reach the profile (it cannot be
// written) ends the asking, so the program stays usable with its defaults.
void RunFirstUseDialogs(QWidget* owner) {
    // This loop goes first because the intake preference dialog derives its defaults from the
    // reference intakes, and would otherwise have to ask for the missing settings itself while it
    // is being built.
    while (!IsCaloricNeedConfirmed(Profile())) {
        if (RunCaloricNeedDialog(owner) && !IsCaloricNeedConfirmed(Profile()))
            return;
    }
    while (!ArePreferredIntakesStored(Profile())) {
        if (RunIntakePreferenceDialog(owner) && !ArePreferredIntakesStored(Profile()))
            return;
    }
}

CSplashDlg* ShowStartupSplash(QWidget* frame) {
    // A local object would be destroyed on return, before the splash could be seen.
    auto* splash = new CSplashDlg(frame);
    splash->ShowOverFrame();
    return splash;
}
