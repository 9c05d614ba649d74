// SPDX-License-Identifier: MIT
#include "ui/dialogs/TemplateDialog.h"

#include "core/FrameworkStrings.h"
#include "core/Strings.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <string>

// Converts template units to pixels, creates and places the controls of derived dialogs, and
// checks their number fields. The font is measured once, here, so derived constructors can place
// controls at once, and the fixed size goes through the same conversion. Edit fields are hooked
// when the dialog is shown, which covers those a derived constructor added after this one ran.
CTemplateDialog::CTemplateDialog(int dialogId, const QString& caption, QSize units, QWidget* owner)
    : QDialog(owner), m_nDialogId(dialogId) {
    const QFontMetrics metrics(font());
    m_nCharWidth = metrics.averageCharWidth();
    m_nCharHeight = metrics.height();
    setWindowTitle(caption);
    setFixedSize(FromUnits(QRect(QPoint(0, 0), units)).size());
}

// Both corners are converted, so that controls that touch in the template still touch.
QRect CTemplateDialog::FromUnits(const QRect& units) const {
    // With characters 7 pixels wide, a control at unit 1, one unit wide, runs from pixel 1 up to
    // 3, where a neighbour at unit 2 begins. Converting the width alone would give 1 pixel and
    // leave a hole.
    const QPoint topLeft = FromUnits(units.topLeft());
    const QPoint bottomRight = FromUnits(units.topLeft() + QPoint(units.width(), units.height()));
    // QRect takes its second corner as the last pixel inside, so the converted edge is moved back
    // by one.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QPoint CTemplateDialog::FromUnits(const QPoint& units) const {
    // Multiplying before dividing keeps the fraction until the end: 6 units at a width of 7 give
    // 42 / 4 = 10, not 6.
    return QPoint(units.x() * m_nCharWidth / 4, units.y() * m_nCharHeight / 8);
}

QLabel* CTemplateDialog::AddText(const QString& text, const QRect& units, Qt::Alignment align,
                                 const QString& name) {
    auto* label = Place(new QLabel(text), units, name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    const int needed = label->sizeHint().width();
    QRect place = label->geometry();
    if (needed > place.width()) {
        // Right-aligned text keeps its right edge: with the last pixel at 99 and 40 pixels needed,
        // the left edge moves to 60.
        if (align & Qt::AlignRight)
            place.setLeft(place.right() + 1 - needed);
        else
            place.setWidth(needed);
        label->setGeometry(place);
    }
    return label;
}

QRadioButton* CTemplateDialog::AddRadio(const QString& text, const QRect& units,
                                        const QString& name) {
    auto* radio = Place(new QRadioButton(text), units, name);
    radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
    return radio;
}

QPushButton* CTemplateDialog::AddOkButton(const QRect& units) {
    auto* button =
        Place(new QPushButton(LoadString(IDS_DIALOG_OK)), units, QStringLiteral("okButton"));
    button->setDefault(true);
    // The call is virtual, so a click runs the derived dialog's OnOK.
    connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
    return button;
}

void CTemplateDialog::showEvent(QShowEvent* event) {
    // Showing the dialog again does no harm, since Qt keeps a filter only once per object.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
    QDialog::showEvent(event);
}

bool CTemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A click sets the cursor where the user wants it, and a closing popup, such as the
        // context menu, should leave the selection as it was. The cast holds because showEvent
        // installs the filter on line edits only; a derived class that watches other widgets must
        // handle their focus events itself.
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            static_cast<QLineEdit*>(watched)->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<int> CTemplateDialog::ReadIntegerField(QLineEdit& field, int min, int max) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = field.text().trimmed();
    QString message = LoadString(IDS_ENTER_INTEGER);
    // For a range of 1 to 10, "abc" or an empty field keeps the general message, while "11" gets
    // the one that names the limits.
    if (wholeNumber.match(text).hasMatch()) {
        // Digits beyond 64 bits fail the conversion; they are out of range all the same.
        bool converted = false;
        const qlonglong value = text.toLongLong(&converted);
        // The comparison is made in 64 bits, so the cast to int cannot cut off digits.
        if (converted && value >= min && value <= max)
            return static_cast<int>(value);
        message = FromUtf8(
            FormatString(IDS_ENTER_INTEGER_RANGE, {std::to_string(min), std::to_string(max)}));
    }
    CMessageBox::Show(this, message);
    field.setFocus();
    field.selectAll();
    return std::nullopt;
}
