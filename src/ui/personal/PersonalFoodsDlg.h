// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodEdit.h"
#include "core/SafeWrite.h"
#include "ui/personal/RecipeDlg.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;

// The personal food list as the file holds it now, every food but the removed ones, with Add,
// Edit, Remove and Save Meal as Recipe; each change is written at once.
class CPersonalFoodsDlg : public QDialog {
    Q_OBJECT
public:
    // `meal` is the current meal of the active day, for a recipe; none without a day.
    CPersonalFoodsDlg(std::optional<CMealForRecipe> meal, QWidget* owner);

    // Reads the file again and shows it; the stamp a later change checks against is this read's.
    void Reload();

private:
    void AddFood();
    void EditFood();
    void RemoveFood();
    void SaveRecipe();
    std::optional<uint16_t> SelectedEntry() const;
    // True once the change is in the list, or when the user declined to make it.
    bool Write(const CPersonalFoodChange& change);
    void SelectEntry(uint16_t entry);
    void UpdateButtons();

    std::optional<CMealForRecipe> m_meal;
    CPersonalFoodText m_text;
    std::optional<CFileStamp> m_stamp;
    QTableWidget* m_pTable;
    QPushButton* m_pEdit;
    QPushButton* m_pRemove;
};

void RunPersonalFoodsDialog(QWidget* owner, std::optional<CMealForRecipe> meal);
