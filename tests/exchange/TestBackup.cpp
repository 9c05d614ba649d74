// SPDX-License-Identifier: MIT
#include "core/BodyLog.h"
#include "exchange/Backup.h"
#include "exchange/DataFiles.h"
#include "settings/BodySettings.h"
#include "settings/ProfileStore.h"

#include "ExchangeTest.h"

#include <zip.h>

namespace {

// The profile is found once a run, so this program's is a file of its own from the start.
class CProfileEnvironment : public testing::Environment {
public:
    // GoogleTest runs this before the first test, so the variable is set before a test can ask for
    // the profile.
    void SetUp() override {
        setenv("MEALWISE_PROFILE", m_folder.File("PLN.INI").c_str(), 1);
        // The order matters: the path is asked for only once the variable points into the
        // temporary folder.
        WriteBytes(Profile().GetPath(), "[Options]\nKilojoules=1\n");
    }

private:
    // GoogleTest keeps the environment until the run ends, and the folder with it, so the profile
    // outlasts the single tests.
    CTempFolder m_folder;
};
// Initialising this constant registers the environment before main starts the tests. GoogleTest
// takes ownership of the object, so nothing here deletes it.
testing::Environment* const PROFILE_ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new CProfileEnvironment);

// The span only views the text. A temporary passed in lives to the end of the full expression,
// which covers a call such as ReadBackup(Bytes(ReadBytes(path))).
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// An archive of the given names and contents, as another program might make one.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& files) {
    const CTempFolder folder;
    const std::string path = folder.File("made.zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // With a last argument of 0, zip_source_buffer neither copies nor frees the bytes, so they
    // must stay alive until zip_close; the caller's vector sees to that.
    for (const auto& [name, bytes] : files)
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // libzip writes the archive on closing, so the file can be read back only after this.
    zip_close(archive);
    return ReadBytes(path);
}

// Fills the data folder with sixty days, a personal list and a body log. With the profile of the
// environment above, a backup has 63 files to hold.
class CBackup : public CExchangeTest {
protected:
    void SetUp() override {
        CExchangeTest::SetUp();
        // The removed food keeps its line, so the list counts three foods and the numbers 643 to
        // 645 all fall on it.
        WriteList("\"Soup [1 bowl]\",250,90,3,12,2,4\n\"(removed)\"\n\"Tea\",200,2,0,0,0\n");
        for (int d = 0; d < 60; ++d) {
            const CDiaryDate date = AddDays({2026, 9, 1}, d);
            // Day 4, for example, is 2026-09-05 and holds food 28 with 0 grams and food 644 with
            // 100 grams, both in meal 4.
            WriteDay(FormatIsoDate(date),
                     Meals({{d % MEAL_COUNT, {static_cast<uint16_t>(d * 7 % 645), 0}},
                            {4, {static_cast<uint16_t>(643 + d % 3), 100}}}));
        }
        WriteBytes(BodyLogPath(), std::string(BODY_LOG_HEADER) + "\n" +
                                      FormatBodyLine(ExerciseEntry({2026, 9, 2}, 3, 45)) + "\n");
        // The archive lies inside the data folder, so Snapshot picks it up too and the comparison
        // after a restore has to pass over it.
        m_strArchive = m_folder.File("backup.zip");
    }

    std::string m_strArchive;
};

TEST_F(CBackup, RestoredIntoAnEmptyDataFolderEveryFileComesBackByteForByte) {
    const CBackupResult written = WriteBackup(m_strArchive);
    ASSERT_TRUE(written.bOk) << written.strMessage;
    // Sixty days, and the list, the body log and the profile.
    EXPECT_EQ(written.nFiles, 60 + 3);
    const auto original = Snapshot();

    const CTempFolder empty;
    UseFolder(empty.Path());
    const CRestorePlan plan = ReadBackup(Bytes(ReadBytes(m_strArchive)));
    ASSERT_EQ(plan.strError, "");
    // UseFolder does not move the profile, so it is found unchanged, and the other 62 files are
    // new.
    EXPECT_EQ(plan.NamesOf(EFileChange::New).size(), 62u);
    EXPECT_EQ(plan.NamesOf(EFileChange::Same), std::vector<std::string>{"PLN.INI"});
    ASSERT_TRUE(ApplyRestore(plan, EChangedDays::Ask).bOk);
    for (const auto& [path, bytes] : original) {
        const std::string relative = std::filesystem::relative(path, m_folder.Path()).string();
        if (relative != "backup.zip") {
            EXPECT_EQ(ReadBytes((empty.Path() / relative).string()), bytes) << relative;
        }
    }
    EXPECT_EQ(PersonalFoods().GetCount(), 3) << "the restored list is read at once";
}

// A file that differs is written only with Replace, and undo puts it back.
TEST_F(CBackup, AFileThatDiffersIsAskedAboutBeforeItIsWrittenOver) {
    ASSERT_TRUE(WriteBackup(m_strArchive).bOk);
    // Both edits come after the backup: this day now differs from its archived copy, and the next
    // one is missing and so counts as new.
    WriteDay("2026-09-05", Meals({{0, {46, 50}}}));
    std::filesystem::remove(DayPath("2026-09-06"));
    const CRestorePlan plan = ReadBackup(Bytes(ReadBytes(m_strArchive)));
    EXPECT_EQ(plan.NamesOf(EFileChange::Differs), std::vector<std::string>{"diary/2026-09-05.mw4"});
    EXPECT_EQ(plan.NamesOf(EFileChange::New), std::vector<std::string>{"diary/2026-09-06.mw4"});
    // Files that are the same, here the other days, the list, the log and the profile, are not
    // named in the preview.
    EXPECT_EQ(RestorePreviewJson(plan),
              "{\"files_new\":[\"diary/2026-09-06.mw4\"],\"files_changed\":[\"diary/"
              "2026-09-05.mw4\"]}\n");

    // Skip holds back only the file that differs; the missing day is still written.
    ASSERT_TRUE(ApplyRestore(plan, EChangedDays::Skip).bOk);
    EXPECT_EQ(ReadDay("2026-09-05"), Meals({{0, {46, 50}}}));
    EXPECT_TRUE(std::filesystem::exists(DayPath("2026-09-06")));
    // The same plan is applied a second time. Its undo covers this call alone, so the day goes
    // back to the edited entries and not to the archived ones.
    const CImportOutcome replaced = ApplyRestore(plan, EChangedDays::Replace);
    ASSERT_TRUE(replaced.bOk);
    EXPECT_NE(ReadDay("2026-09-05"), Meals({{0, {46, 50}}}));
    EXPECT_EQ(UndoChanges(replaced.undo), "");
    EXPECT_EQ(ReadDay("2026-09-05"), Meals({{0, {46, 50}}}));
}

TEST_F(CBackup, ADamagedOrForeignArchiveIsRefusedAndNothingChanges) {
    ASSERT_TRUE(WriteBackup(m_strArchive).bOk);
    const std::string archive = ReadBytes(m_strArchive);
    // The untouched archive must read without error, or the refusals below would prove nothing
    // about the damage.
    ASSERT_EQ(ReadBackup(Bytes(archive)).strError, "");
    // The first bytes of a day's stored data, after its local header (30 bytes, the name, the
    // extra field whose length stands at offset 28), changed.
    std::string flipped = archive;
    // The name starts at offset 30 of the local header, so the two bytes just before it, offsets
    // 28 and 29, are the length of the extra field, low byte first.
    const size_t name = flipped.find("diary/2026-09-01.mw4");
    const size_t extra =
        static_cast<uint8_t>(flipped[name - 2]) | static_cast<uint8_t>(flipped[name - 1]) << 8;
    // The name is 20 characters long, so the data begin at name + 20 + extra. An XOR with a value
    // other than zero changes each of the four bytes whatever they held.
    for (size_t k = 0; k < 4; ++k)
        flipped[name + 20 + extra + k] ^= 0x5A;
    // The archive does contain the file its manifest names, with the right size, so the refusal
    // expected below is about the path and not about a missing entry.
    const std::string manifestOnly = ZipOf({{"manifest.json", "{\"program\":\"mealwise\","
                                                              "\"files\":[{\"path\":\"../x\","
                                                              "\"size\":1,\"sha256\":\"0\"}]}"},
                                            {"../x", "x"}});
    const auto before = Snapshot();
    const std::pair<std::string, std::string> cases[] = {
        {archive.substr(0, archive.size() / 2), "The backup cannot be restored, it is damaged: "},
        {ZipOf({{"a.txt", "x"}}), "The file is not a backup of this program: it holds no "
                                  "manifest.json of Mealwise."},
        {manifestOnly, "The backup names ../x, which is not a file the program keeps, so "
                       "nothing is restored."},
        {"plain text", "The backup cannot be restored, it is damaged: "},
    };
    for (const auto& [bytes, message] : cases) {
        const CRestorePlan plan = ReadBackup(Bytes(bytes));
        // Only the start is compared, since the messages that end in a colon go on with a reason.
        EXPECT_EQ(plan.strError.substr(0, message.size()), message);
        EXPECT_TRUE(plan.files.empty());
    }
    // A search with rfind from position 0 can match only at the start, so 0 means the message
    // begins with this text.
    EXPECT_EQ(ReadBackup(Bytes(flipped))
                  .strError.rfind("The backup cannot be restored, it is damaged", 0),
              0u);
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
