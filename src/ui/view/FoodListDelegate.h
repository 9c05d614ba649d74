// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

class CFoodListBox;

// Draws the lines of a CFoodListBox: the text alone, coloured by the selection, and a focus
// rectangle around the current line while the list has the focus. A line is the list's text
// width wide and as tall as its wrapped text.
class CFoodListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CFoodListDelegate(CFoodListBox* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CFoodListBox* m_pList;
};
