// SPDX-License-Identifier: MIT
#pragma once

#include "core/CatalogueFood.h"
#include "core/FoodFinder.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class CPlnView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Find Food: one field over every food source (built-in, personal and USDA foods), searched at
// every keystroke; with the field empty, the favourites and the foods eaten lately. The chosen
// food is eaten by a measure and an amount into the current meal of the active day as one step
// to undo, and the window stays open for the next food. A USDA food becomes a personal line
// first.
class CFindFoodWindow : public QWidget {
    Q_OBJECT

public:
    explicit CFindFoodWindow(QWidget* parent = nullptr);

    // The view of the active day, or none; foods are eaten into it.
    void SetView(CPlnView* view);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareFinder();
    void FillResults();
    void ShowSelectedFood();
    void ShowValues();
    void ToggleFavourite(QListWidgetItem* item);
    void EatSelectedFood();
    std::optional<CCatalogueFood> SelectedFood() const;
    QString LineText(const CCatalogueFood& food) const;
    std::optional<uint16_t> FoodToEat(const CCatalogueFood& food, const CCatalogueMeasure& measure);

    QPointer<CPlnView> m_pView;
    CFoodFinder m_finder;
    std::vector<CCatalogueFood> m_shown;
    // The measure chosen for a food while the window is open.
    std::map<CFoodRef, int> m_chosenMeasure;
    QLineEdit* m_field = nullptr;
    QListWidget* m_results = nullptr;
    QComboBox* m_measures = nullptr;
    QLineEdit* m_amount = nullptr;
    QLabel* m_values = nullptr;
    QPushButton* m_favouriteButton = nullptr;
    QPushButton* m_eatButton = nullptr;
};
