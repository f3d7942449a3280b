#pragma once

#include "engine/personrecord.h"

#include <QDate>
#include <QList>
#include <QString>

/// Person files (".num"): UTF-8 text, one record per line, 15 fields separated by
/// commas; files of the previous version hold 10 fields. The same format serves the
/// user's own files (one record) and the automatic file of recent persons.
namespace PersonFile {

/// The two writers give field 3 different meanings, and each reader takes it back the
/// way it was written.
enum class Kind {
    Saved,    ///< a user's file: field 3 is the sex selector's index (0 female, 1 male)
    Automatic ///< the recent-persons file: field 3 is the female flag (1 female, 0 male)
};

/// Name of the automatic file in the data folder.
inline QString automaticFileName()
{
    return QStringLiteral("zonum6.num");
}

/// Filter of the open and save dialogs.
inline QString dialogFilter()
{
    return QStringLiteral("Files (*.num)");
}

/// Title of every message box of the document functions.
inline QString errorTitle()
{
    return QStringLiteral("Error");
}
inline QString cantCreateMessage()
{
    return QStringLiteral("Can't create file!");
}
inline QString cantOpenMessage()
{
    return QStringLiteral("Can't open file!");
}
inline QString wrongFormatMessage()
{
    return QStringLiteral("Wrong file format!");
}

/// Files above this size are refused as "Wrong file format!" without being read. A
/// record takes about a hundred bytes, so this holds half a million recent persons,
/// more than any real file, while a stray huge file cannot stall the program.
constexpr qint64 maximumFileSize = 64 * 1024 * 1024;
/// A longer line is no record (it counts as one of a wrong field count): the longest
/// the window can write, with every name field filled to its limit, is under 1 MiB.
constexpr qsizetype maximumLineSize = 4 * 1024 * 1024;

/// What a reader found. The caller resets its inputs for every status except NotChosen
/// and CantOpen, then applies what was read.
struct Contents
{
    enum Status {
        NotChosen,   ///< the path is shorter than 2 characters (a cancelled dialog): nothing happens
        CantOpen,    ///< the file cannot be read
        WrongFormat, ///< no non-empty line, or a first line of neither 10 nor 15 fields
        OldRecord,   ///< a 10-field record of the previous version, in records.first()
        Records      ///< 15-field records
    };
    Status status = NotChosen;
    /// OldRecord: the one record (pet data included, no marks). Records: a Saved file
    /// gives its first line only, the automatic file every 15-field line in file order.
    /// Dates that do not parse are invalid QDates: the caller leaves that field as it is.
    QList<PersonRecord> records;
    /// CantOpen, or WrongFormat for a file over the size limit: the system's reason
    /// ("cannot read PATH: ..."), for a message's details.
    QString reason;

    /// The message for a failed status ("Can't open file!", "Wrong file format!"),
    /// empty for the others. The automatic file's failures are silent by design.
    QString message() const;
};

/// The date a date field holds after the inputs are reset (1 January 2000). Open leaves
/// it in every field whose date in the file does not parse.
inline QDate blankDate()
{
    return QDate(2000, 1, 1);
}

/// The first record of \a contents (OldRecord or Records) as Open puts it into the
/// inputs: a date that does not parse is blankDate(). Letter marks are kept as read;
/// the calculation treats any mark but 1 and 2 as "decide by the letter".
PersonRecord openedRecord(const Contents &contents);

/// Reads a person file. Only a regular file is read (a pipe or a device is CantOpen,
/// never waited for), and never more than maximumFileSize bytes; lines that are not
/// valid UTF-8 count as lines of a wrong field count; a byte-order mark and carriage
/// returns of files edited elsewhere are ignored.
Contents read(const QString &path, Kind kind);

/// The records of a person file's content, as read() takes them from the file (status
/// WrongFormat, OldRecord or Records).
Contents parse(QByteArray bytes, Kind kind);

/// The lines the automatic file holds for \a history (most recent first); field 9 is
/// \a forecastDate for every record. An empty history gives an empty file.
QByteArray automaticFileBytes(const QList<PersonRecord> &history, const QDate &forecastDate);

/// The one line a Save writes from the input fields: \a inputs carries the names as
/// typed, the live marks lists, the sex (isFemale is the selector's item 0), the pet and
/// the letter table. Each marks list is cut after the first entry whose position
/// exceeds the length of its name.
QByteArray savedFileBytes(const PersonRecord &inputs, const QDate &forecastDate);

/// Writes the automatic file (see writeWholeFile: the folder must exist). Returns an
/// empty string on success, otherwise "Can't create file!" with the system's reason in
/// \a reason; the old file is then left as it was. An empty path (a cancelled save
/// dialog) is for the caller to skip.
QString writeAutomatic(const QString &path, const QList<PersonRecord> &history, const QDate &forecastDate,
                       QString *reason = nullptr);

/// Writes a Save file; same outcome as writeAutomatic.
QString writeSaved(const QString &path, const PersonRecord &inputs, const QDate &forecastDate,
                   QString *reason = nullptr);

} // namespace PersonFile
