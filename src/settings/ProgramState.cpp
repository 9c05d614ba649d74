// SPDX-License-Identifier: MIT
#include "settings/ProgramState.h"

#include "settings/ProfileStore.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The bound that GetMouseButtonMode and SetMouseButtonMode check before they index
// m_nMouseButtonMode, so a negative button or one of 2 and above never reaches the array.
bool IsButton(int button) {
    return button >= 0 && button < MOUSE_BUTTON_COUNT;
}

} // namespace

// Any button but the right one gets the left button's key, an unknown one included, so callers
// keep to the MouseButton values.
EProfileInt MouseModeKey(int button) {
    return button == MOUSE_BUTTON_RIGHT ? EProfileInt::MouseRightMode : EProfileInt::MouseLeftMode;
}

void CProgramState::LoadFatWarningLevel(const CProfileStore& store) {
    // The store returns a signed 16-bit number and the cast keeps its bits: a stored 65535 is read
    // as -1 and becomes 65535 again here.
    m_nFatWarningLevel = static_cast<uint16_t>(store.Get(EProfileInt::FatWarningPercent));
}

void CProgramState::LoadMenuCalorieOption(const CProfileStore& store) {
    m_nMenuCalorieOption = store.Get(EProfileInt::MenuCalories);
}

void CProgramState::LoadHighContrastText(const CProfileStore& store) {
    m_bHighContrastText = store.Get(EProfileInt::HighContrastText) != 0;
}

bool CProgramState::SaveHighContrastText(CProfileStore& store) const {
    return store.Set(EProfileInt::HighContrastText, m_bHighContrastText);
}

void CProgramState::LoadEnergyUnit(const CProfileStore& store) {
    // Only 1 selects kilojoules; a stored 2 or -1 gives Calories, while the high contrast flag
    // takes any nonzero value as on.
    m_eEnergyUnit = store.Get(EProfileInt::Kilojoules) == 1 ? EEnergyUnit::Kilojoules
                                                            : EEnergyUnit::Calories;
}

bool CProgramState::SaveEnergyUnit(CProfileStore& store) const {
    return store.Set(EProfileInt::Kilojoules, m_eEnergyUnit == EEnergyUnit::Kilojoules);
}

int16_t CProgramState::GetMouseButtonMode(int button) const {
    return IsButton(button) ? m_nMouseButtonMode[button] : 0;
}

void CProgramState::SetMouseButtonMode(int button, int16_t mode) {
    if (IsButton(button))
        m_nMouseButtonMode[button] = mode;
}

void CProgramState::LoadMouseOptions(const CProfileStore& store) {
    for (int button = 0; button < MOUSE_BUTTON_COUNT; ++button)
        m_nMouseButtonMode[button] = store.Get(MouseModeKey(button));
}

bool CProgramState::GetPrintNutrient(int index) const {
    // The range check comes first so that the array is not read outside its bounds. Before
    // LoadPrintNutrients has run, every flag is still false.
    return index >= 0 && index < NUTRIENT_COUNT && m_bPrintNutrient[index];
}

void CProgramState::LoadPrintNutrients(const CProfileStore& store) {
    // Setting all flags first is what makes nutrients past the end of the text count as shown, and
    // it clears what an earlier load left. With "101", nutrient 1 is hidden, 0 and 2 are shown by
    // their characters, and the rest by this fill.
    std::fill(std::begin(m_bPrintNutrient), std::end(m_bPrintNutrient), true);
    const std::string flags = store.Get(EProfileString::PrintNutrients);
    for (size_t i = 0; i < flags.size() && i < std::size(m_bPrintNutrient); ++i)
        m_bPrintNutrient[i] = flags[i] == '1';
}

int CProgramState::CountPrintNutrients(const CProfileStore& store) {
    // Counting replaces the flags held so far with those of `store`.
    LoadPrintNutrients(store);
    return static_cast<int>(
        std::count(std::begin(m_bPrintNutrient), std::end(m_bPrintNutrient), true));
}

CProgramState& ProgramState() {
    static CProgramState state;
    return state;
}
