// SPDX-License-Identifier: MIT
#include "exchange/CsvReader.h"

#include <gtest/gtest.h>

namespace {

struct CCsvCase {
    const char* pszText;
    std::vector<std::vector<std::string>> cells;
    std::vector<int> rows;
};

class CsvReaderCases : public testing::TestWithParam<CCsvCase> {};

TEST_P(CsvReaderCases, ReadsCellsAndRowNumbers) {
    const CCsvTable table = ReadCsv(GetParam().pszText);
    ASSERT_EQ(table.nOpenQuoteRow, 0);
    std::vector<std::vector<std::string>> cells;
    std::vector<int> rows;
    for (const CCsvRecord& record : table.records) {
        cells.push_back(record.cells);
        rows.push_back(record.nRow);
    }
    EXPECT_EQ(cells, GetParam().cells);
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderCases,
    testing::Values(CCsvCase{"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                    CCsvCase{"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                    // Quotes keep commas, doubled quotes and line breaks; blank lines are left out
                    // but counted, as a spreadsheet numbers its rows.
                    CCsvCase{"\"x, y\",\"say \"\"hi\"\"\"\n\n\"two\nlines\",3\n",
                             {{"x, y", "say \"hi\""}, {"two\nlines", "3"}},
                             {1, 3}},
                    CCsvCase{",\n", {{"", ""}}, {1}},
                    // The writer's guard comes off before = + - @ tab and CR, and nowhere else.
                    CCsvCase{"'=SUM(A1),'+1,'-2,'@x,\"'\t\",\"'\r\",'abc,''=",
                             {{"=SUM(A1)", "+1", "-2", "@x", "\t", "\r", "'abc", "''="}},
                             {1}}));

TEST(CsvReader, NamesTheRowOfAQuoteThatNeverCloses) {
    EXPECT_EQ(ReadCsv("a,b\n1,\"open\n2,3\n").nOpenQuoteRow, 2);
}

} // namespace
