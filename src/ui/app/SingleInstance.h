#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;

// One running program per user: a second start hands its files to the first and ends. The
// channel is a local socket that only the same user can reach.
class CSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // True when a running program took the files (absolute paths; may be empty, which only
    // brings that program forward): this start should then end.
    bool HandOver(const QStringList& files);
    // Starts answering later starts; a socket left behind by a program that was killed is
    // removed first. False when the channel cannot be opened (the program runs on alone).
    bool Listen();

signals:
    // Files another start handed over, to open as days; an empty list asks to come forward.
    void filesReceived(const QStringList& files);

private:
    std::unique_ptr<QLocalServer> m_pServer;
};
