// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

class QWidget;

// The caption of every message box: the application title.
constexpr int IDS_APP_TITLE = 57344;

// Every message of the program: a modal box captioned with the application title, an OK button
// and no icon, unless the caller asks for more buttons. Tests queue answers so that no box
// ever blocks them; a queued answer is taken instead of showing the box. A button may carry a
// text of the program's own ("Save All") instead of the standard one.
class CMessageBox {
public:
    using ButtonTexts = QList<QPair<QMessageBox::StandardButton, QString>>;

    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::Ok,
                                            const ButtonTexts& texts = {});

    static void SetNextAnswer(QMessageBox::StandardButton answer);
    // The texts of the boxes answered from the queue, oldest first; reading clears it.
    static QStringList TakeShownTexts();
};
