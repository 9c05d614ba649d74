// SPDX-License-Identifier: MIT
#pragma once

#include "support/TestFolder.h"

#include "settings/ProfileStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// The dialogs' Qt tests: the test folder's profile, empty until a test writes it, a driver for
// modal dialogs, a check that a dialog reads cleanly in the font it is shown in, and pictures of
// the dialogs on request.

template <class T> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

QString Text(const QWidget& dialog, const char* name);
void Click(const QWidget& dialog, const char* name);
// Types into a field as a person would: everything in it replaced.
void Type(const QWidget& dialog, const char* name, const QString& text);
void Choose(const QWidget& dialog, const char* name, int index);

// Shows a dialog without a modal loop and makes it the active window, so that focus can be
// checked; the dialog's own exec() is not needed for its controls to work.
bool ShowActive(QDialog& dialog);

// Runs one step for each modal dialog that opens, in order. A dialog that opens after the steps
// ran out is counted and accepted, so that a loop that keeps asking still ends.
class CModalDriver {
public:
    using Step = std::function<void(QDialog&)>;

    explicit CModalDriver(std::vector<Step> steps);

    size_t StepsTaken() const { return m_nTaken; }
    const QStringList& Unexpected() const { return m_unexpected; }

private:
    void Poll();

    std::vector<Step> m_steps;
    size_t m_nTaken = 0;
    QStringList m_unexpected;
    QTimer m_timer;
};

CModalDriver::Step Accept();
CModalDriver::Step Cancel();

// Where each control of a dialog draws: a text's own extent inside its label, a button's face.
QRect DrawnExtent(const QWidget& control);

// What would keep a person from reading a dialog: text cut off by its control, controls that
// draw over or right against one another, anything outside the dialog.
QStringList LayoutProblems(const QWidget& dialog);

// With MEALWISE_DIALOG_SHOTS set to a folder, the dialog's picture goes there as <name>.png.
void SaveShot(QWidget& dialog, const QString& name);
