// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"
#include "ui/view/FoodListModel.h"
#include "ui/view/OneLineMeasure.h"

#include <QHash>
#include <QListView>

#include <cstdint>
#include <optional>
#include <vector>

// Both lists of the day view. Every line holds a food name string, "number;name"; it is shown
// as a dash, a space and the name, word-wrapped, in blue, and in red while selected, with no
// highlight behind it. A line is as tall as its wrapped name at the list's width and font,
// measured when the view lays the line out. Heights are kept per name string, so a list of
// thousands of lines of a few hundred foods wraps each food once.
class CFoodListBox : public QListView {
    Q_OBJECT

public:
    explicit CFoodListBox(QWidget* parent);

    // Adds a line standing for `food`, or for no food; false, adding nothing, when the list
    // already holds as many lines as it can.
    bool AddLine(const QString& nameString, std::optional<uint16_t> food = std::nullopt);
    // Replaces every line with `lines`, in one step, as far as the list holds them; false
    // when some did not fit.
    bool ReplaceLines(std::vector<CFoodLine> lines);
    // The same, returning the lines it showed: they keep the heights measured for them, so
    // that shown again at the same width and font they need no measuring.
    std::vector<CFoodLine> ExchangeLines(std::vector<CFoodLine> lines);
    int GetLineCount() const { return m_pLines->rowCount(); }
    QString GetLineText(int line) const;
    // The food a line was added for. The number is kept beside the text rather than read back
    // from it, because personal food 9999 and the lines that stand for no food share "9999;".
    std::optional<uint16_t> GetLineFood(int line) const;
    void RemoveLine(int line);
    // Shows `nameString` in the line instead, measured as a new line would be.
    void SetLineText(int line, const QString& nameString);
    void SetCapacity(int lines) { m_nCapacity = lines; }
    int GetCapacity() const { return m_nCapacity; }
    // The selected line, or -1.
    int GetSelectedLine() const;
    void SelectLine(int line);

    // Lines wrap to this width: the list's inside with room for its scroll bar, less the
    // indent, so a line keeps its height whether the scroll bar shows or not.
    int GetTextWidth() const;
    // The wrapped height of the text a line shows at the list's text width.
    int GetLineHeight(int line) const;
    // Where a line is, in the viewport's coordinates.
    QRect GetLineRect(int line);
    void ScrollToLine(int line);

signals:
    // The selected line changed; sent by the list, so that blocking its signals silences it.
    void LineSelectionChanged();

protected:
    // A press below the last line keeps the selection, so that the panel and the buttons go on
    // acting on the line they describe.
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    QModelIndex LineIndex(int line) const { return m_pLines->index(line); }
    void FinishLayout();
    // The measuring heights are found by now: a new one whenever the text width or the font
    // changes, so that every height kept from before is measured again.
    int CurrentMeasuring() const;
    int HeightOfText(const QString& nameString) const;
    std::optional<int> OneLineHeightOf(const QString& nameString) const;
    void MeasureLines(const std::vector<CFoodLine>& lines) const;

    CFoodListModel* m_pLines;
    int m_nCapacity;
    // Wrapped heights by name string, measured at m_nHeightsWidth in the list's font by
    // measuring m_nMeasuring.
    mutable QHash<QString, int> m_lineHeights;
    mutable int m_nHeightsWidth = 0;
    mutable int m_nMeasuring = 0;
    // For the list's font; made when first needed.
    mutable std::optional<COneLineMeasure> m_oneLine;
    // The text width for the list's width m_nTextWidthFor: the scroll bar's size hint it needs
    // is far dearer than a line's height found in m_lineHeights.
    mutable int m_nTextWidth = 0;
    mutable int m_nTextWidthFor = -1;
};

// The text a line shows: a dash, a space and what follows the first semicolon.
QString FoodListLineText(const QString& nameString);
// What a line is read as by assistive technology: the name alone, without the food number.
QString FoodListLineName(const QString& nameString);

// A list holds at most this many lines, as the list boxes of the platform the day files come
// from did; a search that finds more stops there and says so.
constexpr int FOOD_LIST_CAPACITY = 32767;

// The lists keep this background whatever the desktop's colours, so that their blue and red
// lines stay on the white they were chosen for.
constexpr CColor FOOD_LIST_BACKGROUND = COLOR_WHITE;

// Text of a line starts this many pixels right of its left edge.
constexpr int FOOD_LINE_INDENT = 2;
// Wrapped at word boundaries, '&' shown as it is.
constexpr int FOOD_LINE_TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
