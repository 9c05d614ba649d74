// SPDX-License-Identifier: MIT
// What a person waits for in the day window, through the real widgets on the offscreen
// platform, each beside a plain Qt floor measured in the same run.
#include "UiBench.h"

#include "BenchSupport.h"
#include "core/Amounts.h"
#include "core/DayArchive.h"
#include "core/Foods.h"
#include "core/NumberText.h"
#include "core/PersonalFoodFile.h"
#include "settings/ProfileStore.h"
#include "ui/command/CommandIds.h"
#include "ui/details/DetailsWindow.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/PrintSurface.h"
#include "ui/view/PlnView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <algorithm>

namespace {

// The Personal Food Database shown in a day window, after a first fill.
void BM_PersonalListFill(benchmark::State& state) {
    OpenPersonalList(static_cast<int>(state.range(0)));
    CBenchDayWindow window(CPlnDoc{});
    for (auto _ : state) {
        // A list longer than a list holds stops full and says so.
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        window.View().OnCommand(ID_PERSONAL_FOODS);
        QApplication::processEvents();
        CMessageBox::TakeShownTexts();
    }
    PersonalFoods().Close();
}
BENCHMARK(BM_PersonalListFill)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// The floor: a plain QListWidget of the food list's size filled with the same strings.
void BM_PlainListFill(benchmark::State& state) {
    OpenPersonalList(static_cast<int>(state.range(0)));
    const QStringList lines = PersonalListLines();
    PersonalFoods().Close();
    QListWidget list;
    list.resize(FoodListSize());
    list.show();
    for (auto _ : state) {
        list.clear();
        list.addItems(lines);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlainListFill)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// Choosing another meal of a day of 32 764 entries and of one of 20, each until its meal list is
// painted. Both windows are open and their switches alternate, each timed on its own, so that
// the load of the machine, which changes from moment to moment, falls on both alike. With the
// argument 1 each day has a Nutrient Details window of its own open beside it, following it.
void BM_MealSwitch(benchmark::State& state) {
    CBenchDayWindow largest(DayOfEntries(MAX_DAY_ENTRIES));
    CBenchDayWindow small(DayOfEntries(20));
    std::vector<std::unique_ptr<CDetailsWindow>> details;
    if (state.range(0) == 1) {
        for (CBenchDayWindow* window : {&largest, &small}) {
            details.push_back(std::make_unique<CDetailsWindow>());
            details.back()->show();
            details.back()->SetView(&window->View());
        }
        QApplication::processEvents();
    }
    const auto switcher = [](CBenchDayWindow& window) {
        return window.View().findChild<QComboBox*>(QStringLiteral("mealCombo"));
    };
    QComboBox* largestMeals = switcher(largest);
    QComboBox* smallMeals = switcher(small);
    const auto timedSwitch = [](QComboBox* meals, int meal) {
        QElapsedTimer timer;
        timer.start();
        meals->setCurrentIndex(meal);
        // Laying the list out posts its repaint: both are done before the other window's turn.
        QApplication::processEvents();
        QApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
    double largestMs = 0;
    double smallMs = 0;
    int meal = 0;
    for (auto _ : state) {
        meal = (meal + 1) % MEAL_COUNT;
        largestMs += timedSwitch(largestMeals, meal);
        smallMs += timedSwitch(smallMeals, meal);
    }
    state.counters["largest_day_ms"] =
        benchmark::Counter(largestMs, benchmark::Counter::kAvgIterations);
    state.counters["small_day_ms"] =
        benchmark::Counter(smallMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MealSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Presses a sort button and chooses Energy in its menu, as a person does with the keyboard.
void SortByEnergy(CPlnView& view, bool ascending) {
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Energy"))
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    auto* button = view.findChild<QAbstractButton*>(ascending ? QStringLiteral("sortUpButton")
                                                              : QStringLiteral("sortDownButton"));
    button->click();
}

constexpr int SORTED_LIST_LENGTH = 60000; // fills the food list to its 32 767 lines

// Sorting a full food list, each time the other way round, until it is painted.
void BM_SortFoodList(benchmark::State& state) {
    OpenPersonalList(SORTED_LIST_LENGTH);
    CBenchDayWindow window(CPlnDoc{});
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    window.View().OnCommand(ID_PERSONAL_FOODS);
    bool ascending = false;
    for (auto _ : state) {
        SortByEnergy(window.View(), ascending);
        QApplication::processEvents();
        ascending = !ascending;
    }
    PersonalFoods().Close();
}
BENCHMARK(BM_SortFoodList)->Unit(benchmark::kMillisecond);

// The floor: std::sort of the lines' known energies, then a plain list refilled with them.
void BM_SortFloor(benchmark::State& state) {
    OpenPersonalList(SORTED_LIST_LENGTH);
    const QStringList lines = PersonalListLines();
    std::vector<std::pair<int32_t, int>> keyed;
    for (int k = 0; k < lines.size(); ++k)
        keyed.emplace_back(
            GetFoodNutrients(static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k), 100)[NUTRIENT_ENERGY],
            k);
    PersonalFoods().Close();
    QListWidget list;
    list.resize(FoodListSize());
    list.show();
    list.addItems(lines);
    bool ascending = false;
    for (auto _ : state) {
        std::sort(keyed.begin(), keyed.end(),
                  [ascending](const auto& a, const auto& b) { return ascending ? a < b : a > b; });
        QStringList sorted;
        sorted.reserve(lines.size());
        for (const auto& [energy, line] : keyed)
            sorted.append(lines[line]);
        list.clear();
        list.addItems(sorted);
        QApplication::processEvents();
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortFloor)->Unit(benchmark::kMillisecond);

constexpr double PDF_MARGIN_INCHES = 0.25;

// A Letter page at 300 dpi with the command line's margins, writing into memory.
void SetUpPdf(QPdfWriter& writer) {
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(
        QMarginsF(PDF_MARGIN_INCHES, PDF_MARGIN_INCHES, PDF_MARGIN_INCHES, PDF_MARGIN_INCHES),
        QPageLayout::Inch);
}

// The printed analysis of a day of this many entries through the program's PDF surface.
void BM_PrintPdf(benchmark::State& state) {
    CPlnDoc doc = DayOfEntries(static_cast<int>(state.range(0)));
    const CProfileStore profile(ScratchProfile());
    const CPrintedDay day = MakePrintedDay(CDayEditor(doc), "day.mw4", 30);
    const CNutrientSelection nutrients{true, true, true, true, true};
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            SetUpPdf(writer);
            CPrintAnalysis analysis;
            analysis.PreparePrinting();
            if (!PrintOnDevice(writer, analysis, day, nutrients, profile))
                state.SkipWithError("printing failed");
        }
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_PrintPdf)->Arg(300)->Arg(MAX_DAY_ENTRIES)->Unit(benchmark::kMillisecond);

// The floor: a bare QPdfWriter drawing each entry's name and numbers, one row each, at fixed
// places in the printer's font, a new page when one is full.
void BM_PdfWriterFloor(benchmark::State& state) {
    const CPlnDoc doc = DayOfEntries(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            SetUpPdf(writer);
            QPainter painter(&writer);
            painter.setFont(PrinterDefaultFont());
            const int row = painter.fontMetrics().height();
            int y = row;
            for (const CMeal& meal : doc.GetMeals()) {
                for (const CFood& entry : meal.GetEntries()) {
                    if (y > writer.height() - row) {
                        writer.newPage();
                        y = row;
                    }
                    painter.drawText(
                        0, y,
                        QString::fromStdString(GetFoodName(entry.m_nFood) + " x " +
                                               FormatPortions(GetFoodPortions(entry))));
                    const CNutrients n = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
                    for (int i = 0; i < NUTRIENT_COUNT; ++i)
                        painter.drawText(1200 + 220 * i, y,
                                         QString::fromStdString(FormatNumberOrNA(n[i])));
                    y += row;
                }
            }
        }
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_PdfWriterFloor)->Arg(300)->Arg(MAX_DAY_ENTRIES)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareBenchProfile();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
