// SPDX-License-Identifier: MIT
#include "ui/view/PanelAccessible.h"

#include "analysis/PanelLayout.h"
#include "core/Nutrients.h"
#include "core/PersonalFoodScope.h"
#include "core/PyramidServings.h"
#include "core/Strings.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewState.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include <map>
#include <string>
#include <tuple>

namespace {

// Gives a self-painted nutrient panel an accessible table by running the view's own paint against
// a surface that keeps strings instead of pixels. Strings are filed by the exact rectangle they
// are drawn into, so the shared layout is what ties drawing to cells. The table and its cells
// store no text: a question about a shown value paints the panel again. Changes take another path:
// a zero-delay timer gathers notes, then a fresh reading is compared with the last one and events
// are raised for the value cells that differ.
constexpr uint16_t IDS_PANEL_NAME = 26710;
constexpr uint16_t IDS_PYRAMID_DESCRIPTION = 26711;    // %1: the groups
constexpr uint16_t IDS_PYRAMID_GROUP_SERVINGS = 26712; // %1 group, %2 servings

// The grid an assistive tool walks: a heading row above the nutrient rows and a label column
// before the value columns, as the panel shows them.
constexpr int GRID_COLUMNS = CPanelTexts::COLUMNS + 1;
// With five nutrient rows and five value columns the grid is 6 by 6, so child indexes run from 0
// to 35, row by row.
constexpr int GRID_ROWS = CPanelTexts::ROWS + 1;
// These two index CPanelTexts::cells, which leaves out the label column. The same column in the
// grid, in the headings and in columnBox is one higher: % RDA is 3 here and 4 there.
constexpr int PANEL_RDA_COLUMN = 3;
constexpr int PANEL_UNIT_COLUMN = 4;

// The view layout must already be computed, since the result is dereferenced unchecked. The view
// does that at the start of its initial update, before it creates the panel widget.
const CPanelLayout& Layout() {
    return ViewState().GetViewLayout()->panel;
}

// Compares the edges one after another, so two rectangles are the same key only when all four
// edges agree. A text drawn one pixel off its expected rectangle is not found.
struct CRectOrder {
    bool operator()(const CRect& a, const CRect& b) const {
        return std::tie(a.left, a.top, a.right, a.bottom) <
               std::tie(b.left, b.top, b.right, b.bottom);
    }
};

// Where each text of the panel is drawn, by the rectangle it is drawn into.
enum CellKind { HEADING, LABEL, VALUE };
// What nColumn counts depends on the kind: a heading counts the label column, a value does not.
// The % RDA heading is therefore column 4, while the values under it are column 3.
struct CCellPlace {
    CellKind kind;
    int nRow;
    int nColumn;
};

// Builds the lookup from drawing rectangle to cell. These rectangles have to stay identical to
// those the panel's drawing passes to DrawText; where they part, the cell silently stays empty.
std::map<CRect, CCellPlace, CRectOrder> TextPlaces(const CPanelLayout& layout) {
    std::map<CRect, CCellPlace, CRectOrder> places;
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k)
        places[layout.columnBox[k]] = {HEADING, 0, k};
    for (int row = 0; row < PANEL_ROW_COUNT; ++row) {
        places[layout.labelRect[row]] = {LABEL, row, 0};
        for (int column = PANEL_FOOD; column <= PANEL_DAY; ++column)
            places[layout.valueRect[row][column]] = {VALUE, row, column};
        const CRect& bar = layout.intakeBarRect[row];
        // The percentage is looked up in a rectangle derived from the bar, one pixel higher and
        // two narrower: a bar of {100, 50, 200, 62} gives the key {100, 49, 198, 61}.
        places[{bar.left, bar.top - 1, bar.right - 2, bar.bottom - 1}] = {VALUE, row,
                                                                          PANEL_RDA_COLUMN};
        places[layout.unitRect[row]] = {VALUE, row, PANEL_UNIT_COLUMN};
    }
    return places;
}

// Keeps the texts a paint draws, by their place; measures as the screen does and draws nothing.
class CTextCollector : public CSurface {
public:
    // The places are taken from the layout once, at construction, so a collector serves one paint
    // under one layout.
    explicit CTextCollector(const QFont& font)
        : m_image(1, 1, QImage::Format_RGB32), m_painter(&m_image), m_measure(m_painter, font),
          m_places(TextPlaces(Layout())) {}

    void FillRect(const CRect&, CColor) override {}
    void FrameRect(const CRect&, CColor) override {}
    void DrawLine(CPoint, CPoint, CColor) override {}
    // Font changes must be passed on although nothing is drawn, because the measurements that
    // follow depend on the selected font.
    void SelectFont(CFontVariant variant) override { m_measure.SelectFont(variant); }
    CFontMetrics GetFontMetrics() override { return m_measure.GetFontMetrics(); }
    void SetTextColor(CColor) override {}
    void SetTextBackground(std::optional<CColor>) override {}
    CSize MeasureText(std::string_view text, unsigned format, int wrapWidth) override {
        return m_measure.MeasureText(text, format, wrapWidth);
    }

    // A later text in the same place replaces an earlier one, as it does on the screen.
    void DrawText(std::string_view text, const CRect& rect, unsigned) override {
        const auto place = m_places.find(rect);
        if (place == m_places.end())
            return;
        // Blanks used as padding in the drawing are dropped, so they neither reach the reader nor
        // count as a change.
        const QString shown = FromUtf8(text).trimmed();
        const CCellPlace& cell = place->second;
        switch (cell.kind) {
        case HEADING:
            m_texts.headings[cell.nColumn] = shown;
            break;
        case LABEL:
            m_texts.labels[cell.nRow] = shown;
            break;
        case VALUE:
            m_texts.cells[cell.nRow][cell.nColumn] = shown;
            break;
        }
    }

    CPanelTexts& Texts() { return m_texts; }

private:
    // The order of these members matters: the painter needs the image and the measuring surface
    // needs the painter. Destruction runs in reverse, so the painter ends before its image goes.
    // One pixel is enough, as the image only gives the painter a device to measure on.
    QImage m_image;
    QPainter m_painter;
    CQtSurface m_measure;
    std::map<CRect, CCellPlace, CRectOrder> m_places;
    CPanelTexts m_texts;
};

QString PyramidText(const CPlnView& view) {
    const CPersonalFoodScope scope;
    const CPyramidServings servings = WithFatServings(
        view.GetEditor().GetDayServings(), view.GetEditor().GetDayTotals()[NUTRIENT_FAT]);
    std::string groups;
    // Group names are found by adding the group number to the first string id, so those ids must
    // stay consecutive and in group order. Servings are written with one decimal, 3 as "3.0", and
    // the entries are joined by commas.
    for (int group = 0; group < PYRAMID_GROUP_COUNT; ++group) {
        if (!groups.empty())
            groups += ", ";
        groups += FormatString(IDS_PYRAMID_GROUP_SERVINGS,
                               {GetString(static_cast<uint16_t>(IDS_PYRAMID_GROUP + group)),
                                ToUtf8(QString::number(servings[group], 'f', 1))});
    }
    return FromUtf8(FormatString(IDS_PYRAMID_DESCRIPTION, {groups}));
}

// The rectangle, in the view, of the grid cell at `row`, `column`.
CRect GridCellRect(int row, int column) {
    const CPanelLayout& layout = Layout();
    // The column box spans more than its title, so the heading cell takes only the first text line
    // of it.
    if (row == 0) {
        const CRect& box = layout.columnBox[column];
        return {box.left, box.top, box.right, box.top + layout.nLineHeight};
    }
    const int nutrient = row - 1;
    switch (column) {
    case 0:
        return layout.labelRect[nutrient];
    case PANEL_RDA_COLUMN + 1:
        // The cell covers the whole bar, not the shifted rectangle its text is filed under in
        // TextPlaces.
        return layout.intakeBarRect[nutrient];
    case PANEL_UNIT_COLUMN + 1:
        return layout.unitRect[nutrient];
    default:
        // Grid columns 1 to 3 arrive here and become value columns 0 to 2.
        return layout.valueRect[nutrient][column - 1];
    }
}

class CPanelTableInterface;

// One cell of the panel's grid: a heading, a nutrient label or a value. Values also offer the
// number they show, so that a change reaches a screen reader as a value change.
class CPanelCellInterface : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleValueInterface {
public:
    CPanelCellInterface(CPanelTableInterface& table, int row, int column)
        : m_table(table), m_nRow(row), m_nColumn(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Table indexes start after the label column and the heading row: the cell at grid row 2,
    // column 3 reports row 1, column 2.
    int columnIndex() const override { return m_nColumn - 1; }
    int rowIndex() const override { return m_nRow - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // The whole number the cell starts with ("1850", "42%"), or nothing ("NA", a unit).
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    static QString TextOf(const CPanelTexts& texts, int row, int column);

private:
    bool IsValue() const { return m_nRow > 0 && m_nColumn > 0; }

    CPanelTableInterface& m_table;
    int m_nRow;
    int m_nColumn;
};

class CPanelTableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CPanelTableInterface(CPanelAccessible* panel)
        : QAccessibleWidget(panel, QAccessible::Table) {}
    // Qt's registry owns the cells, so they are removed through their ids and not deleted
    // directly. This has to happen here because each cell refers back to this table. An id of 0
    // marks a cell that was never made.
    ~CPanelTableInterface() override {
        for (const QAccessible::Id id : m_cellIds) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    CPanelAccessible* Panel() const { return static_cast<CPanelAccessible*>(widget()); }
    // Nothing is cached: each call paints the whole panel, so a caller that needs several texts
    // should keep the result.
    CPanelTexts Texts() const { return Panel()->ReadTexts(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return LoadString(IDS_PANEL_NAME);
        case QAccessible::Description:
            return Texts().strPyramid;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return GRID_ROWS * GRID_COLUMNS; }
    // Creates the cell on first request and returns the registered one afterwards, so an index
    // keeps the same pointer for the table's life. Index 15 becomes row 15 / 6 = 2 and column 15 %
    // 6 = 3. Indexes outside the grid give null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id& id = m_cellIds[static_cast<size_t>(index)];
        if (id == 0) {
            auto* cell = new CPanelCellInterface(const_cast<CPanelTableInterface&>(*this),
                                                 index / GRID_COLUMNS, index % GRID_COLUMNS);
            id = QAccessible::registerAccessibleInterface(cell);
        }
        return QAccessible::accessibleInterface(id);
    }
    // Looks only among cells already made and creates none; a cell never handed out cannot be what
    // the caller holds. Returns -1 for a foreign interface.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            const QAccessible::Id id = m_cellIds[static_cast<size_t>(index)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }
    // The point is in screen coordinates, as the cells' rectangles are. The search makes cells on
    // its way, and a point in a gap between them gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* cell = child(index);
            if (cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= CPanelTexts::ROWS || column < 0 || column >= CPanelTexts::COLUMNS)
            return nullptr;
        // Shifts past the heading row and label column: table cell (0, 0) is child 1 * 6 + 1 = 7.
        return child((row + 1) * GRID_COLUMNS + column + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < CPanelTexts::COLUMNS ? Texts().headings[column + 1]
                                                            : QString();
    }
    QString rowDescription(int row) const override {
        // The long names are consecutive strings in nutrient row order, so this needs no paint.
        return row >= 0 && row < CPanelTexts::ROWS
                   ? LoadString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + row))
                   : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // Counts value columns and nutrient rows only, unlike childCount, which includes the headings
    // and labels.
    int columnCount() const override { return CPanelTexts::COLUMNS; }
    int rowCount() const override { return CPanelTexts::ROWS; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Cells are made when first asked for and live as long as the table.
    mutable std::array<QAccessible::Id, GRID_ROWS * GRID_COLUMNS> m_cellIds{};
};

bool CPanelCellInterface::isValid() const {
    return m_table.isValid();
}

QWindow* CPanelCellInterface::window() const {
    return m_table.window();
}

QAccessibleInterface* CPanelCellInterface::parent() const {
    return &m_table;
}

// Takes grid positions and splits them over the three arrays of CPanelTexts. It is static so that
// two stored readings can be compared without a cell. The position must lie within the grid, as
// nothing is checked.
QString CPanelCellInterface::TextOf(const CPanelTexts& texts, int row, int column) {
    if (row == 0)
        return texts.headings[column];
    if (column == 0)
        return texts.labels[row - 1];
    return texts.cells[row - 1][column - 1];
}

// A row label reads as the full nutrient name even where the panel has room only for a short
// one.
QString CPanelCellInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return {};
    if (m_nRow > 0 && m_nColumn == 0)
        return m_table.rowDescription(m_nRow - 1);
    // Every name other than a row label costs a full paint of the panel, but is never out of date.
    return TextOf(m_table.Texts(), m_nRow, m_nColumn);
}

QRect CPanelCellInterface::rect() const {
    const QRect local = ToQRect(GridCellRect(m_nRow, m_nColumn));
    // Layout rectangles are relative to the view, so the mapping goes through the panel widget's
    // parent. Mapping through the panel widget itself would add its offset a second time.
    const QWidget* view = m_table.Panel()->parentWidget();
    return QRect(view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CPanelCellInterface::role() const {
    if (m_nRow == 0)
        return QAccessible::ColumnHeader;
    return m_nColumn == 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State CPanelCellInterface::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !m_table.Panel()->isVisible();
    return state;
}

void* CPanelCellInterface::interface_cast(QAccessible::InterfaceType type) {
    // Heading cells offer neither interface, and labels only the table cell one. AnnounceChanges
    // relies on value cells, units included, always having a value interface.
    if (type == QAccessible::TableCellInterface && m_nRow > 0)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ValueInterface && IsValue())
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QList<QAccessibleInterface*> CPanelCellInterface::columnHeaderCells() const {
    // The heading row comes first in the grid, so a column number is also the child index of its
    // heading.
    return {m_table.child(m_nColumn)};
}

QList<QAccessibleInterface*> CPanelCellInterface::rowHeaderCells() const {
    // The label is the first child of its row: for row 2, child 12.
    return {m_table.child(m_nRow * GRID_COLUMNS)};
}

QAccessibleInterface* CPanelCellInterface::table() const {
    return &m_table;
}

QVariant CPanelCellInterface::currentValue() const {
    const QString shown = text(QAccessible::Name);
    // Steps over a leading minus, then over digits, and converts only that part: "-12 g" gives -12
    // and "12.5" gives 12. Without digits, or with a number too large for an int, the conversion
    // fails and the result is an empty variant.
    qsizetype digits = shown.startsWith(u'-') ? 1 : 0;
    while (digits < shown.size() && shown[digits].isDigit())
        ++digits;
    bool number = false;
    const int value = shown.left(digits).toInt(&number);
    return number ? QVariant(value) : QVariant();
}

// Qt offers class names to the factory and takes null as a refusal, so other widgets keep their
// usual interfaces. The string must match the class name in the meta-object, and the widget test
// comes before the cast.
QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("CPanelAccessible") && object->isWidgetType())
        return new CPanelTableInterface(static_cast<CPanelAccessible*>(object));
    return nullptr;
}

} // namespace

CPanelAccessible::CPanelAccessible(CPlnView& view, const QRect& panel)
    : QWidget(&view), m_view(view) {
    // The static initialiser runs once per process, so opening further day views does not install
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("analysisPanel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(panel);
    // A child added to a parent that is already visible stays hidden until shown, and cells report
    // themselves invisible while this widget is.
    show();
    m_announceTimer.setSingleShot(true);
    m_announceTimer.setInterval(0);
    connect(&m_announceTimer, &QTimer::timeout, this, &CPanelAccessible::AnnounceChanges);
}

CPanelTexts CPanelAccessible::ReadTexts() const {
    // Uses the view's font, as its paint event does, so that texts are measured alike.
    CTextCollector collector(m_view.font());
    m_view.Paint(collector);
    CPanelTexts texts = collector.Texts();
    // While the pyramid is shown the paint leaves out the Food column's values, so those cells
    // read empty and the description carries the pyramid instead.
    if (m_view.IsPyramidShown())
        texts.strPyramid = PyramidText(m_view);
    return texts;
}

void CPanelAccessible::NoteChange() {
    // Redrawing the totals notes a change for the Meal column and again for the Day column; the
    // second call finds the timer running, so one comparison covers both.
    if (!m_announceTimer.isActive())
        m_announceTimer.start();
}

// Reading the texts lays the whole panel out again, totals of the day included: without
// assistive technology to tell, the panel is not read at all.
void CPanelAccessible::AnnounceChanges() {
    if (!QAccessible::isActive()) {
        // Forgetting the old reading makes the next active run take a new baseline, instead of
        // announcing everything that changed while nobody listened.
        m_announced.reset();
        return;
    }
    const CPanelTexts texts = ReadTexts();
    if (!m_announced || texts == *m_announced) {
        m_announced = texts;
        return;
    }
    // The old reading is copied before it is replaced, because the comparisons below still need
    // it.
    const CPanelTexts previous = *m_announced;
    m_announced = texts;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (texts.strPyramid != previous.strPyramid) {
        QAccessibleEvent event(table, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // Starts at 1 in both directions: headings and row labels are not compared, and each cell
    // reached has the value interface used below.
    for (int row = 1; row < GRID_ROWS; ++row) {
        for (int column = 1; column < GRID_COLUMNS; ++column) {
            if (CPanelCellInterface::TextOf(texts, row, column) ==
                CPanelCellInterface::TextOf(previous, row, column))
                continue;
            QAccessibleInterface* cell = table->child(row * GRID_COLUMNS + column);
            QAccessibleEvent named(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            // Follows the name event with the number, which is empty when the text has none.
            // currentValue reads the panel anew, so each changed cell costs another paint.
            QAccessibleValueChangeEvent changed(cell, cell->valueInterface()->currentValue());
            QAccessible::updateAccessibility(&changed);
        }
    }
}
