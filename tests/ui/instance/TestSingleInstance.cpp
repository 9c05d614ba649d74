// SPDX-License-Identifier: MIT
#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

QByteArray Number(quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray Message(const QList<QByteArray>& paths) {
    QByteArray bytes = QByteArrayLiteral("MWHO") + Number(static_cast<quint32>(paths.size()));
    for (const QByteArray& path : paths)
        bytes += Number(static_cast<quint32>(path.size())) + path;
    return bytes;
}

constexpr int HAND_OVER_WAIT_MS = 200;

// Whether the process has the file open, read from its descriptors.
bool HoldsOpen(qint64 pid, const QString& path) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

// What a program killed by a signal leaves behind: a socket file with nobody listening.
void LeaveStaleSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}

// The program itself as a later start. Its standard error goes to a file, which this process
// can read while it keeps its own event loop blocked, as a busy running program does.
class CLaterStart {
public:
    explicit CLaterStart(const QString& errorFile) : m_strErrorFile(errorFile) {
        m_process.setStandardErrorFile(errorFile);
        m_process.setStandardOutputFile(QProcess::nullDevice());
    }
    ~CLaterStart() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    CLaterStart(const CLaterStart&) = delete;
    CLaterStart& operator=(const CLaterStart&) = delete;

    bool Start(const QStringList& files) {
        m_process.start(QStringLiteral(MEALWISE_GUI), files);
        return m_process.waitForStarted();
    }

    // Waits without running the event loop until the start has said that it waits for the busy
    // program.
    bool SaysItWaits() const {
        for (int i = 0; i < 3000; ++i) {
            if (ReadErrors().contains("is busy"))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    QByteArray ReadErrors() const {
        QFile file(m_strErrorFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // True once the start has ended by itself, within a generous time.
    bool Ends() {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(30000);
    }

    QProcess& Process() { return m_process; }

private:
    QString m_strErrorFile;
    QProcess m_process;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handsFilesToTheRunningProgram_data();
    void handsFilesToTheRunningProgram();
    void handOverFailsQuicklyWhenNobodyListens_data();
    void handOverFailsQuicklyWhenNobodyListens();
    void listenReplacesAStaleSocket();
    void listenLeavesARunningProgramAlone();
    void malformedMessagesAreIgnored_data();
    void malformedMessagesAreIgnored();
    void aStalledSenderIsDroppedWhileOthersAreServed();
    void socketIsPrivateToTheUser_data();
    void socketIsPrivateToTheUser();
    void otherUsersAreTurnedAway();
    void aLaterStartWaitsForABusyProgram();
    void aLaterStartListensWhenTheBusyProgramEnds();
    void startsAtOnceTakeTurnsToListen();

private:
    QTemporaryDir m_profileFolder;
    std::unique_ptr<QTemporaryDir> m_pRuntime;
};

// The profile has the first-use questions answered, for the starts of the program itself.
void TestSingleInstance::initTestCase() {
    QVERIFY(m_profileFolder.isValid());
    const QString profile = m_profileFolder.filePath(QStringLiteral("PLN.INI"));
    QFile file(profile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
               "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=80\nT3=300\nT4=70\n");
    file.close();
    qputenv("MEALWISE_PROFILE", QFile::encodeName(profile));
    // The hand-over's waits, here and in the starts of the program, are this short.
    qputenv("MEALWISE_INSTANCE_WAIT_MS", QByteArray::number(HAND_OVER_WAIT_MS));
}

// Each case gets a runtime folder of its own, so no socket outlives it and no other test
// program running at the same time can answer.
void TestSingleInstance::init() {
    m_pRuntime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pRuntime->isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_pRuntime->path()));
}

void TestSingleInstance::cleanup() {
    m_pRuntime.reset();
}

void TestSingleInstance::handsFilesToTheRunningProgram_data() {
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("received");

    QTest::newRow("two days") << QStringList{QStringLiteral("/home/a/Monday.mw4"),
                                             QStringLiteral("/home/a/Große Woche/Dienstag.mw4")}
                              << QStringList{QStringLiteral("/home/a/Monday.mw4"),
                                             QStringLiteral("/home/a/Große Woche/Dienstag.mw4")};
    QTest::newRow("nothing: come forward") << QStringList{} << QStringList{};
    QTest::newRow("relative to the sender's folder")
        << QStringList{QStringLiteral("days/Friday.mw4")}
        << QStringList{QDir::currentPath() + QStringLiteral("/days/Friday.mw4")};
}

void TestSingleInstance::handsFilesToTheRunningProgram() {
    QFETCH(QStringList, sent);
    QFETCH(QStringList, received);

    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);

    CSingleInstance second;
    QVERIFY(second.HandOver(sent));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), received);
}

void TestSingleInstance::handOverFailsQuicklyWhenNobodyListens_data() {
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("no socket") << false;
    QTest::newRow("stale socket") << true;
}

void TestSingleInstance::handOverFailsQuicklyWhenNobodyListens() {
    QFETCH(bool, staleSocket);
    if (staleSocket)
        LeaveStaleSocket(CSingleInstance::SocketPath());

    QElapsedTimer clock;
    clock.start();
    CSingleInstance alone;
    QVERIFY(!alone.HandOver({QStringLiteral("/home/a/Monday.mw4")}));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

void TestSingleInstance::listenReplacesAStaleSocket() {
    LeaveStaleSocket(CSingleInstance::SocketPath());

    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);
    QVERIFY(CSingleInstance().HandOver({QStringLiteral("/home/a/Monday.mw4")}));
    QTRY_COMPARE(spy.count(), 1);
}

void TestSingleInstance::listenLeavesARunningProgramAlone() {
    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);

    CSingleInstance second;
    QVERIFY(!second.Listen());
    QVERIFY(CSingleInstance().HandOver({QStringLiteral("/home/a/Monday.mw4")}));
    QTRY_COMPARE(spy.count(), 1);
}

void TestSingleInstance::malformedMessagesAreIgnored_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refusedAtOnce");

    const QByteArray monday = QByteArrayLiteral("/home/a/Monday.mw4");
    const QByteArray good = Message({monday});
    QTest::newRow("garbage") << QByteArrayLiteral("GET / HTTP/1.0\r\n\r\n") << true;
    QTest::newRow("absurd count") << QByteArrayLiteral("MWHO") + Number(0xFFFFFFFF) << true;
    QTest::newRow("absurd length")
        << QByteArrayLiteral("MWHO") + Number(1) + Number(0x7FFFFFFF) << true;
    QTest::newRow("empty path") << Message({QByteArray()}) << true;
    QTest::newRow("relative path") << Message({QByteArrayLiteral("Monday.mw4")}) << true;
    QTest::newRow("not UTF-8") << Message({QByteArrayLiteral("/home/a/\xFF\xFE.mw4")}) << true;
    QTest::newRow("NUL in path") << Message({QByteArray("/home/a\0/x.mw4", 14)}) << true;
    QTest::newRow("bytes after the message") << good + QByteArrayLiteral("MWHO") << true;
    QTest::newRow("cut off") << good.first(good.size() - 3) << false;
}

// The program takes nothing from such bytes and goes on answering the next start; what it can
// already tell is wrong it hangs up on without waiting for more.
void TestSingleInstance::malformedMessagesAreIgnored() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refusedAtOnce);

    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);

    QLocalSocket sender;
    sender.connectToServer(CSingleInstance::SocketPath());
    QVERIFY(sender.waitForConnected(1000));
    sender.write(bytes);
    QVERIFY(sender.waitForBytesWritten(1000));
    if (refusedAtOnce)
        QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState, 1000);
    else
        QTest::qWait(50);
    QCOMPARE(sender.readAll(), QByteArray());
    sender.disconnectFromServer();

    QVERIFY(CSingleInstance().HandOver({QStringLiteral("/home/a/Tuesday.mw4")}));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{QStringLiteral("/home/a/Tuesday.mw4")});
}

void TestSingleInstance::aStalledSenderIsDroppedWhileOthersAreServed() {
    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);

    QLocalSocket stalled;
    stalled.connectToServer(CSingleInstance::SocketPath());
    QVERIFY(stalled.waitForConnected(1000));
    stalled.write(QByteArrayLiteral("MWHO") + Number(1));

    QVERIFY(CSingleInstance().HandOver({QStringLiteral("/home/a/Monday.mw4")}));
    QTRY_COMPARE(spy.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(stalled.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(spy.count(), 1);
}

void TestSingleInstance::socketIsPrivateToTheUser_data() {
    QTest::addColumn<QByteArray>("runtimeMode");
    QTest::addColumn<bool>("ownFolderOpenToOthers");
    QTest::addColumn<bool>("socketNameTaken");
    QTest::addColumn<QString>("folder");

    QTest::newRow("runtime folder")
        << QByteArrayLiteral("0700") << false << false << QStringLiteral("runtime");
    QTest::newRow("runtime folder unset")
        << QByteArray() << false << false << QStringLiteral("own");
    QTest::newRow("runtime folder open to others")
        << QByteArrayLiteral("0755") << false << false << QStringLiteral("own");
    QTest::newRow("socket's name taken by a file")
        << QByteArrayLiteral("0700") << false << true << QStringLiteral("own");
    QTest::newRow("own folder open to others")
        << QByteArray() << true << false << QStringLiteral("next own");
}

void TestSingleInstance::socketIsPrivateToTheUser() {
    QFETCH(QByteArray, runtimeMode);
    QFETCH(bool, ownFolderOpenToOthers);
    QFETCH(bool, socketNameTaken);
    QFETCH(QString, folder);

    const QByteArray savedTemp = qgetenv("TMPDIR");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", savedTemp); });

    const QString uid = QString::number(::getuid());
    const QString own = temp.filePath(QStringLiteral("mealwise-") + uid);
    if (runtimeMode.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        QCOMPARE(::chmod(QFile::encodeName(m_pRuntime->path()).constData(),
                         static_cast<mode_t>(runtimeMode.toUInt(nullptr, 8))),
                 0);
    if (ownFolderOpenToOthers)
        QCOMPARE(::mkdir(QFile::encodeName(own).constData(), 0755), 0);
    const QString taken =
        m_pRuntime->path() + QStringLiteral("/mealwise-") + uid + QStringLiteral(".socket");
    if (socketNameTaken) {
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("someone's notes");
    }

    const QString path = CSingleInstance::SocketPath();
    CSingleInstance first;
    const QString expected = folder == QStringLiteral("runtime") ? m_pRuntime->path()
                             : folder == QStringLiteral("own")   ? own
                                                                 : own + QStringLiteral(".1");
    QCOMPARE(path, expected + QStringLiteral("/mealwise-") + uid + QStringLiteral(".socket"));
    QVERIFY(first.Listen());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(expected).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0077, 0u);
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 0077, 0u);
    QVERIFY(CSingleInstance().HandOver({}));
    if (socketNameTaken) {
        QFile file(taken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArrayLiteral("someone's notes"));
    }
}

// Only root can speak as another user; the folder and socket are opened up so that the check
// on the connection itself is what turns the stranger away.
void TestSingleInstance::otherUsersAreTurnedAway() {
    if (::getuid() != 0)
        QSKIP("needs root to connect as another user");

    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);
    const QByteArray path = QFile::encodeName(CSingleInstance::SocketPath());
    QCOMPARE(::chmod(QFile::encodeName(m_pRuntime->path()).constData(), 0711), 0);
    QCOMPARE(::chmod(path.constData(), 0777), 0);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const QByteArray message = Message({QByteArrayLiteral("/home/a/Monday.mw4")});

    const pid_t child = ::fork();
    if (child == 0) {
        // Exit 0 when the program hung up without answering.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(4);
        if (::write(fd, message.constData(), message.size()) != message.size())
            ::_exit(5);
        char reply[4];
        ::_exit(::read(fd, reply, sizeof reply) > 0 ? 1 : 0);
    }
    QVERIFY(child > 0);

    int status = 0;
    bool ended = false;
    const auto reap = [&] { return ended = ended || ::waitpid(child, &status, WNOHANG) == child; };
    QTRY_VERIFY_WITH_TIMEOUT(reap(), 5000);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

// While this process stands for a running program whose event loop is blocked, the later start
// sends its file and waits; once the loop runs again the file arrives once and that start ends
// without a window of its own.
void TestSingleInstance::aLaterStartWaitsForABusyProgram() {
    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);

    CLaterStart later(m_pRuntime->filePath(QStringLiteral("errors.txt")));
    const QString day = m_profileFolder.filePath(QStringLiteral("Monday.mw4"));
    QVERIFY(later.Start({day}));
    QVERIFY2(later.SaysItWaits(), later.ReadErrors().constData());
    // Busy many times longer than any wait of the start's own: one that gave up after one of
    // them would have opened a window of its own by now.
    QThread::msleep(10 * HAND_OVER_WAIT_MS);
    QCOMPARE(spy.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{day});
    QVERIFY(later.Ends());
    QCOMPARE(later.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.Process().exitCode(), 0);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
}

// A running program that ends before it answered leaves no one to take the days: the waiting
// start then runs on its own and answers the starts after it.
void TestSingleInstance::aLaterStartListensWhenTheBusyProgramEnds() {
    auto first = std::make_unique<CSingleInstance>();
    QVERIFY(first->Listen());
    CLaterStart later(m_pRuntime->filePath(QStringLiteral("errors.txt")));
    QVERIFY(later.Start({}));
    QVERIFY2(later.SaysItWaits(), later.ReadErrors().constData());
    first.reset();

    bool answered = false;
    for (int i = 0; i < 300 && !answered && later.Process().state() == QProcess::Running; ++i) {
        answered = CSingleInstance().HandOver({});
        if (!answered)
            QTest::qWait(100);
    }
    QVERIFY2(answered, later.ReadErrors().constData());
    QCOMPARE(later.Process().state(), QProcess::Running);
}

// Two starts that both found nobody: this process, the first to take the turn, listens; the
// other waits for the turn meanwhile and then hands its file over instead of listening too.
void TestSingleInstance::startsAtOnceTakeTurnsToListen() {
    const QString turnFile = CSingleInstance::SocketPath() + QStringLiteral(".lock");
    QLockFile turn(turnFile);
    QVERIFY(turn.lock());
    CLaterStart other(m_pRuntime->filePath(QStringLiteral("errors.txt")));
    const QString day = m_profileFolder.filePath(QStringLiteral("Tuesday.mw4"));
    QVERIFY(other.Start({day}));
    // The other start has found nobody and waits for the turn once it holds the turn's file.
    QTRY_VERIFY_WITH_TIMEOUT(HoldsOpen(other.Process().processId(), turnFile), 30000);

    CSingleInstance first;
    QVERIFY(first.Listen());
    QSignalSpy spy(&first, &CSingleInstance::filesReceived);
    turn.unlock();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList{day});
    QVERIFY(other.Ends());
    QCOMPARE(other.Process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
