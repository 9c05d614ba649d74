// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

// One item of a popup menu of the day view and the command it hands to the view; items with
// command 0 or ID_POPUP_INERT do nothing when chosen.
struct CPopupItem {
    QString strText;
    int nCommand = 0;
};

// Quick-amount option 1 (serving portions), 2 (ounces) or 3 (grams); no items for another.
std::vector<CPopupItem> QuickAmountItems(int option);
// A title, "(per 100g of food)" and the four nutrients.
std::vector<CPopupItem> SortMenuItems(bool ascending);
// A title and the four nutrients.
std::vector<CPopupItem> FindMenuItems(bool highest);

enum PopupPlacement { POPUP_TOP_LEFT_AT, POPUP_TOP_CENTRE_AT };

// Shows the items as a modal popup menu of `owner`, placed by `where` in global coordinates,
// and returns the command of the chosen item, or 0 when the menu was closed without a choice.
// The choice goes back to the caller alone, never into the frame's command routing.
int TrackPopupMenu(QWidget* owner, const QString& name, const std::vector<CPopupItem>& items,
                   QPoint where, PopupPlacement placement);

// The left edge of a list at half its height, in global coordinates: where the sort, find and
// sorted-value popups stand.
QPoint ListMiddleLeft(const QWidget& list);
