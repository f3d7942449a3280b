#include "wholefile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t escapedByteBase = 0xDC00;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tooLargeReason(qint64 maximumSize)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (maximumSize % mebibyte == 0)
        return u"it is larger than %1 MiB"_s.arg(maximumSize / mebibyte);
    return u"it is larger than %1 bytes"_s.arg(maximumSize);
}

// The length of the well-formed UTF-8 sequence at \a p, or 0.
qsizetype utf8SequenceLength(const unsigned char *p, qsizetype left)
{
    const unsigned char b = p[0];
    qsizetype length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        minimum = 0x80;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        minimum = 0x800;
        value = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        value = b & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (p[i] & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

// Follows a chain of links to the name that is finally opened, so that the temporary
// file is made beside the real file and the rename replaces it, not the link.
QByteArray resolvedTarget(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray link(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n <= 0)
            return path;
        link.truncate(n);
        if (!link.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            link.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = link;
    }
    return path;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new file beside \a target that nobody else can have opened, with the permissions a
// new file gets from the umask.
int createTemporary(const QByteArray &target, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

int openForReading(const QString &path, struct stat *info, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = u"cannot read %1: %2"_s.arg(path, why);
        return -1;
    };
    // Without O_NONBLOCK, opening a pipe that no one writes to waits forever.
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(systemReason(errno));
    if (::fstat(fd, info) != 0) {
        const int reason = errno;
        ::close(fd);
        return fail(systemReason(reason));
    }
    if (!S_ISREG(info->st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info->st_mode) ? u"it is a folder"_s : u"it is not a regular file"_s);
    }
    // A regular file never blocks; reads then behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

QString fileNameFromBytes(QByteArrayView native)
{
    const auto *p = reinterpret_cast<const unsigned char *>(native.data());
    const qsizetype size = native.size();
    QString name;
    name.reserve(size);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = utf8SequenceLength(p + i, size - i);
        if (length) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(native.sliced(runStart, i - runStart));
        name += QChar(char16_t(escapedByteBase + p[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(native.sliced(runStart));
    return name;
}

QByteArray fileNameBytes(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        const bool escaped = c >= escapedByteBase + 0x80 && c <= escapedByteBase + 0xFF
                             && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(path).sliced(runStart, i - runStart).toUtf8();
        bytes += char(c - escapedByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(path).sliced(runStart).toUtf8();
    return bytes;
}

bool writeWholeFile(const QString &path, QByteArrayView bytes, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = u"cannot write %1: %2"_s.arg(path, why);
        return false;
    };
    if (path.isEmpty())
        return fail(systemReason(ENOENT));
    const QByteArray target = resolvedTarget(fileNameBytes(path));
    struct stat info;
    const bool exists = ::stat(target.constData(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return fail(u"it is a folder"_s);
    // Renaming over a device or a pipe would put a plain file in its place, and writing
    // into one may never end.
    if (exists && !S_ISREG(info.st_mode))
        return fail(u"it is not a regular file"_s);
    // A missing folder is not made here: a mistyped name would otherwise leave folders
    // behind, and the document and picture writers would each decide differently.
    struct stat folder;
    if (::stat(folderOf(target).constData(), &folder) != 0) {
        const QString name = fileNameFromBytes(folderOf(target));
        return fail(errno == ENOENT ? u"the folder %1 does not exist"_s.arg(name)
                                    : u"the folder %1: %2"_s.arg(name, systemReason(errno)));
    }

    QByteArray temporary;
    const int fd = createTemporary(target, &temporary);
    if (fd < 0)
        return fail(systemReason(errno));
    const auto abandon = [&](int reason) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(systemReason(reason));
    };
    // Every step is checked: a write may fail part-way on a full disk, and some file
    // systems report that only when the data is flushed or the file closed.
    if (!writeAll(fd, bytes))
        return abandon(errno);
    if (exists)
        ::fchmod(fd, info.st_mode & 07777);
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int reason = errno;
        ::unlink(temporary.constData());
        return fail(systemReason(reason));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int reason = errno;
        ::unlink(temporary.constData());
        return fail(systemReason(reason));
    }
    return true;
}

WholeFile readWholeFile(const QString &path, qint64 maximumSize)
{
    WholeFile file;
    struct stat info;
    const int fd = openForReading(path, &info, &file.error);
    if (fd < 0)
        return file;
    if (info.st_size > maximumSize) {
        ::close(fd);
        file.status = WholeFile::TooLarge;
        file.error = u"cannot read %1: %2"_s.arg(path, tooLargeReason(maximumSize));
        return file;
    }
    // The size may change while it is read: never more than the limit, and a file that
    // grows past it counts as too large.
    file.bytes.resize(qsizetype(std::min<qint64>(maximumSize + 1, std::max<qint64>(info.st_size, 0) + 1)));
    qsizetype got = 0;
    for (;;) {
        if (got == file.bytes.size()) {
            if (got > maximumSize)
                break;
            file.bytes.resize(qsizetype(std::min<qint64>(maximumSize + 1, qint64(got) * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, file.bytes.data() + got, size_t(file.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.error = u"cannot read %1: %2"_s.arg(path, systemReason(errno));
            ::close(fd);
            file.bytes.clear();
            return file;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maximumSize) {
        file.bytes.clear();
        file.status = WholeFile::TooLarge;
        file.error = u"cannot read %1: %2"_s.arg(path, tooLargeReason(maximumSize));
        return file;
    }
    file.bytes.truncate(got);
    file.status = WholeFile::Read;
    file.error.clear();
    return file;
}

int openRegularFile(const QString &path, QString *error)
{
    struct stat info;
    return openForReading(path, &info, error);
}
