#pragma once

// A really small disk for the tests of full-disk failures: a 64 KiB tmpfs, filled up to
// the last page or to a given amount. /dev/full refuses before the first byte and so
// hides writers that ignore a short write; a real file system that fills up in the
// middle of a file does not.
//
// Mounting needs a mount namespace of the test's own. Including this header makes the
// test process enter one before main, while it still has a single thread (a user
// namespace demands that): as root a plain private mount namespace, otherwise a user
// namespace in which the test is root. The mounts vanish with the process. Where neither
// is allowed, SmallDisk says why and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace smalldisk {

inline bool writeProcFile(const char *path, const QByteArray &content)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return ok;
}

// Why mounting cannot work here; empty when it can.
inline QString enterPrivateMounts()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no user namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (!writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return QStringLiteral("cannot map the user into its namespace");
    }
    // Mounts made here must not reach the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

inline const QString namespaceProblem = enterPrivateMounts();

} // namespace smalldisk

class SmallDisk
{
public:
    /// Mounts a tmpfs of \a size bytes on a new temporary folder, or on \a at.
    explicit SmallDisk(const QString &at = {}, qint64 size = 64 * 1024)
    {
        m_problem = smalldisk::namespaceProblem;
        if (!m_problem.isEmpty())
            return;
        m_path = at.isEmpty() ? m_folder.path() : at;
        QDir().mkpath(m_path);
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0777";
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
            != 0) {
            m_problem = QStringLiteral("cannot mount a small tmpfs: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    /// Why there is no small disk (the test then skips with it).
    QString problem() const { return QStringLiteral("no small disk for this test (%1)").arg(m_problem); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }

    /// Writes \a content to \a name directly (the files whose survival is checked).
    bool put(const QString &name, const QByteArray &content) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
    }

    /// Takes every free byte but about \a left (whole pages) with a filler file, so that
    /// the next write fails at once (0) or part-way.
    bool fill(qint64 left = 0)
    {
        const QByteArray filler = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 written = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n <= 0)
                break;
            written += n;
        }
        const bool full = errno == ENOSPC;
        const bool ok = full && (left == 0 || ::ftruncate(fd, qMax<qint64>(0, written - left)) == 0);
        ::close(fd);
        return ok;
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
    QString m_problem;
    bool m_mounted = false;
};
