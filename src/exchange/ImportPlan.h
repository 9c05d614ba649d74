// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"
#include "core/PlnDoc.h"
#include "core/SafeWrite.h"
#include "exchange/FileChanges.h"
#include "exchange/ImportSource.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a day of the import stands against the diary: no file or an empty day (New), a day that
// holds other entries (Changed), or one that holds exactly what the import would write (Same).
enum class EDayChange { New, Changed, Same };

struct CPlannedDay {
    CDiaryDate date;
    EDayChange eChange = EDayChange::New;
    std::array<CMeal, MEAL_COUNT> existing;
    std::array<CMeal, MEAL_COUNT> imported;
};

struct CSkippedRow {
    int nRow = 0;
    std::string strWhy;
};

// What an import would change, before anything is written: the window previews it and the
// command line prints it.
struct CImportPlan {
    std::string strError;                // the whole file is refused
    std::vector<CPlannedDay> days;       // in date order
    std::vector<std::string> addedLines; // personal lines to append, in order
    std::vector<std::string> addedNames;
    std::vector<CSkippedRow> skipped;
    // The body log as the import leaves it, none where it stays as it is: with the entries the
    // diary's log lacks, and with those too that replace a different entry of theirs.
    std::optional<std::string> body;
    std::optional<std::string> bodyReplacing;
    bool bBodyChanged = false; // some entry would replace a different one
    std::string strListPath;
    CFileStamp listStamp; // the list as the plan read it

    std::vector<CDiaryDate> DaysOf(EDayChange change) const;
    bool HasChangedDays() const { return !DaysOf(EDayChange::Changed).empty(); }
};

// Matches every row to a food of the diary's personal list as it is now (at `listPath`) and
// compares the days with the diary folder's files.
CImportPlan MakeImportPlan(const CImportSource& source, const std::string& listPath);

// What to do with a day that holds other entries.
enum class EChangedDays { Ask, Add, Replace, Skip };

// What the days become: for Changed days by `mode` (Ask counts as Skip), New days as imported;
// Same days are left.
std::array<CMeal, MEAL_COUNT> ResultingMeals(const CPlannedDay& day, EChangedDays mode);

struct CImportOutcome {
    bool bOk = true;
    bool bCancelled = false;
    std::string strMessage;
    CUndoRecord undo; // what was written, for undo; empty after a failure, whose writes are undone
};

// Called after each file written with the count done and the count in all; false cancels.
using CProgress = std::function<bool(int done, int total)>;

// Writes the personal list first (refusing when it changed since the plan read it), then each
// day. A failure or a cancel puts back everything written so far.
CImportOutcome ApplyImport(const CImportPlan& plan, EChangedDays mode,
                           const CProgress& progress = {});

// The preview as lines of text and as JSON {"days_new", "days_changed", "foods_added",
// "rows_skipped": [{"row", "why"}]}.
std::string ImportPreviewText(const CImportPlan& plan);
std::string ImportPreviewJson(const CImportPlan& plan);
