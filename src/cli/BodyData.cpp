// SPDX-License-Identifier: MIT
#include "cli/BodyData.h"

#include "cli/CommandLine.h"
#include "core/BodyLogFile.h"
#include "core/CaloricEquivalence.h"
#include "settings/BodySettings.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include <iostream>

// Gathers everything a body command needs in one pass. The history is built from the log's
// entries, so the log has to be parsed first, and unreadable lines only warn, leaving the other
// data usable.
CBodyData ReadBodyData(const char* command) {
    CBodyData data;
    data.strPath = BodyLogPath();
    const CBodyLogRead read = ReadBodyLogFile(data.strPath);
    if (!read.bOk)
        throw CInputError(BodyReadMessage(read, data.strPath));
    data.log = CBodyLog(read.strBytes);
    if (const std::string unreadable = UnreadableLinesMessage(data.log, data.strPath);
        !unreadable.empty())
        std::cerr << "mealwise-cli " << command << ": " << unreadable << "\n";
    data.history = CBodyHistory(data.log.GetEntries());
    data.eUnit = ReadWeightUnit(Profile());
    // A stored weight of zero or less leaves the fallback as none.
    if (const int16_t pounds = Profile().Get(EProfileInt::CurrentWeight); pounds > 0)
        data.fallbackPounds = pounds;
    return data;
}

double ShownWeight(double kilograms, EWeightUnit unit) {
    return RoundToHundredths(WeightInUnit(kilograms, unit));
}

std::optional<CBodyData> ReadBodyDataForReport(const char* command) {
    try {
        // Only CInputError is turned into a message and none; other exceptions still reach the
        // caller.
        return ReadBodyData(command);
    } catch (const CInputError& error) {
        std::cerr << "mealwise-cli " << command << ": " << error.what() << "\n";
        return std::nullopt;
    }
}

CBodyColumns BodyColumnsOf(const CBodyData& data, const CDiaryDate& date) {
    // A span of 1 day is asked for, so element 0 is the day of `date`.
    const CBodyDay day = SummarizeBodyDays(data.log, data.history, date, 1, data.fallbackPounds)[0];
    CBodyColumns columns;
    if (day.weight)
        columns[0] = ShownWeight(day.weight->Kilograms(), data.eUnit);
    if (day.trendKg)
        columns[1] = ShownWeight(*day.trendKg, data.eUnit);
    // Without exercise entries the column stays none, even if a burned figure is present.
    if (!day.exercise.empty() && day.burned)
        columns[2] = *day.burned;
    return columns;
}
