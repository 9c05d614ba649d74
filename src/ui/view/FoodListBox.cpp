#include "ui/view/FoodListBox.h"

#include "ui/view/FoodListDelegate.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

QString FoodListLineText(const QString& nameString) {
    const qsizetype semicolon = nameString.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return nameString;
    return QStringLiteral("- ") + nameString.mid(semicolon + 1);
}

CFoodListBox::CFoodListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setItemDelegate(new CFoodListDelegate(this));
}

void CFoodListBox::AddLine(const QString& nameString) {
    auto* item = new QListWidgetItem(nameString);
    const QRect bounds = QFontMetrics(font()).boundingRect(
        QRect(0, 0, GetTextWidth(), 0), FOOD_LINE_TEXT_FLAGS, FoodListLineText(nameString));
    item->setSizeHint(QSize(GetTextWidth(), bounds.height()));
    addItem(item);
}

QString CFoodListBox::GetLineText(int line) const {
    const QListWidgetItem* found = item(line);
    return found ? found->text() : QString();
}

int CFoodListBox::GetSelectedLine() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void CFoodListBox::SelectLine(int line) {
    setCurrentRow(line);
}

int CFoodListBox::GetTextWidth() const {
    const int inside = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    return std::max(1, inside - FOOD_LINE_INDENT);
}
