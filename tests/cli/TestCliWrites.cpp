// SPDX-License-Identifier: MIT
#include "core/DayFile.h"
#include "core/FileLock.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t NOBODY = 65534;

class CliWrites : public CCliTest {
protected:
    int EntryCount(const std::string& name) const {
        CPlnDoc doc;
        return LoadDayFile((m_dir / name).string(), doc).bOk ? doc.GetEntryCount() : -1;
    }

    // An ordinary user's run: root drops to nobody, anyone else runs as themselves.
    CCliRun RunAsUser(const std::string& arguments) const {
        if (geteuid() != 0)
            return Run(arguments);
        return Shell("setpriv --reuid=65534 --regid=65534 --clear-groups env -u DISPLAY "
                     "MEALWISE_PROFILE=PLN.INI '" MEALWISE_CLI "' " +
                     arguments);
    }
};

struct CWriterCase {
    const char* pszName;
    const char* pszCommand; // %s is the target
};

void PrintTo(const CWriterCase& c, std::ostream* out) {
    *out << c.pszName;
}

class CliNonFileTargets : public CliWrites, public testing::WithParamInterface<CWriterCase> {};

// A pipe for everyone, a device node where root may make one: the node keeps its type and
// nothing is written beside it.
TEST_P(CliNonFileTargets, AreRefusedAndLeftAsTheyWere) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    std::vector<std::string> targets{"pipe"};
    ASSERT_EQ(mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(mknod((m_dir / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
        targets.push_back("zero");
    }
    for (const std::string& target : targets) {
        std::string command = GetParam().pszCommand;
        command.replace(command.find("%s"), 2, target);
        const CCliRun run = Run(command);
        EXPECT_EQ(run.nStatus, 1) << command;
        EXPECT_NE(run.strErr.find(target + " is not a regular file; nothing was written to it."),
                  std::string::npos)
            << run.strErr;
        struct stat st {};
        ASSERT_EQ(lstat((m_dir / target).c_str(), &st), 0);
        EXPECT_TRUE(target == "pipe" ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode)) << target;
    }
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".mealwise-"));
}

INSTANTIATE_TEST_SUITE_P(Writers, CliNonFileTargets,
                         testing::Values(CWriterCase{"add", "add %s 0 0"},
                                         CWriterCase{"menu", "menu %s --seed 1"},
                                         CWriterCase{"print", "print day.mw4 -o %s"},
                                         CWriterCase{"report", "report day.mw4 -o %s"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CliWrites, OutputOverAnInputDayIsMisuse) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    ASSERT_EQ(Run("add other.mw4 2 46").nStatus, 0);
    fs::create_symlink("other.mw4", m_dir / "link.mw4");
    const std::string day = Slurp("day.mw4");
    const std::string other = Slurp("other.mw4");
    for (const char* command :
         {"print day.mw4 -o day.mw4", "print day.mw4 -o ./day.mw4",
          "report day.mw4 other.mw4 -o other.mw4", "report day.mw4 other.mw4 -o link.mw4"}) {
        const CCliRun run = Run(command);
        EXPECT_EQ(run.nStatus, 2) << command;
        EXPECT_NE(run.strErr.find("is the input day"), std::string::npos) << run.strErr;
    }
    EXPECT_EQ(Slurp("day.mw4"), day);
    EXPECT_EQ(Slurp("other.mw4"), other);
}

TEST_F(CliWrites, TwoWritersAtOnceLoseNoEntry) {
    const std::string loop =
        "for i in $(seq 200); do env -u DISPLAY MEALWISE_PROFILE=PLN.INI '" MEALWISE_CLI
        "' add day.mw4 0 0 >/dev/null || echo failed; done";
    const CCliRun run = Shell("{ (" + loop + ") & (" + loop + ") & wait; }");
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(EntryCount("day.mw4"), 400);
}

// An ordinary user may not add files to /dev, so writing in place is what a save of a device
// would fall back to: the device is refused before a byte of it is read.
TEST_F(CliWrites, DeviceAsTheDayIsRefusedUnreadAsAnOrdinaryUser) {
    for (const char* command :
         {"add /dev/zero 0 0 --in-place", "menu /dev/zero --seed 1 --in-place"}) {
        const CCliRun run = RunAsUser(command);
        EXPECT_EQ(run.nStatus, 1) << command;
        EXPECT_NE(run.strErr.find(": /dev/zero is not a regular file; nothing was written to it."),
                  std::string::npos)
            << run.strErr;
    }
    const CCliRun shown = RunAsUser("show /dev/zero");
    EXPECT_EQ(shown.nStatus, 1);
    EXPECT_EQ(shown.strErr, "mealwise-cli show: Unexpected file format.\n");
}

// A day kept as a link stays a link, also while the file it names does not exist yet; a day
// root adds to stays its owner's.
TEST_F(CliWrites, AddKeepsLinksAndTheOwner) {
    fs::create_directory(m_dir / "real");
    fs::create_symlink("real/day.mw4", m_dir / "link.mw4");
    ASSERT_EQ(Run("add link.mw4 0 0").nStatus, 0);
    ASSERT_EQ(Run("add link.mw4 0 46").nStatus, 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.mw4"));
    EXPECT_EQ(EntryCount("real/day.mw4"), 2);
    if (geteuid() != 0)
        return;
    ASSERT_EQ(chown((m_dir / "real/day.mw4").c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(Run("add link.mw4 2 46").nStatus, 0);
    struct stat st {};
    ASSERT_EQ(stat((m_dir / "real/day.mw4").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOBODY);
    EXPECT_EQ(EntryCount("real/day.mw4"), 3);
}

// add waits for the other writer's lock as long as the lock wait and then gives up.
TEST_F(CliWrites, DayHeldByAnotherWriterIsBusy) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    const std::string day = Slurp("day.mw4");
    CFileLock otherWriter;
    ASSERT_TRUE(otherWriter.Acquire((m_dir / "day.mw4").string()).Ok());
    const CCliRun run = Run("add day.mw4 0 46", "MEALWISE_LOCK_WAIT_MS=100");
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strErr, "mealwise-cli add: day.mw4 is busy: another program is saving it. Try "
                          "again in a moment.\n");
    EXPECT_EQ(Slurp("day.mw4"), day);
}

// In a folder that takes no new file the day is written over only when asked for.
TEST_F(CliWrites, InPlaceOnlyWithTheOption) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(m_dir.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown((m_dir / "day.mw4").c_str(), NOBODY, NOBODY), 0);
    }
    const std::string old = Slurp("day.mw4");
    ASSERT_EQ(chmod(m_dir.c_str(), 0555), 0);
    const CCliRun refused = RunAsUser("add day.mw4 0 46");
    const CCliRun menuRefused = RunAsUser("menu day.mw4 --seed 3");
    const CCliRun inPlace = RunAsUser("add day.mw4 0 46 --in-place");
    chmod(m_dir.c_str(), 0755);
    EXPECT_EQ(refused.nStatus, 1);
    EXPECT_EQ(refused.strErr, "mealwise-cli add: the folder of day.mw4 does not allow a safe "
                              "save; --in-place writes over the file directly\n");
    EXPECT_EQ(menuRefused.nStatus, 1);
    EXPECT_EQ(inPlace.nStatus, 0) << inPlace.strErr;
    EXPECT_EQ(EntryCount("day.mw4"), 2);
    EXPECT_NE(Slurp("day.mw4"), old);
}

} // namespace

// Another user (nobody, through setpriv) plants links; the user's own files stay as they were.
TEST_F(CliWrites, LinksOfAnotherUserAreNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a second user needs root to act as one (setpriv to nobody)";
    const auto asNobody = [this](const std::string& command) {
        return Shell("setpriv --reuid=65534 --regid=65534 --clear-groups " + command).nStatus;
    };
    Write("bashrc", "the user's");
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    fs::create_directory(m_dir / "shared");
    chmod((m_dir / "shared").c_str(), 01777);
    ASSERT_EQ(asNobody("ln -s ../bashrc shared/report.pdf"), 0);
    fs::create_directory(m_dir / "private");
    chmod((m_dir / "private").c_str(), 0700);
    fs::create_directory(m_dir / "nobodys");
    ASSERT_EQ(chown((m_dir / "nobodys").c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(asNobody("ln -s ../private/planted.mw4 nobodys/day.mw4"), 0);

    const CCliRun print = Run("print day.mw4 -o shared/report.pdf");
    EXPECT_EQ(print.nStatus, 1);
    EXPECT_EQ(print.strErr, "mealwise-cli print: refused to follow the link shared/report.pdf, "
                            "owned by another user, in a shared folder\n");
    EXPECT_EQ(Slurp("bashrc"), "the user's");
    const CCliRun add = Run("add nobodys/day.mw4 0 0");
    EXPECT_EQ(add.nStatus, 1);
    EXPECT_EQ(add.strErr, "mealwise-cli add: refused to create a file through the link "
                          "nobodys/day.mw4, owned by another user\n");
    EXPECT_TRUE(fs::is_empty(m_dir / "private"));
}

// A loop of links is named as one, for reading and for writing alike.
TEST_F(CliWrites, LinkLoopHasItsOwnMessage) {
    fs::create_symlink("loop.mw4", m_dir / "loop.mw4");
    const CCliRun add = Run("add loop.mw4 0 0");
    EXPECT_EQ(add.nStatus, 1);
    EXPECT_EQ(add.strErr, "mealwise-cli add: loop.mw4 is a loop of symbolic links.\n");
    const CCliRun show = Run("show loop.mw4");
    EXPECT_EQ(show.nStatus, 1);
    EXPECT_EQ(show.strErr, "mealwise-cli show: loop.mw4 is a loop of symbolic links.\n");
}
