// SPDX-License-Identifier: MIT
#include "ui/view/FoodListDelegate.h"

#include "ui/view/FoodListBox.h"

#include "analysis/TextContrast.h"
#include "settings/ProgramState.h"
#include "ui/qt/QtSurface.h"

#include <QPainter>

namespace {

// Blue lines and the red selected one, in readable shades on the list's white when asked for.
CColor FoodLineColor(bool selected) {
    const CColor color = selected ? COLOR_RED : COLOR_BLUE;
    return ProgramState().GetHighContrastText() ? ReadableShade(color, FOOD_LIST_BACKGROUND)
                                                : color;
}

} // namespace

CFoodListDelegate::CFoodListDelegate(CFoodListBox* list)
    : QStyledItemDelegate(list), m_pList(list) {}

void CFoodListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect text(option.rect.left() + FOOD_LINE_INDENT, option.rect.top(),
                     m_pList->GetTextWidth(), option.rect.height());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(ToQColor(FoodLineColor(selected)));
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

QSize CFoodListDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                  const QModelIndex& index) const {
    return {m_pList->GetTextWidth(), m_pList->GetLineHeight(index.row())};
}
