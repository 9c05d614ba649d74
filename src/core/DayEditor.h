// SPDX-License-Identifier: MIT
#pragma once

#include "core/MenuHost.h"
#include "core/NutrientDetails.h"
#include "core/PlnDoc.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Names of the steps of the history, with the food's name in place of %1 where there is one.
constexpr uint16_t IDS_STEP_EAT = 26210;          // "Eat %1"
constexpr uint16_t IDS_STEP_DELETE = 26211;       // "Delete %1"
constexpr uint16_t IDS_STEP_AMOUNT = 26212;       // "Amount of %1"
constexpr uint16_t IDS_STEP_PASTE_MEAL = 26213;   // "Paste Meal"
constexpr uint16_t IDS_STEP_CUT_MEAL = 26214;     // "Cut Meal"
constexpr uint16_t IDS_STEP_CLEAR_MEAL = 26215;   // "Clear Meal"
constexpr uint16_t IDS_STEP_CLEAR_DAY = 26216;    // "Clear Day"
constexpr uint16_t IDS_STEP_PREPARE_MENU = 26217; // "Prepare Menu"

// What the day editor reports after every edit, undo, redo, generated menu, save and move of
// the selection: enough for a window to show the day again without asking what happened.
struct CDayChange {
    // The meals whose entries changed; none for a move of the selection or a save.
    std::bitset<MEAL_COUNT> meals;
    int nCurMeal = 0;
    // The selected entry of the current meal, or CDayEditor::NO_ENTRY.
    int nSelected = -1;
    bool bModified = false;
    // What Undo and Redo would take back or make again, empty when they can do nothing.
    std::string strUndoName;
    std::string strRedoName;

    bool operator==(const CDayChange&) const = default;
};

// The one owner of a day's editing: the day, the meal the user works on and the entry selected
// in it, every edit of the day, its totals and its undo history. Windows and the command line
// call it and show what it holds. Totals are summed from the entries, and a meal's sums are kept
// only while its entries and the personal list read the same as when they were summed, so they
// always match the day, even after a personal food's line has changed or the day was changed
// past the editor.
class CDayEditor : public CMenuHost {
public:
    // The history keeps this many steps; the oldest goes first.
    static constexpr size_t HISTORY_LIMIT = 100;
    static constexpr int NO_ENTRY = -1;

    // A day that is already modified cannot be undone back to a saved state.
    explicit CDayEditor(CPlnDoc& doc);
    CDayEditor(const CDayEditor&) = delete;
    CDayEditor& operator=(const CDayEditor&) = delete;

    CPlnDoc& GetDocument() { return m_doc; }
    const CPlnDoc& GetDocument() const { return m_doc; }
    const CMeal& GetMeal(int meal) const override { return m_doc.GetMeal(meal); }

    // Where the user works; moving is no edit. Choosing a meal leaves no entry selected.
    int GetCurrentMeal() const { return m_nCurMeal; }
    void SelectMeal(int meal) override;
    // An entry of the current meal, or NO_ENTRY; an index outside the meal selects nothing.
    int GetSelectedEntry() const { return m_nSelected; }
    void SelectEntry(int entry);
    // Both at once, reported as one move.
    void SelectMealEntry(int meal, int entry);
    // The selected entry itself, or null.
    const CFood* GetSelectedFood() const;

    // Nutrients as the entries read now: the selected entry's (0 without one), a meal's, the
    // current meal's and the day's.
    CNutrients GetSelectedEntryTotals() const;
    CNutrients GetMealTotals(int meal) const;
    CNutrients GetCurrentMealTotals() const override { return GetMealTotals(m_nCurMeal); }
    CNutrients GetDayTotals() const override;
    // The sums of the detail values, a meal's and the day's, kept as the nutrients are.
    CDetailTotals GetMealDetails(int meal) const;
    CDetailTotals GetDayDetails() const;
    // Whether the day's weight total is above 0, found from the first entry that weighs
    // anything rather than by summing the day.
    bool HasDayWeight() const;
    // The servings of the six pyramid groups the day's entries give.
    CPyramidServings GetDayServings() const;

    // Every edit is one step of the history and marks the day modified. An edit that finds
    // nothing to work on returns false and changes nothing.

    // Appends a food to the current meal and selects it; 0 grams is one portion, kept as the
    // portion's weight.
    void AddEntry(uint16_t food, uint16_t grams);
    void AddFood(uint16_t food, uint16_t grams) override { AddEntry(food, grams); }
    // No entry is selected afterwards.
    bool DeleteSelectedEntry();
    bool SetSelectedAmount(uint16_t grams);
    // Copies the current meal's entries into `clipboard`, replacing what it held; no edit.
    bool CopyMeal(CMeal& clipboard) const;
    bool CutMeal(CMeal& clipboard);
    // Copies of the clipboard's entries after the selected entry, or at the top; no entry is
    // selected afterwards.
    bool PasteMeal(const CMeal& clipboard);
    bool ClearMeal();
    void ClearDay() override;
    // Runs `edits` as a single step named `name`, however many edits they make.
    void EditAsOneStep(const std::string& name, const std::function<void()>& edits);

    // Whoever shows the day hears of every change after it is made; a step of several edits,
    // such as a generated menu, is reported once, at its end.
    void SetDayChangeHandler(std::function<void(const CDayChange&)> handler);

    // The generator's status text goes to whoever shows it.
    void SetGenerationStatusHandler(std::function<void()> handler);
    void ShowGenerationStatus() override;

    // Undo and redo restore the meals, the current meal and the selection as they were.
    bool CanUndo() const { return m_nApplied > 0; }
    bool CanRedo() const { return m_nApplied < m_steps.size(); }
    // The names of the steps that undo and redo would take back or make again.
    const std::string& GetUndoName() const;
    const std::string& GetRedoName() const;
    bool Undo();
    bool Redo();
    // The day as it is now has been saved: undoing or redoing back to here leaves it unmodified.
    void MarkSaved();

private:
    struct CPlace {
        int nMeal = 0;
        int nEntry = NO_ENTRY;
    };
    struct CMealChange {
        int nMeal;
        CMeal before;
        CMeal after;
    };
    struct CStep {
        std::string strName;
        std::vector<CMealChange> changes;
        CPlace before;
        CPlace after;
    };

    // A meal's sums as last made, with what the meal read then.
    struct CMealSums {
        CMealReading reading;
        std::optional<CNutrients> nutrients;
        std::optional<CPyramidServings> servings;
        std::optional<CDetailTotals> details;
    };
    // The kept sums of `meal`, emptied first if the meal or the personal list has changed.
    CMealSums& SumsOf(int meal) const;

    CPlace Place() const { return {m_nCurMeal, m_nSelected}; }
    void MoveTo(const CPlace& place);
    CMeal& CurrentMeal() { return m_doc.GetMeal(m_nCurMeal); }
    void BeginStep(const std::string& name);
    void EndStep();
    void PushStep(CStep step);
    void UpdateModifiedFlag();
    // Tells the handler what changed, unless a step is still being recorded.
    void Report(std::bitset<MEAL_COUNT> meals = {});

    CPlnDoc& m_doc;
    int m_nCurMeal = 0;
    int m_nSelected = NO_ENTRY;
    std::function<void()> m_onGenerationStatus;
    std::function<void(const CDayChange&)> m_onDayChange;
    mutable std::array<CMealSums, MEAL_COUNT> m_mealSums;

    std::vector<CStep> m_steps;
    // Steps 0 to m_nApplied - 1 are in the day; the rest can be redone.
    size_t m_nApplied = 0;
    // How many steps were applied when the day was last saved; none once that state is gone.
    static constexpr size_t NO_SAVED_STATE = static_cast<size_t>(-1);
    size_t m_nSaved = 0;

    // The step being recorded: its name, where it started and the meals before it.
    int m_nStepDepth = 0;
    std::string m_strStepName;
    CPlace m_stepStart;
    std::array<CMeal, MEAL_COUNT> m_mealsBefore;
};
