#pragma once

#include <QListWidget>

// Both lists of the day view. Every line holds a food name string, "number;name"; it is shown
// as a dash, a space and the name, word-wrapped, in blue, and in red while selected, with no
// highlight behind it. A line's height is fixed when it is added, from the wrapped name.
class CFoodListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CFoodListBox(QWidget* parent);

    void AddLine(const QString& nameString);
    QString GetLineText(int line) const;
    // The selected line, or -1.
    int GetSelectedLine() const;
    void SelectLine(int line);

    // Lines wrap to this width: the list's inside with room for its scroll bar, less the
    // indent, so a line keeps its height whether the scroll bar shows or not.
    int GetTextWidth() const;
};

// The text a line shows: a dash, a space and what follows the first semicolon.
QString FoodListLineText(const QString& nameString);

// Text of a line starts this many pixels right of its left edge.
constexpr int FOOD_LINE_INDENT = 2;
// Wrapped at word boundaries, '&' shown as it is.
constexpr int FOOD_LINE_TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
