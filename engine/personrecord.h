#pragma once

#include "engine/numerology.h"

#include <QDate>
#include <QList>
#include <QString>

/// The input of one full calculation, and one entry of the recent-persons list. Texts
/// are kept as typed; the calculation normalises them.
struct PersonRecord
{
    QString fullName;
    QString shortName;
    QDate birthDate;
    bool isFemale = true;
    QString partnerFullName;
    QString partnerShortName;
    QDate partnerBirthDate;
    QDate petBirthDate;
    QString petName;
    LetterMarks personFullMarks;
    LetterMarks personShortMarks;
    LetterMarks partnerFullMarks;
    LetterMarks partnerShortMarks;
    bool chaldean = false;

    /// Two records stand for the same person when the names and birth dates of person
    /// and partner agree exactly (case-sensitive); sex, pet, marks and letter table
    /// do not count.
    bool samePerson(const PersonRecord &other) const
    {
        return fullName == other.fullName && shortName == other.shortName && birthDate == other.birthDate
               && partnerFullName == other.partnerFullName && partnerShortName == other.partnerShortName
               && partnerBirthDate == other.partnerBirthDate;
    }

    friend bool operator==(const PersonRecord &, const PersonRecord &) = default;
};

/// How many persons the recent list keeps once it is full.
constexpr qsizetype personHistoryLimit = 8;

/// Puts a calculated person at the front of the recent list: an entry for the same
/// person moves to the front; otherwise a full list (8 or more) loses its last entry.
/// A longer list read from a file keeps its length.
void recordInHistory(QList<PersonRecord> &history, const PersonRecord &record);
