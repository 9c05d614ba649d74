// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

// How an attempt to connect to a local socket ended.
enum class ELocalConnect {
    Connected,
    // No socket file, nobody listening on it (left behind by a program that was killed), or one
    // this user may not open.
    NobodyListens,
    // The listener's queue of waiting connections is full: it runs but does not accept.
    Busy,
    // Any other failure, which says nothing of whether someone listens.
    Failed
};

// One end of a connected local stream socket, served by the event loop: what arrives is read as
// it comes, what is written leaves as the peer takes it. The program's only local channel is the
// hand-over between starts, for which Qt's network module with its libraries cost more start-up
// time and memory than the whole channel needs.
class CLocalSocket : public QObject {
    Q_OBJECT

public:
    // Takes over a connected, non-blocking socket.
    explicit CLocalSocket(int fd, QObject* parent = nullptr);
    ~CLocalSocket() override;

    // A socket connected to `path`, or none with the reason.
    static std::unique_ptr<CLocalSocket> Connect(const QString& path, ELocalConnect& result);

    // True while the other end is connected to this one from the same user (SO_PEERCRED).
    bool PeerIsSameUser() const;
    bool IsOpen() const;
    // All that arrived and was not yet taken.
    QByteArray ReadAll();
    void Write(const QByteArray& bytes);
    // Closes once what was written has left.
    void DisconnectWhenWritten();
    // Closes at once; what was not yet written is dropped.
    void Abort();

signals:
    void readyRead();
    // The connection ended: the peer hung up, an error broke it, or this end closed it.
    void disconnected();

private:
    void ReadAvailable();
    void WritePending();
    void Close();

    int m_nFd;
    QByteArray m_received;
    QByteArray m_pending;
    bool m_bCloseWhenWritten = false;
    QSocketNotifier* m_pReadNotifier;
    QSocketNotifier* m_pWriteNotifier;
};

// A listening local stream socket whose file only its user can open.
class CLocalServer : public QObject {
    Q_OBJECT

public:
    explicit CLocalServer(QObject* parent = nullptr);
    // Stops listening and removes the socket file.
    ~CLocalServer() override;

    // Listens at `path`, which must be free; the socket file is made open to its user alone.
    bool Listen(const QString& path);
    // The next connection waiting, owned by the caller; null when none waits.
    std::unique_ptr<CLocalSocket> NextPendingConnection();

signals:
    void newConnection();

private:
    int m_nFd = -1;
    QString m_strPath;
    QSocketNotifier* m_pNotifier = nullptr;
};
