// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"
#include "core/PersonalFoodEdit.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QSpinBox;

// What a meal gives a recipe: the meal's totals as the day shows them, its servings and its
// detail values.
struct CMealForRecipe {
    CNutrients totals;
    CPyramidServings servings;
    CDetailTotals details;
};

// The recipe's name and its number of servings; OK is taken only for a recipe the list can
// hold, else the refusal is shown and the dialog stays open.
class CRecipeDlg : public QDialog {
    Q_OBJECT
public:
    CRecipeDlg(const CMealForRecipe& meal, QWidget* owner);

    CRecipe GetRecipe() const;
    void accept() override;

private:
    CMealForRecipe m_meal;
    QLineEdit* m_pName;
    QSpinBox* m_pServings;
};

// Asks for the name and servings and appends the recipe to the personal list, telling the user
// the food number it got; the line written, or nothing.
std::optional<uint16_t> SaveMealAsRecipe(QWidget* owner, const CMealForRecipe& meal);
