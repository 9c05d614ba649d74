// SPDX-License-Identifier: MIT
#include "settings/ProfileStore.h"

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Checks the store that reads and writes the INI-style profile: how text is parsed and cut, where
// new lines go, and what happens when the file is broken, cannot be written or is no ordinary
// file. Most tests put exact bytes in a temporary PLN.INI, call the store and compare the value or
// the whole file. The helpers here let a test that runs as root try a write without root's rights.
// The last two tests cover the default path and the cutting of UTF-8 text.
constexpr uid_t NOBODY = 65534;

// The result of `body` run in a child process as nobody.
bool AsNobody(const std::function<bool()>& body) {
    // A child is needed because giving up root cannot be undone within a process, and the test
    // still has to tidy up as root. Only the exit status comes back, so the body has to report by
    // its result.
    const pid_t child = fork();
    // The group is changed first, since after setuid the process may no longer change it. _exit
    // ends the child without running destructors or exit handlers, which would otherwise act on
    // the parent's temporary folder and test state.
    if (child == 0)
        _exit(setgid(NOBODY) == 0 && setuid(NOBODY) == 0 && body() ? 0 : 1);
    // If waitpid fails, status stays -1, which WIFEXITED does not take for a normal exit, so the
    // result is false.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProfileStoreTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};

    // Lists the bare names in the temporary folder, so that a test can show no temporary file was
    // left behind. The order is unspecified, which does not matter where one name is expected.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ProfileStoreTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(m_store.GetProfileInt("Options", "Fat Warning Percent", 30), 30);
    // The default goes through the same cut to 16 bits as a stored value, so 65535 comes back as
    // -1.
    EXPECT_EQ(m_store.GetProfileInt("Color", "View LW", 65535), -1);
    EXPECT_EQ(m_store.GetProfileString("Printer Font", "FaceName", "Arial"), "Arial");

    // The file now exists, but one key and two sections are still missing from it, and each of
    // these must give the default as before.
    WriteBytes(m_strPath, "[Options]\nWiz calories=1200\n");
    EXPECT_EQ(m_store.GetProfileInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_EQ(m_store.GetProfileInt("Mouse Option", "Left", 1), 1);
    EXPECT_EQ(m_store.GetProfileString("Options", "Print nutrients", ""), "");
}

TEST_F(ProfileStoreTest, IntegerIsTheLeadingSignedNumberCutTo16Bits) {
    // Reading stops at the first character that does not fit: 0x1F gives 0, and a sign must touch
    // its digits. Values wrap modulo 65536, so 70000 gives 70000 - 65536 = 4464 and -32769 gives
    // 32767. Text without a number reads as 0, not as the default of 77.
    const struct {
        const char* value;
        int16_t expected;
    } cases[] = {
        {"42", 42},        {"-7", -7},
        {"+5", 5},         {"12abc", 12},
        {"12 34", 12},     {"abc", 0},
        {"-", 0},          {"- 3", 0},
        {"0x1F", 0},       {"65535", -1},
        {"32768", -32768}, {"70000", 4464},
        {"-32769", 32767}, {"99999999999999999999", -1}, // 10^20 - 1 modulo 2^16
        {"", 77},                                        // an empty value counts as absent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteBytes(m_strPath, "[Caloric Need]\nAge="s + c.value + "\n");
        EXPECT_EQ(m_store.GetProfileInt("Caloric Need", "Age", 77), c.expected);
    }
}

TEST_F(ProfileStoreTest, NamesMatchWithoutCaseAndBlanks) {
    // Blanks are dropped around section names, keys and values, but those inside a value stay, as
    // in "two words".
    WriteBytes(m_strPath, "  [ options ]  \n\tFAT warning PERCENT  =  25  \nname = two words \n");
    EXPECT_EQ(m_store.GetProfileInt("Options", "Fat Warning Percent", 30), 25);
    // The names passed in are trimmed and matched without case too, not just those in the file.
    EXPECT_EQ(m_store.GetProfileInt(" OPTIONS", "fat warning percent ", 30), 25);
    EXPECT_EQ(m_store.GetProfileString("Options", "Name", ""), "two words");
}

TEST_F(ProfileStoreTest, FirstSectionAndFirstKeyWin) {
    // Three lines must be passed over before Age=3 is found: one ahead of any section, one
    // commented out and one without an equals sign.
    WriteBytes(m_strPath, "Age=1\n"
                          "[Caloric Need]\n"
                          "; Age=2\n"
                          "Age\n"
                          "Age=3\n"
                          "Age=4\n"
                          "[Other]\n"
                          "Weight=5\n"
                          "[caloric need]\n"
                          "Age=6\n"
                          "Weight=7\n");
    EXPECT_EQ(m_store.GetProfileInt("Caloric Need", "Age", 0), 3);
    // A key only in the later duplicate section is not seen.
    EXPECT_EQ(m_store.GetProfileInt("Caloric Need", "Weight", 180), 180);
}

TEST_F(ProfileStoreTest, StringsAreCutTo259Bytes) {
    const std::string longText(300, 'x');
    WriteBytes(m_strPath, "[Recent File List]\nFile1=" + longText + "\n");
    EXPECT_EQ(m_store.GetProfileString("Recent File List", "File1", ""), longText.substr(0, 259));
    // File2 is absent, so this shows that a default is cut to 259 bytes as well.
    EXPECT_EQ(m_store.GetProfileString("Recent File List", "File2", longText),
              longText.substr(0, 259));
}

TEST_F(ProfileStoreTest, IntegersAreWrittenAsSigned16BitText) {
    EXPECT_TRUE(m_store.WriteProfileInt("Color", "View LW", 65535));
    EXPECT_TRUE(m_store.WriteProfileInt("Color", "View HW", 0));
    EXPECT_EQ(ReadBytes(m_strPath), "[Color]\nView LW=-1\nView HW=0\n");
    // A caller that wants the unsigned value gets it back by casting, as -1 and 65535 share the
    // same 16 bits.
    EXPECT_EQ(static_cast<uint16_t>(m_store.GetProfileInt("Color", "View LW", 0)), 65535);

    // 40000 does not fit and is stored as 40000 - 65536 = -25536; the write still succeeds.
    for (const int value : {-32768, -1, 0, 32767, 40000}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(m_store.WriteProfileInt("Test", "Value", value));
        EXPECT_EQ(m_store.GetProfileInt("Test", "Value", 123), static_cast<int16_t>(value));
    }
}

TEST_F(ProfileStoreTest, WritesKeepEveryLineTheyDoNotChange) {
    // The sample mixes comments, blank lines, an unknown section and a repeated [options], all
    // with CRLF line ends, and each of these must come through the writes.
    const std::string original = "; Mealwise settings\r\n"
                                 "\r\n"
                                 "[Options]\r\n"
                                 "Fat Warning Percent = 30\r\n"
                                 "; keep me\r\n"
                                 "Wiz calories=0\r\n"
                                 "\r\n"
                                 "[Unknown]\r\n"
                                 "Whatever=1\r\n"
                                 "[options]\r\n"
                                 "Fat Warning Percent=99\r\n";
    WriteBytes(m_strPath, original);

    // The key keeps the spelling it has in the file, not the caller's, while the blanks around the
    // equals sign go. The 99 in the second [options] is left alone, since reading does not get
    // that far.
    EXPECT_TRUE(m_store.WriteProfileInt("OPTIONS", "fat warning percent", 45));
    // A new key goes below the section's last key, so the blank line that sets off the next
    // section stays behind it.
    EXPECT_TRUE(m_store.WriteProfileString("Options", "Print nutrients", "10"));
    // A new section goes at the end and takes the CRLF that the file uses.
    EXPECT_TRUE(m_store.WriteProfileInt("Color", "View LW", 65535));

    EXPECT_EQ(ReadBytes(m_strPath), "; Mealwise settings\r\n"
                                    "\r\n"
                                    "[Options]\r\n"
                                    "Fat Warning Percent=45\r\n"
                                    "; keep me\r\n"
                                    "Wiz calories=0\r\n"
                                    "Print nutrients=10\r\n"
                                    "\r\n"
                                    "[Unknown]\r\n"
                                    "Whatever=1\r\n"
                                    "[options]\r\n"
                                    "Fat Warning Percent=99\r\n"
                                    "[Color]\r\n"
                                    "View LW=-1\r\n");
    EXPECT_EQ(m_store.GetProfileInt("Options", "Fat Warning Percent", 30), 45);
}

TEST_F(ProfileStoreTest, NewEntriesGoAfterTheSectionsLastKeyOrAtTheEnd) {
    // A last line without an end gets one before anything is added. In a section without keys the
    // entry goes right under the header, ahead of the comment. In the last row the lines end in
    // different ways, and the new one takes the LF of the first line and not the CRLF of its
    // neighbour.
    const struct {
        std::string before;
        const char* section;
        std::string after;
    } cases[] = {
        {"", "S", "[S]\nk=v\n"},
        {"[S]\nx=1", "S", "[S]\nx=1\nk=v\n"},
        {"[S]\nx=1", "T", "[S]\nx=1\n[T]\nk=v\n"},
        {"[S]\n; note\n\n[T]\n", "S", "[S]\nk=v\n; note\n\n[T]\n"},
        {"[S]\r\nx=1\r\n", "T", "[S]\r\nx=1\r\n[T]\r\nk=v\r\n"},
        {"[S]\nx=1\r\n[T]\r\n", "S", "[S]\nx=1\r\nk=v\n[T]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        WriteBytes(m_strPath, c.before);
        EXPECT_TRUE(m_store.WriteProfileString(c.section, "k", "v"));
        EXPECT_EQ(ReadBytes(m_strPath), c.after);
    }
}

TEST_F(ProfileStoreTest, WritingCreatesTheFolderAndLeavesNoTemporaryFile) {
    CProfileStore nested(m_folder.File("a/b/PLN.INI"));
    EXPECT_TRUE(nested.WriteProfileInt("Mouse Option", "Left", 3));
    EXPECT_EQ(nested.GetProfileInt("Mouse Option", "Left", 1), 3);
    // The second write meets an existing folder and file, so replacing is covered as well as
    // creating.
    EXPECT_TRUE(nested.WriteProfileInt("Mouse Option", "Right", 0));
    // The fixture's own PLN.INI has not been written, so the new folder is the only entry here.
    // The folder below is listed separately, since a leftover would lie beside the profile.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a"});
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder.Path() / "a" / "b"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"PLN.INI"});
}

// Several keys go in one replacement of the file; storing what is already there replaces
// nothing, so the file keeps its inode and no synced write is spent on it.
TEST_F(ProfileStoreTest, SeveralKeysInOneWriteAndUnchangedValuesLeaveTheFile) {
    WriteBytes(m_strPath, "[Recent File List]\nFile1=a.mw4\n[Options]\nWiz calories=1500\n");
    // File1 is replaced where it stands, and the new keys follow it in the order given. The empty
    // value is written as a line of its own and not taken as a request to remove the key.
    EXPECT_TRUE(m_store.WriteProfileStrings(
        "Recent File List", {{"File1", "b.mw4"}, {"File2", "a.mw4"}, {"File3", ""}}));
    EXPECT_EQ(ReadBytes(m_strPath), "[Recent File List]\nFile1=b.mw4\nFile2=a.mw4\nFile3=\n"
                                    "[Options]\nWiz calories=1500\n");

    const fs::file_time_type written = fs::last_write_time(m_strPath);
    struct stat before {};
    ASSERT_EQ(stat(m_strPath.c_str(), &before), 0);
    // Both calls report success although nothing is written: the value asked for is in the file
    // either way.
    EXPECT_TRUE(
        m_store.WriteProfileStrings("Recent File List", {{"File1", "b.mw4"}, {"File2", "a.mw4"}}));
    EXPECT_TRUE(m_store.WriteProfileInt("Options", "Wiz calories", 1500));
    struct stat after {};
    ASSERT_EQ(stat(m_strPath.c_str(), &after), 0);
    // The inode shows a replacement even if it came too soon to change the time, and the time
    // shows a rewrite in place, which would keep the inode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(m_strPath), written);

    // One entry that would not read back refuses them all.
    EXPECT_FALSE(
        m_store.WriteProfileStrings("Recent File List", {{"File1", "c.mw4"}, {"File2", "x\ny"}}));
    EXPECT_EQ(m_store.GetProfileString("Recent File List", "File1", ""), "b.mw4");
}

TEST_F(ProfileStoreTest, EveryCallSeesTheFileAsItIsNow) {
    // Two stores on one path share nothing but the file, so this one stands in for another running
    // program.
    CProfileStore other(m_strPath);
    // Reading before the file exists must not leave the store believing that it stays absent.
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 0);
    EXPECT_TRUE(other.WriteProfileInt("Options", "Wiz calories", 1800));
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 1800);
    WriteBytes(m_strPath, "[Options]\nWiz calories=2200\n");
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 2200);

    // The text is kept between reads while the file's stamp stays; rewritten in place to the
    // same length, an old file shows the change by its time, and a file changed again within
    // its time's resolution is read every time until it has settled.
    fs::last_write_time(m_strPath, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // This read takes in the text under the hour-old time, so the rewrite that follows has a kept
    // copy to outdate.
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 2200);
    WriteBytes(m_strPath, "[Options]\nWiz calories=3300\n");
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 3300);
    // All of these have the same length and follow one another quickly, so neither size nor time
    // need differ between rounds.
    for (const char* calories : {"4400", "5500", "6600"}) {
        WriteBytes(m_strPath, "[Options]\nWiz calories="s + calories + "\n");
        EXPECT_EQ(m_store.GetProfileString("Options", "Wiz calories", ""), calories);
    }
}

TEST_F(ProfileStoreTest, BrokenProfileReadsDefaultsAndSurvivesWrites) {
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string garbage;
    for (int i = 0; i < 65536; ++i)
        garbage += static_cast<char>(random() % 4 == 0 ? '\0' : random() & 0xFF);
    // The s suffix keeps the zero bytes, at which a plain literal would be cut short. The leading
    // line break ends the garbage, so that the headers start on lines of their own.
    garbage += "\n[Opt\0ions]\nWiz calories=5\n[Options]\nWiz calories=12\0junk\n"s;
    WriteBytes(m_strPath, garbage);

    EXPECT_EQ(m_store.GetProfileInt("Options", "Fat Warning Percent", 30), 30);
    // The header with a zero byte in it does not pass for [Options], or the value would be 5. The
    // value found ends at its zero byte, which leaves 12 without the junk.
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 12);
    EXPECT_EQ(m_store.GetProfileString("Options", "Wiz calories", ""), "12");
    EXPECT_EQ(m_store.GetProfileString("Printer Font", "FaceName", "Arial"), "Arial");

    EXPECT_TRUE(m_store.WriteProfileInt("Mouse Option", "Left", 2));
    // The garbage must be kept byte for byte, zeros included, with the new section added after it.
    EXPECT_EQ(ReadBytes(m_strPath), garbage + "[Mouse Option]\nLeft=2\n");
    EXPECT_EQ(m_store.GetProfileInt("Mouse Option", "Left", 1), 2);
}

TEST_F(ProfileStoreTest, TenThousandKeysReadAndWrite) {
    // Builds the expected file, with -1 for the changed key if there is one. An empty optional
    // equals no number, so nullopt gives the unchanged text.
    const auto profile = [](std::optional<int> changed) {
        std::string text = "[Big]\n";
        for (int k = 0; k < 10000; ++k)
            text += "K" + std::to_string(k) + "=" + std::to_string(k == changed ? -1 : k) + "\n";
        return text + "[Options]\nWiz calories=1500\n";
    };
    WriteBytes(m_strPath, profile(std::nullopt));
    // The last key, a missing one and a key in the section behind them all make the search run
    // through the full ten thousand.
    EXPECT_EQ(m_store.GetProfileInt("Big", "K9999", 0), 9999);
    EXPECT_EQ(m_store.GetProfileInt("Big", "K10000", 7), 7);
    EXPECT_EQ(m_store.GetProfileInt("Options", "Wiz calories", 0), 1500);

    EXPECT_TRUE(m_store.WriteProfileInt("Big", "K5000", -1));
    EXPECT_EQ(ReadBytes(m_strPath), profile(5000));
}

TEST_F(ProfileStoreTest, EntriesThatWouldNotReadBackAreRefused) {
    const std::string original = "[S]\nk=1\n";
    WriteBytes(m_strPath, original);
    // Each row would read back as something else. The key a=b would become a with the value b=1,
    // ;k would be a comment, [T] a section header, and a blank name is trimmed to nothing. A
    // carriage return at the end would pass for part of the line's end.
    const struct {
        std::string section, key, value;
    } cases[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "cr\r"},  {"S", "k", "nul\0"s}, {"S", "a=b", "1"},
        {"S]", "k", "1"},         {"S\n[T", "k", "1"}, {"S", "", "1"},       {"S", "  ", "1"},
        {"S", ";k", "1"},         {"S", "[T]", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key + "/" + c.value);
        EXPECT_FALSE(m_store.WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(ReadBytes(m_strPath), original);
    }
}

TEST_F(ProfileStoreTest, UnwritableProfileLosesTheSettingQuietly) {
    WriteBytes(m_folder.File("plain"), "not a folder");
    // In the first path a plain file stands where the folder should be; the second path is itself
    // a folder. Neither can be written, and reading them gives the default instead of failing.
    for (const std::string& path : {m_folder.File("plain/PLN.INI"), m_folder.Path().string()}) {
        SCOPED_TRACE(path);
        CProfileStore store(path);
        EXPECT_FALSE(store.WriteProfileInt("Options", "Wiz calories", 1500));
        EXPECT_EQ(store.GetProfileInt("Options", "Wiz calories", 0), 0);
    }
    EXPECT_EQ(ReadBytes(m_folder.File("plain")), "not a folder");
}

// Root writes into read-only folders, so it runs the write as nobody, owner of the folder.
TEST_F(ProfileStoreTest, FailedWriteLeavesTheOldFileIntact) {
    const std::string original = "[Options]\nWiz calories=1500\n";
    WriteBytes(m_strPath, original);
    const bool root = geteuid() == 0;
    // Handing folder and file to nobody leaves the folder's missing write permission as the reason
    // for the refusal, not foreign ownership.
    if (root) {
        ASSERT_EQ(chown(m_folder.Path().c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown(m_strPath.c_str(), NOBODY, NOBODY), 0);
    }
    // The file itself stays writable and only its folder is closed. A write in place would
    // therefore succeed, whereas replacing the file needs a new entry in the folder and fails.
    fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    const auto write = [this] { return m_store.WriteProfileInt("Options", "Wiz calories", 2000); };
    EXPECT_FALSE(root ? AsNobody(write) : write());

    // Write permission has to return before the folder's contents can be removed.
    fs::permissions(m_folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(m_strPath), original);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"PLN.INI"});
}

TEST_F(ProfileStoreTest, ReplacingKeepsTheLinkAndThePermissions) {
    const std::string real = m_folder.File("real.ini");
    WriteBytes(real, "[Options]\n");
    // Narrow permissions are set on purpose: a replacement made with default ones would open the
    // profile to other users.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // The link's target is relative, so it has to be resolved from the link's folder and not from
    // the working folder.
    fs::create_symlink("real.ini", m_strPath);

    EXPECT_TRUE(m_store.WriteProfileInt("Options", "Wiz calories", 1500));

    // Renaming a new file over the link would leave a plain file here and the real one unchanged,
    // so the replacement must be made at the target.
    EXPECT_TRUE(fs::is_symlink(m_strPath));
    EXPECT_EQ(ReadBytes(real), "[Options]\nWiz calories=1500\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileStoreTest, PipeStaysAndDanglingLinkIsWrittenThrough) {
    // Nothing opens the other end of the pipe, so an ordinary blocking open would hang here. The
    // write has to be refused without that, and without putting a file in the pipe's place.
    ASSERT_EQ(mkfifo(m_strPath.c_str(), 0600), 0);
    EXPECT_FALSE(m_store.WriteProfileInt("Options", "Wiz calories", 1500));
    EXPECT_TRUE(fs::is_fifo(m_strPath));

    fs::remove(m_strPath);
    // Neither the dotfiles folder nor the file in it exists, so the write has to make both at the
    // link's target and leave the link as it is.
    fs::create_symlink("dotfiles/PLN.INI", m_strPath);
    EXPECT_TRUE(m_store.WriteProfileInt("Options", "Wiz calories", 1500));
    EXPECT_TRUE(fs::is_symlink(m_strPath));
    EXPECT_EQ(ReadBytes(m_folder.File("dotfiles/PLN.INI")), "[Options]\nWiz calories=1500\n");
}

// Root makes a null device of its own; an ordinary user tries the system's, which they could
// not replace anyway.
TEST_F(ProfileStoreTest, DeviceStays) {
    std::string device = "/dev/null";
    if (geteuid() == 0) {
        device = m_strPath;
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    CProfileStore store(device);
    // A null device accepts bytes and drops them, so a write into it would look like success while
    // the setting was lost.
    EXPECT_FALSE(store.WriteProfileInt("Options", "Wiz calories", 1500));
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST(ProfileLocation, FollowsTheEnvironment) {
    const ScopedEnvironment profile("MEALWISE_PROFILE"), config("XDG_CONFIG_HOME"), home("HOME");
    // The profile variable comes first, then XDG_CONFIG_HOME if it is absolute, then .config under
    // HOME, and at last a bare file name. An empty profile variable counts as unset.
    const struct {
        const char* profile;
        const char* config;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/p/my.ini", "/x", "/h", "/p/my.ini"},
        {nullptr, "/x", "/h", "/x/mealwise/PLN.INI"},
        {"", "/x", "/h", "/x/mealwise/PLN.INI"},
        {nullptr, "relative", "/h", "/h/.config/mealwise/PLN.INI"},
        {nullptr, nullptr, "/h", "/h/.config/mealwise/PLN.INI"},
        {nullptr, nullptr, nullptr, "PLN.INI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        profile.Set(c.profile);
        config.Set(c.config);
        home.Set(c.home);
        EXPECT_EQ(DefaultProfilePath(), c.expected);
    }
}

// The limit counts bytes, and a cut that would split a character moves back to its start. The euro
// sign takes three bytes, so "a€b" cut to 3 falls back to "a", while a limit of 4 ends right after
// the sign and keeps it.
TEST(CutToLength, NeverEndsInsideAUtf8Sequence) {
    EXPECT_EQ(CutToLength("abcdef", 4), "abcd");
    EXPECT_EQ(CutToLength("abc", 4), "abc");
    EXPECT_EQ(CutToLength("abé", 3), "ab"); // cut after the lead byte
    EXPECT_EQ(CutToLength("a€b", 3), "a");  // cut after two of three bytes
    EXPECT_EQ(CutToLength("a€b", 4), "a€");
    EXPECT_EQ(CutToLength("\xFF\xFF\xFF\xFF\xFF", 3), "\xFF\xFF\xFF"); // not UTF-8: plain bytes
}

} // namespace
