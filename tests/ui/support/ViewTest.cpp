// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

// Sets up day views with test data, works them by mouse and keyboard, and reads back what they
// list or paint. CDayWindow needs its view shown and active before key input can reach it. Painted
// text is read through a recording surface instead of from pixels. AnswerPopup must be called
// before the action that opens a menu, because its answer runs from timers while the menu is open.
void UsePersonalFoods(const QByteArray& lines) {
    const QString path = TestPath(QStringLiteral("userfood.txt"));
    QFile::remove(path);
    // Closed before the early return, so empty `lines` leaves the list closed and its file gone.
    PersonalFoods().Close();
    if (lines.isEmpty())
        return;
    WriteTestFile(path, lines);
    PersonalFoods().Open(QFile::encodeName(path).toStdString());
}

CDayWindow::CDayWindow(const CPlnDoc& day) : doc(day), view(edited) {
    view.resize(800, 560);
    view.show();
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        qFatal("the day window is not shown");
    view.OnInitialUpdate();
}

CMeal MealOf(std::initializer_list<CFood> entries) {
    CMeal meal;
    for (const CFood& entry : entries)
        meal.Add(entry);
    return meal;
}

QStringList Lines(const CFoodListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->GetLineCount(); ++i)
        lines.append(list->GetLineText(i));
    return lines;
}

QString NameOf(uint16_t food) {
    return QString::fromStdString(GetFoodName(food));
}

void TypeAmountAndApply(const CDayWindow& day, const QString& text) {
    day.AmountEdit()->setFocus();
    day.AmountEdit()->selectAll();
    // Clears the old amount first; an empty `text` therefore applies an empty field.
    QTest::keyClick(day.AmountEdit(), Qt::Key_Delete);
    QTest::keyClicks(day.AmountEdit(), text);
    day.Click("amountOkButton");
}

void ClickLine(CFoodListBox* list, int line, bool twice) {
    // Scrolling comes first because the line's rectangle is then read for a click at its place in
    // the viewport.
    list->ScrollToLine(line);
    const QPoint centre = list->GetLineRect(line).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QStringList ColumnTexts(CPlnView& view, int column) {
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    // One rectangle from the top of the column's first row to the bottom of its last.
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

QStringList FoodColumnTexts(CPlnView& view) {
    return ColumnTexts(view, PANEL_FOOD);
}

namespace {

void AnswerPopupInto(const std::shared_ptr<CPopupSeen>& seen, const QString& choice, int tries) {
    // A zero timer runs on the next turn of whichever event loop is active, including the menu's
    // own. Without a menu it tries again, so 100 tries mean at most 101 looks, after which bShown
    // stays as it was.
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
            // If two items share the text, the later one is chosen.
            if (!choice.isEmpty() && action->text() == choice)
                chosen = action;
        }
        if (!chosen) {
            // With no choice or no match the menu is closed, so that a caller waiting in its loop
            // gets control back.
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

} // namespace

std::shared_ptr<CPopupSeen> AnswerPopup(const QString& choice) {
    // Returned before any menu has been seen; the timers share ownership, so they can still fill
    // it in, and it is to be read once the menu has closed.
    auto seen = std::make_shared<CPopupSeen>();
    AnswerPopupInto(seen, choice, 100);
    return seen;
}

QLabel* ShownSortedValue() {
    // The popup is a window of its own, so it is looked for among the top-level widgets; null
    // means none is visible.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("sortedValuePopup") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    }
    return nullptr;
}
