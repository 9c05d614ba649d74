// SPDX-License-Identifier: MIT
#include "ui/view/FoodListModel.h"

#include "ui/view/FoodListBox.h"

// Keeps the lines in one flat vector and tells attached views of each change, with begin and end
// calls around row changes and dataChanged for a new text.
int CFoodListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant CFoodListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString& nameString = GetLine(index.row()).strNameString;
    switch (role) {
    case Qt::DisplayRole:
        return nameString;
    case Qt::AccessibleTextRole:
        return FoodListLineName(nameString);
    default:
        return {};
    }
}

void CFoodListModel::AppendLine(CFoodLine line) {
    const int row = rowCount();
    // First and last row are both inclusive: appending to three lines announces rows 3 to 3.
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
}

std::vector<CFoodLine> CFoodListModel::ExchangeLines(std::vector<CFoodLine> lines) {
    beginResetModel();
    // The swap leaves the old lines, measured heights included, in the parameter, which is then
    // returned.
    m_lines.swap(lines);
    endResetModel();
    return lines;
}

void CFoodListModel::RemoveLine(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    m_lines.erase(m_lines.begin() + row);
    endRemoveRows();
}

void CFoodListModel::SetLineText(int row, QString nameString) {
    CFoodLine& line = m_lines[static_cast<size_t>(row)];
    line.strNameString = std::move(nameString);
    // The kept height was measured for the old text and must not be reused.
    line.nMeasuredBy = 0;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}
