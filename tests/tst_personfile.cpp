// Person files: the Save and automatic formats written and read back, the older 10-field
// records, damaged files, and saves that fail without harming the old file.

#include "app/core/calculationflow.h"
#include "documents/personfile.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using PersonFile::Contents;
using PersonFile::Kind;

// Checks that person records survive the trip to comma-separated lines and back, and that bad
// input or a failed write ends in a defined status or message. Small builders make records and raw
// lines, the tests write them into a temporary folder, and the reader's status, records and reason
// are compared. The two file kinds share the 15-field layout but give the sex digit opposite
// meanings, so a file has to be read as the kind it was written as. The save tests compare the
// target's bytes before and after the failure.
Q_DECLARE_METATYPE(PersonRecord)

namespace {

// A record with the optional parts filled in. Each mark list is as long as its name, with 0 at the
// spaces (positions 4 and 10 of "John Peter Smith"), so writing has nothing to cut and the record
// read back can be compared as a whole.
PersonRecord malePersonWithPartner()
{
    PersonRecord r;
    r.fullName = u"John Peter Smith"_s;
    r.shortName = u"John Smith"_s;
    r.birthDate = QDate(1975, 3, 9);
    r.isFemale = false;
    r.partnerFullName = u"Mary Ann Smith"_s;
    r.partnerShortName = u"Mary"_s;
    r.partnerBirthDate = QDate(1978, 12, 24);
    r.petBirthDate = QDate(2019, 6, 1);
    r.petName = u"Rex"_s;
    r.personFullMarks = {2, 1, 2, 2, 0, 2, 1, 2, 1, 2, 0, 2, 2, 1, 2, 2};
    r.personShortMarks = {2, 1, 2, 2, 0, 2, 2, 1, 2, 2};
    r.partnerFullMarks = {2, 1, 2, 1, 0, 1, 2, 2, 0, 2, 2, 1, 2, 2};
    r.partnerShortMarks = {2, 1, 2, 1};
    r.chaldean = true;
    return r;
}

// The opposite case: partner, pet and marks stay at their defaults and must come back from empty
// fields. The accented letters take two bytes each in UTF-8, which shows up any mix-up of bytes
// and characters.
PersonRecord womanAlone()
{
    PersonRecord r;
    r.fullName = u"Zoë Ångström"_s;
    r.shortName = u"Zoë"_s;
    r.birthDate = QDate(2001, 1, 31);
    r.isFemale = true;
    return r;
}

// Replaces earlier content, so data rows can reuse one file name. The file is closed when the
// function returns, before the reader opens it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The marker text keeps a file that can't be opened from looking like an empty one in a
// comparison.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A 15-field line with the given names, marks and field 3.
QByteArray line15(const QByteArray &sex, const QByteArray &full = "Anna Lee", const QByteArray &fullMarks = "")
{
    // Counted from 0, field 3 is the sex, 4 to 8 are partner and pet, 9 is a date, 10 to 13 hold
    // the marks and 14 the Chaldean flag. The number of commas matters, because the reader tells
    // the formats apart by the number of fields.
    return "29.11.1990," + full + ",Anna," + sex + ",,,,,,15.12.2026," + fullMarks + ",,,,0";
}

} // namespace

class TestPersonFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder is shared by all tests of the run and goes away with the test object, so names
    // must differ between tests unless overwriting is meant.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void savedFileLine()
    {
        // Comma and extra spaces in the typed name, marks longer than the name, a male person.
        PersonRecord r;
        // The comma would split the field in two, so it must not reach the file; the double and
        // trailing spaces go as well.
        r.fullName = u"Anna,  Maria Lee "_s;
        r.shortName = u" Anna"_s;
        r.birthDate = QDate(1990, 11, 29);
        r.isFemale = false;
        // The 30 marks are cut to 19 in the Save format, although the written name has 14
        // characters. The automatic format cuts to the length of the name, as the next test shows.
        r.personFullMarks = LetterMarks(30, 1);
        r.personShortMarks = {1, 2, 2, 1};
        r.chaldean = true;
        QCOMPARE(PersonFile::savedFileBytes(r, QDate(2026, 12, 15)),
                 QByteArray("29.11.1990,Anna Maria Lee,Anna,1,,,,,,15.12.2026," + QByteArray(19, '1') + ",1221,,,1"));
    }

    void automaticFileLines()
    {
        PersonRecord woman = womanAlone();
        woman.personFullMarks = LetterMarks(20, 2); // cut to the 12 characters of the name
        PersonRecord man = malePersonWithPartner();
        const QByteArray bytes = PersonFile::automaticFileBytes({woman, man}, QDate(2026, 12, 15));
        // The automatic file starts with the first date itself, without a byte-order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // Line breaks stand between records, not after the last one, so splitting at them gives
        // exactly one piece per person.
        QVERIFY(!bytes.endsWith('\n'));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 2);
        // The woman has sex digit 1 here and the man below 0. The Save format has it the other way
        // round: the man in savedFileLine is written as 1.
        QCOMPARE(lines.at(0), QByteArray("31.01.2001,Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m,Zo\xC3\xAB,1,,,,,,15.12.2026,"
                                         + QByteArray(12, '2') + ",,,,0"));
        QCOMPARE(lines.at(1), QByteArray("09.03.1975,John Peter Smith,John Smith,0,24.12.1978,Mary Ann Smith,Mary,"
                                         "01.06.2019,Rex,15.12.2026,2122021212022122,2122022122,"
                                         "21210122022122,2121,1"));
        // No persons give no bytes at all. Reading such a file back reports a wrong format, see
        // "empty automatic file" below.
        QCOMPARE(PersonFile::automaticFileBytes({}, QDate(2026, 12, 15)), QByteArray());
    }

    void roundTrip_data()
    {
        // The kind travels as an int, which needs no metatype declaration, and is cast back for
        // the reader.
        QTest::addColumn<int>("kind");
        QTest::addColumn<PersonRecord>("record");
        QTest::newRow("save, male with partner, pet, marks, Chaldean") << int(Kind::Saved) << malePersonWithPartner();
        QTest::newRow("save, woman alone, accents") << int(Kind::Saved) << womanAlone();
        QTest::newRow("automatic, male with partner, pet, marks, Chaldean")
            << int(Kind::Automatic) << malePersonWithPartner();
        QTest::newRow("automatic, woman alone, accents") << int(Kind::Automatic) << womanAlone();
    }
    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(PersonRecord, record);
        const QString file = path(u"roundtrip.num"_s);
        const QString error = kind == int(Kind::Saved)
                                  ? PersonFile::writeSaved(file, record, QDate(2026, 12, 15))
                                  : PersonFile::writeAutomatic(file, {record, womanAlone()}, QDate(2026, 12, 15));
        QCOMPARE(error, QString());
        // Reading with the other kind would swap the sex, so the kind must match the writer chosen
        // above.
        const Contents c = PersonFile::read(file, Kind(kind));
        QCOMPARE(c.status, Contents::Records);
        QCOMPARE(c.records.size(), kind == int(Kind::Saved) ? 1 : 2);
        // Compares the whole record, so a field that gets lost on the way fails here without a
        // check of its own.
        QCOMPARE(c.records.first(), record);
        QCOMPARE(c.message(), QString());
    }

    void sexFieldMeaning_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("female");
        QTest::newRow("save 0 is female") << QByteArray("0") << int(Kind::Saved) << true;
        QTest::newRow("save 1 is male") << QByteArray("1") << int(Kind::Saved) << false;
        QTest::newRow("save other integer is male") << QByteArray("7") << int(Kind::Saved) << false;
        // Text that is not a number counts like 0, which means female in a saved file.
        QTest::newRow("save not a number is female") << QByteArray("x") << int(Kind::Saved) << true;
        QTest::newRow("automatic 1 is female") << QByteArray("1") << int(Kind::Automatic) << true;
        QTest::newRow("automatic 0 is male") << QByteArray("0") << int(Kind::Automatic) << false;
        // An empty field also counts like 0, but in the automatic format that means male.
        QTest::newRow("automatic empty is male") << QByteArray("") << int(Kind::Automatic) << false;
    }
    void sexFieldMeaning()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, kind);
        QFETCH(bool, female);
        const QString file = path(u"sex.num"_s);
        writeBytes(file, line15(field));
        const Contents c = PersonFile::read(file, Kind(kind));
        QCOMPARE(c.status, Contents::Records);
        QCOMPARE(c.records.first().isFemale, female);
    }

    void linesAndMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<LetterMarks>("firstMarks");
        // Once the first line has the right number of fields, a later line with the wrong number
        // is skipped and the reading goes on.
        QTest::newRow("15, 14 and 15 fields restore two")
            << line15("1", "Anna Lee") + "\n29.11.1990,Bad,Line,1,,,,,,15.12.2026,,,,\n" + line15("0", "Bob Lee")
            << int(Kind::Automatic) << 2 << u"Anna Lee"_s << LetterMarks{};
        // The first line decides about the whole file: the good second line does not rescue it.
        QTest::newRow("a first line of 14 fields is wrong")
            << "29.11.1990,Bad,Line,1,,,,,,15.12.2026,,,,\n" + line15("1") << int(Kind::Automatic) << 0 << QString()
            << LetterMarks{};
        QTest::newRow("save reads the first line only") << line15("1", "Anna Lee") + "\n" + line15("0", "Bob Lee")
                                                        << int(Kind::Saved) << 1 << u"Anna Lee"_s << LetterMarks{};
        QTest::newRow("empty lines dropped") << "\n\n" + line15("1", "Anna Lee") + "\n\n"
                                             << int(Kind::Automatic) << 1 << u"Anna Lee"_s << LetterMarks{};
        // For a name of 4 letters the limit lies between 8 and 9 marks. A longer list is dropped
        // whole, not cut, and the person is still read.
        QTest::newRow("9 marks for 4 letters dropped")
            << line15("1", "Anna", "121212121") << int(Kind::Saved) << 1 << u"Anna"_s << LetterMarks{};
        QTest::newRow("8 marks for 4 letters used") << line15("1", "Anna", "12121212") << int(Kind::Saved) << 1
                                                    << u"Anna"_s << LetterMarks{1, 2, 1, 2, 1, 2, 1, 2};
        // The bad mark becomes 0 instead of being left out, so the marks after it stay with their
        // letters.
        QTest::newRow("a non-digit mark reads 0")
            << line15("1", "Anna", "1x2") << int(Kind::Automatic) << 1 << u"Anna"_s << LetterMarks{1, 0, 2};
        // The byte-order mark would otherwise stick to the first date, and the CR to the last
        // field of each line.
        QTest::newRow("byte-order mark and CR LF of another editor")
            << "\xEF\xBB\xBF" + line15("1", "Anna", "1221") + "\r\n" + line15("1", "Bob") + "\r\n"
            << int(Kind::Automatic) << 2 << u"Anna"_s << LetterMarks{1, 2, 2, 1};
        // An empty file is reported as a wrong format, not as a valid list without persons.
        QTest::newRow("empty automatic file")
            << QByteArray() << int(Kind::Automatic) << 0 << QString() << LetterMarks{};
        QTest::newRow("only line breaks")
            << QByteArray("\n\r\n\n") << int(Kind::Saved) << 0 << QString() << LetterMarks{};
        QTest::newRow("invalid UTF-8 line skipped, the others kept")
            << line15("1", "Anna") + "\n" + line15("1", "B\xFF\xFEob") + "\n" + line15("1", "Carl")
            << int(Kind::Automatic) << 2 << u"Anna"_s << LetterMarks{};
        // C3 opens a two-byte character, but "(" can't continue it. A saved file has just its
        // first line to offer, so no record is left.
        QTest::newRow("invalid UTF-8 first line")
            << line15("1", "B\xC3(ob") << int(Kind::Saved) << 0 << QString() << LetterMarks{};
    }
    void linesAndMarks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, records);
        QFETCH(QString, firstName);
        QFETCH(LetterMarks, firstMarks);
        const QString file = path(u"lines.num"_s);
        writeBytes(file, bytes);
        const Contents c = PersonFile::read(file, Kind(kind));
        // A count of 0 stands for a refused file. The test returns here because first() must not
        // be called on an empty list.
        if (records == 0) {
            QCOMPARE(c.status, Contents::WrongFormat);
            QCOMPARE(c.message(), u"Wrong file format!"_s);
            QVERIFY(c.records.isEmpty());
            return;
        }
        QCOMPARE(c.status, Contents::Records);
        QCOMPARE(c.records.size(), records);
        QCOMPARE(c.records.first().fullName, firstName);
        QCOMPARE(c.records.first().personFullMarks, firstMarks);
    }

    // The recent list holds persons as the calculation normalised their names; each must
    // come back from the file as it went in.
    void normalisedPersonsComeBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no-break space") << u"Anna\u00A0Maria Lee"_s;
        QTest::newRow("em and ideographic spaces") << u"Anna\u2003\u3000Lee"_s;
        QTest::newRow("tab and a trailing narrow no-break space") << u"Anna\tLee\u202F"_s;
        QTest::newRow("commas and accents") << u"Zo\u00EB, \u00C5ngstr\u00F6m"_s;
    }
    void normalisedPersonsComeBack()
    {
        QFETCH(QString, typed);
        PersonRecord r;
        // The same text goes into person, partner and pet names, so that all three are normalised
        // alike.
        r.fullName = typed;
        r.partnerFullName = typed;
        r.petName = typed;
        r.birthDate = QDate(1990, 11, 29);
        r.partnerBirthDate = QDate(1987, 3, 25);
        // Normalising must reach a form that writing and reading leave alone; otherwise an entry
        // would change with each start.
        const PersonRecord kept = normalizedRecord(r);
        // Works on the bytes alone, without a file, so just the format is tested.
        const Contents back = PersonFile::parse(PersonFile::automaticFileBytes({kept}, QDate(2026, 12, 15)),
                                                Kind::Automatic);
        QCOMPARE(back.status, Contents::Records);
        QCOMPARE(back.records, QList<PersonRecord>{kept});
    }

    void forecastFieldIgnored()
    {
        const QString a = path(u"a.num"_s), b = path(u"b.num"_s);
        // The two lines differ in field 9 alone, so equal records show that the reader takes
        // nothing from it.
        writeBytes(a, "29.11.1990,Anna,Anna,0,,,,,,15.12.2026,,,,,0");
        writeBytes(b, "29.11.1990,Anna,Anna,0,,,,,,01.01.1900,,,,,0");
        QCOMPARE(PersonFile::read(a, Kind::Saved).records, PersonFile::read(b, Kind::Saved).records);
    }

    void olderRecord_data()
    {
        QTest::addColumn<QByteArray>("sex");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("female");
        QTest::newRow("open, index 1 is male") << QByteArray("1") << int(Kind::Saved) << false;
        QTest::newRow("open, index 0 is female") << QByteArray("0") << int(Kind::Saved) << true;
        // In the 10-field record 1 means male for both kinds, while in a 15-field automatic file
        // it means female.
        QTest::newRow("start-up, index 1 is male") << QByteArray("1") << int(Kind::Automatic) << false;
        // Numbers other than 1 are female here, unlike the 15-field Save format, where 7 is male.
        QTest::newRow("out of range index is female") << QByteArray("5") << int(Kind::Saved) << true;
        QTest::newRow("negative index is female") << QByteArray("-1") << int(Kind::Automatic) << true;
    }
    void olderRecord()
    {
        QFETCH(QByteArray, sex);
        QFETCH(int, kind);
        QFETCH(bool, female);
        const QString file = path(u"old.num"_s);
        // Ten fields in the first line mark the older format. The 15-field line after it must be
        // ignored, so one record comes back.
        writeBytes(file, "05.01.1980,Old Name,Old," + sex + ",07.07.1977,Part Ner,Part,03.03.2015,Rex,15.12.2026\n"
                             + line15("1"));
        const Contents c = PersonFile::read(file, Kind(kind));
        QCOMPARE(c.status, Contents::OldRecord);
        QCOMPARE(c.records.size(), 1);
        const PersonRecord &r = c.records.first();
        QCOMPARE(r.isFemale, female);
        QCOMPARE(r.birthDate, QDate(1980, 1, 5));
        QCOMPARE(r.fullName, u"Old Name"_s);
        QCOMPARE(r.shortName, u"Old"_s);
        QCOMPARE(r.partnerBirthDate, QDate(1977, 7, 7));
        QCOMPARE(r.partnerFullName, u"Part Ner"_s);
        QCOMPARE(r.partnerShortName, u"Part"_s);
        QCOMPARE(r.petBirthDate, QDate(2015, 3, 3));
        QCOMPARE(r.petName, u"Rex"_s);
        // Ten fields have no room for marks or the Chaldean flag, so these keep their defaults.
        QVERIFY(r.personFullMarks.isEmpty());
        QVERIFY(!r.chaldean);
    }

    void unparsableDateIsInvalid()
    {
        const QString file = path(u"dates.num"_s);
        // February has no 31st, and 1990-01-01 is a real date in the wrong notation. Both must
        // give an invalid date and not a nearby or guessed one.
        writeBytes(file, "31.02.1990,Anna,Anna,0,1990-01-01,,,,,15.12.2026,,,,,0");
        const PersonRecord r = PersonFile::read(file, Kind::Saved).records.value(0);
        QVERIFY(!r.birthDate.isValid());
        QVERIFY(!r.partnerBirthDate.isValid());
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::newRow("binary garbage") << u"garbage"_s << int(Contents::WrongFormat);
        // This line has 15 fields and stays far below the 64 MiB limit for files, so it is its
        // length that gets it refused.
        QTest::newRow("a 10 MB line") << u"huge"_s << int(Contents::WrongFormat);
        QTest::newRow("missing file") << u"missing"_s << int(Contents::CantOpen);
        QTest::newRow("a folder") << u"folder"_s << int(Contents::CantOpen);
        // Reading to the end would never finish here, so the kind of file has to be checked and
        // not just its size.
        QTest::newRow("endless device") << u"/dev/zero"_s << int(Contents::CantOpen);
        // An ordinary open for reading blocks until some process opens the pipe for writing.
        QTest::newRow("a pipe nobody writes to") << u"pipe"_s << int(Contents::CantOpen);
        QTest::newRow("larger than 64 MiB") << u"sparse"_s << int(Contents::WrongFormat);
        QTest::newRow("cancelled dialog") << QString() << int(Contents::NotChosen);
        // A path of one character is treated like a cancelled dialog, before any file is looked
        // for.
        QTest::newRow("one-character path") << u"x"_s << int(Contents::NotChosen);
    }
    void badFiles()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QString file = source;
        if (source == u"garbage") {
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            // The fixed seed gives the same bytes in each run, so a failure can be repeated.
            QRandomGenerator random(15);
            for (char &b : bytes)
                b = char(random.bounded(256));
            file = path(u"garbage.num"_s);
            writeBytes(file, bytes);
        } else if (source == u"huge") {
            file = path(u"huge.num"_s);
            writeBytes(file, line15("1", QByteArray(10 * 1024 * 1024, 'A')));
        } else if (source == u"missing") {
            file = path(u"does-not-exist.num"_s);
        } else if (source == u"folder") {
            file = m_dir.path();
        } else if (source == u"pipe") {
            file = path(u"pipe.num"_s);
            // Makes the pipe unless an earlier call already left one in the shared folder.
            QVERIFY(specialfiles::isFifo(file) || specialfiles::makeFifo(file));
        } else if (source == u"sparse") {
            file = path(u"sparse.num"_s);
            // One byte above the limit. The file is sparse, so the test does not have to write 64
            // MiB.
            QVERIFY(specialfiles::makeSparseFile(file, PersonFile::maximumFileSize + 1));
        }
        for (Kind kind : {Kind::Saved, Kind::Automatic}) {
            Contents c;
            // The time limit turns a reader stuck on the pipe or the endless device into a failed
            // check instead of a test run that hangs.
            QVERIFY(specialfiles::returnsWithin(
                5000, [&] { c = PersonFile::read(file, kind); }, file));
            QCOMPARE(int(c.status), status);
            QVERIFY(c.records.isEmpty());
            // The system's reason for the message's details.
            if (status == Contents::CantOpen || source == u"sparse")
                QVERIFY2(c.reason.startsWith(u"cannot read "_s + file + u": "_s), qPrintable(c.reason));
        }
        if (status == Contents::CantOpen)
            QCOMPARE(PersonFile::read(file, Kind::Saved).message(), u"Can't open file!"_s);
    }

    // The largest real recent-persons file: a hundred thousand persons are read whole.
    void largeFilesAreRead()
    {
        const QString file = path(u"many.num"_s);
        QByteArray bytes;
        for (int i = 0; i < 100000; ++i)
            bytes += line15("1", "Anna Maria Lee of the Family Stone Number " + QByteArray::number(i)) + '\n';
        // A line with a five-digit number takes 88 bytes, so the file comes to about 8.8 million
        // bytes, just over the 8,388,608 asked for here and well below the limit of 64 MiB.
        QVERIFY(bytes.size() > 8 * 1024 * 1024);
        writeBytes(file, bytes);
        const Contents c = PersonFile::read(file, Kind::Automatic);
        QCOMPARE(c.status, Contents::Records);
        QCOMPARE(c.records.size(), 100000);
        QCOMPARE(c.records.last().fullName, u"Anna Maria Lee of the Family Stone Number 99999"_s);
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a file") << u"blocker/zonum6.num"_s << u"Not a directory"_s;
        QTest::newRow("target is a folder") << u"afolder"_s << u"it is a folder"_s;
        // Writing to this device always fails with a full disk, but the reason expected here is
        // the file type: the target is refused before any data goes to it.
        QTest::newRow("full device") << u"/dev/full"_s << u"it is not a regular file"_s;
        QTest::newRow("a pipe") << u"pipe.num"_s << u"it is not a regular file"_s;
        QTest::newRow("a missing folder, which a save does not make")
            << u"new/data/folder/zonum6.num"_s << u"does not exist"_s;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // Sets up the obstacles again for each row, whichever target the row uses, because the
        // checks at the end look at them all.
        writeBytes(path(u"blocker"_s), "not a folder");
        QVERIFY(QDir().mkpath(path(u"afolder"_s)));
        QVERIFY(specialfiles::isFifo(path(u"pipe.num"_s)) || specialfiles::makeFifo(path(u"pipe.num"_s)));
        // Device paths are taken as they are; the other targets lie in the temporary folder.
        const QString file = target.startsWith(u'/') ? target : path(target);
        QString why;
        // The user's message is the same for each cause. The path and the cause come separately
        // through the last argument, which may be left out as in the automatic call below.
        QCOMPARE(PersonFile::writeSaved(file, womanAlone(), QDate(2026, 12, 15), &why), u"Can't create file!"_s);
        QVERIFY2(why.startsWith(u"cannot write "_s + file + u": "_s) && why.contains(reason), qPrintable(why));
        QCOMPARE(PersonFile::writeAutomatic(file, {womanAlone()}, QDate(2026, 12, 15)), u"Can't create file!"_s);
        QCOMPARE(readBytes(path(u"blocker"_s)), QByteArray("not a folder"));
        QVERIFY(QFileInfo(path(u"afolder"_s)).isDir());
        QVERIFY(specialfiles::isFifo(path(u"pipe.num"_s)));
        // Not even the first folder of the missing path may have been created.
        QVERIFY(!QFileInfo::exists(path(u"new"_s)));
        // A save that put a new file in place of its target could replace the device itself if the
        // user had the rights.
        QVERIFY2(specialfiles::isCharDevice("/dev/full"), "/dev/full must stay a device");
    }

    // On a really full disk (a small tmpfs) both writers keep the old file whole and give
    // the system's reason; a file that fits only part-way fails the same way.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<int>("records");
        QTest::newRow("Save, disk full") << false << qint64(0) << 1;
        QTest::newRow("recent persons, disk full") << true << qint64(0) << 2;
        // A record takes 147 bytes and a line break, so 300 of them need about 44,400 bytes. The
        // 8192 left take the start of the file and the write fails later.
        QTest::newRow("recent persons, full after the first pages") << true << qint64(8192) << 300;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(bool, automatic);
        QFETCH(qint64, left);
        QFETCH(int, records);
        SmallDisk disk;
        // Without the small disk the case can't be set up, so the test is skipped and not failed.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        const QString file = disk.filePath(u"anna.num"_s);
        // The old file must be there before the disk is filled. The later save uses other data and
        // another date, so a changed file would show.
        QCOMPARE(PersonFile::writeSaved(file, malePersonWithPartner(), QDate(2026, 12, 15)), QString());
        const QByteArray before = readBytes(file);
        QVERIFY(disk.fill(left));

        const QList<PersonRecord> history(records, malePersonWithPartner());
        QString why;
        const QString message = automatic ? PersonFile::writeAutomatic(file, history, QDate(2026, 12, 16), &why)
                                          : PersonFile::writeSaved(file, womanAlone(), QDate(2026, 12, 16), &why);
        QCOMPARE(message, u"Can't create file!"_s);
        QCOMPARE(why, u"cannot write %1: No space left on device"_s.arg(file));
        QCOMPARE(readBytes(file), before);
        // A temporary file left behind would appear in this list, and would also go on using space
        // on the full disk.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{u"anna.num"_s});
    }

    // The disk fills up in the middle of a save (a file size limit makes the write fail
    // after the first bytes): the earlier file stays complete and no temporary is left.
    void interruptedSaveKeepsTheOldFile()
    {
        // A folder of its own, so the listing at the end shows nothing from other tests.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"zonum6.num"_s);
        QCOMPARE(PersonFile::writeAutomatic(file, {malePersonWithPartner()}, QDate(2026, 12, 15)), QString());
        const QByteArray before = readBytes(file);

        PersonRecord big = womanAlone();
        // Two such records make more than 40,000 bytes, far beyond the limit of 4096 set below.
        big.fullName = QString(20000, u'A');
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error, which is what the test needs.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Lowers just the soft limit. The hard limit stays, so the old value can be set again
        // without special rights.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString error = PersonFile::writeAutomatic(file, {big, big}, QDate(2026, 12, 15));
        // The limit holds for the whole process, so limit and handler are restored before the
        // checks: a failing QCOMPARE returns at once and would leave both in force for what
        // follows.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(error, u"Can't create file!"_s);
        QCOMPARE(readBytes(file), before);
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"zonum6.num"_s});
    }
};

// Creates a core application without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPersonFile)
#include "tst_personfile.moc"
