// SPDX-License-Identifier: MIT
#include "ui/view/PlnView.h"

#include "settings/ProgramState.h"
#include "ui/view/FoodBrowser.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/MealPane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool IsAltLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
}

// The keys that ask for a context menu from the keyboard.
bool IsMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

void CPlnView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_eatButton)
        m_eatButton->setFocus(event->reason());
}

// Tab and Shift+Tab go round the visible tab stops in creation order, as in a dialog.
bool CPlnView::focusNextPrevChild(bool next) {
    const int count = static_cast<int>(m_controls.size());
    if (count == 0)
        return QWidget::focusNextPrevChild(next);
    const QWidget* focus = QApplication::focusWidget();
    const auto current = std::find_if(m_controls.begin(), m_controls.end(), [focus](QWidget* c) {
        return c == focus || c->isAncestorOf(focus);
    });
    int index = current == m_controls.end() ? (next ? -1 : count)
                                            : static_cast<int>(current - m_controls.begin());
    for (int step = 0; step < count; ++step) {
        index = ((next ? index + 1 : index - 1) + count) % count;
        QWidget* control = m_controls[index];
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Alt with a button's mnemonic letter presses that button wherever the focus is in the view;
// accepting the shortcut override keeps the menu bar from taking the same letter.
bool CPlnView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAbstractButton* button = MnemonicButton(*key)) {
            key->accept();
            if (type == QEvent::KeyPress)
                button->click();
            return true;
        }
        if (type == QEvent::KeyPress && (ListKey(watched, *key) || KeyboardWayKey(watched, *key)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Enter in the food list eats the selected food and Delete in the meal list removes the
// selected entry, so that a day can be kept with the keyboard without reaching for Alt.
bool CPlnView::ListKey(QObject* watched, const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int key = event.key();
    if (watched == m_foodList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        EatSelectedFood();
        return true;
    }
    if (watched == m_mealList && key == Qt::Key_Delete) {
        m_pMeals->DeleteSelectedEntry();
        return true;
    }
    return false;
}

// Escape leaves the search field for the group list, and the context-menu key or Shift+F10 on
// a control offers the quick amounts of the mouse button of the control's side of the view;
// the edit fields keep their own context menus.
bool CPlnView::KeyboardWayKey(QObject* watched, const QKeyEvent& event) {
    if (watched == m_searchEdit && event.key() == Qt::Key_Escape &&
        !(event.modifiers() & ~Qt::KeypadModifier)) {
        m_pBrowser->LeaveSearch();
        return true;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !IsMenuKey(event) || qobject_cast<QLineEdit*>(control))
        return false;
    const QRect rect = control->geometry();
    const int button = rect.center().x() < width() / 2 ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT;
    QPoint where = rect.center();
    if (auto* list = qobject_cast<CFoodListBox*>(control); list && list->currentIndex().isValid())
        where = list->viewport()->mapTo(this, list->visualRect(list->currentIndex()).center());
    m_pMeals->ShowAmountMenu(button, mapToGlobal(where));
    return true;
}

QAbstractButton* CPlnView::MnemonicButton(const QKeyEvent& event) const {
    if (!IsAltLetter(event))
        return nullptr;
    for (QWidget* control : m_controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == static_cast<Qt::Key>(event.key()))
            return button;
    }
    return nullptr;
}

void CPlnView::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton pressed = event->button();
    if (!m_bInitialised || (pressed != Qt::LeftButton && pressed != Qt::RightButton)) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    m_pMeals->ShowAmountMenu(pressed == Qt::LeftButton ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT,
                             event->globalPosition().toPoint());
}

// The right button's press has offered its menu already; the frame must not add its own.
void CPlnView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
