// SPDX-License-Identifier: MIT
#include "core/DayArchive.h"
#include "core/DayFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

const std::string EXAMPLE_FIXTURE = std::string(MEALWISE_FIXTURES) + "/breakfast-and-lunch.mw4";
const std::string DISK_FULL = "Destination disk drive is full.";

// The options a save takes, with the given system calls. Tests replace single members of ops, and
// the others keep their defaults. Writing over the old file must be asked for.
CWriteOptions WithOps(const CWriteOps& ops, bool inPlaceAllowed = false) {
    CWriteOptions options;
    options.bInPlaceAllowed = inPlaceAllowed;
    options.ops = ops;
    return options;
}

const CWriteOptions IN_PLACE = WithOps(CWriteOps(), true);

// The number usually given to the user nobody on Linux; used as the group number too.
constexpr uid_t NOBODY = 65534;

bool IsRoot() {
    return geteuid() == 0;
}

// Runs `body` in a child process as the user nobody; its result, or -1.
int AsNobody(const std::function<int()>& body) {
    const pid_t child = fork();
    // The group has to change first, because after setuid the process may no longer do it. _exit
    // ends the child without running the test program's own cleanup, and 2 reports that the change
    // of user failed.
    if (child == 0)
        _exit(setgid(NOBODY) == 0 && setuid(NOBODY) == 0 ? body() : 2);
    // A child ended by a signal yields -1. Failed expectations inside the child do not reach the
    // parent, so a body reports through its result: 0 for success.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Linux gives this peak in kilobytes. It does not fall when memory is released, so the difference
// of two calls shows a growth that is already over.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The mask drops the file type and keeps the permission bits along with set-user-ID, set-group-ID
// and sticky.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Tells the two ways of saving apart: writing in place keeps the inode, while renaming a new file
// over the old one brings another.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
}

// Four entries over three meals: longer than the example file, so a save of it must grow a file.
CPlnDoc NewDay() {
    CPlnDoc doc;
    doc.GetMeal(0).Add({12, 30});
    doc.GetMeal(3).Add({643, 0});
    doc.GetMeal(3).Add({5, 250});
    doc.GetMeal(5).Add({600, 80});
    return doc;
}

// value() throws for a day too large to archive, so this serves just for days that fit.
Bytes BytesOf(const CPlnDoc& doc) {
    return WriteDayArchive(doc.GetMeals()).value();
}

// Writes pass through until `budget` bytes are written, as on a disk that fills up there; then
// every write fails with `err`, or only the first one when `failOnce` is set.
CWriteOps FailWritesAfter(size_t budget, int err, bool failOnce = false) {
    struct CState {
        size_t nLeft;
        bool bFailed = false;
    };
    // The write function is copied along with the options that carry it. Shared state makes all
    // copies draw on one budget.
    auto state = std::make_shared<CState>(CState{budget});
    CWriteOps ops;
    ops.Write = [=](int fd, const void* data, size_t size) -> ssize_t {
        // After the single failure everything passes, which lets the save write the old day back.
        if (state->bFailed && failOnce)
            return ::write(fd, data, size);
        if (state->nLeft == 0) {
            state->bFailed = true;
            errno = err;
            return -1;
        }
        // The write that meets the limit is cut short and not refused: with 5 bytes left, a
        // request for 8 writes 5 and the next call fails.
        const ssize_t put = ::write(fd, data, std::min(size, state->nLeft));
        if (put > 0)
            state->nLeft -= static_cast<size_t>(put);
        return put;
    };
    return ops;
}

// Fits any of the replaceable calls, since it accepts whatever arguments come and fails with -1
// and errno as system calls do. The function type cannot be deduced from the error number, so
// callers name it with decltype.
template <typename Function> Function FailingWith(int err) {
    return [err](auto...) {
        errno = err;
        return -1;
    };
}

class DayFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X characters, so it needs a string of its own
        // that may be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "dayfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_strFolder = pattern;
        m_strDay = m_strFolder + "/day.mw4";
    }

    void TearDown() override {
        // A test may have left the folder without write permission, and then its files could not
        // be removed.
        chmod(m_strFolder.c_str(), 0700);
        std::filesystem::remove_all(m_strFolder);
    }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_strFolder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The day file holds exactly `bytes` and nothing was left beside it.
    void ExpectOnlyDay(const Bytes& bytes) const {
        EXPECT_EQ(ReadBytes(m_strDay), bytes);
        // Also catches a temporary file that a save failed to clean up.
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"day.mw4"});
    }

    std::string ReadOnlyMessage() const {
        return "Unable to write to " + m_strDay + ", it is read-only or opened by someone else.";
    }

    std::string m_strFolder;
    std::string m_strDay;
};

} // namespace

TEST_F(DayFile, LoadReplacesTheMealsWithTheFilesEntries) {
    // Starts with four entries, so the count of 3 after loading proves that they were replaced and
    // not added to.
    CPlnDoc doc = NewDay();
    const CDayFileResult result = LoadDayFile(EXAMPLE_FIXTURE, doc);
    EXPECT_TRUE(result.bOk) << result.strMessage;
    EXPECT_EQ(doc.GetMeals(), ReadDayArchive(ReadBytes(EXAMPLE_FIXTURE)).value());
    EXPECT_EQ(doc.GetEntryCount(), 3);
}

TEST_F(DayFile, LoadFailureNamesTheProblemAndLeavesTheDocument) {
    // A count of one entry whose tag 0x8001 refers to class 1 before any class was described.
    WriteBytes(m_strDay, {0x01, 0x00, 0x01, 0x80});
    const std::string missing = m_strFolder + "/missing.mw4";
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + " was not found."},
        {m_strFolder, "An unexpected error occurred while reading " + m_strFolder + "."},
        {m_strDay, "Unexpected file format."},
    };
    for (const auto& [path, message] : cases) {
        // A new document for each case, so that a change made by one failure cannot hide in the
        // next.
        CPlnDoc doc = NewDay();
        const CDayFileResult result = LoadDayFile(path, doc);
        EXPECT_FALSE(result.bOk) << path;
        EXPECT_EQ(result.strMessage, message);
        EXPECT_EQ(doc.GetMeals(), NewDay().GetMeals()) << path;
    }
}

TEST_F(DayFile, NamedPipeIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a load that waited would hang the test.
    ASSERT_EQ(mkfifo(m_strDay.c_str(), 0600), 0);
    CPlnDoc doc;
    EXPECT_EQ(LoadDayFile(m_strDay, doc).strMessage, "Unexpected file format.");
}

// Root reads any file, so it runs the load as nobody, owner of the day and its folder.
TEST_F(DayFile, LoadOfAnUnreadableFileIsDenied) {
    WriteBytes(m_strDay, BytesOf(NewDay()));
    if (IsRoot()) {
        ASSERT_EQ(chown(m_strFolder.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(m_strDay.c_str(), NOBODY, NOBODY), 0);
    }
    // The owner may write but not read. The day belongs to whoever runs the load, so it is the
    // missing read bit that decides.
    chmod(m_strDay.c_str(), 0200);
    const auto load = [this] {
        CPlnDoc doc;
        return LoadDayFile(m_strDay, doc).strMessage == "Access to " + m_strDay + " was denied."
                   ? 0
                   : 1;
    };
    EXPECT_EQ(IsRoot() ? AsNobody(load) : load(), 0);
}

// Bytes after the day are ignored up to 64 KiB beyond the largest day; a larger file is refused
// unread, whatever its first bytes: twelve zero bytes alone would read as an empty day.
TEST_F(DayFile, LoadIgnoresTrailingBytesUpToALimit) {
    const size_t limit = MAX_DAY_ARCHIVE_SIZE + 65536;
    Bytes bytes = ReadBytes(EXAMPLE_FIXTURE);
    // Pads the example with 0xFF up to exactly the largest size still accepted.
    bytes.resize(limit, 0xFF);
    WriteBytes(m_strDay, bytes);
    CPlnDoc doc;
    EXPECT_TRUE(LoadDayFile(m_strDay, doc).bOk);
    EXPECT_EQ(doc.GetEntryCount(), 3);

    // Two files one byte over the limit: all zeros, and the padded example with one more byte.
    // Both start like a valid day, so the size alone must lead to the refusal.
    for (const Bytes& tooLarge : {Bytes(limit + 1, 0), [&] {
                                      Bytes day = bytes;
                                      day.push_back(0xFF);
                                      return day;
                                  }()}) {
        WriteBytes(m_strDay, tooLarge);
        CPlnDoc refused;
        refused.GetMeal(0).Add(CFood{7, 50});
        EXPECT_EQ(LoadDayFile(m_strDay, refused).strMessage, "Unexpected file format.");
        // The same limit holds when the day comes from a descriptor that is already open. The test
        // opened it and closes it itself.
        const int fd = open(m_strDay.c_str(), O_RDONLY);
        EXPECT_EQ(ReadDayFile(fd, "-", refused).strMessage, "Unexpected file format.");
        close(fd);
        EXPECT_EQ(refused.GetEntryCount(), 1);
    }
}

TEST_F(DayFile, SaveOfANewDayUsesTheUmask) {
    // With this mask a new file asked for with 0666 becomes 0640. The mask belongs to the whole
    // process, so it is put back right after the save and before any check.
    const mode_t old = umask(027);
    const CDayFileResult result = SaveDayFile(m_strDay, NewDay());
    umask(old);
    EXPECT_TRUE(result.bOk) << result.strMessage;
    ExpectOnlyDay(BytesOf(NewDay()));
    EXPECT_EQ(ModeOf(m_strDay), 0640u);
}

TEST_F(DayFile, SaveReplacesTheOldFileAndKeepsItsPermissions) {
    Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    // Makes the old file 41 bytes long while the new day takes 27, so any rest of the old contents
    // would show.
    old.insert(old.end(), {0xAB, 0xCD});
    WriteBytes(m_strDay, old);
    // An uncommon mode, which a usual umask would not produce by chance.
    chmod(m_strDay.c_str(), 0604);
    CPlnDoc doc;
    doc.GetMeal(1).Add({1, 1});
    EXPECT_TRUE(SaveDayFile(m_strDay, doc).bOk);
    ExpectOnlyDay(BytesOf(doc));
    EXPECT_EQ(ModeOf(m_strDay), 0604u);
}

TEST_F(DayFile, SaveOfADayNamedAtTheLengthLimit) {
    // The name has exactly NAME_MAX characters. A temporary file named after the day with
    // something added would be too long to create.
    const std::string name = std::string(NAME_MAX - 4, 'd') + ".mw4";
    EXPECT_TRUE(SaveDayFile(m_strFolder + "/" + name, NewDay()).bOk);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{name});
}

TEST_F(DayFile, SaveThroughALinkReplacesTheLinkedFile) {
    const std::string link = m_strFolder + "/link.mw4";
    WriteBytes(m_strDay, ReadBytes(EXAMPLE_FIXTURE));
    std::filesystem::create_symlink("day.mw4", link);
    EXPECT_TRUE(SaveDayFile(link, NewDay()).bOk);
    // Renaming the new file to the path as given would replace the link itself and leave the
    // linked day as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(m_strDay), BytesOf(NewDay()));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"day.mw4", "link.mw4"}));
}

TEST_F(DayFile, SaveRefusesAFileWithoutAnyWriteBit) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    // Renaming over a file needs write permission on the folder, not on the file, so the save must
    // look at the mode itself. Root is refused as well, though the system would let it write.
    chmod(m_strDay.c_str(), 0444);
    const CDayFileResult result = SaveDayFile(m_strDay, NewDay());
    EXPECT_FALSE(result.bOk);
    EXPECT_EQ(result.strMessage, ReadOnlyMessage());
    ExpectOnlyDay(old);
}

TEST_F(DayFile, SaveRefusesAFileTheUserMayNotWrite) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    CWriteOps ops;
    // The mode would allow the write and the access check says no. Faking that answer gives the
    // same result for root and for an ordinary user.
    ops.Access = FailingWith<decltype(ops.Access)>(EACCES);
    EXPECT_EQ(SaveDayFile(m_strDay, NewDay(), WithOps(ops)).strMessage, ReadOnlyMessage());
    ExpectOnlyDay(old);
}

// Root may write any file, so it runs the save as nobody, owner of the day and its folder.
TEST_F(DayFile, SaveRefusesAFileWritableOnlyByOthers) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    if (IsRoot()) {
        ASSERT_EQ(chown(m_strFolder.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(m_strDay.c_str(), NOBODY, NOBODY), 0);
    }
    // The group and others may write, the owner may not. For the owner the system looks at the
    // owner bits alone, so finding some write bit set is not enough.
    chmod(m_strDay.c_str(), 0466);
    const auto save = [this] {
        return SaveDayFile(m_strDay, NewDay()).strMessage == ReadOnlyMessage() ? 0 : 1;
    };
    EXPECT_EQ(IsRoot() ? AsNobody(save) : save(), 0);
    ExpectOnlyDay(old);
}

TEST_F(DayFile, SaveRefusesADayTooLargeForTheArchive) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    CPlnDoc doc;
    // The loop includes MAX_DAY_ENTRIES, so the day has one entry more than the archive can
    // number.
    for (int i = 0; i <= MAX_DAY_ENTRIES; ++i)
        doc.GetMeal(i % MEAL_COUNT).Add(CFood());
    const CDayFileResult result = SaveDayFile(m_strDay, doc);
    EXPECT_FALSE(result.bOk);
    EXPECT_EQ(result.strMessage, m_strDay + " holds more than 32764 foods and cannot be saved. "
                                            "Remove some foods and save again.");
    ExpectOnlyDay(old);
}

TEST_F(DayFile, ShortAndInterruptedWritesAreContinued) {
    CWriteOps ops;
    // Shared, because the function is copied into the options and all copies must count the same
    // calls.
    auto calls = std::make_shared<int>(0);
    ops.Write = [calls](int fd, const void* data, size_t size) -> ssize_t {
        if ((*calls)++ == 0) {
            errno = EINTR;
            return -1;
        }
        // At most three bytes per call after the interrupted first one, so the save must go on
        // from where the last write stopped.
        return ::write(fd, data, std::min<size_t>(size, 3));
    };
    EXPECT_TRUE(SaveDayFile(m_strDay, NewDay(), WithOps(ops)).bOk);
    ExpectOnlyDay(BytesOf(NewDay()));
}

TEST_F(DayFile, FailedSyncOrRenameKeepsTheOldDay) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    CWriteOps failingSync;
    failingSync.Sync = FailingWith<decltype(failingSync.Sync)>(EIO);
    CWriteOps failingRename;
    // The error of a rename across file systems. By then the new file is complete, and it still
    // has to be removed.
    failingRename.Rename = FailingWith<decltype(failingRename.Rename)>(EXDEV);
    for (const CWriteOps& ops : {failingSync, failingRename}) {
        EXPECT_EQ(SaveDayFile(m_strDay, NewDay(), WithOps(ops)).strMessage,
                  "An unexpected error occurred while writing " + m_strDay + ".");
        ExpectOnlyDay(old);
    }
}

TEST_F(DayFile, FolderWithoutNewFilesIsWrittenInPlace) {
    Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    // The old file is 59 bytes long and the new day 45, so writing in place must also cut off the
    // rest.
    old.insert(old.end(), 20, 0xEE);
    WriteBytes(m_strDay, old);
    const ino_t inode = InodeOf(m_strDay);
    CWriteOps ops;
    ops.MakeTemp = FailingWith<decltype(ops.MakeTemp)>(EACCES);
    const CDayFileResult refused = SaveDayFile(m_strDay, NewDay(), WithOps(ops));
    // The first attempt changes nothing and asks for consent; the same save with in-place writing
    // allowed then succeeds.
    EXPECT_EQ(refused.eWrite, EWriteError::NeedsInPlace);
    EXPECT_EQ(refused.strMessage, "The folder of " + m_strDay +
                                      " does not allow a safe save. Write over the file directly? "
                                      "If the program is stopped while writing, the day can be "
                                      "damaged.");
    ExpectOnlyDay(old);
    EXPECT_TRUE(SaveDayFile(m_strDay, NewDay(), WithOps(ops, true)).bOk);
    ExpectOnlyDay(BytesOf(NewDay()));
    // The same inode shows that the old file itself was written and not replaced.
    EXPECT_EQ(InodeOf(m_strDay), inode);

    // There is no file here to write over, so the consent does not help and the save reports that
    // access was denied.
    const std::string other = m_strFolder + "/other.mw4";
    EXPECT_EQ(SaveDayFile(other, NewDay(), WithOps(ops, true)).strMessage,
              "Access to " + other + " was denied.");
    ExpectOnlyDay(BytesOf(NewDay()));
}

// Root may add files to any folder, so it runs the saves as nobody, in nobody's folder.
TEST_F(DayFile, UnwritableFolderTakesTheDayInPlace) {
    WriteBytes(m_strDay, ReadBytes(EXAMPLE_FIXTURE));
    if (IsRoot()) {
        ASSERT_EQ(chown(m_strFolder.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(m_strDay.c_str(), NOBODY, NOBODY), 0);
    }
    // No file can be added to the folder, while the day in it stays writable.
    chmod(m_strFolder.c_str(), 0555);
    const auto save = [this] {
        const bool refused = SaveDayFile(m_strDay, NewDay()).eWrite == EWriteError::NeedsInPlace;
        const bool inPlace = SaveDayFile(m_strDay, NewDay(), IN_PLACE).bOk;
        const bool newFile = SaveDayFile(m_strFolder + "/other.mw4", NewDay(), IN_PLACE).bOk;
        // The order matters: the refused save comes before the one in place, and the new file is
        // tried last. The three answers become one number, because a child process can return no
        // more.
        return refused && inPlace && !newFile ? 0 : 1;
    };
    EXPECT_EQ(IsRoot() ? AsNobody(save) : save(), 0);
    chmod(m_strFolder.c_str(), 0700);
    ExpectOnlyDay(BytesOf(NewDay()));
}

TEST_F(DayFile, InPlaceSaveInterruptedAtAnyByteRestoresTheOldDay) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    const size_t length = BytesOf(NewDay()).size();
    // The new day has 45 bytes and the old one 39. The last cuts thus fall behind the old end,
    // where restoring must shorten the file again as well as put its bytes back.
    ASSERT_GT(length, old.size());
    for (size_t cut = 0; cut < length; ++cut) {
        WriteBytes(m_strDay, old);
        // Fails once, as the restoring writes go through the same function and must succeed.
        CWriteOps ops = FailWritesAfter(cut, ENOSPC, true);
        ops.MakeTemp = FailingWith<decltype(ops.MakeTemp)>(EROFS);
        EXPECT_EQ(SaveDayFile(m_strDay, NewDay(), WithOps(ops, true)).strMessage, DISK_FULL) << cut;
        ExpectOnlyDay(old);
    }
}

struct CWriteFault {
    const char* pszName;
    int nErrno;
    const char* pszMessage; // %s is the path
};

void PrintTo(const CWriteFault& fault, std::ostream* out) {
    *out << fault.pszName;
}

// Joins the temporary folder of DayFile with a parameter, so each fault runs in a folder of its
// own.
class DayFileFault : public DayFile, public testing::WithParamInterface<CWriteFault> {};

TEST_P(DayFileFault, SaveInterruptedAtAnyByteKeepsTheOldDay) {
    const Bytes old = ReadBytes(EXAMPLE_FIXTURE);
    WriteBytes(m_strDay, old);
    std::string message = GetParam().pszMessage;
    // Puts the path of this run's folder into the message; the messages about a full disk contain
    // no %s and stay as they are.
    if (const size_t at = message.find("%s"); at != std::string::npos)
        message.replace(at, 2, m_strDay);
    const size_t length = BytesOf(NewDay()).size();
    // Every cut gets a new budget. All later writes fail too, so the old day survives because it
    // was not touched, not because it was written back.
    for (size_t cut = 0; cut < length; ++cut) {
        const CDayFileResult result =
            SaveDayFile(m_strDay, NewDay(), WithOps(FailWritesAfter(cut, GetParam().nErrno)));
        EXPECT_FALSE(result.bOk);
        EXPECT_EQ(result.strMessage, message) << cut;
        ExpectOnlyDay(old);
    }
}

// A used-up quota is told to the user like a full disk, while any other error named here gives the
// general message.
INSTANTIATE_TEST_SUITE_P(
    Errors, DayFileFault,
    testing::Values(CWriteFault{"DiskFull", ENOSPC, "Destination disk drive is full."},
                    CWriteFault{"QuotaExceeded", EDQUOT, "Destination disk drive is full."},
                    CWriteFault{"InputOutput", EIO,
                                "An unexpected error occurred while writing %s."}),
    [](const testing::TestParamInfo<CWriteFault>& info) { return info.param.pszName; });

// The device is refused before a byte of it is read, so memory stays flat (the peak resident
// size grows by less than a few megabytes); an ordinary user reaches the in-place fallback
// there (no new file in /dev), root would not.
TEST_F(DayFile, DeviceIsNeitherReadNorWritten) {
    // Returns a number in place of using expectations, so that it can also run in a child process.
    const auto check = [] {
        constexpr long MAX_GROWTH_KB = 4096;
        const long before = PeakResidentKilobytes();
        CPlnDoc doc = NewDay();
        const CDayFileResult loaded = LoadDayFile("/dev/zero", doc);
        // In-place writing is allowed here so that the refusal is due to the device itself and not
        // to a lack of consent.
        const CDayFileResult saved = SaveDayFile("/dev/zero", doc, IN_PLACE);
        const bool ok =
            PeakResidentKilobytes() - before < MAX_GROWTH_KB &&
            loaded.strMessage == "Unexpected file format." &&
            doc.GetEntryCount() == NewDay().GetEntryCount() &&
            saved.eWrite == EWriteError::NotRegular &&
            saved.strMessage == "/dev/zero is not a regular file; nothing was written to it.";
        return ok ? 0 : 1;
    };
    // Runs first as the current user; as root it is repeated as nobody, whose save takes the other
    // path.
    EXPECT_EQ(check(), 0);
    if (IsRoot()) {
        EXPECT_EQ(AsNobody(check), 0) << "as an ordinary user";
    }
}
