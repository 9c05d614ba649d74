// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// The USDA table and the search index of the built-in and USDA names, as compiled from
// resources/foods.csv, resources/usda.csv and resources/spelling.tsv. Every table is constant
// data holding offsets instead of pointers, so the program's loading relocates nothing in it and
// its pages are read from the program file only when a lookup first touches them.

// Energy, protein, carbohydrate and fat, then the 29 detail values, per 100 g.
constexpr int USDA_VALUE_COUNT = 4 + 29;
// Values are thousandths of their unit; this one is unknown.
constexpr int32_t USDA_UNKNOWN = -1;
// The measures the table adds to WEIGHT's: "100 g" and "1 oz".
constexpr uint16_t USDA_SEQ_100G = 0xFFFE;
constexpr uint16_t USDA_SEQ_1OZ = 0xFFFF;

struct CUsdaFoodRow {
    uint32_t nNumber;      // NDB_No
    uint16_t nGroup;       // FdGrp_Cd, 100 for "0100"
    uint8_t nPyramid;      // 1 to 6, 0 for none
    uint8_t nMeasureCount;
    uint32_t nName; // Long_Desc: offset into g_catalogueText
    uint16_t nNameLength;
    uint16_t nFirstMeasure;
};

struct CUsdaMeasureRow {
    uint32_t nText; // offset into g_catalogueText
    uint16_t nTextLength;
    uint16_t nSeq; // WEIGHT's Seq, or USDA_SEQ_100G / USDA_SEQ_1OZ
    int32_t nMilligrams;
};

extern const char g_catalogueText[];
extern const CUsdaFoodRow g_usdaFoods[];
extern const size_t g_usdaFoodCount;
extern const int32_t g_usdaValues[]; // USDA_VALUE_COUNT per food
extern const CUsdaMeasureRow g_usdaMeasures[];

// Index entries: built-in food n is entry n, USDA row i entry 643 + i. The words are the folded
// words of every name (SearchText.h) in byte order, each with the entries that hold it.
extern const char g_searchWordText[];
extern const uint32_t g_searchWordStart[]; // word w: [start[w], start[w + 1]); one more at the end
extern const size_t g_searchWordCount;
extern const uint32_t g_searchPostingStart[]; // entries of word w: [start[w], start[w + 1])
extern const uint16_t g_searchPostings[];
extern const uint8_t g_searchEntryWords[]; // how many words each entry's name has
extern const size_t g_searchEntryCount;

// Spelling variants, both ways: a typed word that starts with one also tries the other.
struct CSpellingVariant {
    uint16_t nFrom, nFromLength, nTo, nToLength; // offsets into g_searchWordText
};
extern const CSpellingVariant g_spellingVariants[];
extern const size_t g_spellingVariantCount;
