// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class CPlnView;

// The analysis panel's texts as the view draws them: a heading row ("Nutrient", "Food", ...,
// "Unit"), and for each nutrient row its label and its five cells Food, Meal, Day, % RDA and
// Unit. A cell that nothing is drawn into is empty.
struct CPanelTexts {
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 5;
    std::array<QString, COLUMNS + 1> headings;
    std::array<QString, ROWS> labels;
    std::array<std::array<QString, COLUMNS>, ROWS> cells;
    // The food pyramid in words while it stands in the Food column, else empty.
    QString strPyramid;
    bool operator==(const CPanelTexts&) const = default;
};

// The view paints its analysis panel itself, so assistive technology would see nothing of it.
// This widget lies over the panel, draws nothing and lets every mouse press through to the view;
// it gives the panel an accessible table whose cells read what the panel shows, and announces
// each cell whose text changes.
class CPanelAccessible : public QWidget {
    Q_OBJECT

public:
    CPanelAccessible(CPlnView& view, const QRect& panel);

    // What the panel shows now, read by painting it onto a surface that keeps only the texts.
    CPanelTexts ReadTexts() const;
    // The day's totals or the Food column may have changed: once control is back in the event
    // loop, every cell that reads differently from the last announcement is announced as
    // changed, however many changes came before.
    void NoteChange();

private:
    void AnnounceChanges();

    CPlnView& m_view;
    // Nothing is announced until the texts the view starts with are known.
    std::optional<CPanelTexts> m_announced;
    QTimer m_announceTimer;
};
