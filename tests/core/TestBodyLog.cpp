// SPDX-License-Identifier: MIT
#include "core/BodyLog.h"
#include "core/BodyLogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks the body log on two levels: CBodyLog, which edits the log's text in memory, and the
// functions that read, change and restore its file. A line holds a date, a kind, a value, an
// activity and minutes, parted by tabs. The first tests cover which lines are readable and what
// Put and Remove do to the bytes. The file tests go through ChangeBodyLog and cover failed writes,
// two processes at once and undo, which relies on the earlier contents and the file stamp that a
// change returns.
const std::string HEADER = std::string(BODY_LOG_HEADER) + "\n";

// Weights are whole hundredths of their unit, so 18040 is 180.40 lb. The date must be a real one,
// since the parsed result is dereferenced unchecked.
CBodyEntry Weight(const char* date, int32_t hundredths, EWeightUnit unit = EWeightUnit::Pounds) {
    return WeightEntry(*ParseIsoDate(date), {hundredths, unit});
}

CBodyEntry Exercise(const char* date, int activity, int minutes) {
    return ExerciseEntry(*ParseIsoDate(date), activity, minutes);
}

struct CLineCase {
    const char* pszLine;
    bool bReadable;
};

class BodyLineTest : public testing::TestWithParam<CLineCase> {};

TEST_P(BodyLineTest, ReadsOnlyWhatKeepsTheLimits) {
    EXPECT_EQ(ParseBodyLine(GetParam().pszLine).has_value(), GetParam().bReadable)
        << GetParam().pszLine;
}

// Limits are 20 to 700 lb, and kilograms are held to the same range: 700 lb is 317.5147 kg, so
// 317.51 passes and 317.52 does not. Trailing fields may be missing, but a sixth field makes the
// line unreadable, even an empty one. Exercise takes no value, and the other kinds take no
// activity or minutes.
INSTANTIATE_TEST_SUITE_P(
    Lines, BodyLineTest,
    testing::Values(CLineCase{"2026-03-01\tweight\t180.40lb\t\t", true},
                    CLineCase{"2026-03-01\tweight\t81.5KG", true}, // missing fields, any case
                    CLineCase{"2026-03-01\tweight\t20.00lb\t\t", true},
                    CLineCase{"2026-03-01\tweight\t19.99lb\t\t", false},
                    CLineCase{"2026-03-01\tweight\t700.01lb\t\t", false},
                    CLineCase{"2026-03-01\tweight\t9.07kg\t\t", false}, // 19.996 lb
                    CLineCase{"2026-03-01\tweight\t9.08kg\t\t", true},
                    CLineCase{"2026-03-01\tweight\t317.51kg\t\t", true},
                    CLineCase{"2026-03-01\tweight\t317.52kg\t\t", false},
                    CLineCase{"2026-03-01\tweight\t180.40\t\t", false}, // no unit
                    CLineCase{"2026-03-01\tweight\t180.404lb\t\t", false},
                    CLineCase{"2026-03-01\tweight\t-80kg\t\t", false},
                    CLineCase{"2026-03-01\tfat\t22.5\t\t", true},
                    CLineCase{"2026-03-01\tfat\t0.9\t\t", false},
                    CLineCase{"2026-03-01\tfat\t75.1\t\t", false},
                    CLineCase{"2026-03-01\twater\t20000\t\t", true},
                    CLineCase{"2026-03-01\twater\t20001\t\t", false},
                    CLineCase{"2026-03-01\twater\t2.5\t\t", false},
                    CLineCase{"2026-03-01\texercise\t\t9\t1440", true},
                    CLineCase{"2026-03-01\texercise\t\t10\t30", false},
                    CLineCase{"2026-03-01\texercise\t\t3\t0", false},
                    CLineCase{"2026-03-01\texercise\t\t3\t1441", false},
                    CLineCase{"2026-03-01\texercise\t12\t3\t30", false},
                    CLineCase{"2026-03-01\twater\t500\t3\t", false},
                    CLineCase{"2026-02-30\twater\t500\t\t", false},
                    CLineCase{"2026-03-01\tsleep\t8\t\t", false},
                    CLineCase{"2026-03-01\twater\t500\t\t\t", false}));

TEST(BodyLog, KeepsEveryByteOfWhatNoChangeTouches) {
    const std::string bytes = HEADER + "2026-03-01\tweight\t180.4LB\r\n" + "not a line at all\n" +
                              "2026-03-02\texercise\t\t0\t30\t\n" + "2026-03-03\twater\t500";
    CBodyLog log(bytes);
    EXPECT_EQ(log.GetBytes(), bytes);
    EXPECT_EQ(log.GetUnreadableLines(), (std::vector<size_t>{3, 4}));
    ASSERT_EQ(log.GetEntries().size(), 2u);

    log.Put(Exercise("2026-03-04", 2, 45));
    // The last line had no line break, so one is added before the new entry. The old lines keep
    // their LB, their carriage return and even the unreadable text.
    EXPECT_EQ(log.GetBytes(), bytes + "\n2026-03-04\texercise\t\t2\t45\n");
}

TEST(BodyLog, OneWeightADateAndExerciseEntriesInOrder) {
    CBodyLog log;
    log.Put(Weight("2026-03-05", 18040));
    log.Put(Weight("2026-03-01", 18200));
    log.Put(Exercise("2026-03-01", 0, 30));
    log.Put(Exercise("2026-03-01", 6, 20));
    // The second weight of a date replaces the first, 182.00 lb, although its unit differs.
    // Exercise entries are added instead, so both of them stay.
    log.Put(Weight("2026-03-01", 8150, EWeightUnit::Kilograms));
    EXPECT_EQ(log.GetBytes(),
              HEADER + "2026-03-01\tweight\t81.50kg\t\t\n" + "2026-03-01\texercise\t\t0\t30\n" +
                  "2026-03-01\texercise\t\t6\t20\n" + "2026-03-05\tweight\t180.40lb\t\t\n");

    // The index counts the date's exercise entries from 0, so 1 is activity 6. After that only
    // index 0 is left and the same call finds nothing.
    EXPECT_TRUE(log.Remove(*ParseIsoDate("2026-03-01"), EBodyKind::Exercise, 1));
    EXPECT_FALSE(log.Remove(*ParseIsoDate("2026-03-01"), EBodyKind::Exercise, 1));
    EXPECT_FALSE(log.Remove(*ParseIsoDate("2026-03-02"), EBodyKind::Weight));
    ASSERT_EQ(log.GetDay(*ParseIsoDate("2026-03-01")).size(), 2u);
    // Entry 0 of the day is the weight, so the exercise that was kept comes second.
    EXPECT_EQ(log.GetDay(*ParseIsoDate("2026-03-01"))[1].nActivity, 0);
}

// Hand-written lines of one date and kind leave a single one when the value is set again, and a
// file without the header gets one above its lines.
TEST(BodyLog, ASecondValueOfTheDateGoesWhenItIsSetAgain) {
    CBodyLog log("2026-03-01\twater\t500\t\t\n2026-03-01\twater\t750\t\t\n");
    log.Put(WaterEntry(*ParseIsoDate("2026-03-01"), 250));
    EXPECT_EQ(log.GetBytes(), HEADER + "2026-03-01\twater\t250\t\t\n");
}

TEST(BodyLog, WeightsParseAsTypedAndConvertOnlyWhenAsked) {
    // The unit passed in only fills a gap: 180.4 takes kilograms from it, while a unit in the text
    // wins, as 82Kg does over pounds.
    EXPECT_EQ(ParseBodyWeight("180.4", EWeightUnit::Kilograms),
              (CBodyWeight{18040, EWeightUnit::Kilograms}));
    EXPECT_EQ(ParseBodyWeight("82Kg", EWeightUnit::Pounds),
              (CBodyWeight{8200, EWeightUnit::Kilograms}));
    EXPECT_FALSE(ParseBodyWeight("1.234lb", EWeightUnit::Pounds));
    EXPECT_FALSE(ParseBodyWeight(".lb", EWeightUnit::Pounds));
    EXPECT_FALSE(ParseBodyWeight("1e2", EWeightUnit::Pounds));
    EXPECT_EQ(FormatBodyWeight({8200, EWeightUnit::Kilograms}), "82.00kg");
    EXPECT_DOUBLE_EQ((CBodyWeight{10000, EWeightUnit::Pounds}).Kilograms(), 45.359237);
    // Whole pounds round half up: 180.50 lb is 181, 81.87 kg is 180.49 lb.
    EXPECT_EQ((CBodyWeight{18050, EWeightUnit::Pounds}).WholePounds(), 181);
    EXPECT_EQ((CBodyWeight{18049, EWeightUnit::Pounds}).WholePounds(), 180);
    EXPECT_EQ((CBodyWeight{8187, EWeightUnit::Kilograms}).WholePounds(), 180);
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and no log
// file. The process id in the folder's name keeps test programs running at the same time apart.
class BodyLogFileTest : public testing::Test {
protected:
    BodyLogFileTest() {
        m_folder = fs::temp_directory_path() / ("mealwise-body-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
        m_path = (m_folder / "body.tsv").string();
    }
    ~BodyLogFileTest() override { fs::remove_all(m_folder); }

    // A missing file reads as an empty string, so tests that care whether the file is there ask
    // fs::exists.
    std::string Bytes() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Makes one complete change: ChangeBodyLog hands the log to the callback, and returning None
    // lets the result be written. The options let a test replace the write operation.
    CBodyLogWriteResult Put(const CBodyEntry& entry, const CWriteOptions& options = {}) {
        return ChangeBodyLog(
            m_path,
            [&entry](CBodyLog& log) {
                log.Put(entry);
                return EBodyError::None;
            },
            options);
    }

    fs::path m_folder;
    std::string m_path;
};

TEST_F(BodyLogFileTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(Put(Weight("2026-03-01", 18000)).Ok());
    const std::string before = Bytes();
    CWriteOptions failing;
    // Behaves as write does on a full disk: it returns -1 and sets errno, with no byte written.
    failing.ops.Write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    const CBodyLogWriteResult result = Put(Weight("2026-03-02", 17900), failing);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(BodyLogMessage(result, m_path).empty());
    EXPECT_EQ(Bytes(), before);
}

// Each writer reads the file under the lock, so the entries of two processes writing at once
// are all there.
TEST_F(BodyLogFileTest, TwoWritersAtOnceLoseNothing) {
    constexpr int PER_WRITER = 40;
    const auto write = [this](int activity) {
        // Minutes start at 1 because an exercise of 0 minutes is not readable. The result doubles
        // as the child's exit status, 0 for success.
        for (int k = 0; k < PER_WRITER; ++k) {
            if (!Put(Exercise("2026-03-01", activity, k + 1)).Ok())
                return 1;
        }
        return 0;
    };
    const pid_t child = fork();
    // _exit leaves the child without running destructors. A normal return would run the fixture's
    // destructor there and delete the folder while the parent still writes to it.
    if (child == 0)
        _exit(write(1));
    // EXPECT lets the test go on after a failure, so the child is still waited for before the
    // folder is removed.
    EXPECT_EQ(write(2), 0);
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status means something only if the child ended normally, so a crash is ruled out
    // first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Exercise entries of one date do not replace each other, so all 2 * 40 = 80 must be there.
    // Weights would leave just one.
    EXPECT_EQ(CBodyLog(Bytes()).GetEntries().size(), size_t{2 * PER_WRITER});
}

TEST_F(BodyLogFileTest, UndoPutsBackThePreviousBytesOrNoFile) {
    const CBodyLogWriteResult first = Put(Weight("2026-03-01", 18000));
    ASSERT_TRUE(first.Ok());
    // The temporary stream closes at the end of this statement, so the line is in the file before
    // Bytes reads it.
    std::ofstream(m_path, std::ios::app) << "kept as it is\n";
    const std::string before = Bytes();
    const CBodyLogWriteResult second = Put(Weight("2026-03-02", 17900));
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(CBodyLog(second.read.strBytes).GetUnreadableLines(), std::vector<size_t>{3});

    // The stamp names the state that may be overwritten. It matches here because nothing has
    // touched the file since the second change.
    EXPECT_TRUE(RestoreBodyLog(m_path, second.read, second.write.stamp).Ok());
    EXPECT_EQ(Bytes(), before);
    // The file is no longer the one the first change left.
    EXPECT_EQ(RestoreBodyLog(m_path, first.read, first.write.stamp).eError, EWriteError::Changed);
    // With the current stamp the same restore goes through. Before the first change there was no
    // file, so undoing it removes the file.
    EXPECT_TRUE(RestoreBodyLog(m_path, first.read, ReadFileStamp(m_path)).Ok());
    EXPECT_FALSE(fs::exists(m_path));
}

TEST_F(BodyLogFileTest, ARefusedChangeWritesNothing) {
    // An error from the callback stops the change before writing, so not even a file with only a
    // header appears.
    const CBodyLogWriteResult result =
        ChangeBodyLog(m_path, [](CBodyLog&) { return EBodyError::NoEntry; });
    EXPECT_EQ(BodyLogMessage(result, m_path), BodyErrorMessage(EBodyError::NoEntry));
    EXPECT_FALSE(fs::exists(m_path));
    // A folder in place of the file is reported as a failed read, not taken for an empty log.
    EXPECT_FALSE(ReadBodyLogFile(m_folder.string()).bOk);
    EXPECT_TRUE(ReadBodyLogFile(m_folder.string()).bNotRegular);
}

} // namespace
