// SPDX-License-Identifier: MIT
#include "core/DayEditor.h"

#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"

#include <cstddef>
#include <utility>

namespace {

// The name is formatted when the step begins and stored as text, so the history keeps showing the
// food's name as it read at the time of the edit.
std::string StepName(uint16_t id, uint16_t food) {
    return FormatString(id, {DisplayName(GetFoodName(food))});
}

// A template because CStep is private to CDayEditor and cannot be named here, though deduction
// still accepts one. Changes in meals 0 and 5 set bits 0 and 5.
template <typename Step> std::bitset<MEAL_COUNT> MealsOf(const Step& step) {
    std::bitset<MEAL_COUNT> meals;
    for (const auto& change : step.changes)
        meals.set(static_cast<size_t>(change.nMeal));
    return meals;
}

} // namespace

// For an unmodified day the saved state is 0 applied steps, so undoing everything clears the mark
// again. NO_SAVED_STATE matches no number of applied steps, so the day stays modified until
// MarkSaved. The document is held by reference and must outlive the editor.
CDayEditor::CDayEditor(CPlnDoc& doc)
    : m_doc(doc), m_nSaved(doc.IsModified() ? NO_SAVED_STATE : 0) {}

void CDayEditor::SelectMeal(int meal) {
    if (meal < 0 || meal >= MEAL_COUNT)
        return;
    m_nCurMeal = meal;
    m_nSelected = NO_ENTRY;
    Report();
}

void CDayEditor::SelectEntry(int entry) {
    // In a meal of 3 entries 0 to 2 are kept; 3 or -1 selects nothing.
    m_nSelected = entry >= 0 && entry < CurrentMeal().GetSize() ? entry : NO_ENTRY;
    Report();
}

void CDayEditor::SelectMealEntry(int meal, int entry) {
    if (meal < 0 || meal >= MEAL_COUNT)
        return;
    MoveTo({meal, entry});
    Report();
}

// The pointer leads into the meal itself, so it should not be kept across an edit that adds,
// removes or replaces entries.
const CFood* CDayEditor::GetSelectedFood() const {
    return m_nSelected == NO_ENTRY ? nullptr : &GetMeal(m_nCurMeal).GetAt(m_nSelected);
}

CNutrients CDayEditor::GetSelectedEntryTotals() const {
    const CFood* entry = GetSelectedFood();
    return entry ? GetFoodNutrients(entry->m_nFood, entry->m_nGrams) : CNutrients();
}

// A panel that repaints a day of thousands of entries sums only the meals that changed.
CDayEditor::CMealSums& CDayEditor::SumsOf(int meal) const {
    CMealSums& sums = m_mealSums[static_cast<size_t>(meal)];
    if (!sums.reading.IsCurrent(GetMeal(meal)))
        sums = {CMealReading::Of(GetMeal(meal)), std::nullopt, std::nullopt, std::nullopt};
    return sums;
}

CNutrients CDayEditor::GetMealTotals(int meal) const {
    const CPersonalFoodScope scope;
    CMealSums& sums = SumsOf(meal);
    // Nutrients, servings and details are filled separately, each on first request. SumsOf returns
    // a reference into the mutable m_mealSums, so what is stored here serves the next call too.
    if (!sums.nutrients)
        sums.nutrients = GetMeal(meal).GetNutrients();
    return *sums.nutrients;
}

CDetailTotals CDayEditor::GetMealDetails(int meal) const {
    const CPersonalFoodScope scope;
    CMealSums& sums = SumsOf(meal);
    // The :: is needed: without it the member of the same name, which takes a meal number, would
    // hide the free function.
    if (!sums.details)
        sums.details = ::GetMealDetails(GetMeal(meal));
    return *sums.details;
}

// The meals' sums added in order, as GetDayDetails of the day adds them.
CDetailTotals CDayEditor::GetDayDetails() const {
    const CPersonalFoodScope scope;
    CDetailTotals total;
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        total.Add(GetMealDetails(meal));
    return total;
}

// The sum of the meals' totals, as CPlnDoc::GetDayNutrients adds them.
CNutrients CDayEditor::GetDayTotals() const {
    const CPersonalFoodScope scope;
    CNutrients total;
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        total += GetMealTotals(meal);
    return total;
}

// Totals add only what is above 0, so the total is above 0 as soon as one entry is.
bool CDayEditor::HasDayWeight() const {
    const CPersonalFoodScope scope;
    for (const CMeal& meal : m_doc.GetMeals()) {
        for (const CFood& entry : meal.GetEntries()) {
            // An entry with its own grams settles the question without a lookup; one stored with 0
            // grams counts by the weight the food has for 0 grams.
            if (entry.m_nGrams != 0 || GetFoodNutrients(entry.m_nFood, 0)[NUTRIENT_WEIGHT] > 0)
                return true;
        }
    }
    return false;
}

CPyramidServings CDayEditor::GetDayServings() const {
    const CPersonalFoodScope scope;
    CPyramidServings total;
    for (int meal = 0; meal < MEAL_COUNT; ++meal) {
        CMealSums& sums = SumsOf(meal);
        if (!sums.servings)
            sums.servings = GetMeal(meal).GetServings();
        total += *sums.servings;
    }
    return total;
}

void CDayEditor::AddEntry(uint16_t food, uint16_t grams) {
    BeginStep(StepName(IDS_STEP_EAT, food));
    const auto portion = static_cast<uint16_t>(GetFoodNutrients(food, 0)[NUTRIENT_WEIGHT]);
    CurrentMeal().Add(CFood(food, grams != 0 ? grams : portion));
    // The selection must move before EndStep, which records it as the place redo returns to. In a
    // meal that held 3 entries the new one is selected as 3.
    m_nSelected = CurrentMeal().GetSize() - 1;
    EndStep();
}

bool CDayEditor::DeleteSelectedEntry() {
    const CFood* entry = GetSelectedFood();
    if (!entry)
        return false;
    // The name is made before RemoveAt, while `entry` still points at the food being deleted.
    BeginStep(StepName(IDS_STEP_DELETE, entry->m_nFood));
    CurrentMeal().RemoveAt(m_nSelected);
    m_nSelected = NO_ENTRY;
    EndStep();
    return true;
}

// Setting the amount the entry already has returns true and is reported, but EndStep finds no
// difference and adds nothing to the history.
bool CDayEditor::SetSelectedAmount(uint16_t grams) {
    const CFood* entry = GetSelectedFood();
    if (!entry)
        return false;
    BeginStep(StepName(IDS_STEP_AMOUNT, entry->m_nFood));
    CurrentMeal().GetAt(m_nSelected).m_nGrams = grams;
    EndStep();
    return true;
}

bool CDayEditor::CopyMeal(CMeal& clipboard) const {
    const CMeal& meal = GetMeal(m_nCurMeal);
    if (meal.IsEmpty())
        return false;
    // When the clipboard is the current meal itself, DeleteAll would empty it before it could be
    // copied.
    if (&clipboard != &meal) {
        clipboard.DeleteAll();
        clipboard.AppendCopy(meal);
    }
    return true;
}

bool CDayEditor::CutMeal(CMeal& clipboard) {
    if (!CopyMeal(clipboard))
        return false;
    BeginStep(std::string(GetString(IDS_STEP_CUT_MEAL)));
    CurrentMeal().DeleteAll();
    m_nSelected = NO_ENTRY;
    EndStep();
    return true;
}

// The copies are made first, so a meal pasted into itself is doubled.
bool CDayEditor::PasteMeal(const CMeal& clipboard) {
    if (clipboard.IsEmpty())
        return false;
    BeginStep(std::string(GetString(IDS_STEP_PASTE_MEAL)));
    CMeal copies;
    copies.AppendCopy(clipboard);
    // With nothing selected, NO_ENTRY + 1 is 0, the top of the meal; with entry 2 selected the
    // copies start at 3.
    CurrentMeal().InsertAt(m_nSelected + 1, std::move(copies));
    m_nSelected = NO_ENTRY;
    EndStep();
    return true;
}

bool CDayEditor::ClearMeal() {
    if (CurrentMeal().IsEmpty())
        return false;
    BeginStep(std::string(GetString(IDS_STEP_CLEAR_MEAL)));
    CurrentMeal().DeleteAll();
    m_nSelected = NO_ENTRY;
    EndStep();
    return true;
}

void CDayEditor::ClearDay() {
    // No check for an empty day is needed, since a step that changes no meal is not recorded.
    BeginStep(std::string(GetString(IDS_STEP_CLEAR_DAY)));
    m_doc.DeleteContents();
    m_nSelected = NO_ENTRY;
    EndStep();
}

void CDayEditor::EditAsOneStep(const std::string& name, const std::function<void()>& edits) {
    // The step ends even when the edits throw, so what they did can be undone.
    struct CStepScope {
        CDayEditor& editor;
        ~CStepScope() { editor.EndStep(); }
    };
    BeginStep(name);
    // The edits run at depth 1, so an AddEntry among them goes to 2 and back without recording or
    // reporting. The destructor brings the depth to 0, and one step is pushed under `name`.
    const CStepScope scope{*this};
    edits();
}

void CDayEditor::SetDayChangeHandler(std::function<void(const CDayChange&)> handler) {
    m_onDayChange = std::move(handler);
}

void CDayEditor::SetGenerationStatusHandler(std::function<void()> handler) {
    m_onGenerationStatus = std::move(handler);
}

void CDayEditor::ShowGenerationStatus() {
    if (m_onGenerationStatus)
        m_onGenerationStatus();
}

const std::string& CDayEditor::GetUndoName() const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return CanUndo() ? m_steps[m_nApplied - 1].strName : none;
}

const std::string& CDayEditor::GetRedoName() const {
    static const std::string none;
    return CanRedo() ? m_steps[m_nApplied].strName : none;
}

bool CDayEditor::Undo() {
    if (!CanUndo())
        return false;
    // Steps are counted from 0, so with 3 applied the one to take back is 2, which is also the new
    // count.
    const CStep& step = m_steps[--m_nApplied];
    for (const CMealChange& change : step.changes)
        m_doc.GetMeal(change.nMeal) = change.before;
    // The meals are restored first because MoveTo checks the entry against the meal's present
    // size. The modified flag follows, before Report reads it.
    MoveTo(step.before);
    UpdateModifiedFlag();
    Report(MealsOf(step));
    return true;
}

bool CDayEditor::Redo() {
    if (!CanRedo())
        return false;
    // The count before the increment is the index of the first undone step: with 2 applied, step 2
    // is made again.
    const CStep& step = m_steps[m_nApplied++];
    for (const CMealChange& change : step.changes)
        m_doc.GetMeal(change.nMeal) = change.after;
    MoveTo(step.after);
    UpdateModifiedFlag();
    Report(MealsOf(step));
    return true;
}

void CDayEditor::MarkSaved() {
    // Steps are kept. After a save at 3 applied steps, undoing to 2 marks the day modified and
    // redoing to 3 clears the mark.
    m_nSaved = m_nApplied;
    UpdateModifiedFlag();
    Report();
}

// The meal number is not checked here: callers pass one they have checked or a recorded place.
// Reporting is left to them as well.
void CDayEditor::MoveTo(const CPlace& place) {
    m_nCurMeal = place.nMeal;
    const int entry = place.nEntry;
    m_nSelected = entry >= 0 && entry < CurrentMeal().GetSize() ? entry : NO_ENTRY;
}

// Steps nest: only the outermost one is recorded.
void CDayEditor::BeginStep(const std::string& name) {
    if (m_nStepDepth++ > 0)
        return;
    m_strStepName = name;
    m_stepStart = Place();
    // Every meal is copied, since a step may change others than the current one.
    m_mealsBefore = m_doc.GetMeals();
}

// Only the meals that changed are kept; a step that changed nothing is no step.
void CDayEditor::EndStep() {
    if (--m_nStepDepth > 0)
        return;
    CStep step{std::move(m_strStepName), {}, m_stepStart, Place()};
    for (int meal = 0; meal < MEAL_COUNT; ++meal) {
        // Moves the copy out and leaves an empty meal, so no second copy of the day is held
        // between steps.
        CMeal before = std::exchange(m_mealsBefore[meal], CMeal());
        if (before != m_doc.GetMeal(meal))
            step.changes.push_back({meal, std::move(before), m_doc.GetMeal(meal)});
    }
    // Taken before the step is moved into the history, which would leave its changes empty.
    const std::bitset<MEAL_COUNT> meals = MealsOf(step);
    if (!step.changes.empty())
        PushStep(std::move(step));
    // Reported even without a changed meal, because the selection may have moved.
    Report(meals);
}

// A new step drops whatever could have been redone, and the saved state with it if it lay there.
void CDayEditor::PushStep(CStep step) {
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nApplied), m_steps.end());
    // With 2 steps applied and the save at 4, the saved state lay among the steps just dropped and
    // can no longer be reached.
    if (m_nSaved != NO_SAVED_STATE && m_nSaved > m_nApplied)
        m_nSaved = NO_SAVED_STATE;
    m_steps.push_back(std::move(step));
    ++m_nApplied;
    if (m_steps.size() > HISTORY_LIMIT) {
        m_steps.erase(m_steps.begin());
        --m_nApplied;
        // Dropping the oldest step shifts all counts down by one, so a save at 40 becomes 39. A
        // save at 0 lay before the dropped step and is gone; NO_SAVED_STATE must not be
        // decremented.
        m_nSaved = m_nSaved == 0 || m_nSaved == NO_SAVED_STATE ? NO_SAVED_STATE : m_nSaved - 1;
    }
    UpdateModifiedFlag();
}

void CDayEditor::UpdateModifiedFlag() {
    m_doc.SetModifiedFlag(m_nApplied != m_nSaved);
}

void CDayEditor::Report(std::bitset<MEAL_COUNT> meals) {
    // Inside a step the call is dropped; the outermost EndStep reports once the depth is back at
    // 0.
    if (m_nStepDepth > 0 || !m_onDayChange)
        return;
    m_onDayChange(
        {meals, m_nCurMeal, m_nSelected, m_doc.IsModified(), GetUndoName(), GetRedoName()});
}
