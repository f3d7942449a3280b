#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLockFile;

/// Name of the machine-wide single-instance lock.
inline QString singleInstanceName()
{
    return QStringLiteral("TSKR_NUM_start_once_v6");
}

/// Takes the single-instance lock in the system temp folder. Returns null when another
/// running copy holds it; a lock left behind by a crashed copy is taken over.
std::unique_ptr<QLockFile> acquireSingleInstance();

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

    /// Starts listening (only the lock holder may: an old socket is then stale and
    /// replaced). Returns false when the socket cannot be created.
    bool listen();

signals:
    /// A file to open, from a later start (or from this start's own command line).
    void openFileRequested(const QString &path);

private:
    void acceptConnection();
    QLocalServer *m_server;
};

/// The whole start-up: single instance, application, agreement, main window, event loop.
int runApplication(int argc, char **argv);
