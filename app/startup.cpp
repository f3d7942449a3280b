#include "startup.h"

#include "app/core/configfile.h"
#include "euladlg.h"
#include "screenshots.h"
#include "zonum.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString lockFilePath()
{
    return QDir(QDir::tempPath()).filePath(singleInstanceName() + u".lock"_s);
}

// Longer requests are not paths; the connection is dropped.
constexpr qint64 maximumRequestSize = 64 * 1024;
const QByteArray acknowledgement = "ok\n";

} // namespace

std::unique_ptr<QLockFile> acquireSingleInstance()
{
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // The program may run for days: only a dead owner makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return nullptr;
        // Any other failure (unwritable temp folder) is no reason to refuse the start.
    }
    return lock;
}

QString dataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

bool needsAgreement()
{
    return !QFileInfo::exists(QDir(dataFolder()).filePath(configFileName()));
}

QString fileArgument(const QStringList &arguments)
{
    // Toolkit options that take a value; the value must not be taken for a file.
    static const QStringList withValue{u"-platform"_s,      u"-platformpluginpath"_s,
                                       u"-platformtheme"_s, u"-plugin"_s,
                                       u"-qmljsdebugger"_s, u"-qwindowgeometry"_s,
                                       u"-geometry"_s,      u"-qwindowicon"_s,
                                       u"-qwindowtitle"_s,  u"-title"_s,
                                       u"-display"_s,       u"-session"_s,
                                       u"-style"_s,         u"-stylesheet"_s,
                                       u"-widgetcount"_s,   u"-name"_s};
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (options && a == u"--") {
            options = false;
            continue;
        }
        if (options && a.startsWith(u'-') && a.size() > 1) {
            if (withValue.contains(a) || withValue.contains(a.mid(1)))
                ++i;
            continue;
        }
        if (a.contains(u"://"_s)) {
            const QUrl url(a);
            if (url.isLocalFile())
                return QFileInfo(url.toLocalFile()).absoluteFilePath();
            continue;
        }
        return QFileInfo(a).absoluteFilePath();
    }
    return {};
}

QString instanceSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray id = QCryptographicHash::hash(lockFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(folder).filePath(u"orlith-numerology-"_s + QString::fromLatin1(id) + u".socket"_s);
}

bool sendToRunningInstance(const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(instanceSocketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (answer.size() < acknowledgement.size() && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer.startsWith(acknowledgement);
}

CInstanceServer::CInstanceServer(QObject *parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceServer::acceptConnection);
}

CInstanceServer::~CInstanceServer() = default;

bool CInstanceServer::listen()
{
    const QString path = instanceSocketPath();
    if (m_server->listen(path))
        return true;
    // Left behind by a copy that crashed; we hold the lock, so nobody else uses it.
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void CInstanceServer::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maximumRequestSize)
                    socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine(maximumRequestSize)).chopped(1);
            socket->write(acknowledgement);
            socket->flush();
            socket->disconnectFromServer();
            if (!path.isEmpty())
                emit openFileRequested(path);
        });
    }
}

int runApplication(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The screenshot run keeps to its own window and files, so it may run beside the
    // user's copy.
    const bool screenshots = wantsScreenshots(arguments);
    std::unique_ptr<QLockFile> instance;
    if (!screenshots) {
        instance = acquireSingleInstance();
        if (!instance) {
            // Another copy runs: it opens our file, if any; we end silently either way.
            QCoreApplication core(argc, argv);
            const QString file = fileArgument(QCoreApplication::arguments());
            if (!file.isEmpty())
                sendToRunningInstance(file);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orlith"_s);
    QApplication::setApplicationName(u"Orlith Numerology"_s);
    QApplication::setApplicationVersion(QStringLiteral(ORLITH_VERSION));
    QApplication::setDesktopFileName(u"orlith-numerology"_s);
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + u"/images/orlith.png"_s));

    if (screenshots)
        return runScreenshots(app.arguments());

    if (needsAgreement()) {
        CEulaDlg eula;
        eula.setWindowTitle(u"Orlith Numerology"_s);
        eula.exec();
        if (eula.result != 0)
            return 0;
    }

    CInstanceServer server;
    server.listen();
    CZONum window;
    QObject::connect(&server, &CInstanceServer::openFileRequested, &window, &CZONum::openHandedOver);
    window.show();
    // This start's own file goes the same way as those of later starts.
    if (const QString file = fileArgument(QApplication::arguments()); !file.isEmpty())
        QTimer::singleShot(0, &server, [&server, file] { emit server.openFileRequested(file); });
    return app.exec();
}
