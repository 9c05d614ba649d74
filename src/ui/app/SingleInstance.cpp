// SPDX-License-Identifier: MIT
#include "ui/app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include "core/Strings.h"
#include "ui/app/LocalSocket.h"
#include "ui/qt/QtStrings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// A hand-over is the magic word, a 32-bit big-endian file count, then each path as a 32-bit
// big-endian byte length and that many bytes of UTF-8. The receiver answers ACK when it took
// the files and hangs up without a word when it did not.
constexpr QByteArrayView MAGIC("MWHO");
constexpr QByteArrayView ACK("MWOK");
constexpr qsizetype NUMBER_BYTES = 4;
constexpr quint32 MAX_FILES = 4096;
constexpr quint32 MAX_PATH_BYTES = 4096;
constexpr qsizetype MAX_MESSAGE_BYTES = 1 << 20;

// Each side of a hand-over gives the other this long before it acts: the program drops a
// sender whose whole message has not arrived, and a start that waits for a busy program says so
// on standard error. MEALWISE_INSTANCE_WAIT_MS (milliseconds) sets it; the tests shorten it.
constexpr int HAND_OVER_WAIT_MS = 2000;
// A program whose queue of waiting starts is full is tried this often, this long.
constexpr int CONNECT_RETRY_MS = 100;
constexpr int CONNECT_TIMEOUT_MS = 30000;
// A program that hangs up without an answer is tried again this often (it may have been
// dropping a sender it found stalled after a busy spell, or be ending).
constexpr int HANG_UP_TRIES = 3;
// Starts that find nobody take turns deciding who listens; one that cannot get the turn in this
// time listens on its own. One that finds another listening once it has the turn hands over
// to it, this often at most.
constexpr int LISTEN_TURN_WAIT_MS = 10000;
constexpr int LISTEN_TURN_POLL_MS = 20;
constexpr int LISTEN_ROUNDS = 3;
constexpr int OWN_FOLDER_TRIES = 8;
constexpr uint16_t IDS_SOCKET_PATH_TAKEN = 26404;
constexpr uint16_t IDS_WAITING_FOR_BUSY_PROGRAM = 26405;

enum class EMessage { Incomplete, Complete, Malformed };

int HandOverWaitMs() {
    bool ok = false;
    const int wait = qEnvironmentVariableIntValue("MEALWISE_INSTANCE_WAIT_MS", &ok);
    return ok && wait > 0 ? wait : HAND_OVER_WAIT_MS;
}

// How one attempt to hand the files over ended.
enum class EHandOver { Taken, NobodyListens, HungUp };

void AppendNumber(QByteArray& bytes, quint32 value) {
    char buffer[NUMBER_BYTES];
    qToBigEndian(value, buffer);
    bytes.append(buffer, NUMBER_BYTES);
}

// False while the number's bytes have not all arrived.
bool ReadNumber(const QByteArray& bytes, qsizetype& pos, quint32& value) {
    if (bytes.size() - pos < NUMBER_BYTES)
        return false;
    value = qFromBigEndian<quint32>(bytes.constData() + pos);
    pos += NUMBER_BYTES;
    return true;
}

// Only absolute paths in valid UTF-8 are taken: the receiver runs in another folder, and a NUL
// would cut the path short at the first system call.
std::optional<QString> DecodePath(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = decoder.decode(bytes);
    if (decoder.hasError() || !path.startsWith(u'/') || path.contains(QChar(0)))
        return std::nullopt;
    return path;
}

std::optional<QByteArray> EncodeMessage(const QStringList& files) {
    if (files.size() > static_cast<qsizetype>(MAX_FILES))
        return std::nullopt;
    QByteArray bytes(MAGIC.data(), MAGIC.size());
    AppendNumber(bytes, static_cast<quint32>(files.size()));
    for (const QString& file : files) {
        const QByteArray path =
            file.isEmpty() ? QByteArray() : QFileInfo(file).absoluteFilePath().toUtf8();
        if (path.isEmpty() || path.size() > static_cast<qsizetype>(MAX_PATH_BYTES))
            return std::nullopt;
        AppendNumber(bytes, static_cast<quint32>(path.size()));
        bytes += path;
    }
    if (bytes.size() > MAX_MESSAGE_BYTES)
        return std::nullopt;
    return bytes;
}

// Declared counts and lengths are checked before their bytes arrive, so an absurd length is
// refused at once instead of being waited for.
EMessage ParseMessage(const QByteArray& bytes, QStringList& files) {
    if (bytes.size() > MAX_MESSAGE_BYTES)
        return EMessage::Malformed;
    const qsizetype head = std::min(bytes.size(), MAGIC.size());
    if (QByteArrayView(bytes).first(head) != MAGIC.first(head))
        return EMessage::Malformed;
    qsizetype pos = MAGIC.size();
    quint32 count = 0;
    if (!ReadNumber(bytes, pos, count))
        return EMessage::Incomplete;
    if (count > MAX_FILES)
        return EMessage::Malformed;
    files.clear();
    for (quint32 i = 0; i < count; ++i) {
        quint32 length = 0;
        if (!ReadNumber(bytes, pos, length))
            return EMessage::Incomplete;
        if (length == 0 || length > MAX_PATH_BYTES)
            return EMessage::Malformed;
        if (bytes.size() - pos < static_cast<qsizetype>(length))
            return EMessage::Incomplete;
        std::optional<QString> path = DecodePath(QByteArrayView(bytes).sliced(pos, length));
        if (!path)
            return EMessage::Malformed;
        files.append(*path);
        pos += length;
    }
    return pos == bytes.size() ? EMessage::Complete : EMessage::Malformed;
}

// The folder's permissions keep other users out; the peer check below is the second lock.
bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Something in the socket's place that is not a socket of ours belongs to someone else: it is
// never removed, only avoided.
bool IsFreeOrOurSocket(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

// Said once a path, on standard error: the program still runs, with its socket elsewhere.
void ReportInTheWay(const QString& path) {
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    std::fprintf(stderr, "%s\n", FormatString(IDS_SOCKET_PATH_TAKEN, {ToUtf8(path)}).c_str());
}

// The turn to listen is a lock on a file beside the socket. The system releases it when its
// holder ends, however it ends, so no turn is ever left stale; and taking it writes nothing, so
// no start waits for the disk. The file stays: removing it could let a start that opened it
// just before and one that makes it anew both take a turn.
class CListenTurn {
public:
    CListenTurn(const QString& path, int waitMs)
        : m_nFd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                       S_IRUSR | S_IWUSR)) {
        const QDeadlineTimer deadline(waitMs);
        while (m_nFd >= 0 && ::flock(m_nFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
               !deadline.hasExpired())
            QThread::msleep(LISTEN_TURN_POLL_MS);
    }
    ~CListenTurn() {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CListenTurn(const CListenTurn&) = delete;
    CListenTurn& operator=(const CListenTurn&) = delete;

private:
    int m_nFd;
};

// A socket file that nobody answers was left behind by a program that ended without cleaning up;
// any other failure to connect, such as a queue of waiting starts that is full, comes from a
// program that runs, and its socket stays.
bool SomeoneAnswers(const QString& path) {
    ELocalConnect result = ELocalConnect::Failed;
    CLocalSocket::Connect(path, result);
    return result != ELocalConnect::NobodyListens;
}

// Connects, waiting as long as the program's queue of waiting starts stays full; the event loop
// runs meanwhile, so that the notice of a busy program can be given.
std::unique_ptr<CLocalSocket> ConnectWaiting(const QString& path, ELocalConnect& result) {
    const QDeadlineTimer deadline(CONNECT_TIMEOUT_MS);
    for (;;) {
        std::unique_ptr<CLocalSocket> socket = CLocalSocket::Connect(path, result);
        if (result != ELocalConnect::Busy || deadline.hasExpired())
            return socket;
        QEventLoop pause;
        QTimer::singleShot(CONNECT_RETRY_MS, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

// Sends the message and waits for the answer for as long as the program keeps the connection:
// a busy program still runs and answers once it is free, and one that ends closes the
// connection. A start that gave up earlier would open a second window on the same days.
EHandOver SendOnce(const QString& path, const QByteArray& message, bool& toldBusy) {
    QTimer notice;
    notice.setSingleShot(true);
    QObject::connect(&notice, &QTimer::timeout, [&toldBusy] {
        if (!toldBusy)
            std::fprintf(stderr, "%s\n",
                         std::string(GetString(IDS_WAITING_FOR_BUSY_PROGRAM)).c_str());
        toldBusy = true;
    });
    notice.start(HandOverWaitMs());

    ELocalConnect connected = ELocalConnect::Failed;
    const std::unique_ptr<CLocalSocket> socket = ConnectWaiting(path, connected);
    if (connected == ELocalConnect::NobodyListens)
        return EHandOver::NobodyListens;
    if (!socket)
        return EHandOver::HungUp;
    if (!socket->PeerIsSameUser())
        return EHandOver::NobodyListens;

    // The answer is whole once its bytes are in, or the program hung up without them.
    QEventLoop loop;
    QByteArray reply;
    std::optional<EHandOver> outcome;
    const auto answer = [&] {
        reply += socket->ReadAll();
        if (!outcome && (reply.size() >= ACK.size() || !socket->IsOpen())) {
            outcome = reply.startsWith(ACK) ? EHandOver::Taken : EHandOver::HungUp;
            loop.quit();
        }
    };
    QObject::connect(socket.get(), &CLocalSocket::readyRead, &loop, answer);
    QObject::connect(socket.get(), &CLocalSocket::disconnected, &loop, answer);
    socket->Write(message);
    answer();
    if (!outcome)
        loop.exec();
    return *outcome;
}

} // namespace

CSingleInstance::CSingleInstance(QObject* parent) : QObject(parent) {}

CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::SocketPath() {
    const QString name = QStringLiteral("mealwise-%1.socket").arg(::getuid());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime)) {
        const QString path = runtime + u'/' + name;
        if (IsFreeOrOurSocket(path))
            return path;
        ReportInTheWay(path);
    }
    // Every start walks the same folders in the same order, so they all meet in the first one
    // that is free; one that another user made in the shared folder is passed by.
    const QString base = QDir::tempPath() + QStringLiteral("/mealwise-%1").arg(::getuid());
    for (int i = 0; i < OWN_FOLDER_TRIES; ++i) {
        const QString own = i == 0 ? base : base + QStringLiteral(".%1").arg(i);
        ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
        const QString path = own + u'/' + name;
        if (IsPrivateFolder(own) && IsFreeOrOurSocket(path))
            return path;
        ReportInTheWay(IsPrivateFolder(own) ? path : own);
    }
    return QString();
}

bool CSingleInstance::HandOver(const QStringList& files) {
    const QString path = SocketPath();
    const std::optional<QByteArray> message = EncodeMessage(files);
    if (path.isEmpty() || !message)
        return false;
    bool toldBusy = false;
    for (int tries = 0; tries < HANG_UP_TRIES; ++tries) {
        switch (SendOnce(path, *message, toldBusy)) {
        case EHandOver::Taken:
            return true;
        case EHandOver::NobodyListens:
            return false;
        case EHandOver::HungUp:
            break;
        }
    }
    return false;
}

// Two starts at the same moment would both find nobody and both listen; with the turn taken,
// the second finds the first listening and hands its files over.
bool CSingleInstance::HandOverOrListen(const QStringList& files) {
    const QString path = SocketPath();
    for (int round = 0; round < LISTEN_ROUNDS; ++round) {
        if (HandOver(files))
            return true;
        if (path.isEmpty())
            return false;
        const CListenTurn turn(path + QStringLiteral(".lock"), LISTEN_TURN_WAIT_MS);
        if (Listen())
            return false;
    }
    return false;
}

bool CSingleInstance::Listen() {
    const QString path = SocketPath();
    if (path.isEmpty() || SomeoneAnswers(path))
        return false;
    ::unlink(QFile::encodeName(path).constData());
    auto server = std::make_unique<CLocalServer>();
    if (!server->Listen(path))
        return false;
    connect(server.get(), &CLocalServer::newConnection, this, &CSingleInstance::AcceptConnections);
    m_pServer = std::move(server);
    return true;
}

void CSingleInstance::AcceptConnections() {
    while (std::unique_ptr<CLocalSocket> connection = m_pServer->NextPendingConnection()) {
        // Owned by the server, so that they end with it.
        CLocalSocket* socket = connection.release();
        socket->setParent(m_pServer.get());
        if (socket->PeerIsSameUser()) {
            Serve(socket);
        } else {
            socket->Abort();
            socket->deleteLater();
        }
    }
}

void CSingleInstance::Serve(CLocalSocket* socket) {
    const auto drop = [socket] {
        socket->Abort();
        socket->deleteLater();
    };
    connect(socket, &CLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(HandOverWaitMs(), socket, drop);

    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &CLocalSocket::readyRead, this, [this, socket, buffer, drop] {
        buffer->append(socket->ReadAll());
        QStringList files;
        switch (ParseMessage(*buffer, files)) {
        case EMessage::Incomplete:
            return;
        case EMessage::Malformed:
            drop();
            return;
        case EMessage::Complete:
            socket->disconnect(this);
            socket->Write(QByteArray(ACK.data(), ACK.size()));
            socket->DisconnectWhenWritten();
            // Queued, so that the sender has its answer before a slot opens any modal window.
            QMetaObject::invokeMethod(
                this, [this, files] { emit filesReceived(files); }, Qt::QueuedConnection);
            return;
        }
    });
}
