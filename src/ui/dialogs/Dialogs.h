// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

class CSplashDlg;
class QWidget;

// Each runs its dialog modally over `owner` and returns whether it closed with OK. The dialogs
// read their settings when they open and write them, and the program-wide values they own,
// only on OK.
bool RunDesirableWeightDialog(QWidget* owner);
// OK also tells the program that the intakes changed (CProgramSignals::intakesChanged).
bool RunCaloricNeedDialog(QWidget* owner);
bool RunFatWarningDialog(QWidget* owner);
// OK also sets the preferred intake ranges of CIntakeState and tells the program that the
// intakes changed. Before the dialog opens, the caloric need dialog may be asked for first, as
// AskRecommendedIntake does.
bool RunIntakePreferenceDialog(QWidget* owner);
bool RunMouseOptionDialog(QWidget* owner);
bool RunMenuOptionsDialog(QWidget* owner);
bool RunCaloricExpenditureDialog(QWidget* owner);
void RunAboutDialog(QWidget* owner);

// The reference intakes of the stored settings; while no age or ideal weight is stored, the
// caloric need dialog is shown over `owner`, again after each cancel.
CNutrients AskRecommendedIntake(QWidget* owner);

// The first use of the program: while no age is stored the caloric need dialog is shown, then
// while no preferred intake is stored the intake preference dialog, each again after a cancel.
// For a day view whose LoadIntakePreferences found nothing stored.
void RunFirstUseDialogs(QWidget* owner);

// The start-up splash over the main frame; it removes itself (see CSplashDlg). The caller decides
// whether it is wanted: only for an empty command line and a frame that is not minimised.
CSplashDlg* ShowStartupSplash(QWidget* frame);
