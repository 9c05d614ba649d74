// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlnDoc.h"
#include "ui/events/EditedDay.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class CPlnView;

// What the user-facing benchmarks share: a profile with the first-use questions answered, days
// and personal lists of a given size, and a day window shown as the shell shows it.

// Points MEALWISE_PROFILE at such a profile in the scratch folder; before anything reads it.
void PrepareBenchProfile();
// A day of `entries` entries spread over the six meals, as a long-kept day is.
CPlnDoc DayOfEntries(int entries);
// Opens a personal list of `lines` generated lines as start-up opens it.
void OpenPersonalList(int lines);
// The food list's lines as the Personal Food Database shows them, up to the list's capacity.
QStringList PersonalListLines();

// The size of a day window's food list, for the plain lists the widgets are measured against.
QSize FoodListSize();

// A day window of the size the view tests use, shown and initialised.
class CBenchDayWindow {
public:
    explicit CBenchDayWindow(const CPlnDoc& day);
    ~CBenchDayWindow();
    CPlnView& View() { return *m_pView; }

private:
    CPlnDoc m_doc;
    CEditedDay m_day{m_doc};
    std::unique_ptr<CPlnView> m_pView;
};
