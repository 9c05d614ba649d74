#pragma once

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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

// The day view's Qt tests work in a folder of their own, with a profile in which the first-use
// dialogs are already answered and a personal food list that each test writes for itself.

inline QTemporaryDir& ViewTestFolder() {
    static QTemporaryDir folder;
    return folder;
}

inline QString ViewTestPath(const QString& name) {
    return ViewTestFolder().filePath(name);
}

inline void WriteViewTestFile(const QString& name, const QByteArray& bytes) {
    QFile file(ViewTestPath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

// Before anything reads the profile: its path is fixed at the first use.
inline void PrepareViewTestFolder() {
    if (!ViewTestFolder().isValid())
        qFatal("no temporary folder");
    setenv("MEALWISE_PROFILE", qPrintable(ViewTestPath(QStringLiteral("PLN.INI"))), 1);
    setenv("MEALWISE_FOODS", qPrintable(ViewTestPath(QStringLiteral("userfood.txt"))), 1);
    WriteViewTestFile(QStringLiteral("PLN.INI"),
                      "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                      "[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\nT1=2400\nT2=90\nT3=400\nT4=70\n");
    QDir::setCurrent(ViewTestFolder().path());
}

// The current folder's "userfood.txt" with these lines, opened as start-up opens it; an empty
// text leaves no list at all.
inline void UsePersonalFoods(const QByteArray& lines) {
    const QString path = ViewTestPath(QStringLiteral("userfood.txt"));
    QFile::remove(path);
    PersonalFoods().Close();
    if (lines.isEmpty())
        return;
    WriteViewTestFile(QStringLiteral("userfood.txt"), lines);
    PersonalFoods().Open(QFile::encodeName(path).toStdString());
}

// One day window as the shell makes it: a document and its view, shown, then initialised. The
// first of a run fixes the layout for all.
struct CDayWindow {
    explicit CDayWindow(const CPlnDoc& day = CPlnDoc()) : doc(day), view(edited) {
        view.resize(800, 560);
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("the day window is not shown");
        view.OnInitialUpdate();
    }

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

inline CMeal MealOf(std::initializer_list<CFood> entries) {
    CMeal meal;
    for (const CFood& entry : entries)
        meal.Add(entry);
    return meal;
}

inline QStringList Lines(const CFoodListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->GetLineCount(); ++i)
        lines.append(list->GetLineText(i));
    return lines;
}

inline QString NameOf(uint16_t food) {
    return QString::fromStdString(GetFoodName(food));
}

// Types into the amount field, replacing what it shows, and presses Amt. OK.
inline void TypeAmountAndApply(const CDayWindow& day, const QString& text) {
    day.AmountEdit()->setFocus();
    day.AmountEdit()->selectAll();
    QTest::keyClick(day.AmountEdit(), Qt::Key_Delete);
    QTest::keyClicks(day.AmountEdit(), text);
    day.Click("amountOkButton");
}

// Clicks a line of a list as a person does; twice in a row makes a double-click.
inline void ClickLine(CFoodListBox* list, int line, bool twice = false) {
    list->ScrollToLine(line);
    const QPoint centre = list->GetLineRect(line).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// The texts a paint writes into a column of the panel, its rows in order. The Food column shows
// energy, protein, carbohydrate and fat, then the amount label in place of the weight, and
// nothing while no meal entry is selected.
inline QStringList ColumnTexts(CPlnView& view, int column) {
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    const CRect rect{panel.valueRect[0][column].left, panel.valueRect[0][column].top,
                     panel.valueRect[PANEL_ROW_COUNT - 1][column].right,
                     panel.valueRect[PANEL_ROW_COUNT - 1][column].bottom};
    CRecordingSurface recorder;
    view.Paint(recorder);
    QStringList texts;
    for (const CRecordingSurface::CCall& call : recorder.CallsInside(rect)) {
        if (call.kind == CRecordingSurface::CALL_TEXT)
            texts.append(QString::fromStdString(call.text));
    }
    return texts;
}

inline QStringList FoodColumnTexts(CPlnView& view) {
    return ColumnTexts(view, PANEL_FOOD);
}

// What a popup menu showed: its object name, where its top left corner stood and its items.
struct CPopupSeen {
    QString strName;
    QPoint topLeft;
    QStringList items;
    bool bShown = false;
};

// Answers the next popup menu as soon as it is up, as a person does with the keyboard: the item
// with the text `choice` is chosen, or the menu is closed when `choice` is empty.
inline void AnswerPopupInto(const std::shared_ptr<CPopupSeen>& seen, const QString& choice,
                            int tries) {
    QTimer::singleShot(0, [seen, choice, tries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (tries > 0)
                AnswerPopupInto(seen, choice, tries - 1);
            return;
        }
        seen->bShown = true;
        seen->strName = menu->objectName();
        seen->topLeft = menu->geometry().topLeft();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            seen->items.append(action->text());
            if (!choice.isEmpty() && action->text() == choice)
                chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

inline std::shared_ptr<CPopupSeen> AnswerPopup(const QString& choice) {
    auto seen = std::make_shared<CPopupSeen>();
    AnswerPopupInto(seen, choice, 100);
    return seen;
}

// The sorted-value popup while it is up.
inline QLabel* ShownSortedValue() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("sortedValuePopup") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}

#define MEALWISE_VIEW_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char** argv) {                                                              \
        PrepareViewTestFolder();                                                                   \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
