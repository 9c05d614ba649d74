// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A line to show: its food name string, "number;name", and the food it stands for, if any.
// The list keeps the line's wrapped height beside it, with the measuring that found it (0 for
// none), so that laying out the lines again asks no text for its height.
struct CFoodLine {
    QString strNameString;
    std::optional<uint16_t> food;
    mutable int nHeight = 0;
    mutable int nMeasuredBy = 0;
};

// The lines of a food list, kept as they were given: no object is made per line, so a list of
// thousands of lines fills and empties in one step.
class CFoodListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit CFoodListModel(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The name string as the display text, and the name alone for assistive technology.
    QVariant data(const QModelIndex& index, int role) const override;

    const CFoodLine& GetLine(int row) const { return m_lines[static_cast<size_t>(row)]; }
    void AppendLine(CFoodLine line);
    // Shows `lines` instead and returns the lines it showed.
    std::vector<CFoodLine> ExchangeLines(std::vector<CFoodLine> lines);
    void RemoveLine(int row);
    void SetLineText(int row, QString nameString);

private:
    std::vector<CFoodLine> m_lines;
};
