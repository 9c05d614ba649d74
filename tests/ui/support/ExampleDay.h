// SPDX-License-Identifier: MIT
#pragma once

#include "core/Food.h"
#include "core/PlnDoc.h"
#include "ui/app/ChildFrame.h"
#include "ui/view/PlnView.h"

#include <QByteArray>

// Breakfast: milk 244 g and food 46 100 g; lunch: food 300 as one portion (0 g).
inline const QByteArray EXAMPLE_DAY =
    QByteArray::fromHex("0200ffff0000050043466f6f640000f40001802e0064000000"
                        "010001802c010000000000000000");

// What the editor does when the user eats: the entries change, the mark is set, the day says so.
inline void EatExampleDay(CChildFrame& child) {
    CPlnDoc& doc = child.GetDocument();
    doc.GetMeal(0).Add(CFood{0, 244});
    doc.GetMeal(0).Add(CFood{46, 100});
    doc.GetMeal(2).Add(CFood{300, 0});
    doc.SetModifiedFlag();
    emit child.GetDay().dayChanged({0b101, 0, CDayEditor::NO_ENTRY, true, {}, {}});
}
