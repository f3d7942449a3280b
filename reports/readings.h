#pragma once

#include <QByteArray>
#include <QString>
#include <array>

/// A celebrity record of the readings file (sections 601/611).
struct CelebrityRecord
{
    int firstNumber = 0;  ///< life path; -1 when the file held 0 or no number
    int secondNumber = 0; ///< birthday number
    int thirdNumber = 0;  ///< expression number
    QString firstText;    ///< name
    QString secondText;   ///< one-line description
    int packedDate = 0;   ///< year * 65536 + month * 256 + day; 0 when not set
};

constexpr int celebrityCount = 256;

/// Fills the process-wide reading tables from "eng.dat" beside the executable. A file
/// that cannot be opened leaves every table empty.
void loadReadings();
/// Same, from the given file (tools and tests use other data files).
void loadReadingsFrom(const QString &path);
/// Empties every table (tests and tools load several files in one process).
void clearReadings();

/// The reading of a section, or an empty string for an unknown section or index.
const QString &reading(int id, int index);
/// Celebrity record 0..255 (an empty record for an index outside the table).
const CelebrityRecord &celebrityRecord(int index);

/// RC4 applied in place; the same call enciphers and deciphers. Returns length.
int rc4Crypt(unsigned char *buffer, int length, const unsigned char *key, int keyLength);
/// Turns one enciphered file line into its plain text in place. Returns false, leaving
/// the line unchanged, when it has fewer than 2 characters.
bool decodeLine(QString &line);
/// The reverse of decodeLine: the plain line (Latin-1) enciphered and letter-coded.
QString encodeLine(const QString &plain);

/// Every section id that has a table, in ascending order.
QList<int> readingSectionIds();
/// Number of entries of a section's table (0 when the section has none).
int readingTableSize(int id);
