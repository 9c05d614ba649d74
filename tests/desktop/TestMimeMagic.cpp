// SPDX-License-Identifier: MIT
// Run against the installed prefix: the shared MIME database there must know a day by its
// extension and, when it holds an entry, by its contents.
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Meal counts, then the first entry: the class tag, schema, name and a food with its grams.
const std::string BREAKFAST_DAY("\x01\x00\xFF\xFF\x00\x00\x05\x00"
                                "CFood\x00\x00\xF4\x00"
                                "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                27);
const std::string EVENING_DAY("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\xFF\xFF\x00\x00"
                              "\x05\x00"
                              "CFood\x00\x00\xF4\x00",
                              27);
const std::string EMPTY_DAY(12, '\0');

struct CMimeCase {
    const char* pszFile;
    const std::string* pBytes;
    bool bDay;
};

class MimeMagic : public testing::TestWithParam<CMimeCase> {};

TEST_P(MimeMagic, DayIsKnownByExtensionOrContents) {
    const CMimeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(c.pszFile));
    std::ofstream(path.toStdString(), std::ios::binary) << *c.pBytes;
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    EXPECT_EQ(type == QStringLiteral("application/x-mwcc"), c.bDay) << type.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Days, MimeMagic,
                         testing::Values(CMimeCase{"breakfast.mw4", &BREAKFAST_DAY, true},
                                         CMimeCase{"breakfast", &BREAKFAST_DAY, true},
                                         CMimeCase{"evening.bak", &EVENING_DAY, true},
                                         CMimeCase{"empty.mw4", &EMPTY_DAY, true},
                                         CMimeCase{"empty", &EMPTY_DAY, false}),
                         [](const testing::TestParamInfo<CMimeCase>& info) {
                             std::string name = info.param.pszFile;
                             for (char& c : name)
                                 c = c == '.' ? '_' : c;
                             return name;
                         });

} // namespace
