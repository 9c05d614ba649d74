#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QSet>
#include <QTimer>
#include <QtEndian>

#include "core/Strings.h"
#include "ui/qt/QtStrings.h"

#include <cerrno>
#include <cstdio>
#include <sys/socket.h>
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

// A sender gets this long to deliver its whole message, and waits this long for the answer. A
// program that accepted the connection runs, and a busy one answers once it is free again: a
// start that gave up early would open a second window on the same days.
constexpr int RECEIVE_TIMEOUT_MS = 2000;
constexpr int HAND_OVER_TIMEOUT_MS = 30000;
constexpr int PROBE_TIMEOUT_MS = 1000;
constexpr int OWN_FOLDER_TRIES = 8;
constexpr uint16_t IDS_SOCKET_PATH_TAKEN = 26404;

enum class EMessage { Incomplete, Complete, Malformed };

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

bool PeerIsSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const int fd = static_cast<int>(socket.socketDescriptor());
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::getuid();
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
    std::fprintf(stderr, "%s\n",
                 FormatString(IDS_SOCKET_PATH_TAKEN, {ToUtf8(path)}).c_str());
}

// A socket file that nobody answers was left behind by a program that ended without cleaning up.
bool SomeoneAnswers(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(PROBE_TIMEOUT_MS);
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

    QLocalSocket socket;
    QEventLoop loop;
    QByteArray reply;
    const auto readReply = [&] {
        reply += socket.readAll();
        if (reply.size() >= ACK.size() || socket.state() != QLocalSocket::ConnectedState)
            loop.quit();
    };
    connect(&socket, &QLocalSocket::readyRead, &loop, readReply);
    connect(&socket, &QLocalSocket::disconnected, &loop, readReply);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(HAND_OVER_TIMEOUT_MS, &loop, &QEventLoop::quit);

    socket.connectToServer(path);
    if (!socket.waitForConnected(PROBE_TIMEOUT_MS) || !PeerIsSameUser(socket))
        return false;
    socket.write(*message);
    loop.exec();
    reply += socket.readAll();
    return reply.startsWith(ACK);
}

bool CSingleInstance::Listen() {
    const QString path = SocketPath();
    if (path.isEmpty() || SomeoneAnswers(path))
        return false;
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path))
        return false;
    connect(server.get(), &QLocalServer::newConnection, this, &CSingleInstance::AcceptConnections);
    m_pServer = std::move(server);
    return true;
}

void CSingleInstance::AcceptConnections() {
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        if (PeerIsSameUser(*socket)) {
            Serve(socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void CSingleInstance::Serve(QLocalSocket* socket) {
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(RECEIVE_TIMEOUT_MS, socket, drop);

    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, drop] {
        buffer->append(socket->readAll());
        QStringList files;
        switch (ParseMessage(*buffer, files)) {
        case EMessage::Incomplete:
            return;
        case EMessage::Malformed:
            drop();
            return;
        case EMessage::Complete:
            socket->disconnect(this);
            socket->write(ACK.data(), ACK.size());
            socket->disconnectFromServer();
            // Queued, so that the sender has its answer before a slot opens any modal window.
            QMetaObject::invokeMethod(
                this, [this, files] { emit filesReceived(files); }, Qt::QueuedConnection);
            return;
        }
    });
}
