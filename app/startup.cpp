#include "startup.h"

#include "app/core/configfile.h"
#include "chart/typefaces.h"
#include "euladlg.h"
#include "reports/wholefile.h"
#include "screenshots.h"
#include "zonum.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Longer requests are not paths; the connection is dropped.
constexpr qint64 maximumRequestSize = 64 * 1024;
const QByteArray acknowledgement = "ok\n";

// The folder the system's OpenGL driver (Mesa) keeps its shader cache in.
QString shaderCacheFolder()
{
    if (const QString folder = qEnvironmentVariable("MESA_SHADER_CACHE_DIR"); !folder.isEmpty())
        return folder;
    if (const QString folder = qEnvironmentVariable("XDG_CACHE_HOME"); !folder.isEmpty())
        return folder;
    return QDir::homePath() + u"/.cache"_s;
}

// The OpenGL driver maps the index of its shader cache into memory: on a disk without
// room the first drawing into that map ends the process with SIGBUS, before the window
// shows, and later the close that would save the recent persons never comes. With
// little room left on that disk the cache is switched off for this run.
void avoidShaderCacheWithoutRoom()
{
    constexpr quint64 roomNeeded = 64 * 1024 * 1024;
    if (qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
        return;
    // The cache folder may not exist yet: its nearest existing parent holds it.
    QString folder = shaderCacheFolder();
    struct statvfs disk;
    while (::statvfs(fileNameBytes(folder).constData(), &disk) != 0) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return;
        folder = parent;
    }
    if (quint64(disk.f_bavail) * disk.f_frsize >= roomNeeded)
        return;
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true"); // its name in older drivers
}

} // namespace

QString instanceFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString lockFilePath()
{
    const QString folder = instanceFolder();
    if (!folder.isEmpty())
        return QDir(folder).filePath(singleInstanceName() + u".lock"_s);
    // The temp folder is shared by every user: the name keeps them apart.
    return QDir(QDir::tempPath()).filePath(u"%1-%2.lock"_s.arg(singleInstanceName()).arg(::geteuid()));
}

CInstanceLock::CInstanceLock()
{
    // Not waiting on a pipe, and not following a link someone else may have put there.
    m_fd = ::open(fileNameBytes(lockFilePath()).constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC,
                  0600);
    if (m_fd < 0)
        return;
    struct stat info;
    // Only the user's own regular file: locking anything else could lock out the user
    // for good, or someone else.
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_status = Taken;
        return;
    }
    if (errno == EWOULDBLOCK)
        m_status = Running;
    ::close(m_fd);
    m_fd = -1;
}

CInstanceLock::~CInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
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
    QString folder = instanceFolder();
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

bool CInstanceServer::listen(bool holdsLock)
{
    const QString path = instanceSocketPath();
    if (m_server->listen(path) || !holdsLock)
        return m_server->isListening();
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
    std::optional<CInstanceLock> instance;
    if (!screenshots) {
        instance.emplace();
        if (instance->status() == CInstanceLock::Running) {
            // Another copy runs: it opens our file, if any; we end silently either way.
            QCoreApplication core(argc, argv);
            const QString file = fileArgument(QCoreApplication::arguments());
            if (!file.isEmpty())
                sendToRunningInstance(file);
            return 0;
        }
        // A lock that cannot be made is no reason to refuse the start.
    }

    avoidShaderCacheWithoutRoom();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Orlith"_s);
    QApplication::setApplicationName(u"Orlith Numerology"_s);
    QApplication::setApplicationVersion(QStringLiteral(ORLITH_VERSION));
    QApplication::setDesktopFileName(u"orlith-numerology"_s);
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + u"/images/orlith.png"_s));
    typefaces::useInterfaceFontForApplication();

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
    server.listen(instance && instance->status() == CInstanceLock::Taken);
    CZONum window;
    QObject::connect(&server, &CInstanceServer::openFileRequested, &window, &CZONum::openHandedOver);
    window.show();
    // This start's own file goes the same way as those of later starts.
    if (const QString file = fileArgument(QApplication::arguments()); !file.isEmpty())
        QTimer::singleShot(0, &server, [&server, file] { emit server.openFileRequested(file); });
    return app.exec();
}
