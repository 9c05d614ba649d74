// SPDX-License-Identifier: MIT
// A new program's first fill of the food list, then the same fill warm, then a plain
// QListWidget filled with the same strings; one run prints the three times in milliseconds.
// Usage: bench_first_fill LINES personal|search. The list is opened untimed, as start-up opens
// it; tools/bench-program.py runs this in fresh processes and takes the medians.
#include "UiBench.h"

#include "core/PersonalFoodFile.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int WARM_RUNS = 5;

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double MedianMilliseconds(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < WARM_RUNS; ++i)
        times.push_back(Milliseconds(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The Personal Food Database, or a global search for "a"; a list that fills up says so.
std::function<void()> FillOf(CPlnView& view, bool search) {
    if (search) {
        view.OnCommand(ID_SEARCH_FOOD);
        view.findChild<QLineEdit*>(QStringLiteral("searchEdit"))->setText(QStringLiteral("a"));
    }
    auto* global = view.findChild<QAbstractButton*>(QStringLiteral("globalButton"));
    return [&view, global, search] {
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        if (search)
            global->click();
        else
            view.OnCommand(ID_PERSONAL_FOODS);
        CMessageBox::TakeShownTexts();
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_first_fill LINES personal|search\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareBenchProfile();
    QApplication app(argc, argv);
    OpenPersonalList(std::atoi(argv[1]));
    CBenchDayWindow window(CPlnDoc{});
    const std::function<void()> fill = FillOf(window.View(), std::strcmp(argv[2], "search") == 0);
    const double cold = Milliseconds(fill);
    const double warm = MedianMilliseconds(fill);

    QStringList lines;
    auto* shown = window.View().findChild<CFoodListBox*>(QStringLiteral("foodList"));
    for (int line = 0; line < shown->GetLineCount(); ++line)
        lines.append(shown->GetLineText(line));
    QListWidget plain;
    plain.resize(shown->size());
    plain.show();
    const double floor = MedianMilliseconds([&] {
        plain.clear();
        plain.addItems(lines);
    });
    std::printf("%.3f %.3f %.3f\n", cold, warm, floor);
    return 0;
}
