#pragma once

// The personal days of a person as an iCalendar file (RFC 5545), so that a calendar
// program shows them beside the user's own appointments.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

/// What a calendar file of personal days holds.
struct PersonalDaysRequest
{
    QString personName; ///< the person's full name; with the birth date it names the person
    QDate birthDate;
    QDate first; ///< the first day of the file
    QDate last;  ///< the last day, included
    /// When the file is made (DTSTAMP of every event); any time zone, written in UTC.
    QDateTime stamp;
};

namespace ICalendar {

/// The longest line of the file in octets, line end excluded; longer ones are folded.
constexpr int maximumLineOctets = 75;

/// The longest range of a file, in days: ten years. A calendar program has no use for
/// more, and a range of thousands of years would fill the memory.
constexpr qint64 maximumDays = 3653;

/// Why \a request cannot be written (an invalid birth date, no range, one that ends
/// before it begins or is longer than maximumDays), or an empty string.
QString requestProblem(const PersonalDaysRequest &request);

/// The calendar: one all-day event per day from first to last, "Personal day 5" with
/// the day's reading, the first day of a personal month and of a personal year marked
/// with their numbers and readings, and one event for the next personal year, which
/// begins on the 1 January after the first day. Each event's UID depends only on the
/// person and the date, so importing a second file updates the first one's events
/// instead of adding them again. Empty when requestProblem() names a problem.
QByteArray personalDays(const PersonalDaysRequest &request);

/// Writes personalDays() to \a path as a whole (an old file survives any failure).
/// Returns false with the reason in \a error.
bool writePersonalDays(const QString &path, const PersonalDaysRequest &request, QString *error);

/// The UID of the event of \a kind ("day" or "year") on \a date for a person.
QString eventUid(const QString &kind, const QString &personName, const QDate &birthDate, const QDate &date);

/// \a text as a TEXT value: backslash, semicolon and comma escaped with a backslash,
/// line breaks written as \n.
QString escapedText(const QString &text);

/// One content line in UTF-8, folded into lines of at most 75 octets (a continuation
/// starts with a space and never splits a character), each ended by CRLF.
QByteArray foldedLine(QByteArrayView line);

} // namespace ICalendar
