// SPDX-License-Identifier: MIT
#pragma once

#include "core/DayEditor.h"
#include "core/PlnDoc.h"
#include "ui/command/CommandTarget.h"
#include "ui/events/EditedDay.h"
#include "ui/personal/RecipeDlg.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFoodBrowser;
class CFoodListBox;
class CMealPane;
class CPanelAccessible;
class CPanelPresenter;
class CSurface;
struct CViewLayout;
class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;

// The window in which the user works on one day: meal selector and meal list on the left, food
// group selector (or search field) and food list on the right, buttons and the amount field
// between them, and the analysis panel across the bottom. The child frame owns the day and its
// editor and creates one view for it. Every edit goes through the day's editor, which also keeps
// the day's undo history; the view shows what the editor reports.
class CPlnView : public QWidget, public CCommandTarget {
    Q_OBJECT

public:
    explicit CPlnView(CEditedDay& day, QWidget* parent = nullptr);
    ~CPlnView() override;

    // Once, after the child window has been shown (maximised, for the first day of the run).
    void OnInitialUpdate();
    CPlnDoc& GetDocument() const { return m_doc; }
    // The day the view shows, whose changes the windows that follow it hear of.
    CEditedDay& GetDay() const { return m_day; }
    // The current meal, the selected entry, the totals and the history of this day window.
    CDayEditor& GetEditor() { return m_editor; }
    const CDayEditor& GetEditor() const { return m_editor; }

    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    std::string GetCommandText(int id) const override;
    void OnCommand(int id) override;

    // The current meal's totals and servings, for keeping it as a recipe.
    CMealForRecipe GetMealForRecipe() const;
    // The Food column shows the day's food pyramid.
    bool IsPyramidShown() const;

    // Eats `food` into the current meal as one step to undo: `grams` of it, or as I Eat does one
    // portion for 0.
    void EatFood(uint16_t food, uint16_t grams = 0);

    // The analysis panel, as the view draws it over its background; nothing before the initial
    // update.
    void Paint(CSurface& surface);

signals:
    // A status message for the main frame (the caloric equivalence or menu generation text),
    // delivered straight to it rather than through the routing chain.
    void frameMessage(int id);
    // A text for the main frame's status bar, such as why a typed amount was refused.
    void statusText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press on the view's own surface, outside its controls, offers the quick amounts.
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What a command of the view does and when it may: one row per command number.
    struct CCommandRow {
        int nId;
        // Null: enabled whenever the view has the command.
        bool (*enabled)(const CPlnView& view, int id);
        // Null: a command that does nothing.
        void (*run)(CPlnView& view, int id);
    };
    static const std::vector<CCommandRow>& CommandTable();
    static const CCommandRow* FindCommandRow(int id);

    const CViewLayout& Layout() const;
    void ComputeLayout();
    void KeepLayoutWhole();
    void CreateControls();
    // Names for assistive technology, from the texts the controls show or stand for.
    void NameControls(QComboBox* mealCombo, QComboBox* groupCombo, QLineEdit* amountEdit,
                      QAbstractButton* sortUp, QAbstractButton* sortDown);
    void ConnectParts();

    // After the program changed the personal list: the food list names personal foods as they
    // are now and drops removed ones, and the meals and totals follow the new values.
    void RefreshPersonalFoods();
    // The stored caloric need or preferences changed: new reference intakes, redrawn bars.
    void OnIntakesChanged();
    void EatSelectedFood();
    void ChooseScreenColor();
    // Every day window redraws its texts in the shades the option gives.
    void SetHighContrastText(bool on);
    void RepaintAll();
    void Print();

    // The visible button of this view whose mnemonic is the key, with Alt, of `event`.
    QAbstractButton* MnemonicButton(const QKeyEvent& event) const;
    // A key that a list of the view answers itself; true when it did.
    bool ListKey(QObject* watched, const QKeyEvent& event);
    // A key that reaches by keyboard what the mouse reaches; true when it did.
    bool KeyboardWayKey(QObject* watched, const QKeyEvent& event);

    CEditedDay& m_day;
    CPlnDoc& m_doc;
    CDayEditor& m_editor;
    // Nothing is shown or edited before the initial update.
    bool m_bInitialised = false;

    CFoodListBox* m_mealList = nullptr;
    CFoodListBox* m_foodList = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QAbstractButton* m_eatButton = nullptr;
    // The analysis panel as assistive technology reads it.
    CPanelAccessible* m_pPanelAccessible = nullptr;
    // Every control in creation order, for the tab order and the mnemonics.
    std::vector<QWidget*> m_controls;
    std::unique_ptr<CPanelPresenter> m_pPanel;
    CFoodBrowser* m_pBrowser = nullptr;
    CMealPane* m_pMeals = nullptr;
};
