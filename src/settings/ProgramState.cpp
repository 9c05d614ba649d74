#include "settings/ProgramState.h"

#include "settings/ProfileStore.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr std::string_view SECTION_OPTIONS = "Options";
constexpr std::string_view SECTION_MOUSE_OPTION = "Mouse Option";
constexpr std::string_view KEY_HIGH_CONTRAST_TEXT = "High contrast text";
constexpr std::string_view KEY_KILOJOULES = "Kilojoules";

constexpr int DEFAULT_FAT_WARNING_PERCENT = 30;
constexpr int DEFAULT_LEFT_MODE = 1;  // serving portion
constexpr int DEFAULT_RIGHT_MODE = 2; // ounce

bool IsButton(int button) {
    return button >= 0 && button < MOUSE_BUTTON_COUNT;
}

} // namespace

void CProgramState::LoadFatWarningLevel(const CProfileStore& store) {
    m_nFatWarningLevel = static_cast<uint16_t>(
        store.GetProfileInt(SECTION_OPTIONS, "Fat Warning Percent", DEFAULT_FAT_WARNING_PERCENT));
}

void CProgramState::LoadMenuCalorieOption(const CProfileStore& store) {
    m_nMenuCalorieOption = store.GetProfileInt(SECTION_OPTIONS, "Wiz calories", 0);
}

void CProgramState::LoadHighContrastText(const CProfileStore& store) {
    m_bHighContrastText = store.GetProfileInt(SECTION_OPTIONS, KEY_HIGH_CONTRAST_TEXT, 0) != 0;
}

bool CProgramState::SaveHighContrastText(CProfileStore& store) const {
    return store.WriteProfileInt(SECTION_OPTIONS, KEY_HIGH_CONTRAST_TEXT, m_bHighContrastText);
}

void CProgramState::LoadEnergyUnit(const CProfileStore& store) {
    m_eEnergyUnit = store.GetProfileInt(SECTION_OPTIONS, KEY_KILOJOULES, 0) == 1
                        ? EEnergyUnit::Kilojoules
                        : EEnergyUnit::Calories;
}

bool CProgramState::SaveEnergyUnit(CProfileStore& store) const {
    return store.WriteProfileInt(SECTION_OPTIONS, KEY_KILOJOULES,
                                 m_eEnergyUnit == EEnergyUnit::Kilojoules);
}

int16_t CProgramState::GetMouseButtonMode(int button) const {
    return IsButton(button) ? m_nMouseButtonMode[button] : 0;
}

void CProgramState::SetMouseButtonMode(int button, int16_t mode) {
    if (IsButton(button))
        m_nMouseButtonMode[button] = mode;
}

void CProgramState::LoadMouseOptions(const CProfileStore& store) {
    m_nMouseButtonMode[MOUSE_BUTTON_LEFT] =
        store.GetProfileInt(SECTION_MOUSE_OPTION, "Left", DEFAULT_LEFT_MODE);
    m_nMouseButtonMode[MOUSE_BUTTON_RIGHT] =
        store.GetProfileInt(SECTION_MOUSE_OPTION, "Right", DEFAULT_RIGHT_MODE);
}

bool CProgramState::GetPrintNutrient(int index) const {
    return index >= 0 && index < NUTRIENT_COUNT && m_bPrintNutrient[index];
}

void CProgramState::LoadPrintNutrients(const CProfileStore& store) {
    std::fill(std::begin(m_bPrintNutrient), std::end(m_bPrintNutrient), true);
    const std::string flags = store.GetProfileString(SECTION_OPTIONS, "Print nutrients", "");
    for (size_t i = 0; i < flags.size() && i < std::size(m_bPrintNutrient); ++i)
        m_bPrintNutrient[i] = flags[i] == '1';
}

int CProgramState::CountPrintNutrients(const CProfileStore& store) {
    LoadPrintNutrients(store);
    return static_cast<int>(
        std::count(std::begin(m_bPrintNutrient), std::end(m_bPrintNutrient), true));
}

CProgramState& ProgramState() {
    static CProgramState state;
    return state;
}
