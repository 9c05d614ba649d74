// SPDX-License-Identifier: MIT
#pragma once

#include "core/Energy.h"
#include "core/Nutrients.h"
#include "settings/ProfileSchema.h"

#include <cstdint>

class CProfileStore;

enum MouseButton { MOUSE_BUTTON_LEFT = 0, MOUSE_BUTTON_RIGHT = 1, MOUSE_BUTTON_COUNT = 2 };

// The profile key of a button's quick amount mode.
EProfileInt MouseModeKey(int button);

// The values the whole program shares while it runs, all 0 (or false) at start.
class CProgramState {
public:
    uint16_t GetFatWarningLevel() const { return m_nFatWarningLevel; }
    void SetFatWarningLevel(uint16_t level) { m_nFatWarningLevel = level; }
    // "Options" "Fat Warning Percent", 30 when absent.
    void LoadFatWarningLevel(const CProfileStore& store);

    // Calories of a generated menu; 0 lets the generator pick a target.
    int16_t GetMenuCalorieOption() const { return m_nMenuCalorieOption; }
    void SetMenuCalorieOption(int16_t calories) { m_nMenuCalorieOption = calories; }
    // "Options" "Wiz calories", 0 when absent.
    void LoadMenuCalorieOption(const CProfileStore& store);

    // Text in shades that reach a readable contrast on their background.
    bool GetHighContrastText() const { return m_bHighContrastText; }
    void SetHighContrastText(bool on) { m_bHighContrastText = on; }
    // "Options" "High contrast text", 1 for on, off when absent.
    void LoadHighContrastText(const CProfileStore& store);
    bool SaveHighContrastText(CProfileStore& store) const;

    // The unit every energy is shown and written in for a person; all arithmetic stays in
    // Calories.
    EEnergyUnit GetEnergyUnit() const { return m_eEnergyUnit; }
    void SetEnergyUnit(EEnergyUnit unit) { m_eEnergyUnit = unit; }
    // "Options" "Kilojoules", 1 for kJ, Calories when absent.
    void LoadEnergyUnit(const CProfileStore& store);
    bool SaveEnergyUnit(CProfileStore& store) const;

    // Energy of the day view's current meal entry, -1 for none.
    int32_t GetCurrentEnergy() const { return m_nCurrentEnergy; }
    void SetCurrentEnergy(int32_t energy) { m_nCurrentEnergy = energy; }

    // Quick amount mode of a button: 0 off, 1 serving portion, 2 ounce, 3 gram. Buttons outside
    // MouseButton read 0 and are not stored.
    int16_t GetMouseButtonMode(int button) const;
    void SetMouseButtonMode(int button, int16_t mode);
    // "Mouse Option" "Left" (1 when absent) and "Right" (2 when absent).
    void LoadMouseOptions(const CProfileStore& store);

    // Whether the printed analysis shows nutrient `index`; false outside 0 to 4.
    bool GetPrintNutrient(int index) const;
    // From "Options" "Print nutrients": character i '1' shows nutrient i, any other hides it, and
    // nutrients past the end of the text, or with no text at all, are shown.
    void LoadPrintNutrients(const CProfileStore& store);
    // Loads the flags and returns how many are set.
    int CountPrintNutrients(const CProfileStore& store);

private:
    uint16_t m_nFatWarningLevel = 0;
    int16_t m_nMenuCalorieOption = 0;
    bool m_bHighContrastText = false;
    EEnergyUnit m_eEnergyUnit = EEnergyUnit::Calories;
    int32_t m_nCurrentEnergy = 0;
    int16_t m_nMouseButtonMode[MOUSE_BUTTON_COUNT] = {};
    bool m_bPrintNutrient[NUTRIENT_COUNT] = {};
};

// The one state object of the program.
CProgramState& ProgramState();
