#pragma once

#include "core/Nutrients.h"

class CSplashDlg;
class QWidget;

// Command number of the caloric expenditure dialog, which sets the favourite exercise and the
// body weight of the caloric equivalence message. Its prompt is the string of the same number;
// string IDS_EXPENDITURE_MENU_TEXT of DialogStrings.h is its menu text.
constexpr int ID_CALORIC_EXPENDITURE = 32960;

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
