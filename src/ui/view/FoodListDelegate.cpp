#include "ui/view/FoodListDelegate.h"

#include "ui/view/FoodListBox.h"

#include <QPainter>

CFoodListDelegate::CFoodListDelegate(CFoodListBox* list)
    : QStyledItemDelegate(list), m_pList(list) {}

void CFoodListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect text(option.rect.left() + FOOD_LINE_INDENT, option.rect.top(),
                     m_pList->GetTextWidth(), option.rect.height());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(selected ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter->drawText(text, FOOD_LINE_TEXT_FLAGS, FoodListLineText(index.data().toString()));
    // A dotted outline on the line's edge pixels, like the platform's focus rectangle; the
    // style's own focus frame would fill the line and look like a highlight.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
