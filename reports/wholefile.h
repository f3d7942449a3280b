#pragma once

// Every file the program and the tool read or write whole goes through here: the
// readings file and the reports of this library, and above it the configuration, the
// person files, the exported documents and pictures. It lives in the lowest layer that
// touches files so that every reader and writer keeps the same rules.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// A file name from the system, kept whole: bytes that are not UTF-8 become the code
/// units U+DC80..U+DCFF, which fileNameBytes turns back into the same bytes. A name
/// decoded the usual way would replace them and open another file, or none.
QString fileNameFromBytes(QByteArrayView native);
/// The bytes of a file name for the system calls (the reverse of fileNameFromBytes).
QByteArray fileNameBytes(const QString &path);

/// Writes \a bytes as the whole content of the file at \a path, through a temporary file
/// in the same folder that replaces the target only once every byte has been written,
/// flushed to the disk and closed without error. On any failure (a full disk in the
/// middle of the write included) the temporary file is removed and the old file is
/// left byte for byte as it was. A link is followed: the file it points to is replaced
/// and the link stays. The target must be a regular file or not exist yet: a device, a
/// pipe or a folder is refused, as is a missing folder (nothing is created). Returns
/// false with "cannot write PATH: reason" in \a error, the reason being the system's.
bool writeWholeFile(const QString &path, QByteArrayView bytes, QString *error);

/// What readWholeFile found.
struct WholeFile
{
    enum Status {
        Read,       ///< bytes holds the whole file
        Unreadable, ///< missing, not permitted, or not a regular file
        TooLarge    ///< larger than the limit; nothing was read
    };
    Status status = Unreadable;
    QByteArray bytes;
    /// "cannot read PATH: reason" unless Read.
    QString error;

    bool ok() const { return status == Read; }
};

/// Reads the regular file at \a path whole, if it holds at most \a maximumSize bytes.
/// The file is opened without waiting (a pipe without a writer would block the open)
/// and anything but a regular file (a pipe, a device such as /dev/zero, a folder) is
/// refused before a byte is read, so a reader can neither hang nor run out of memory.
WholeFile readWholeFile(const QString &path, qint64 maximumSize);

/// Opens the regular file at \a path for reading by the caller (a reader that streams
/// it), under the same rules as readWholeFile but without a size limit. Returns the
/// descriptor, or -1 with "cannot read PATH: reason" in \a error.
int openRegularFile(const QString &path, QString *error);
