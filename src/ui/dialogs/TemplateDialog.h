// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A dialog laid out from a template in dialog units: a quarter of the dialog font's average
// character width across and an eighth of its height down. Unless placed otherwise it is
// centred on its owner when shown. OK runs OnOK, which validates and stores; Escape or the
// close box reject without storing anything.
class CTemplateDialog : public QDialog {
    Q_OBJECT

public:
    // The template's number, by which help finds the dialog's page.
    int GetDialogId() const { return m_nDialogId; }

protected:
    CTemplateDialog(int dialogId, const QString& caption, QSize units, QWidget* owner);

    QRect FromUnits(const QRect& units) const;
    QPoint FromUnits(const QPoint& units) const;

    // One line of text in the template's rectangle. When the dialog font needs more room than
    // the template gives, the text grows away from the side it is aligned to.
    QLabel* AddText(const QString& text, const QRect& units, Qt::Alignment align = Qt::AlignLeft,
                    const QString& name = QString());
    // A child control at its template rectangle, named for tests and help.
    template <class T> T* Place(T* control, const QRect& units, const QString& name) {
        control->setParent(this);
        control->setGeometry(FromUnits(units));
        control->setObjectName(name);
        return control;
    }
    // A radio button, as wide as its text needs when the template gives it less.
    QRadioButton* AddRadio(const QString& text, const QRect& units, const QString& name);
    // The OK button, the default one: Enter presses it too.
    QPushButton* AddOkButton(const QRect& units);

    virtual void OnOK() { accept(); }

    // An edit field that gets the focus other than by a click has its whole text selected, so
    // that typing replaces the value rather than adding to it.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The whole number in `field`, when it holds one from `min` to `max`. Otherwise a message
    // says what is wrong, the field gets the focus with its text selected, and nothing is
    // returned.
    std::optional<int> ReadIntegerField(QLineEdit& field, int min, int max);

private:
    int m_nDialogId;
    int m_nCharWidth;
    int m_nCharHeight;
};
