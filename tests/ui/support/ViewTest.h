// SPDX-License-Identifier: MIT
#pragma once

#include "support/TestFolder.h"

#include "RecordingSurface.h"
#include "analysis/PanelLayout.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"
#include "settings/IntakeState.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

// The day view's Qt tests work in the test folder, with a profile in which the first-use dialogs
// are already answered and a personal food list that each test writes for itself.

// The current folder's "userfood.txt" with these lines, opened as start-up opens it; an empty
// text leaves no list at all.
void UsePersonalFoods(const QByteArray& lines);

// One day window as the shell makes it: a document and its view, shown, then initialised. The
// first of a run fixes the layout for all.
struct CDayWindow {
    explicit CDayWindow(const CPlnDoc& day = CPlnDoc());

    template <typename T> T* Find(const char* name) const {
        return view.findChild<T*>(QString::fromLatin1(name));
    }
    CFoodListBox* MealList() const { return Find<CFoodListBox>("mealList"); }
    CFoodListBox* FoodList() const { return Find<CFoodListBox>("foodList"); }
    QLineEdit* AmountEdit() const { return Find<QLineEdit>("amountEdit"); }
    QLineEdit* SearchEdit() const { return Find<QLineEdit>("searchEdit"); }
    QComboBox* MealCombo() const { return Find<QComboBox>("mealCombo"); }
    QComboBox* GroupCombo() const { return Find<QComboBox>("groupCombo"); }
    void Click(const char* button) const {
        QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
    }

    CPlnDoc doc;
    CEditedDay edited{doc};
    CPlnView view;
};

inline CNutrients Values(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate,
                         int32_t fat) {
    return CNutrients(weight, energy, protein, carbohydrate, fat);
}

CMeal MealOf(std::initializer_list<CFood> entries);
QStringList Lines(const CFoodListBox* list);
QString NameOf(uint16_t food);

// Types into the amount field, replacing what it shows, and presses Amt. OK.
void TypeAmountAndApply(const CDayWindow& day, const QString& text);
// Clicks a line of a list as a person does; twice in a row makes a double-click.
void ClickLine(CFoodListBox* list, int line, bool twice = false);

// The texts a paint writes into a column of the panel, its rows in order. The Food column shows
// energy, protein, carbohydrate and fat, then the amount label in place of the weight, and
// nothing while no meal entry is selected.
QStringList ColumnTexts(CPlnView& view, int column);
QStringList FoodColumnTexts(CPlnView& view);

// What a popup menu showed: its object name, where its top left corner stood and its items.
struct CPopupSeen {
    QString strName;
    QPoint topLeft;
    QStringList items;
    bool bShown = false;
};

// Answers the next popup menu as soon as it is up, as a person does with the keyboard: the item
// with the text `choice` is chosen, or the menu is closed when `choice` is empty.
std::shared_ptr<CPopupSeen> AnswerPopup(const QString& choice);

// The sorted-value popup while it is up.
QLabel* ShownSortedValue();

#define MEALWISE_VIEW_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char** argv) {                                                              \
        PrepareTestFolder(AnsweredProfile());                                                      \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
