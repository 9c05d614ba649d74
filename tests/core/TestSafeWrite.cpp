// SPDX-License-Identifier: MIT
#include "core/FileLock.h"
#include "core/SafeWrite.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises whole-file writes, checked replacement and file locks on a real file system. The
// fixture gives each test a temporary folder of its own, and the folder listing afterwards shows
// whether temporary or lock files were left behind. Some tests fork children to act as another
// process or user, and others swap single system calls through the write options to force a
// failure or watch a step. Tests that must give files to another user are skipped unless run as
// root.
constexpr uid_t NOBODY = 65534;
// Keeps tests that expect a busy lock from sitting through the default wait of 10 seconds.
constexpr std::chrono::milliseconds SHORT_WAIT{50};

// The span only points into the text, which must outlive the call using it.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A missing file reads as an empty string. The appending test relies on this in its first round,
// before list.txt exists.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bypasses the code under test. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next line runs.
void WriteText(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

std::string HostName() {
    char name[256] = {};
    // The zeroed last byte is never offered to the call, so even a cut name stays terminated.
    gethostname(name, sizeof name - 1);
    return name;
}

// A process id that ran a moment ago and runs no more.
pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Reaping matters: until it is waited for, an ended child is a zombie and its process id still
    // exists.
    waitpid(child, nullptr, 0);
    return child;
}

// Runs `body` in a child process and returns its exit status; `body` returns it.
int InChild(const std::function<int()>& body) {
    // A failed expectation in the child would not reach the parent's test result, so the exit
    // status has to carry the answer. _exit also keeps the child from running the exit handlers it
    // inherited.
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Holds the folder and the main file path for each test. The listing is shared by the tests that
// check for leftovers.
class SafeWrite : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        std::string pattern = (fs::temp_directory_path() / "safewrite-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_strFolder = pattern;
        // mkdtemp makes the folder private to its owner; tests that switch to another user need to
        // enter it.
        chmod(m_strFolder.c_str(), 0755);
        m_strFile = m_strFolder + "/list.txt";
    }
    void TearDown() override {
        // Gives the owner full access again, so that the folder can be emptied whatever mode a
        // test left.
        chmod(m_strFolder.c_str(), 0700);
        fs::remove_all(m_strFolder);
    }

    // Lists hidden names too, which is how stray temporary and lock files show up, but does not
    // enter subfolders.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_strFolder))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to allow comparison with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_strFolder;
    // Only a path: SetUp does not create the file, so a test that needs it to exist writes it
    // first.
    std::string m_strFile;
};

} // namespace

TEST_F(SafeWrite, TargetsThatAreNotFilesAreLeftAlone) {
    const std::string fifo = m_strFolder + "/fifo";
    // Nothing reads this pipe, so a plain blocking open for writing would hang the test instead of
    // failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = m_strFolder + "/socket";
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed and one byte is kept back, so the path stays terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string folder = m_strFolder + "/folder";
    fs::create_directory(folder);
    const std::string linkToNull = m_strFolder + "/null-link";
    fs::create_symlink("/dev/null", linkToNull);

    for (const std::string& target : {fifo, socketPath, folder, linkToNull, std::string("/dev/null")}) {
        // stat follows links, so for null-link this records the device itself. The same inode and
        // mode afterwards prove that no regular file was put in its place.
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        EXPECT_EQ(WriteWholeFile(target, BytesOf("day")).eError, EWriteError::NotRegular) << target;
        EXPECT_EQ(ReplaceFileChecked(target, BytesOf("day"), std::nullopt).eError,
                  EWriteError::NotRegular)
            << target;
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << target;
        EXPECT_EQ(after.st_mode, before.st_mode) << target;
    }
    close(sock);
    // The exact list also proves that the refused writes left no temporary file.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fifo", "folder", "null-link", "socket"}));
}

TEST_F(SafeWrite, LinksStayAndTheFileTheyNameIsWritten) {
    fs::create_directory(m_strFolder + "/real");
    // The relative target counts from the link's own folder, so chain leads to dangling and on to
    // real/missing.txt.
    fs::create_symlink("real/missing.txt", m_strFolder + "/dangling");
    fs::create_symlink("dangling", m_strFolder + "/chain");
    // The first write has to create the file at the end of the chain; the second, through the
    // other link, replaces an existing one.
    ASSERT_TRUE(WriteWholeFile(m_strFolder + "/chain", BytesOf("first")).Ok());
    EXPECT_TRUE(fs::is_symlink(m_strFolder + "/chain"));
    EXPECT_TRUE(fs::is_symlink(m_strFolder + "/dangling"));
    EXPECT_EQ(ReadText(m_strFolder + "/real/missing.txt"), "first");
    ASSERT_TRUE(WriteWholeFile(m_strFolder + "/dangling", BytesOf("second")).Ok());
    EXPECT_EQ(ReadText(m_strFolder + "/real/missing.txt"), "second");
    EXPECT_EQ(Names(), (std::vector<std::string>{"chain", "dangling", "real"}));
}

TEST_F(SafeWrite, ReplacedFileKeepsOwnerGroupAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    WriteText(m_strFile, "old");
    ASSERT_EQ(chown(m_strFile.c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod(m_strFile.c_str(), 0640), 0);
    // A file newly created by root would belong to root, so the old owner and group must be
    // carried over.
    ASSERT_TRUE(WriteWholeFile(m_strFile, BytesOf("new")).Ok());
    struct stat st {};
    ASSERT_EQ(stat(m_strFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOBODY);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadText(m_strFile), "new");

    // The owner can save it again afterwards in a folder of their own.
    ASSERT_EQ(chown(m_strFolder.c_str(), NOBODY, NOBODY), 0);
    EXPECT_EQ(InChild([this] {
                  // The group goes first, because after setuid the process may no longer change
                  // it. Status 2 means the switch of user failed, 1 that the write did.
                  if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
                      return 2;
                  return WriteWholeFile(m_strFile, BytesOf("owner's")).Ok() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadText(m_strFile), "owner's");
}

TEST_F(SafeWrite, StaleLeftoversAreRemovedByTheNextWrite) {
    // The names follow a pattern of host, process id and six characters. A file from this host
    // goes once its process has ended; one from another host, whose processes cannot be looked up
    // here, goes by age.
    const std::string prefix = ".mealwise-" + HostName() + "-";
    const std::string dead = prefix + std::to_string(DeadProcess()) + "-aaaaaa";
    // The parent process is still running, so its file must stay.
    const std::string running = prefix + std::to_string(getppid()) + "-bbbbbb";
    const std::string otherHost = ".mealwise-elsewhere-12-cccccc";
    const std::string oldOtherHost = ".mealwise-elsewhere-13-dddddd";
    // The user's own files that merely start like a temporary name, however old.
    const std::vector<std::string> users{".mealwise-notes", ".mealwise-backup-of-january.mw4",
                                         ".mealwise-Xy12Zq", prefix + "12-abc",
                                         prefix + "012-abcdef", prefix + "12-abcdef.mw4",
                                         ".mealwise--12-abcdef"};
    // Old enough for a foreign host's leftover to be removed, so the user's files below survive by
    // their names and not by being new.
    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const std::string& name : users) {
        WriteText(m_strFolder + "/" + name, "the user's");
        fs::last_write_time(m_strFolder + "/" + name, twoDaysAgo);
    }
    for (const std::string& name : {dead, running, otherHost, oldOtherHost})
        WriteText(m_strFolder + "/" + name, "part of a day");
    // Must follow the write, which sets the time to now.
    fs::last_write_time(m_strFolder + "/" + oldOtherHost, twoDaysAgo);
    // Only the folder being written to is cleaned.
    fs::create_directory(m_strFolder + "/sub");
    WriteText(m_strFolder + "/sub/" + dead, "part of a day");

    ASSERT_TRUE(WriteWholeFile(m_strFile, BytesOf("day")).Ok());
    // Missing from this list are the dead process's file and the old one from the other host:
    // those two must be gone.
    std::vector<std::string> kept = users;
    kept.insert(kept.end(), {otherHost, running, "list.txt", "sub"});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(), kept);
    EXPECT_TRUE(fs::exists(m_strFolder + "/sub/" + dead));
}

TEST_F(SafeWrite, TemporaryFileNamesTheWritingProcess) {
    CWriteOptions options;
    std::string seen;
    // The temporary name exists only until the rename, so it is caught here. The real rename still
    // runs, or the write could not succeed.
    options.ops.Rename = [&seen](const char* from, const char* to) {
        seen = fs::path(from).filename().string();
        return ::rename(from, to);
    };
    ASSERT_TRUE(WriteWholeFile(m_strFile, BytesOf("day"), options).Ok());
    EXPECT_TRUE(seen.starts_with(".mealwise-" + HostName() + "-" + std::to_string(getpid()) + "-"))
        << seen;
}

TEST_F(SafeWrite, InPlaceWriteNeedsConsentAndRefusesWhatItCannotRestore) {
    CWriteOptions options;
    // Acts like a folder where no new file may be created. Changing the mode would not do, as root
    // ignores it.
    options.ops.MakeTemp = [](char*) {
        errno = EACCES;
        return -1;
    };
    WriteText(m_strFile, "0123456789");
    // Without consent the caller gets an error it can turn into a question, and the file stays as
    // it was.
    EXPECT_EQ(WriteWholeFile(m_strFile, BytesOf("new"), options).eError, EWriteError::NeedsInPlace);
    options.bInPlaceAllowed = true;
    // The limit applies to the old content, not the new: the file holds 10 bytes, so 9 refuses
    // even a 3-byte write.
    options.nInPlaceLimit = 9;
    const CWriteResult tooLarge = WriteWholeFile(m_strFile, BytesOf("new"), options);
    EXPECT_EQ(tooLarge.nErrno, EFBIG);
    EXPECT_EQ(ReadText(m_strFile), "0123456789");
    // The limit is inclusive, so 10 bytes pass.
    options.nInPlaceLimit = 10;
    EXPECT_TRUE(WriteWholeFile(m_strFile, BytesOf("new"), options).Ok());
    EXPECT_EQ(ReadText(m_strFile), "new");
}

TEST_F(SafeWrite, CheckedWriteRefusesAFileChangedSinceItWasRead) {
    WriteText(m_strFile, "as read");
    const CFileStamp read = ReadFileStamp(m_strFile);
    const CWriteResult first = ReplaceFileChecked(m_strFile, BytesOf("mine"), read);
    ASSERT_TRUE(first.Ok());
    // The returned stamp matches the file on disk, so a caller can save again without reading
    // first.
    EXPECT_EQ(first.stamp, ReadFileStamp(m_strFile));
    // The write above made this stamp out of date, although it came from the same program.
    EXPECT_EQ(ReplaceFileChecked(m_strFile, BytesOf("stale"), read).eError, EWriteError::Changed);
    EXPECT_EQ(ReadText(m_strFile), "mine");
    EXPECT_TRUE(ReplaceFileChecked(m_strFile, BytesOf("again"), first.stamp).Ok());

    // A file that appeared since the reader found none is a change too.
    const std::string fresh = m_strFolder + "/fresh.txt";
    // A stamp taken of a missing file records that absence; passing no stamp at all, as other
    // tests do, skips the comparison.
    const CFileStamp none = ReadFileStamp(fresh);
    WriteText(fresh, "someone else's");
    EXPECT_EQ(ReplaceFileChecked(fresh, BytesOf("mine"), none).eError, EWriteError::Changed);
}

TEST_F(SafeWrite, WriterGivesUpWhenTheLockStaysTaken) {
    WriteText(m_strFile, "old");
    CFileLock held;
    ASSERT_TRUE(held.Acquire(m_strFile).Ok());
    CFileLock waiter;
    // Two lock objects shut each other out even within one process.
    EXPECT_EQ(waiter.Acquire(m_strFile, SHORT_WAIT).eError, EWriteError::Busy);
    EXPECT_FALSE(waiter.IsHeld());
    held.Release();
    EXPECT_TRUE(waiter.Acquire(m_strFile, SHORT_WAIT).Ok());
}

TEST_F(SafeWrite, WaiterLocksTheFileThatReplacedTheOneItWaitedFor) {
    WriteText(m_strFile, "old");
    CFileLock first;
    ASSERT_TRUE(first.Acquire(m_strFile).Ok());
    auto waiting = std::async(std::launch::async, [this] {
        // The lock lives on the heap so that it can pass from the waiting thread to this one while
        // still held.
        auto lock = std::make_unique<CFileLock>();
        lock->Acquire(m_strFile);
        return lock;
    });
    // Gives the waiter time to open the old file and block on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The path now names a new file while the waiter is blocked on the old one. This must come
    // before the release, or the waiter would simply get the file it opened.
    ASSERT_TRUE(WriteWholeFile(m_strFile, BytesOf("new")).Ok());
    first.Release();
    const std::unique_ptr<CFileLock> second = waiting.get();
    ASSERT_TRUE(second->IsHeld());
    // Had the waiter kept its lock on the replaced file, this third attempt on the path would
    // succeed.
    EXPECT_FALSE(CFileLock().Acquire(m_strFile, SHORT_WAIT).Ok())
        << "the new file is not the locked one";
}

TEST_F(SafeWrite, LockedReadModifyWriteLosesNothingBetweenProcesses) {
    constexpr int ROUNDS = 200;
    const auto appendLines = [this] {
        for (int i = 0; i < ROUNDS; ++i) {
            // Held from the read to the replacement and released at the end of each round.
            // Otherwise both processes could read the same text, and the later write would drop
            // the other's line.
            CFileLock lock;
            if (!lock.Acquire(m_strFile).Ok())
                return 1;
            const std::string text = ReadText(m_strFile) + "line\n";
            if (!WriteWholeFile(m_strFile, BytesOf(text)).Ok())
                return 1;
        }
        return 0;
    };
    // Both writers are forked from this one thread before either is waited for: a fork while
    // another thread runs could copy a lock that thread holds and hang the child.
    pid_t writers[2];
    for (pid_t& writer : writers) {
        writer = fork();
        if (writer == 0)
            _exit(appendLines());
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = ReadText(m_strFile);
    // Two writers of 200 rounds each must leave 400 lines; fewer means that an update was
    // overwritten.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * ROUNDS);
    EXPECT_EQ(Names(), std::vector<std::string>{"list.txt"});
}

TEST_F(SafeWrite, MissingFileIsLockedThroughAPrivateLockFileThatGoesAway) {
    CFileLock held;
    ASSERT_TRUE(held.Acquire(m_strFile).Ok());
    ASSERT_TRUE(held.IsHeld());
    struct stat st {};
    // lstat looks at the entry itself, so a link by that name could not pass for the lock file's
    // mode.
    ASSERT_EQ(lstat((m_strFolder + "/.list.txt.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(CFileLock().Acquire(m_strFile, SHORT_WAIT).eError, EWriteError::Busy);
    // Writing works while the lock is held, and creates the file the lock stood for.
    ASSERT_TRUE(WriteWholeFile(m_strFile, BytesOf("new")).Ok());
    held.Release();
    // The release removed the lock file, leaving only the new file.
    EXPECT_EQ(Names(), std::vector<std::string>{"list.txt"});
    // Now the file itself is locked.
    ASSERT_TRUE(held.Acquire(m_strFile).Ok());
    EXPECT_EQ(CFileLock().Acquire(m_strFile, SHORT_WAIT).eError, EWriteError::Busy);
    // An existing file needs no lock file beside it, even while locked.
    EXPECT_EQ(Names(), std::vector<std::string>{"list.txt"});
}

TEST_F(SafeWrite, LockWaitIsASetting) {
    // A null value stands for an unset variable. It is cleared after each reading so that later
    // tests see the default wait.
    const auto waitFor = [](const char* value) {
        if (value)
            setenv("MEALWISE_LOCK_WAIT_MS", value, 1);
        else
            unsetenv("MEALWISE_LOCK_WAIT_MS");
        const auto wait = FileLockWait();
        unsetenv("MEALWISE_LOCK_WAIT_MS");
        return wait.count();
    };
    EXPECT_EQ(waitFor(nullptr), 10000);
    EXPECT_EQ(waitFor("250"), 250);
    // Zero is a valid setting, unlike the texts below, which are empty, negative, followed by
    // letters or too large and fall back to the default.
    EXPECT_EQ(waitFor("0"), 0);
    for (const char* bad : {"", "-5", "12ms", "99999999999"})
        EXPECT_EQ(waitFor(bad), 10000) << bad;
}

// A reader of the file (here another user, when the test runs as root) holds every lock a
// reader can take; the writer's lock is still free.
TEST_F(SafeWrite, ReaderCannotBlockAWriter) {
    WriteText(m_strFile, "old");
    chmod(m_strFile.c_str(), 0644);
    // The child reports through ready once it has tried its locks; done keeps it alive until the
    // parent has written.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t reader = fork();
    if (reader == 0) {
        // With its own copy of the write end open, the child would never see the pipe close.
        close(done[1]);
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(2);
        const int fd = open(m_strFile.c_str(), O_RDONLY);
        // Zeroed fields mean the whole file from its start, and this kind of lock needs a process
        // id of 0.
        struct flock range {};
        range.l_type = F_WRLCK;
        // A write range lock needs a descriptor open for writing, so a reader is turned away with
        // EBADF.
        const bool writeLockRefused = fcntl(fd, F_OFD_SETLK, &range) != 0 && errno == EBADF;
        // flock does not ask how the file was opened, so a reader can hold even the exclusive
        // kind. The answer is y only if that lock was taken and the other refused.
        const char answer = flock(fd, LOCK_EX | LOCK_NB) == 0 && writeLockRefused ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // The read below blocks until the parent closes its end, which keeps the descriptor and
        // its lock in place during the write.
        char wait = 0;
        (void)!read(done[0], &wait, 1);
        _exit(0);
    }
    close(done[0]);
    // Without this the read below would hang if the child died before answering.
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_TRUE(ReplaceFileChecked(m_strFile, BytesOf("new"), std::nullopt).Ok());
    // Must come before waitpid: closing this end is what lets the child finish.
    close(done[1]);
    close(ready[0]);
    waitpid(reader, nullptr, 0);
    EXPECT_EQ(ReadText(m_strFile), "new");
}

// Describes the shared folder and the link planted in it. The owner ids serve as group ids too,
// and bFollowed is the expected outcome.
struct CLinkCase {
    const char* pszName;
    mode_t nFolderMode;
    uid_t nFolderOwner;
    uid_t nLinkOwner;
    bool bDangling;
    bool bFollowed;
};

void PrintTo(const CLinkCase& c, std::ostream* out) {
    *out << c.pszName;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SafeWriteLinks : public SafeWrite, public testing::WithParamInterface<CLinkCase> {};

// The writer is root, the other user nobody: links are followed as the kernel follows them in
// sticky folders everyone may write, and no other user's dangling link creates a file.
TEST_P(SafeWriteLinks, AreFollowedOnlyWhereTheKernelWould) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can plant a link owned by another user";
    const CLinkCase& c = GetParam();
    const std::string shared = m_strFolder + "/shared";
    const std::string privateFolder = m_strFolder + "/private";
    fs::create_directory(shared);
    fs::create_directory(privateFolder);
    ASSERT_EQ(chown(shared.c_str(), c.nFolderOwner, c.nFolderOwner), 0);
    // Set separately, because the mode at creation is cut by the umask.
    ASSERT_EQ(chmod(shared.c_str(), c.nFolderMode), 0);
    const std::string victim = privateFolder + "/.bashrc";
    if (!c.bDangling)
        WriteText(victim, "the victim's");
    const std::string link = shared + "/report.pdf";
    fs::create_symlink(victim, link);
    // lchown changes the link itself; chown would follow it to the victim, or fail if it dangles.
    ASSERT_EQ(lchown(link.c_str(), c.nLinkOwner, c.nLinkOwner), 0);

    const CWriteResult written = WriteWholeFile(link, BytesOf("pdf"));
    const CWriteResult checked = ReplaceFileChecked(link, BytesOf("pdf"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    if (c.bFollowed) {
        EXPECT_TRUE(written.Ok());
        EXPECT_TRUE(checked.Ok());
        EXPECT_EQ(ReadText(victim), "pdf");
        return;
    }
    // A sticky folder refuses the link itself, dangling or not. Without the sticky bit only the
    // dangling link is refused, under its own error.
    const EWriteError refusal =
        c.bDangling && (c.nFolderMode & S_ISVTX) == 0 ? EWriteError::ForeignDanglingLink
                                                      : EWriteError::ForeignLink;
    EXPECT_EQ(written.eError, refusal);
    // The error names the link, not the file it points to.
    EXPECT_EQ(written.strPath, link);
    EXPECT_EQ(checked.eError, refusal);
    EXPECT_EQ(CFileLock().Acquire(link).eError, refusal);
    if (!c.bDangling) {
        EXPECT_EQ(ReadText(victim), "the victim's");
    }
    // Listing the folder shows both a victim file created through a dangling link and any
    // temporary file left beside it.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(privateFolder))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, c.bDangling ? std::vector<std::string>{} : std::vector<std::string>{".bashrc"});
}

// In the sticky folder, links owned by the writer (user 0) or by the folder's owner are followed.
// Without that bit another user's link is followed too, provided its target exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeWriteLinks,
    testing::Values(CLinkCase{"OtherUsersLinkInStickyFolder", 01777, 0, NOBODY, false, false},
                    CLinkCase{"OtherUsersDanglingLinkInStickyFolder", 01777, 0, NOBODY, true, false},
                    CLinkCase{"OwnLinkInStickyFolder", 01777, NOBODY, 0, true, true},
                    CLinkCase{"FolderOwnersLinkInStickyFolder", 01777, NOBODY, NOBODY, false, true},
                    CLinkCase{"OtherUsersLinkInOpenFolderWithoutStickyBit", 0777, 0, NOBODY, false,
                              true},
                    CLinkCase{"OtherUsersLinkInPrivateFolder", 0755, 0, NOBODY, false, true},
                    CLinkCase{"OtherUsersDanglingLinkInPrivateFolder", 0755, 0, NOBODY, true, false}),
    [](const testing::TestParamInfo<CLinkCase>& info) { return info.param.pszName; });

TEST_F(SafeWrite, LinkLoopIsRefusedWithItsOwnError) {
    // The links point at each other, so resolving either never ends at a file. The lock must
    // report the same error as the write.
    fs::create_symlink("b", m_strFolder + "/a");
    fs::create_symlink("a", m_strFolder + "/b");
    const CWriteResult written = WriteWholeFile(m_strFolder + "/a", BytesOf("day"));
    EXPECT_EQ(written.eError, EWriteError::System);
    EXPECT_EQ(written.nErrno, ELOOP);
    EXPECT_EQ(CFileLock().Acquire(m_strFolder + "/a").nErrno, ELOOP);
}
