// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/BodyTrend.h"
#include "core/BodyLog.h"

#include <array>
#include <optional>
#include <string>

// The body log as a command reads it, with what its values are shown in.
struct CBodyData {
    std::string strPath;
    CBodyLog log;
    CBodyHistory history{{}};
    EWeightUnit eUnit = EWeightUnit::Pounds;
    std::optional<int32_t> fallbackPounds; // the caloric-equivalence weight, when there is one
};

// Reads the log of the diary folder; a log that cannot be read is an input error, and lines it
// cannot read are named on standard error for `command`.
CBodyData ReadBodyData(const char* command);

// The report's columns of a diary day: its weight and trend in the chosen unit and the energy
// its exercise burned, each none where the log has nothing.
constexpr int BODY_COLUMN_COUNT = 3;
using CBodyColumns = std::array<std::optional<double>, BODY_COLUMN_COUNT>;
CBodyColumns BodyColumnsOf(const CBodyData& data, const CDiaryDate& date);
// The log for a command that goes on without it: a log that cannot be read is named on
// standard error and none is returned.
std::optional<CBodyData> ReadBodyDataForReport(const char* command);

// A weight or trend in `unit`, rounded as shown.
double ShownWeight(double kilograms, EWeightUnit unit);
