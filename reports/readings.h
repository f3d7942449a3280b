#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class QIODevice;

/// Section ids of the readings file. Entry 0 of a section is its general text unless
/// its comment says otherwise.
enum ReadingSection : int {
    // numerology report, entries by number
    LifePathReadings = 101,
    BirthdayReadings = 102, ///< by day of birth 1..31
    KarmicDebtReadings = 103,
    ExpressionReadings = 104,
    MinorExpressionReadings = 105,
    PersonalYearReadings = 106,
    PersonalMonthDayReadings = 107, ///< personal months; the days read PersonalDayReadings
    HeartDesireReadings = 108,
    PersonalityReadings = 109, ///< also the minor personality
    HiddenPassionReadings = 110,
    MinorHeartDesireReadings = 111,
    KarmicLessonReadings = 112,
    SubconsciousConfidenceReadings = 113,
    BalanceReadings = 114,
    ChallengeReadings = 115, ///< challenge n reads entry n + 1
    PinnacleReadings = 116,
    MaturityReadings = 117,
    RationalThoughtReadings = 118,
    TransitReadings = 119, ///< by letter, A = 1 .. Z = 26
    EssenceReadings = 120,
    // the overview ("Your Chart at a Glance") and the notes where two numbers meet;
    // no general texts
    LifePathKeynotes = 121,      ///< by life path: a phrase that follows "Life Path N:"
    ExpressionKeynotes = 122,    ///< by expression: a phrase that follows "Expression N brings"
    HeartDesireKeynotes = 123,   ///< by heart's desire: a phrase that follows "longs for"
    PersonalityKeynotes = 124,   ///< by personality: a phrase that follows "Personality N shows"
    BirthdayKeynotes = 125,      ///< by birthday number 1..9, 11, 22: a phrase that follows "you add"
    WishMannerReadings = 126,    ///< by the Heart's Desire - Personality bridge 0..8
    PathTalentReadings = 127,    ///< by the Life Path - Expression bridge 0..8
    MasterNumberNotes = 128,     ///< 11, 22, 33
    KarmicDebtNotes = 129,       ///< 13, 14, 16, 19
    LessonCoreReadings = 130,    ///< by digit: a karmic lesson that is also a core number
    BalanceLessonReadings = 131, ///< balance x 10 + lesson digit, only for pairs that clash
    PassionLessonReadings = 132, ///< hidden passion x 10 + lesson digit, only for pairs that clash
    DebtPassionReadings = 133,   ///< (karmic debt - 10) x 10 + hidden passion, only for pairs that clash
    PersonalDayReadings = 134,   ///< by personal day 1..9
    // psychomatrix, entries 1..7 for a count of 0..6 and more
    PurposefulReadings = 201,
    FamilyFormationReadings = 202,
    StabilityReadings = 203,
    CharacterReadings = 204,
    EnergyReadings = 205,
    InterestReadings = 206,
    HealthReadings = 207,
    IntuitionReadings = 208,
    LabourReadings = 209,
    LuckReadings = 210,
    DutyReadings = 211,
    MemoryReadings = 212,
    SelfAppraisalReadings = 213,
    FinanceReadings = 214,
    TalentReadings = 215,
    SpiritualityReadings = 216,
    SexualLifeReadings = 217,
    // pet
    PetNumberReadings = 301,
    PetForecastReadings = 302, ///< by forecast day code, no general text
    // love compatibility
    BirthdayCodeReadings = 401,   ///< by birthday code, no general text
    CompatibilityReadings = 402,  ///< 0 general, 1 family, 2 carnal, then birthday pair codes
    NamePairReadings = 403,       ///< by pair code of the expression numbers
    LifePathPairReadings = 404,   ///< by pair code of the life paths
    CoupleOverviewReadings = 405, ///< by life path class 1..4 (90, 75, 50, 35 %)
    // analyzer
    AnalyzerReadings = 501, ///< by number, no general text
    // celebrities: records 0..99 and their texts, then 100..199 in the sections + 10
    CelebrityRecordReadings = 601,
    CelebrityLifePathReadings = 602,
    CelebrityBirthdayReadings = 603,
    CelebrityExpressionReadings = 604,
    SecondCelebrityRecordReadings = 611,
    SecondCelebrityLifePathReadings = 612,
    SecondCelebrityBirthdayReadings = 613,
    SecondCelebrityExpressionReadings = 614,
};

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
/// The largest readings file that is read: the shipped one holds a few hundred
/// kilobytes, and a larger file is not read into memory at all.
constexpr qint64 maximumReadingsFileSize = 16 * 1024 * 1024;
/// Same, from the given file (tools and tests use other data files). Only a regular
/// file of at most maximumReadingsFileSize bytes is read; otherwise the tables are left
/// as loadReadings leaves them for a missing file and the reason is returned
/// ("cannot read PATH: ..."); an empty string when the file was read.
QString loadReadingsFrom(const QString &path);
/// Same, from an open device (the whole of it is read).
void loadReadingsFrom(QIODevice &device);
/// Empties every table (tests and tools load several files in one process).
void clearReadings();

/// The reading of a section, or an empty string for an unknown section or index.
const QString &reading(int id, int index);
/// The reading as running text: its lines joined by blanks, without line breaks (for
/// the short readings that are set into a sentence).
QString readingInline(int id, int index);
/// A reading as plain text, for places that show no HTML (a calendar file): each line
/// break tag becomes a newline, the trailing ones are dropped, and character references
/// (&amp; &eacute; &#233; &#xE9;) become their characters. An unknown reference stays.
QString readingPlainText(const QString &reading);
/// Celebrity record 0..255 (an empty record for an index outside the table).
const CelebrityRecord &celebrityRecord(int index);

/// RC4 applied in place; the same call enciphers and deciphers. Returns length.
int rc4Crypt(unsigned char *buffer, int length, const unsigned char *key, int keyLength);
/// Turns one enciphered file line into its plain text in place. Returns false, leaving
/// the line unchanged, when it has fewer than 2 characters.
bool decodeLine(QString &line);
/// The reverse of decodeLine: the plain line (Latin-1) enciphered and letter-coded.
QString encodeLine(const QString &plain);

/// The header line that starts entry \a index (0..99) of section \a id: "#IIIKK".
QString readingHeader(int id, int index);
/// The plain lines of celebrity record \a record (0..199) as the loader reads them back:
/// its header, the three numbers, the two texts and the date (dd.mm.yyyy).
QStringList celebrityRecordLines(int record, const CelebrityRecord &r);
/// Why a plain line cannot go into the readings file, or an empty string. Readings are
/// inserted into the reports as HTML, so a line holds printable ASCII only, "&" only as
/// the start of a character reference (&amp; &eacute; &#233; &#xE9;) and no "<".
QString readingLineProblem(const QString &line);
/// Writes a readings file: each plain line enciphered and letter-coded on a line of its
/// own. An existing file is replaced only once the new one is complete. Returns false
/// with the reason in \a error.
bool writeReadingsFile(const QString &path, const QStringList &plainLines, QString *error);

/// Every section id that has a table, in ascending order.
QList<int> readingSectionIds();
/// Number of entries of a section's table (0 when the section has none).
int readingTableSize(int id);
