#pragma once

// Files that are not files: a pipe nobody writes to, which blocks a plain open for ever,
// and the devices that never end or never take a byte. A reader meeting one must give
// up at once; returnsWithin runs it on a thread so that a reader that does wait fails
// the test instead of hanging it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace specialfiles {

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool isCharDevice(const char *path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

inline bool isFifo(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

/// A file of \a size bytes that takes no room on the disk: readers with a size limit
/// must refuse it by its size alone.
inline bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

/// Runs \a work and tells whether it finished within \a ms. A reader still blocked on
/// the pipe \a fifo after that is released by opening the pipe's other end, so the test
/// can go on (and fail).
template <typename Work> bool returnsWithin(int ms, Work work, const QString &fifo = {})
{
    std::atomic<bool> done = false;
    std::thread runner([&] {
        work();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < ms)
        ::usleep(5000);
    const bool inTime = done;
    if (!inTime && !fifo.isEmpty()) {
        // Open both ends, so that a reader (or a writer) waiting on either is let go.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) {
            while (!done)
                ::usleep(5000);
            ::close(fd);
        }
    }
    runner.join();
    return inTime;
}

} // namespace specialfiles
