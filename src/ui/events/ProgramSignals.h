// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// The one object that tells the program's windows of a change that is not one day's: whoever
// changes such a thing emits its signal, and every window that shows it subscribes, instead of
// being looked for and told one by one.
class CProgramSignals : public QObject {
    Q_OBJECT

signals:
    // The program wrote the personal food list: names and values of personal foods may differ,
    // and foods may have been added or removed.
    void personalListChanged();
    // The stored caloric need or intake preferences changed, and with them the reference
    // intakes.
    void intakesChanged();
    // The day windows' background colour, or the option of readable text shades.
    void screenColorChanged();
    void contrastChanged();
    // The units energies and body weights are shown in.
    void energyUnitChanged();
    void weightUnitChanged();
    // The body log, the favourite foods, or the diary folder changed on disk (by the program or
    // by another one).
    void bodyLogChanged();
    void favouritesChanged();
    void diaryFolderChanged();
};

CProgramSignals& ProgramSignals();
