// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"

#include <QGroupBox>

// Finds a dialog's controls by object name, operates them, and judges how they are laid out.
// Lookups go through Child, which ends the program when no control has the name, so no null
// reaches the callers. A CModalDriver has to exist before a modal dialog opens, because its timer
// does the work from inside the dialog's own event loop. LayoutProblems measures controls with
// DrawnExtent and returns one readable line per problem, so an empty list means a pass.
QString Text(const QWidget& dialog, const char* name) {
    return Child<QLabel>(dialog, name)->text();
}

void Click(const QWidget& dialog, const char* name) {
    QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void Type(const QWidget& dialog, const char* name, const QString& text) {
    auto* field = Child<QLineEdit>(dialog, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void Choose(const QWidget& dialog, const char* name, int index) {
    auto* list = Child<QComboBox>(dialog, name);
    list->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted here
    // for slots that listen to it.
    emit list->activated(index);
}

bool ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

CModalDriver::CModalDriver(std::vector<Step> steps) : m_steps(std::move(steps)) {
    // The lambda holds `this`; the timer is a member, so its ticks end with the driver.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(5);
}

void CModalDriver::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("driven").toBool())
        return;
    // The mark stays on the dialog object, so later ticks pass over a dialog that is still open
    // after its step.
    dialog->setProperty("driven", true);
    if (m_nTaken < m_steps.size()) {
        // With two steps, the first two dialogs move m_nTaken to 2 and a third goes to
        // m_unexpected.
        m_steps[m_nTaken++](*dialog);
        return;
    }
    m_unexpected.append(QLatin1String(dialog->metaObject()->className()));
    dialog->accept();
}

CModalDriver::Step Accept() {
    return [](QDialog& dialog) { Click(dialog, "okButton"); };
}

CModalDriver::Step Cancel() {
    // Escape goes to the dialog itself, which rejects it, so no cancel button is needed.
    return [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
}

QRect DrawnExtent(const QWidget& control) {
    const QRect place = control.geometry();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->pixmap().isNull())
            return place;
        // A label with a buddy shows '&' as an underline, so it must not count towards the width.
        QString text = label->text();
        if (label->buddy())
            text.remove(QLatin1Char('&'));
        const int width = label->fontMetrics().horizontalAdvance(text);
        // QRect::right() is the last pixel inside, hence the + 1: a label at x 10, 100 wide, has
        // right() 109, and a text of 30 starts at 80.
        const int left =
            label->alignment() & Qt::AlignRight ? place.right() + 1 - width : place.left();
        return QRect(left, place.top(), width, place.height());
    }
    return place;
}

QStringList LayoutProblems(const QWidget& dialog) {
    QStringList problems;
    std::vector<std::pair<QString, QRect>> extents;
    // Direct children only: their geometry is in the dialog's coordinates, as dialog.rect() is.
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
        // DrawnExtent gives a label's text its full width even where the label is narrower, which
        // is what shows here.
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
        // A group box may frame its sibling controls, so it is left out of the overlap check but
        // not of the others.
        if (!qobject_cast<QGroupBox*>(control))
            extents.emplace_back(id, extent);
    }
    // Side by side, words closer than 4 pixels run together.
    for (auto& extent : extents)
        extent.second.adjust(-2, 0, 2, 0);
    // Each pair is compared once. An extent ending at x 49 and one starting at 53 both reach 51
    // after widening and are reported; a start at 54 keeps them apart.
    for (size_t i = 0; i < extents.size(); ++i)
        for (size_t j = i + 1; j < extents.size(); ++j)
            if (extents[i].second.intersects(extents[j].second))
                problems << extents[i].first + QStringLiteral(" overlaps ") + extents[j].first;
    return problems;
}

void SaveShot(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("MEALWISE_DIALOG_SHOTS");
    if (folder.isEmpty())
        return;
    dialog.show();
    // Lets the event loop deliver pending layout and paint events before the picture is taken.
    QTest::qWait(50);
    dialog.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
