#pragma once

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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <vector>

// The dialogs' Qt tests: a profile of their own, a driver for modal dialogs, a check that a
// dialog reads cleanly in the font it is shown in, and pictures of the dialogs on request.

inline QTemporaryDir& DialogTestFolder() {
    static QTemporaryDir folder;
    return folder;
}

inline QString ProfilePath() {
    return DialogTestFolder().filePath(QStringLiteral("PLN.INI"));
}

// Before the first profile read: the profile path is fixed at its first use.
inline void UseTestProfile() {
    if (!DialogTestFolder().isValid())
        qFatal("no temporary folder");
    setenv("MEALWISE_PROFILE", qPrintable(ProfilePath()), 1);
    QDir::setCurrent(DialogTestFolder().path());
}

inline void WriteProfile(const QByteArray& text) {
    QFile file(ProfilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write the profile");
}

inline QByteArray ReadProfile() {
    QFile file(ProfilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <class T> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

inline QString Text(const QWidget& dialog, const char* name) {
    return Child<QLabel>(dialog, name)->text();
}

inline void Click(const QWidget& dialog, const char* name) {
    QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

// Types into a field as a person would: everything in it replaced.
inline void Type(const QWidget& dialog, const char* name, const QString& text) {
    auto* field = Child<QLineEdit>(dialog, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

inline void Choose(const QWidget& dialog, const char* name, int index) {
    auto* list = Child<QComboBox>(dialog, name);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Shows a dialog without a modal loop and makes it the active window, so that focus can be
// checked; the dialog's own exec() is not needed for its controls to work.
inline bool ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// Runs one step for each modal dialog that opens, in order. A dialog that opens after the steps
// ran out is counted and accepted, so that a loop that keeps asking still ends.
class CModalDriver {
public:
    using Step = std::function<void(QDialog&)>;

    explicit CModalDriver(std::vector<Step> steps) : m_steps(std::move(steps)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    size_t StepsTaken() const { return m_nTaken; }
    const QStringList& Unexpected() const { return m_unexpected; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("driven").toBool())
            return;
        dialog->setProperty("driven", true);
        if (m_nTaken < m_steps.size()) {
            m_steps[m_nTaken++](*dialog);
            return;
        }
        m_unexpected.append(QLatin1String(dialog->metaObject()->className()));
        dialog->accept();
    }

    std::vector<Step> m_steps;
    size_t m_nTaken = 0;
    QStringList m_unexpected;
    QTimer m_timer;
};

inline CModalDriver::Step Accept() {
    return [](QDialog& dialog) { Click(dialog, "okButton"); };
}

inline CModalDriver::Step Cancel() {
    return [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
}

// Where each control of a dialog draws: a text's own extent inside its label, a button's face.
inline QRect DrawnExtent(const QWidget& control) {
    const QRect place = control.geometry();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->pixmap().isNull())
            return place;
        QString text = label->text();
        if (label->buddy())
            text.remove(QLatin1Char('&'));
        const int width = label->fontMetrics().horizontalAdvance(text);
        const int left =
            label->alignment() & Qt::AlignRight ? place.right() + 1 - width : place.left();
        return QRect(left, place.top(), width, place.height());
    }
    return place;
}

// What would keep a person from reading a dialog: text cut off by its control, controls that
// draw over or right against one another, anything outside the dialog.
inline QStringList LayoutProblems(const QWidget& dialog) {
    QStringList problems;
    std::vector<std::pair<QString, QRect>> extents;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden())
            continue;
        const QString name = control->objectName().isEmpty()
                                 ? QLatin1String(control->metaObject()->className())
                                 : control->objectName();
        QString what;
        if (const auto* label = qobject_cast<QLabel*>(control))
            what = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(control))
            what = button->text();
        const QString id = name + QStringLiteral(" \"") + what + QLatin1Char('"');
        const QRect extent = DrawnExtent(*control);
        if (qobject_cast<QLabel*>(control) && extent.width() > control->width())
            problems << id + QStringLiteral(" is cut off");
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<QComboBox*>(control)) {
            if (control->sizeHint().width() > control->width())
                problems << id + QStringLiteral(" is narrower than its text");
        }
        if (const auto* button = qobject_cast<QPushButton*>(control)) {
            if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
                problems << id + QStringLiteral(" is narrower than its text");
        }
        if (const auto* field = qobject_cast<QLineEdit*>(control)) {
            if (field->fontMetrics().height() + 4 > field->height())
                problems << id + QStringLiteral(" is lower than a line");
        }
        if (!dialog.rect().contains(extent))
            problems << id + QStringLiteral(" lies outside the dialog");
        if (!qobject_cast<QGroupBox*>(control))
            extents.emplace_back(id, extent);
    }
    // Side by side, words closer than 4 pixels run together.
    for (auto& extent : extents)
        extent.second.adjust(-2, 0, 2, 0);
    for (size_t i = 0; i < extents.size(); ++i)
        for (size_t j = i + 1; j < extents.size(); ++j)
            if (extents[i].second.intersects(extents[j].second))
                problems << extents[i].first + QStringLiteral(" overlaps ") + extents[j].first;
    return problems;
}

// With MEALWISE_DIALOG_SHOTS set to a folder, the dialog's picture goes there as <name>.png.
inline void SaveShot(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("MEALWISE_DIALOG_SHOTS");
    if (folder.isEmpty())
        return;
    dialog.show();
    QTest::qWait(50);
    dialog.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
