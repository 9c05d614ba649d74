#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The caption of every message box: the application title.
constexpr int IDS_APP_TITLE = 57344;

// Every message of the program: a modal box captioned with the application title, an OK button
// and no icon, unless the caller asks for more buttons. Tests queue answers so that no box
// ever blocks them; a queued answer is taken instead of showing the box.
class CMessageBox {
public:
    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

    static void SetNextAnswer(QMessageBox::StandardButton answer);
    // The texts of the boxes answered from the queue, oldest first; reading clears it.
    static QStringList TakeShownTexts();
};
