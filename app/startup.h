#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

/// Name of the single-instance lock.
inline QString singleInstanceName()
{
    return QStringLiteral("TSKR_NUM_start_once_v6");
}

/// The user's runtime folder, where the single-instance lock and the hand-over socket
/// live side by side, so that each user (each login) has one running copy of their own.
/// Without one, the temp folder with names that carry the user's id.
QString instanceFolder();
/// Path of the single-instance lock file.
QString lockFilePath();

/// The lock of the running copy, held for as long as the object lives. It is a lock
/// of the system on an open file, which ends with the process however the process
/// ends: a lock file left behind by a crashed copy, whatever it holds, locks nobody out.
class CInstanceLock
{
public:
    enum Status {
        Taken,      ///< this is the running copy
        Running,    ///< another copy of this user runs
        Unavailable ///< the lock cannot be made (a folder, a pipe or another user's file in its place, no permission):
                    ///< the program runs without it
    };

    CInstanceLock();
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock &) = delete;
    CInstanceLock &operator=(const CInstanceLock &) = delete;

    Status status() const { return m_status; }

private:
    int m_fd = -1;
    Status m_status = Unavailable;
};

/// The per-user data folder (created when missing).
QString dataFolder();

/// True while the configuration file does not exist yet: the agreement is then shown.
bool needsAgreement();

/// The person file named on the command line (the desktop passes one when a ".num" file
/// is opened), as an absolute path; empty when there is none. Options of the toolkit
/// and their values are skipped; "--" ends the options; a file:// URL is accepted.
QString fileArgument(const QStringList &arguments);

/// The local socket through which a later start hands its file to the running copy: in
/// the user's runtime folder, named after the lock file so that copies using another
/// lock never meet.
QString instanceSocketPath();

/// A later start's side: gives \a path to the running copy. Returns true when it was
/// taken; false when no copy of this user listens or it did not answer in time.
bool sendToRunningInstance(const QString &path, int timeoutMs = 5000);

/// The running copy's side: receives the files of later starts.
class CInstanceServer : public QObject
{
    Q_OBJECT

public:
    explicit CInstanceServer(QObject *parent = nullptr);
    ~CInstanceServer() override;

    /// Starts listening. The lock holder (\a holdsLock) replaces an old socket, which can
    /// only be a crashed copy's; a copy running without the lock leaves it alone.
    /// Returns false when the socket cannot be created.
    bool listen(bool holdsLock = true);

signals:
    /// A file to open, from a later start (or from this start's own command line).
    void openFileRequested(const QString &path);

private:
    void acceptConnection();
    QLocalServer *m_server;
};

/// The whole start-up: single instance, application, agreement, main window, event loop.
int runApplication(int argc, char **argv);
