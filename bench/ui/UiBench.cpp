// SPDX-License-Identifier: MIT
#include "UiBench.h"

#include "BenchSupport.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodScope.h"
#include "ui/qt/QtStrings.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QApplication>

#include <cstdlib>
#include <fstream>

// Writes a profile with the first-use questions answered and sets the variable with setenv's
// overwrite flag of 1, so a value inherited from the shell is replaced.
void PrepareBenchProfile() {
    const std::string path = ScratchProfile();
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the variable names it.
    std::ofstream(path) << "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                           "[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\nT1=2400\nT2=90\nT3=400\nT4=70\n";
    setenv("MEALWISE_PROFILE", path.c_str(), 1);
}

CPlnDoc DayOfEntries(int entries) {
    CPlnDoc doc;
    for (int i = 0; i < entries; ++i)
        doc.GetMeal(i % MEAL_COUNT)
            .Add(CFood(static_cast<uint16_t>(i * 7 % BUILTIN_FOOD_COUNT), 100));
    return doc;
}

void OpenPersonalList(int lines) {
    PersonalFoods().Open(MakePersonalFoodFile(lines));
}

QStringList PersonalListLines() {
    const CPersonalFoodScope scope;
    QStringList lines;
    // Personal foods are numbered after the built-in ones, so line k is food BUILTIN_FOOD_COUNT +
    // k.
    const int count = std::min<int>(PersonalFoods().GetCount(), FOOD_LIST_CAPACITY);
    for (int k = 0; k < count; ++k)
        lines.append(FromUtf8(GetFoodName(static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k))));
    return lines;
}

QSize FoodListSize() {
    CBenchDayWindow window(CPlnDoc{});
    return window.View().findChild<CFoodListBox*>(QStringLiteral("foodList"))->size();
}

// The view is built on m_day, which is declared before it and therefore destroyed after it.
CBenchDayWindow::CBenchDayWindow(const CPlnDoc& day)
    : m_doc(day), m_pView(std::make_unique<CPlnView>(m_day)) {
    m_pView->resize(800, 560);
    m_pView->show();
    QApplication::processEvents();
    m_pView->OnInitialUpdate();
    QApplication::processEvents();
}

// Defaulted here because the header only forward-declares CPlnView, and unique_ptr needs the
// complete type to delete it.
CBenchDayWindow::~CBenchDayWindow() = default;
