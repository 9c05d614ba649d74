// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Open and save dialogs for day files. Tests queue the file name the next dialog returns (an
// empty name stands for Cancel), so no dialog ever blocks them.
class CFileDialog {
public:
    static QString GetOpenFileName(QWidget* parent, const QString& filter);
    static QString GetSaveFileName(QWidget* parent, const QString& suggested, const QString& filter);

    static void SetNextFileName(const QString& name);
};
