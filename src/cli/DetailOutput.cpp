// SPDX-License-Identifier: MIT
#include "cli/DetailOutput.h"

#include <cmath>

namespace {

constexpr std::string_view UNKNOWN_TEXT = "unknown";
constexpr std::string_view AT_LEAST_TEXT = "at least ";

std::string AmountText(int detail, double amount) {
    return FormatDetailAmount(amount) + " " + std::string(GetDetailUnitSymbol(detail));
}

std::string NamedText(int detail, const std::string& value) {
    return std::string(GetDetailName(detail)) + " " + value;
}

} // namespace

void WriteDetailValue(CJsonWriter& json, double amount) {
    if (std::isfinite(amount))
        json.Decimal(FormatDetailNumber(amount));
    else
        json.Null();
}

void WriteDetailsJson(CJsonWriter& json, const CNutrientDetails& details) {
    json.Key("details").BeginObject();
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        json.Key(GetDetailInfo(d).pszKey);
        if (details.IsKnown(d))
            WriteDetailValue(json, details.Get(d));
        else
            json.Null();
    }
    json.EndObject();
}

void WriteDetailTotalsJson(CJsonWriter& json, const CDetailTotals& totals) {
    json.Key("details").BeginObject();
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        json.Key(GetDetailInfo(d).pszKey);
        if (totals.IsUnknown(d))
            json.Null();
        else
            WriteDetailValue(json, totals.Get(d));
    }
    json.EndObject().Key("details_unknown").BeginArray();
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (!totals.IsComplete(d))
            json.Value(GetDetailInfo(d).pszKey);
    }
    json.EndArray();
}

std::string DetailText(const CNutrientDetails& details) {
    std::string text;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        text += d > 0 ? ", " : "";
        text += NamedText(d, details.IsKnown(d) ? AmountText(d, details.Get(d))
                                                : std::string(UNKNOWN_TEXT));
    }
    return text;
}

std::string DetailTotalsText(const CDetailTotals& totals) {
    std::string text;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        text += d > 0 ? ", " : "";
        if (totals.IsUnknown(d))
            text += NamedText(d, std::string(UNKNOWN_TEXT));
        else
            text += NamedText(d, (totals.IsComplete(d) ? "" : std::string(AT_LEAST_TEXT)) +
                                     AmountText(d, totals.Get(d)));
    }
    return text;
}

void WriteDetailTotalsCsvCells(CCsvWriter& csv, const CDetailTotals& totals) {
    // Copies just the usable sums, so that the cells of a total are formatted by the same code as
    // those of a food. A detail not set here has to read as unknown to come out as an empty cell.
    CNutrientDetails known;
    std::string lacking;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (!totals.IsUnknown(d))
            known.Set(d, totals.Get(d));
        if (!totals.IsComplete(d))
            lacking += std::string(lacking.empty() ? "" : " ") + GetDetailInfo(d).pszKey;
    }
    WriteDetailCsvCells(csv, known);
    // This is one cell more than WriteDetailCsvHeader has names for, so a header row for totals
    // needs one more field from the caller. It is written even when nothing is lacking, to keep
    // the row length fixed.
    csv.Field(lacking);
}

std::string DetailTotalsKeyText(const CDetailTotals& totals) {
    std::string text;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        // The unit symbol is left out here, unlike in DetailTotalsText.
        text += std::string(d > 0 ? " " : "") + GetDetailInfo(d).pszKey + "=";
        if (totals.IsUnknown(d))
            text += UNKNOWN_TEXT;
        else
            text += (totals.IsComplete(d) ? "" : ">=") + FormatDetailAmount(totals.Get(d));
    }
    return text;
}
