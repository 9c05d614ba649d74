// SPDX-License-Identifier: MIT
#include "core/BodyLog.h"
#include "exchange/DataFiles.h"
#include "exchange/DiaryExport.h"
#include "exchange/FileChanges.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportSource.h"
#include "exchange/JsonWriter.h"
#include "settings/BodySettings.h"

#include "ExchangeTest.h"

namespace {

constexpr int DIARY_DAYS = 60;

// Sixty days of built-in and personal foods (one of them removed since it was eaten, one
// unlisted), the personal list and a body log.
class CDiaryRoundTrip : public CExchangeTest {
protected:
    void SetUp() override {
        CExchangeTest::SetUp();
        WriteList("\"Soup [1 bowl]\",250,90,3,12,2,4\n"
                  "\"(removed)\"\n"
                  "\"Granola bar [1 bar]\",28,120,2,18,5,6,fiber_g=1.5\n"
                  "\"Caf\xC3\xA9 latte\",300,130,7,11,6,2\n");
        for (int d = 0; d < DIARY_DAYS; ++d) {
            const CDiaryDate date = AddDays({2026, 9, 1}, d);
            std::array<CMeal, MEAL_COUNT> meals;
            if (d % 7 != 3) { // some days are kept empty
                meals[d % MEAL_COUNT].Add({static_cast<uint16_t>(d * 11 % 643), 0});
                meals[(d + 2) % MEAL_COUNT].Add(
                    {static_cast<uint16_t>(643 + d % 4), static_cast<uint16_t>(d * 5)});
                meals[4].Add({static_cast<uint16_t>(d * 37 % 643), static_cast<uint16_t>(100 + d)});
            }
            if (d == 9)
                meals[5].Add({700, 1}); // a food no list holds
            WriteDay(FormatIsoDate(date), meals);
        }
        const CBodyEntry body[] = {WeightEntry({2026, 9, 1}, *ParseWrittenBodyWeight("181.50lb")),
                                   ExerciseEntry({2026, 9, 2}, 3, 45),
                                   WeightEntry({2026, 10, 1}, *ParseWrittenBodyWeight("80.2kg"))};
        std::string log = std::string(BODY_LOG_HEADER) + "\n";
        for (const CBodyEntry& entry : body)
            log += FormatBodyLine(entry) + "\n";
        WriteBytes(BodyLogPath(), log);
    }
};

TEST_F(CDiaryRoundTrip, JsonExportImportedIntoAnEmptyDataFolderGivesTheSameFiles) {
    const CExportResult exported =
        ExportDiary(DiaryDates(), EExportFormat::Json, EEnergyUnit::Calories, m_strList);
    ASSERT_EQ(exported.nDays, DIARY_DAYS);
    ASSERT_TRUE(exported.problems.empty());
    const auto original = Snapshot();

    const CTempFolder empty;
    UseFolder(empty.Path());
    const CImportPlan plan =
        MakeImportPlan(ReadImportSource(exported.strText), PersonalFoods().GetPath());
    ASSERT_EQ(plan.strError, "");
    EXPECT_EQ(plan.DaysOf(EDayChange::New).size(), size_t{DIARY_DAYS});
    EXPECT_TRUE(plan.skipped.empty());
    ASSERT_TRUE(ApplyImport(plan, EChangedDays::Ask).bOk);

    for (const auto& [path, bytes] : original) {
        const std::string relative = std::filesystem::relative(path, m_folder.Path()).string();
        EXPECT_EQ(ReadBytes((empty.Path() / relative).string()), bytes) << relative;
    }
    EXPECT_EQ(DiaryDates().size(), size_t{DIARY_DAYS});
}

// The removed food keeps its number, as does the unlisted one, since the list is the export's.
TEST_F(CDiaryRoundTrip, ImportedAgainItChangesNothingAndAddsNoFood) {
    const CExportResult exported =
        ExportDiary(DiaryDates(), EExportFormat::Json, EEnergyUnit::Calories, m_strList);
    const CImportPlan plan =
        MakeImportPlan(ReadImportSource(exported.strText), PersonalFoods().GetPath());
    EXPECT_EQ(plan.DaysOf(EDayChange::Same).size(), size_t{DIARY_DAYS});
    EXPECT_TRUE(plan.addedLines.empty());
    EXPECT_FALSE(plan.body.has_value());
    EXPECT_TRUE(plan.skipped.empty());
}

// Into a body log of its own an export's entries are put one by one: a date's other weight is
// asked about and replaces it only with Replace; exercise the log lacks is added either way.
TEST_F(CDiaryRoundTrip, BodyEntriesJoinALogOfItsOwnAndAnotherWeightIsAskedAbout) {
    CJsonWriter source;
    source.BeginObject().Key("version").Value(int64_t{1}).Key("days").BeginArray().EndArray();
    source.Key("body").BeginArray();
    source.Value(FormatBodyLine(WeightEntry({2026, 9, 1}, *ParseWrittenBodyWeight("179.00lb"))));
    source.Value(FormatBodyLine(ExerciseEntry({2026, 9, 3}, 1, 30)));
    source.EndArray().EndObject();
    const CImportPlan plan = MakeImportPlan(ReadImportSource(source.Text()), m_strList);
    ASSERT_EQ(plan.strError, "");
    EXPECT_TRUE(plan.bBodyChanged);
    for (const EChangedDays mode : {EChangedDays::Skip, EChangedDays::Replace}) {
        const CImportOutcome outcome = ApplyImport(plan, mode);
        ASSERT_TRUE(outcome.bOk) << outcome.strMessage;
        const std::vector<CBodyEntry> entries = CBodyLog(ReadBytes(BodyLogPath())).GetEntries();
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(FormatBodyWeight(entries[0].weight),
                  mode == EChangedDays::Replace ? "179.00lb" : "181.50lb");
        EXPECT_EQ(entries[2].nActivity, 1);
        UndoChanges(outcome.undo);
    }
}

} // namespace
