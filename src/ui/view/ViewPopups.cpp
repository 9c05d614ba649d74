// SPDX-License-Identifier: MIT
#include "ui/view/ViewPopups.h"

#include "core/Amounts.h"
#include "core/Nutrients.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/QtStrings.h"
#include "ui/view/ViewControls.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

// The texts of the portion fractions, in the order of their commands.
constexpr std::array<const char*, QUICK_PORTION_COUNT> PORTION_LABELS{
    ".1", ".2", ".25", ".33", ".5", ".75", "1", "1.5", "2", "3", "4", "5"};

// The values are the option numbers QuickAmountItems switches on, so their order has to stay as it
// is.
enum QuickAmountOption { QUICK_OFF, QUICK_PORTION, QUICK_OUNCE, QUICK_GRAM };

void AddNutrientItems(std::vector<CPopupItem>& items, int firstCommand) {
    // Relies on the nutrient constants running without gaps from energy to fat, and on the
    // long-name strings following the same numbering. Energy gets firstCommand itself and each
    // later nutrient the next command.
    for (int k = NUTRIENT_ENERGY; k <= NUTRIENT_FAT; ++k)
        items.push_back({LoadString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + k)),
                         firstCommand + k - NUTRIENT_ENERGY});
}

} // namespace

std::vector<CPopupItem> QuickAmountItems(int option) {
    std::vector<CPopupItem> items;
    switch (option) {
    case QUICK_PORTION:
        for (int k = 0; k < QUICK_PORTION_COUNT; ++k)
            items.push_back({QString::fromLatin1(PORTION_LABELS[k]), ID_QUICK_PORTION_FIRST + k});
        // A caption rather than a choice: it carries ID_NONE, so choosing it looks to the caller
        // like closing the menu.
        items.push_back({LoadString(IDS_UNITS), ID_NONE});
        break;
    case QUICK_OUNCE:
        // Counts from 1 because n is also the label, hence the n - 1: one ounce has the first
        // command.
        for (int n = 1; n <= QUICK_OUNCE_COUNT; ++n)
            items.push_back(
                {QString::number(n) + LoadString(IDS_OUNCES_SUFFIX), ID_QUICK_OUNCE_FIRST + n - 1});
        break;
    case QUICK_GRAM:
        for (int k = 0; k < QUICK_GRAM_COUNT; ++k) {
            const auto command = static_cast<uint16_t>(ID_QUICK_GRAM_FIRST + k);
            // The label's number is looked up from the command itself, so there is no second table
            // of gram amounts to keep in step.
            items.push_back({QString::number(QuickAmountGrams(command, 0).value_or(0)) +
                                 LoadString(IDS_GRAMS_SUFFIX),
                             command});
        }
        break;
    default:
        break;
    }
    return items;
}

std::vector<CPopupItem> SortMenuItems(bool ascending) {
    std::vector<CPopupItem> items{
        {LoadString(ascending ? IDS_SORT_ASCENDING_TITLE : IDS_SORT_DESCENDING_TITLE), ID_NONE},
        {LoadString(IDS_PER_100_GRAMS), ID_NONE}};
    AddNutrientItems(items, ID_SORT_FIRST);
    return items;
}

std::vector<CPopupItem> FindMenuItems(bool highest) {
    std::vector<CPopupItem> items{
        {LoadString(highest ? IDS_FIND_HIGHEST_TITLE : IDS_FIND_LOWEST_TITLE), ID_NONE}};
    AddNutrientItems(items, ID_FIND_NUTRIENT_FIRST);
    return items;
}

int TrackPopupMenu(QWidget* owner, const QString& name, const std::vector<CPopupItem>& items,
                   QPoint where, PopupPlacement placement) {
    QMenu menu(owner);
    menu.setObjectName(name);
    for (const CPopupItem& item : items)
        menu.addAction(item.strText)->setData(item.nCommand);
    // Moves the menu left by half its expected width: at x 300, a menu 120 wide opens at 240.
    if (placement == POPUP_TOP_CENTRE_AT)
        where.rx() -= menu.sizeHint().width() / 2;
    // Blocks until the menu closes. The action belongs to the local menu, so its command must be
    // read before returning.
    const QAction* chosen = menu.exec(where);
    return chosen ? chosen->data().toInt() : ID_NONE;
}

QPoint ListMiddleLeft(const QWidget& list) {
    return list.mapToGlobal(QPoint(0, list.height() / 2));
}
