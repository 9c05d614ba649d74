// SPDX-License-Identifier: MIT
#include "ui/qt/MessageBox.h"

#include "ui/qt/QtStrings.h"

#include <QAbstractButton>
#include <QList>

namespace {

// Shows message boxes, or answers them from a queue. With an answer queued, Show records the text
// and returns the oldest answer without creating a box; otherwise it runs a modal one. Both lists
// are static, so an unused answer stays for the next call from anywhere.
QList<QMessageBox::StandardButton>& Answers() {
    static QList<QMessageBox::StandardButton> answers;
    return answers;
}

QStringList& ShownTexts() {
    static QStringList texts;
    return texts;
}

} // namespace

QMessageBox::StandardButton CMessageBox::Show(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton,
                                              const ButtonTexts& texts) {
    if (!Answers().isEmpty()) {
        ShownTexts().append(text);
        return Answers().takeFirst();
    }
    QMessageBox box(QMessageBox::NoIcon, LoadString(IDS_APP_TITLE), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    for (const auto& [button, buttonText] : texts) {
        // button() gives null for a button the box was not created with, so a text for it is
        // skipped.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(buttonText);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void CMessageBox::SetNextAnswer(QMessageBox::StandardButton answer) {
    Answers().append(answer);
}

QStringList CMessageBox::TakeShownTexts() {
    // Copied before the clear, which empties the shared list itself.
    QStringList texts = ShownTexts();
    ShownTexts().clear();
    return texts;
}
