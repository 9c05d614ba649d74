// SPDX-License-Identifier: MIT
#include "ui/app/LocalSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// Carries bytes over Unix stream sockets without ever blocking the event loop. Notifiers call
// ReadAvailable and WritePending when the descriptor is ready; received bytes collect until
// ReadAll takes them, and unsent ones wait in m_pending. Ends of a connection that are noticed
// while reading or writing, or asked for by the owner, go through Close, which announces them
// once. CLocalServer binds the socket file and wraps each accepted descriptor in a CLocalSocket,
// which then owns it.
constexpr int LISTEN_QUEUE = 50;
constexpr size_t READ_CHUNK = 64 * 1024;

// The path must leave room for a terminating zero, which the zeroed structure supplies: with a
// sun_path of 108 bytes, a name of 107 fits and one of 108 is refused.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return address;
}

// Close-on-exec keeps programs started from this one from inheriting the descriptor and holding
// the connection open.
int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

int ConnectTo(int fd, const sockaddr_un& address) {
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

ELocalConnect ConnectFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ECONNREFUSED:
    case EACCES:
    case EPERM:
        return ELocalConnect::NobodyListens;
    case EAGAIN:
        return ELocalConnect::Busy;
    default:
        return ELocalConnect::Failed;
    }
}

} // namespace

CLocalSocket::CLocalSocket(int fd, QObject* parent)
    : QObject(parent), m_nFd(fd),
      m_pReadNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
      m_pWriteNotifier(new QSocketNotifier(fd, QSocketNotifier::Write, this)) {
    // A socket can nearly always be written to, so this notifier would fire without pause;
    // WritePending enables it only while bytes wait.
    m_pWriteNotifier->setEnabled(false);
    connect(m_pReadNotifier, &QSocketNotifier::activated, this, &CLocalSocket::ReadAvailable);
    connect(m_pWriteNotifier, &QSocketNotifier::activated, this, &CLocalSocket::WritePending);
}

CLocalSocket::~CLocalSocket() {
    if (m_nFd >= 0)
        ::close(m_nFd);
}

std::unique_ptr<CLocalSocket> CLocalSocket::Connect(const QString& path, ELocalConnect& result) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    const int fd = address ? NewSocket() : -1;
    if (fd < 0) {
        result = ELocalConnect::Failed;
        return nullptr;
    }
    if (ConnectTo(fd, *address) != 0) {
        // errno is read before close, which may overwrite it.
        result = ConnectFailure(errno);
        ::close(fd);
        return nullptr;
    }
    result = ELocalConnect::Connected;
    return std::make_unique<CLocalSocket>(fd);
}

// The kernel supplies the user id, so the peer cannot simply claim one. A closed socket or a
// failed query counts as another user.
bool CLocalSocket::PeerIsSameUser() const {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (m_nFd < 0 || ::getsockopt(m_nFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof peer)
        return false;
    return peer.uid == ::getuid();
}

bool CLocalSocket::IsOpen() const {
    return m_nFd >= 0;
}

QByteArray CLocalSocket::ReadAll() {
    return std::exchange(m_received, {});
}

void CLocalSocket::Write(const QByteArray& bytes) {
    if (m_nFd < 0)
        return;
    // New bytes join the end of the queue even when it is empty, which keeps them behind earlier
    // ones still waiting.
    m_pending += bytes;
    WritePending();
}

void CLocalSocket::DisconnectWhenWritten() {
    m_bCloseWhenWritten = true;
    if (m_pending.isEmpty())
        Close();
}

void CLocalSocket::Abort() {
    m_pending.clear();
    Close();
}

// What arrived is announced before the end of the connection that may follow it.
void CLocalSocket::ReadAvailable() {
    bool ended = false;
    bool arrived = false;
    char chunk[READ_CHUNK];
    while (m_nFd >= 0) {
        const ssize_t count = ::recv(m_nFd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) {
            m_received.append(chunk, count);
            arrived = true;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 means the peer has finished sending. It is tested first because errno means
        // nothing unless recv failed.
        ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    if (arrived)
        emit readyRead();
    if (ended)
        Close();
}

void CLocalSocket::WritePending() {
    while (m_nFd >= 0 && !m_pending.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a vanished peer into an error; otherwise SIGPIPE could end
        // the program.
        const ssize_t count =
            ::send(m_nFd, m_pending.constData(), static_cast<size_t>(m_pending.size()),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            // The peer may take only part: of 10 bytes with 4 sent, 6 stay for the next round.
            m_pending.remove(0, count);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            m_pWriteNotifier->setEnabled(true);
            return;
        } else if (errno != EINTR) {
            Abort();
            return;
        }
    }
    // The queue is empty or the socket closed, so the notifier must stop, or it would keep firing.
    m_pWriteNotifier->setEnabled(false);
    if (m_bCloseWhenWritten)
        Close();
}

// The notifiers stop before the descriptor is closed, since its number can be reused at once.
// m_nFd is reset before the signal, so a handler sees a closed socket and a second Close does
// nothing. Received bytes stay available to ReadAll.
void CLocalSocket::Close() {
    if (m_nFd < 0)
        return;
    m_pReadNotifier->setEnabled(false);
    m_pWriteNotifier->setEnabled(false);
    ::close(m_nFd);
    m_nFd = -1;
    emit disconnected();
}

CLocalServer::CLocalServer(QObject* parent) : QObject(parent) {}

// Without a successful Listen no file is removed, as it could belong to another server.
CLocalServer::~CLocalServer() {
    if (m_nFd < 0)
        return;
    ::close(m_nFd);
    ::unlink(QFile::encodeName(m_strPath).constData());
}

bool CLocalServer::Listen(const QString& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    const int fd = address ? NewSocket() : -1;
    if (fd < 0)
        return false;
    const QByteArray name = QFile::encodeName(path);
    // bind fails if the file already exists, and that file is left alone because this call did not
    // create it.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        ::close(fd);
        return false;
    }
    // The permissions are narrowed before listen, so nobody can connect while the wider ones hold.
    if (::chmod(name.constData(), S_IRWXU) != 0 || ::listen(fd, LISTEN_QUEUE) != 0) {
        ::close(fd);
        ::unlink(name.constData());
        return false;
    }
    m_nFd = fd;
    m_strPath = path;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CLocalServer::newConnection);
    return true;
}

std::unique_ptr<CLocalSocket> CLocalServer::NextPendingConnection() {
    if (m_nFd < 0)
        return nullptr;
    // Accepted sockets do not inherit the listener's flags, so both are given again.
    const int fd = ::accept4(m_nFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return fd >= 0 ? std::make_unique<CLocalSocket>(fd) : nullptr;
}
