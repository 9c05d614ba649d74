#include "ui/view/FoodListBox.h"

#include "ui/qt/QtSurface.h"
#include "ui/view/FoodListDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

QString FoodListLineText(const QString& nameString) {
    const qsizetype semicolon = nameString.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return nameString;
    return QStringLiteral("- ") + nameString.mid(semicolon + 1);
}

QString FoodListLineName(const QString& nameString) {
    return nameString.mid(nameString.indexOf(QLatin1Char(';')) + 1);
}

namespace {

constexpr int FOOD_ROLE = Qt::UserRole;

} // namespace

CFoodListBox::CFoodListBox(QWidget* parent) : QListWidget(parent), m_nCapacity(FOOD_LIST_CAPACITY) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setItemDelegate(new CFoodListDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(FOOD_LIST_BACKGROUND));
    setPalette(colours);
}

bool CFoodListBox::AddLine(const QString& nameString, std::optional<uint16_t> food) {
    if (count() >= m_nCapacity)
        return false;
    auto* item = new QListWidgetItem(nameString);
    item->setData(Qt::AccessibleTextRole, FoodListLineName(nameString));
    if (food)
        item->setData(FOOD_ROLE, static_cast<int>(*food));
    const int width = GetTextWidth();
    item->setSizeHint(QSize(width, LineHeight(nameString, width)));
    addItem(item);
    return true;
}

void CFoodListBox::SetLineText(int line, const QString& nameString) {
    QListWidgetItem* shown = item(line);
    if (!shown)
        return;
    shown->setText(nameString);
    shown->setData(Qt::AccessibleTextRole, FoodListLineName(nameString));
    const int width = GetTextWidth();
    shown->setSizeHint(QSize(width, LineHeight(nameString, width)));
}

bool CFoodListBox::ReplaceLines(const std::vector<CFoodLine>& lines) {
    clear();
    const int taken =
        static_cast<int>(std::min<size_t>(lines.size(), static_cast<size_t>(m_nCapacity)));
    QStringList texts;
    texts.reserve(taken);
    for (int line = 0; line < taken; ++line)
        texts.append(lines[static_cast<size_t>(line)].strNameString);
    insertItems(0, texts);
    {
        // The view lays the new lines out only after this, reading their data then; told of
        // each line's change it would lay the list out once per line.
        const QSignalBlocker blocker(model());
        const int width = GetTextWidth();
        for (int line = 0; line < taken; ++line) {
            const CFoodLine& shown = lines[static_cast<size_t>(line)];
            QListWidgetItem* added = item(line);
            added->setData(Qt::AccessibleTextRole, FoodListLineName(shown.strNameString));
            if (shown.food)
                added->setData(FOOD_ROLE, static_cast<int>(*shown.food));
            added->setSizeHint(QSize(width, LineHeight(shown.strNameString, width)));
        }
    }
    return taken == static_cast<int>(lines.size());
}

int CFoodListBox::LineHeight(const QString& nameString, int width) {
    if (width != m_nHeightsWidth) {
        m_lineHeights.clear();
        m_nHeightsWidth = width;
    }
    auto found = m_lineHeights.constFind(nameString);
    if (found == m_lineHeights.constEnd()) {
        const QRect bounds = QFontMetrics(font()).boundingRect(
            QRect(0, 0, width, 0), FOOD_LINE_TEXT_FLAGS, FoodListLineText(nameString));
        found = m_lineHeights.insert(nameString, bounds.height());
    }
    return *found;
}

// Another font or style wraps differently; lines added before keep the heights they have.
void CFoodListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_lineHeights.clear();
    QListWidget::changeEvent(event);
}

QString CFoodListBox::GetLineText(int line) const {
    const QListWidgetItem* found = item(line);
    return found ? found->text() : QString();
}

std::optional<uint16_t> CFoodListBox::GetLineFood(int line) const {
    const QListWidgetItem* found = item(line);
    const QVariant food = found ? found->data(FOOD_ROLE) : QVariant();
    if (!food.isValid())
        return std::nullopt;
    return static_cast<uint16_t>(food.toUInt());
}

void CFoodListBox::RemoveLine(int line) {
    delete takeItem(line);
}

int CFoodListBox::GetSelectedLine() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void CFoodListBox::SelectLine(int line) {
    setCurrentRow(line);
}

void CFoodListBox::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

int CFoodListBox::GetTextWidth() const {
    const int inside = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    return std::max(1, inside - FOOD_LINE_INDENT);
}
