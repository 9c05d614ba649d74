// SPDX-License-Identifier: MIT
#include "ui/view/FoodListBox.h"

#include "ui/qt/QtSurface.h"
#include "ui/view/FoodListDelegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// What a line shows before the name of its food.
constexpr QStringView LINE_DASH = u"- ";

// Numbers no two measurings of any lists share, so that a line measured by one list is never
// taken for measured by another.
int NewMeasuring() {
    static int last = 0;
    return ++last;
}

} // namespace

QString FoodListLineText(const QString& nameString) {
    const qsizetype semicolon = nameString.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return nameString;
    return LINE_DASH.toString() + nameString.mid(semicolon + 1);
}

QString FoodListLineName(const QString& nameString) {
    return nameString.mid(nameString.indexOf(QLatin1Char(';')) + 1);
}

namespace {

constexpr int LAYOUT_BATCH = 100;

} // namespace

CFoodListBox::CFoodListBox(QWidget* parent)
    : QListView(parent), m_pLines(new CFoodListModel(this)), m_nCapacity(FOOD_LIST_CAPACITY) {
    setModel(m_pLines);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    // A long meal is laid out a batch at a time: the first batch before the first paint, the
    // rest while the program waits, so that choosing it does not wait for thousands of lines.
    setLayoutMode(QListView::Batched);
    setBatchSize(LAYOUT_BATCH);
    setItemDelegate(new CFoodListDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(FOOD_LIST_BACKGROUND));
    setPalette(colours);
}

bool CFoodListBox::AddLine(const QString& nameString, std::optional<uint16_t> food) {
    if (GetLineCount() >= m_nCapacity)
        return false;
    m_pLines->AppendLine({nameString, food});
    return true;
}

void CFoodListBox::SetLineText(int line, const QString& nameString) {
    if (line < 0 || line >= GetLineCount())
        return;
    m_pLines->SetLineText(line, nameString);
    // Its height may change with its text.
    scheduleDelayedItemsLayout();
}

bool CFoodListBox::ReplaceLines(std::vector<CFoodLine> lines) {
    const bool fits = lines.size() <= static_cast<size_t>(m_nCapacity);
    ExchangeLines(std::move(lines));
    return fits;
}

std::vector<CFoodLine> CFoodListBox::ExchangeLines(std::vector<CFoodLine> lines) {
    if (lines.size() > static_cast<size_t>(m_nCapacity))
        lines.resize(static_cast<size_t>(m_nCapacity));
    MeasureLines(lines);
    std::vector<CFoodLine> shown = m_pLines->ExchangeLines(std::move(lines));
    // Laid out now rather than at the next pass of the event loop, so that the list is painted
    // once, after its layout, instead of once before it and again after.
    executeDelayedItemsLayout();
    return shown;
}

// Lines of one food share their string: each string is looked up once, by where its text is.
// The addresses are those of strings `lines` holds, so none can stand for another text here.
void CFoodListBox::MeasureLines(const std::vector<CFoodLine>& lines) const {
    const int measuring = CurrentMeasuring();
    // A fill of more names than the table knows would grow it step by step; one of names it
    // knows already would only make it larger.
    const auto fill = static_cast<qsizetype>(lines.size());
    if (fill > m_lineHeights.size())
        m_lineHeights.reserve(m_lineHeights.size() + fill);
    QHash<const QChar*, int> heightsByText;
    for (const CFoodLine& line : lines) {
        if (line.nMeasuredBy == measuring)
            continue;
        auto known = heightsByText.constFind(line.strNameString.constData());
        if (known == heightsByText.constEnd())
            known = heightsByText.insert(line.strNameString.constData(),
                                         HeightOfText(line.strNameString));
        line.nHeight = *known;
        line.nMeasuredBy = measuring;
    }
}

int CFoodListBox::CurrentMeasuring() const {
    const int width = GetTextWidth();
    if (width != m_nHeightsWidth) {
        m_lineHeights.clear();
        m_nHeightsWidth = width;
        m_nMeasuring = NewMeasuring();
    }
    return m_nMeasuring;
}

// The text FoodListLineText makes, measured without making it.
std::optional<int> CFoodListBox::OneLineHeightOf(const QString& nameString) const {
    const qsizetype semicolon = nameString.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return m_oneLine->OneLineHeight({}, nameString, m_nHeightsWidth);
    return m_oneLine->OneLineHeight(LINE_DASH, QStringView(nameString).mid(semicolon + 1),
                                    m_nHeightsWidth);
}

// Most names are far shorter than the list is wide: their height is the line height, found
// without shaping them.
int CFoodListBox::HeightOfText(const QString& nameString) const {
    auto found = m_lineHeights.constFind(nameString);
    if (found == m_lineHeights.constEnd()) {
        if (!m_oneLine)
            m_oneLine.emplace(font(), FOOD_LINE_TEXT_FLAGS);
        const std::optional<int> oneLine = OneLineHeightOf(nameString);
        const int height =
            oneLine ? *oneLine
                    : QFontMetrics(font())
                          .boundingRect(QRect(0, 0, m_nHeightsWidth, 0), FOOD_LINE_TEXT_FLAGS,
                                        FoodListLineText(nameString))
                          .height();
        found = m_lineHeights.insert(nameString, height);
    }
    return *found;
}

int CFoodListBox::GetLineHeight(int line) const {
    const CFoodLine& shown = m_pLines->GetLine(line);
    const int measuring = CurrentMeasuring();
    if (shown.nMeasuredBy != measuring) {
        shown.nHeight = HeightOfText(shown.strNameString);
        shown.nMeasuredBy = measuring;
    }
    return shown.nHeight;
}

// Another font or style wraps differently: the lines are measured and laid out again.
void CFoodListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_lineHeights.clear();
        m_oneLine.reset();
        m_nMeasuring = NewMeasuring();
        m_nTextWidthFor = -1;
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

// The view keeps its layout when resized; a new width wraps the lines anew.
void CFoodListBox::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    if (GetTextWidth() != m_nHeightsWidth)
        scheduleDelayedItemsLayout();
}

void CFoodListBox::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    emit LineSelectionChanged();
}

QString CFoodListBox::GetLineText(int line) const {
    return line >= 0 && line < GetLineCount() ? m_pLines->GetLine(line).strNameString : QString();
}

std::optional<uint16_t> CFoodListBox::GetLineFood(int line) const {
    if (line < 0 || line >= GetLineCount())
        return std::nullopt;
    return m_pLines->GetLine(line).food;
}

void CFoodListBox::RemoveLine(int line) {
    if (line >= 0 && line < GetLineCount())
        m_pLines->RemoveLine(line);
}

int CFoodListBox::GetSelectedLine() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Lays the lines not yet laid out out at once, for whatever needs a line's place now.
void CFoodListBox::FinishLayout() {
    const int last = GetLineCount() - 1;
    if (last < 0 || !visualRect(LineIndex(last)).isEmpty())
        return;
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
}

void CFoodListBox::SelectLine(int line) {
    FinishLayout();
    selectionModel()->setCurrentIndex(LineIndex(line), QItemSelectionModel::ClearAndSelect);
}

QRect CFoodListBox::GetLineRect(int line) {
    FinishLayout();
    return visualRect(LineIndex(line));
}

void CFoodListBox::ScrollToLine(int line) {
    FinishLayout();
    scrollTo(LineIndex(line));
}

void CFoodListBox::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

int CFoodListBox::GetTextWidth() const {
    if (width() != m_nTextWidthFor) {
        const int inside = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
        m_nTextWidth = std::max(1, inside - FOOD_LINE_INDENT);
        m_nTextWidthFor = width();
    }
    return m_nTextWidth;
}
