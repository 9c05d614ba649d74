// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class CLocalServer;
class CLocalSocket;

// One running program per user: a second start hands its files to the first and ends. The
// channel is a local socket that only the same user can reach.
class CSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // True when a running program took the files (absolute paths; may be empty, which only
    // brings that program forward): this start should then end. Runs a local event loop and
    // waits for the answer as long as the running program keeps the connection open, also when
    // it is busy (said on standard error after a moment), so call it before any window exists.
    // False at once when nobody listens.
    bool HandOver(const QStringList& files);
    // HandOver, and when nobody took the files, Listen; starts at the same moment take turns,
    // so that only one of them listens and the others hand their files to it.
    bool HandOverOrListen(const QStringList& files);
    // Starts answering later starts; a socket left behind by a program that was killed is
    // removed first. False when the channel cannot be opened (the program runs on alone).
    bool Listen();

    // The socket both sides use: in $XDG_RUNTIME_DIR, else in a folder of this user's own below
    // the temporary folder (the next free one when something else is in the way, which is said
    // on standard error); empty when none is private to the user.
    static QString SocketPath();

signals:
    // Files another start handed over, to open as days; an empty list asks to come forward.
    // Emitted after the sender has its answer, so a slot may show modal windows.
    void filesReceived(const QStringList& files);

private:
    void AcceptConnections();
    void Serve(CLocalSocket* socket);

    std::unique_ptr<CLocalServer> m_pServer;
};
