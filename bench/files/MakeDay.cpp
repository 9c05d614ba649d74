// SPDX-License-Identifier: MIT
// Writes a day of ENTRIES entries spread over the six meals to PATH, for the whole-program
// figures: bench_make_day ENTRIES PATH.
#include "core/DayFile.h"
#include "core/Foods.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_make_day ENTRIES PATH\n");
        return 2;
    }
    CPlnDoc doc;
    const int entries = std::atoi(argv[1]);
    for (int i = 0; i < entries; ++i)
        doc.GetMeal(i % MEAL_COUNT)
            .Add(CFood(static_cast<uint16_t>(i * 7 % BUILTIN_FOOD_COUNT), 100));
    const CDayFileResult saved = SaveDayFile(argv[2], doc);
    if (!saved.bOk)
        std::fprintf(stderr, "%s\n", saved.strMessage.c_str());
    return saved.bOk ? 0 : 1;
}
