#pragma once

#include "readings.h"

#include <QDate>
#include <QList>
#include <QString>

/// One celebrity as written in the readable celebrity source (data/celebrities).
struct CelebritySource
{
    QString name;
    QString description;
    QDate born;
    QString lifePathText;   ///< reading of the shared life path (section 602/612)
    QString birthdayText;   ///< reading of the shared day of birth (603/613)
    QString expressionText; ///< reading of the shared expression number (604/614)
};

/// Parses the celebrity source format. Returns the records in file order; on the first
/// malformed record returns what was read so far and sets \a error to a message naming
/// the line.
QList<CelebritySource> parseCelebritySource(const QString &text, QString *error);

/// The record the readings file keeps for a celebrity: the life path, birthday number
/// and expression of the name and birth date (default options, Pythagorean letters, the
/// name normalised as a typed one), the name, the description and the birth date.
CelebrityRecord celebrityRecordOf(const CelebritySource &celebrity);

/// Reads and parses the given source files in order (records of later files follow).
QList<CelebritySource> readCelebritySources(const QStringList &files, QString *error);
