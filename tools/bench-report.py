#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints the benchmark figures of one run (one or more Google Benchmark JSON files) with their
baselines and budgets; exit 1 on a miss. A figure without a budget is shown for its ratio."""
import json
import sys

# (figure, baseline, what the ratio must be, budget in ms or None)
CHECKS = [
    ("BM_PersonalLookupsWarm", "BM_PersonalLookupsReread/iterations:1", "baseline/figure >= 100", None),
    ("BM_PersonalLookupsWarm", "BM_PersonalLookupsArray", "figure/baseline <= 10", None),
    ("BM_GlobalSearch/0", "BM_GlobalSearchArray/0", None, 5.0),
    ("BM_GlobalSearch/1", "BM_GlobalSearchArray/1", None, 5.0),
    ("BM_SortList/1", "BM_SortArray", None, 5.0),
    ("BM_SortList/2", "BM_SortArray", None, 5.0),
    ("BM_SortList/3", "BM_SortArray", None, 5.0),
    ("BM_SortList/4", "BM_SortArray", None, 5.0),
    ("BM_DayFileRoundTrip", "BM_DayFileRawBytes", None, 10.0),
    # every keystroke of five lookups over all food sources, against a substring scan
    ("BM_CatalogueTyping", "BM_SubstringTyping", "figure/baseline <= 2", None),
    ("BM_GenerateMenu/0", "BM_FillDayDirectly", None, 1.0),
    ("BM_GenerateMenu/1", "BM_FillDayDirectly", None, 1.0),
    ("BM_GenerateMenu/2", "BM_FillDayDirectly", None, 1.0),
    ("BM_GenerateMenu/3", "BM_FillDayDirectly", None, 1.0),
    ("BM_PrintLayoutRecorded", "BM_PrintTextsFloor", None, 50.0),
    # bench_ui: the real widgets on the offscreen platform
    ("BM_PersonalListFill/10000", "BM_PlainListFill/10000", "figure/baseline <= 3", None),
    ("BM_PersonalListFill/60000", "BM_PlainListFill/60000", "figure/baseline <= 3", None),
    ("BM_MealSwitch/0:largest_day_ms", "BM_MealSwitch/0:small_day_ms", "figure/baseline <= 2", None),
    # the same switches with a Nutrient Details window following each day
    ("BM_MealSwitch/1:largest_day_ms", "BM_MealSwitch/1:small_day_ms", "figure/baseline <= 2", None),
    ("BM_MealSwitch/1:largest_day_ms", "BM_MealSwitch/0:largest_day_ms", "figure/baseline <= 2", None),
    ("BM_SortFoodList", "BM_SortFloor", "figure/baseline <= 2", None),
    ("BM_PrintPdf/300", "BM_PdfWriterFloor/300", None, None),
    ("BM_PrintPdf/32764", "BM_PdfWriterFloor/32764", None, None),
    ("BM_ReadDiaryYear", "BM_DayFileRawBytes", None, 250.0),
    ("BM_EditAndUndoLargestDay", "BM_TotalsOfLargestDay", None, 5.0),
    ("BM_TotalsOfLargestDay", "BM_SumLargestDay", None, 5.0),
    ("BM_SumLargestDay", "BM_DayFileRawBytes", None, 5.0),
]

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def main(paths):
    times = {}
    for path in paths:
        with open(path) as f:
            run = json.load(f)
        for b in run["benchmarks"]:
            times[b["name"]] = b["real_time"] * UNIT_MS[b["time_unit"]]
            # Figures a benchmark times itself, in ms, as "name:counter".
            times.update({f'{b["name"]}:{key}': value for key, value in b.items()
                          if key.endswith("_ms")})
    missed = False
    print(f"{'figure':34} {'ms':>10} {'baseline':34} {'ms':>10} {'ratio':>8}  budget")
    for figure, baseline, rule, budget in CHECKS:
        if figure not in times or baseline not in times:
            print(f"{figure:34} not measured (or its baseline {baseline})  MISSED")
            missed = True
            continue
        value, base = times[figure], times[baseline]
        ratio = value / base
        verdict = []
        if rule:
            side = base / value if rule.startswith("baseline") else ratio
            limit = float(rule.split()[-1])
            ok = side >= limit if ">=" in rule else side <= limit
            verdict.append(f"{rule} ({side:.1f}) {'met' if ok else 'MISSED'}")
            missed |= not ok
        if budget is not None:
            ok = value <= budget
            verdict.append(f"<= {budget:g} ms {'met' if ok else 'MISSED'}")
            missed |= not ok
        print(f"{figure:34} {value:10.3f} {baseline:34} {base:10.3f} {ratio:8.2f}  "
              f"{'; '.join(verdict) or 'no budget'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
