#include "ui/view/FoodListDelegate.h"

#include "ui/view/FoodListBox.h"

#include <QPainter>

CFoodListDelegate::CFoodListDelegate(CFoodListBox* list) : QStyledItemDelegate(list), m_pList(list) {}

void CFoodListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect text(option.rect.left() + FOOD_LINE_INDENT, option.rect.top(),
                     m_pList->GetTextWidth(), option.rect.height());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(selected ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter->drawText(text, FOOD_LINE_TEXT_FLAGS, FoodListLineText(index.data().toString()));
    painter->restore();
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(m_pList);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        m_pList->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_pList);
    }
}
