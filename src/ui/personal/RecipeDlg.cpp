// SPDX-License-Identifier: MIT
#include "ui/personal/RecipeDlg.h"

#include "core/Foods.h"
#include "core/PersonalFoodWrite.h"
#include "core/Strings.h"
#include "ui/personal/PersonalFoodWriter.h"
#include "ui/personal/PersonalStrings.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

// Turns a meal into a personal food by asking for a name and a number of servings.
// SaveMealAsRecipe turns an empty meal away first, runs the dialog, then passes the resulting
// fields to WritePersonalFoodAsking. GetRecipe rebuilds the recipe from the two inputs at each
// call and serves both the check on OK and the final write, so the values checked are the ones
// written.
CRecipeDlg::CRecipeDlg(const CMealForRecipe& meal, QWidget* owner)
    : QDialog(owner), m_meal(meal), m_pName(new QLineEdit), m_pServings(new QSpinBox) {
    setWindowTitle(LoadString(IDS_RECIPE_TITLE));
    setObjectName(QStringLiteral("recipeDialog"));
    setMinimumWidth(320);
    auto* form = new QFormLayout(this);
    m_pName->setObjectName(QStringLiteral("name"));
    m_pName->setMaxLength(static_cast<int>(PERSONAL_LINE_MAX_LENGTH));
    form->addRow(LoadString(IDS_PERSONAL_NAME_LABEL), m_pName);
    m_pServings->setObjectName(QStringLiteral("servings"));
    m_pServings->setRange(1, PERSONAL_VALUE_MAX);
    form->addRow(LoadString(IDS_RECIPE_SERVINGS_LABEL), m_pServings);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

CRecipe CRecipeDlg::GetRecipe() const {
    return MakeRecipe(ToUtf8(m_pName->text()), m_meal.totals, m_meal.servings, m_pServings->value(),
                      &m_meal.details);
}

void CRecipeDlg::accept() {
    // Returning without QDialog::accept() is what keeps the dialog open. ServingsRange and
    // RecipeTooLarge put the focus on the servings, the other errors on the name.
    if (const EPersonalFoodError error = GetRecipe().eError; error != EPersonalFoodError::None) {
        CMessageBox::Show(this, FromUtf8(PersonalFoodErrorMessage(error)));
        (error == EPersonalFoodError::ServingsRange || error == EPersonalFoodError::RecipeTooLarge
             ? static_cast<QWidget*>(m_pServings)
             : m_pName)
            ->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<uint16_t> SaveMealAsRecipe(QWidget* owner, const CMealForRecipe& meal) {
    // A trial recipe with a blank name and one serving, made only to detect EmptyMeal before the
    // user types anything. Another error is ignored here, because accept() checks the real inputs.
    if (const CRecipe empty = MakeRecipe({}, meal.totals, meal.servings, 1);
        empty.eError == EPersonalFoodError::EmptyMeal) {
        CMessageBox::Show(owner, FromUtf8(PersonalFoodErrorMessage(empty.eError)));
        return std::nullopt;
    }
    CRecipeDlg dialog(meal, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const CRecipe recipe = dialog.GetRecipe();
    // The list was not read on this path, so there is no stamp to pass.
    std::optional<CFileStamp> anyVersion;
    const std::optional<uint16_t> entry = WritePersonalFoodAsking(
        owner, {CPersonalFoodChange::EKind::Add, 0, recipe.fields}, anyVersion);
    // The number shown continues after the built-in foods: entry 1 is reported as
    // BUILTIN_FOOD_COUNT + 1.
    if (entry)
        CMessageBox::Show(owner,
                          FromUtf8(FormatString(IDS_RECIPE_SAVED,
                                                {recipe.fields.m_strName,
                                                 std::to_string(BUILTIN_FOOD_COUNT + *entry)})));
    return entry;
}
