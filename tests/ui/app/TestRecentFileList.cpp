// SPDX-License-Identifier: MIT
#include "settings/ProfileStore.h"
#include "ui/app/RecentFileList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Checks a recent file list that keeps its entries in a profile file. Each test builds a
// CRecentFileList on a store in a fresh temporary folder, changes it or reads it, and compares the
// order read through this helper with the expected paths. ProfileText and a hand-written file tie
// the list to the profile's bytes. A second list on the same store stands for the next program
// start.
std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetAt(i));
    return entries;
}

} // namespace

class TestRecentFileList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test slot, so no entries carry over between tests.
    void init();
    void KeepsTheFourLatestMostRecentFirst();
    void RemovedEntryStaysRemovedAtTheNextStart();
    void ReadingSkipsEmptyAndRepeatedKeys();

private:
    QString ProfileText() const;

    // Declared before the store, so when the test object is destroyed the store goes first, while
    // its folder still exists.
    std::unique_ptr<QTemporaryDir> m_pFolder;
    std::unique_ptr<CProfileStore> m_pStore;
};

void TestRecentFileList::init() {
    m_pFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pFolder->isValid());
    m_pStore = std::make_unique<CProfileStore>(
        m_pFolder->filePath(QStringLiteral("PLN.INI")).toStdString());
}

QString TestRecentFileList::ProfileText() const {
    QFile file(m_pFolder->filePath(QStringLiteral("PLN.INI")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRecentFileList::KeepsTheFourLatestMostRecentFirst() {
    CRecentFileList list(*m_pStore);
    // Five paths go into a list of four, so the oldest, /a.mw4, drops out.
    for (const char* path : {"/a.mw4", "/b.mw4", "/c.mw4", "/d.mw4", "/e.mw4"})
        list.Add(path);
    QVERIFY((Entries(list) == std::vector<std::string>{"/e.mw4", "/d.mw4", "/c.mw4", "/b.mw4"}));
    // Adding a path already in third place moves it to the front; the count stays at four and the
    // others keep their order.
    list.Add("/c.mw4");
    QVERIFY((Entries(list) == std::vector<std::string>{"/c.mw4", "/e.mw4", "/d.mw4", "/b.mw4"}));
    // There is no separate save call, so Add itself must have brought the file up to date.
    QCOMPARE(ProfileText(),
             QStringLiteral(
                 "[Recent File List]\nFile1=/c.mw4\nFile2=/e.mw4\nFile3=/d.mw4\nFile4=/b.mw4\n"));
}

void TestRecentFileList::RemovedEntryStaysRemovedAtTheNextStart() {
    CRecentFileList list(*m_pStore);
    for (const char* path : {"/a.mw4", "/b.mw4", "/c.mw4"})
        list.Add(path);
    // The list is c, b, a at this point, so index 1 is /b.mw4.
    list.Remove(1);
    CRecentFileList next(*m_pStore);
    next.ReadList();
    QVERIFY((Entries(next) == std::vector<std::string>{"/c.mw4", "/a.mw4"}));
}

void TestRecentFileList::ReadingSkipsEmptyAndRepeatedKeys() {
    QFile file(m_pFolder->filePath(QStringLiteral("PLN.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The empty File1 and the repeated File3 leave no gaps: /y.mw4 moves up from the fourth key to
    // the second entry.
    file.write("[Recent File List]\nFile1=\nFile2=/x.mw4\nFile3=/x.mw4\nFile4=/y.mw4\n");
    file.close();
    CRecentFileList list(*m_pStore);
    list.ReadList();
    QVERIFY((Entries(list) == std::vector<std::string>{"/x.mw4", "/y.mw4"}));
}

QTEST_APPLESS_MAIN(TestRecentFileList)
#include "TestRecentFileList.moc"
