// The readings file: line cipher and letter coding, section headers, concatenation,
// celebrity records.

#include "reports/readings.h"
#include "specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the readings file from its cipher up to the tables filled from it. Most tests hand plain
// lines to load(), which enciphers them into a file in a temporary folder, empties the tables and
// reads the file back; the checks then query those tables with reading() and celebrityRecord().
// The tables are shared by all tests and outlive each one, so a test has to load or clear before
// it relies on their content. The rest exercise the cipher, the line rules, the writer and the
// refusal of unsuitable files.
class TestReadings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the plain lines enciphered the way the build tool does, and loads them.
    void load(const QStringList &plainLines)
    {
        const QString path = m_dir.filePath(u"test.dat"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Enciphered lines consist of letters alone, so the newline can separate them without ever
        // occurring inside one.
        for (const QString &line : plainLines)
            file.write(encodeLine(line).toLatin1() + '\n');
        // Closing writes out what is still buffered; the loader opens the file by its path and
        // would otherwise miss it.
        file.close();
        // Loading does not empty the tables itself, so text of an earlier test would remain.
        clearReadings();
        loadReadingsFrom(path);
    }

private slots:
    void rc4KnownVector()
    {
        // The published RC4 test vector: key "Key", plaintext "Plaintext".
        QByteArray data("Plaintext");
        const QByteArray key("Key");
        // Works in place and returns the number of bytes handled.
        QCOMPARE(rc4Crypt(reinterpret_cast<unsigned char *>(data.data()), int(data.size()),
                          reinterpret_cast<const unsigned char *>(key.constData()), int(key.size())),
                 9);
        QCOMPARE(data.toHex(), QByteArray("bbf316e8d940af0ad3"));
        // RC4 combines the data with a keystream by XOR, so the same call with the same key
        // restores the text. This holds because each call starts the keystream afresh.
        rc4Crypt(reinterpret_cast<unsigned char *>(data.data()), int(data.size()),
                 reinterpret_cast<const unsigned char *>(key.constData()), int(key.size()));
        QCOMPARE(data, QByteArray("Plaintext"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("header") << u"#10111"_s;
        QTest::newRow("one character") << u"A"_s;
        QTest::newRow("odd length") << u"abc"_s;
        QTest::newRow("even length") << u"abcd"_s;
        QTest::newRow("markup and entities") << u"You &amp; me<br />"_s;
        // These letters lie outside ASCII but fit one Latin-1 byte, so they too take two letters
        // when encoded.
        QTest::newRow("latin-1 letters") << u"Ren\u00E9e \u00FCber"_s;
        QTest::newRow("long line") << QString(3000, u'x');
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString encoded = encodeLine(plain);
        // One character becomes one byte, and one byte becomes two letters, one for each half.
        QCOMPARE(encoded.size(), plain.size() * 2);
        // Sixteen letters cover the values 0 to 15 of half a byte: a to p in one case, A to P in
        // the other.
        for (const QChar c : encoded)
            QVERIFY(c.isLower() ? c <= u'p' : (c >= u'A' && c <= u'P'));
        QString line = encoded;
        // decodeLine replaces the string it is given, hence the copy; the encoded text is needed
        // again below.
        QVERIFY(decodeLine(line));
        QCOMPARE(line, plain);
        // A stray character at the end of a line is dropped.
        QString odd = encoded + u'z';
        QVERIFY(decodeLine(odd));
        QCOMPARE(odd, plain);
    }

    void letterCoding()
    {
        // "aA" carries the byte 0, so deciphering it reveals the first keystream byte k.
        // "mD" carries 0x3C (low nibble first as a..p, high nibble as A..P): it must
        // decipher to 0x3C XOR k.
        QString zero = u"aA"_s;
        QVERIFY(decodeLine(zero));
        // XOR with 0 leaves the keystream byte itself, so the test needs no knowledge of the key.
        const int k = zero.at(0).unicode();
        // Counting from a = 0, m is 12 or 0xC and D is 3, which gives 0x3C. Both lines are
        // deciphered with the same k because the keystream restarts at each line.
        QString pair = u"mD"_s;
        QVERIFY(decodeLine(pair));
        QCOMPARE(int(pair.at(0).unicode()), 0x3C ^ k);
        QCOMPARE(encodeLine(pair), u"mD"_s);
    }

    void shortLineIsLeftAlone()
    {
        QString line = u"m"_s;
        // A single letter is half a byte. The call reports failure and the text must stay as it
        // was.
        QVERIFY(!decodeLine(line));
        QCOMPARE(line, u"m"_s);
    }

    void sections()
    {
        // A header is '#', three digits for the table and two for the index: #10111 is table 101,
        // index 11. The index -1 switches collection off until the next header, and whatever
        // follows the index is ignored. A second #10111 continues the first one's text, so C lands
        // behind A and B.
        load({u"dropped, no header yet"_s, u"#10111"_s, u"A"_s, u"B"_s, u"#101-1 ignored rest"_s,
              u"lost while collection is off"_s, u"#10111xyz"_s, u"C"_s, u"#999 1"_s, u"no table"_s, u"#61205"_s,
              u"celebrity text of record 105"_s, u"#50133"_s, u"analyzer 33"_s});
        QCOMPARE(reading(101, 11), u"A<br />B<br />C<br />"_s);
        // Table 612 holds the second hundred of table 602: header #61205 is found as record 105,
        // and record 5 stays empty.
        QCOMPARE(reading(602, 105), u"celebrity text of record 105<br />"_s);
        QCOMPARE(reading(602, 5), QString());
        QCOMPARE(reading(501, 33), u"analyzer 33<br />"_s);
        // An index out of range, an unknown table and an index without text all give an empty
        // string, so callers need no check of their own.
        QCOMPARE(reading(101, 128), QString());
        QCOMPARE(reading(101, -1), QString());
        QCOMPARE(reading(700, 1), QString());
        QCOMPARE(reading(101, 0), QString());
    }

    void celebrityRecords()
    {
        // Six lines make a record: three numbers, two texts and a date; a seventh is ignored.
        // Header 601 addresses the first hundred and 611 the second, so #61107 is record 107.
        load({u"#60105"_s, u"7"_s, u"3"_s, u"0"_s, u"A Name"_s, u"A description"_s, u"24.12.1950"_s, u"ignored"_s,
              u"#61107"_s, u"22"_s, u"x"_s, u"5"_s, u"Second"_s, u"Text"_s, u"1.2"_s});
        const CelebrityRecord &r = celebrityRecord(5);
        QCOMPARE(r.firstNumber, 7);
        QCOMPARE(r.secondNumber, 3);
        // Both a 0 and a text that is no number are stored as -1. A record that was not loaded has
        // 0 instead, as the test of the missing file shows.
        QCOMPARE(r.thirdNumber, -1);
        QCOMPARE(r.firstText, u"A Name"_s);
        QCOMPARE(r.secondText, u"A description"_s);
        // The date is packed into one int, year above month above day: 24.12.1950 becomes
        // 127795200 + 3072 + 24 = 127798296.
        QCOMPARE(r.packedDate, 1950 * 65536 + 12 * 256 + 24);
        const CelebrityRecord &s = celebrityRecord(107);
        QCOMPARE(s.firstNumber, 22);
        QCOMPARE(s.secondNumber, -1);
        QCOMPARE(s.thirdNumber, 5);
        QCOMPARE(s.packedDate, 0);
        QCOMPARE(celebrityRecord(300).firstText, QString());
    }

    void celebrityDates_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("packed");
        QTest::newRow("day.month.year") << u"4.7.1950"_s << 1950 * 65536 + 7 * 256 + 4;
        // 32767 * 65536 still fits a 32-bit int with month and day added; year 32768 would reach
        // 2147483648 and overflow.
        QTest::newRow("largest year that packs") << u"31.12.32767"_s << 32767 * 65536 + 12 * 256 + 31;
        QTest::newRow("year beyond the packing") << u"1.1.40000"_s << 0;
        // Month 300 does not fit eight bits: 300 * 256 is 65536 + 11264, which would read back as
        // month 44 of the year after.
        QTest::newRow("month beyond its byte") << u"1.300.1950"_s << 0;
        QTest::newRow("negative day") << u"-1.1.1950"_s << 0;
        QTest::newRow("not a number") << u"x.1.1950"_s << 0;
        QTest::newRow("two parts") << u"1.1950"_s << 0;
    }
    void celebrityDates()
    {
        QFETCH(QString, line);
        QFETCH(int, packed);
        load({u"#60100"_s, u"1"_s, u"2"_s, u"3"_s, u"Name"_s, u"About"_s, line});
        QCOMPARE(celebrityRecord(0).packedDate, packed);
    }

    void writerRoundTrip()
    {
        const CelebrityRecord first{7, 3, 11, u"Ann O'Neil"_s, u"Poet &amp; painter"_s, 1950 * 65536 + 12 * 256 + 24};
        const CelebrityRecord second{22, 4, 5, u"Bo"_s, u"Pilot"_s, 2001 * 65536 + 1 * 256 + 9};
        // Covers an index of one table, the highest index two digits can hold, and the second
        // hundred of the celebrity texts, where 50 stands for record 150.
        QStringList plain{readingHeader(LifePathReadings, 11),
                          u"First line"_s,
                          u"Second &eacute;"_s,
                          readingHeader(CompatibilityReadings, 99),
                          u"Last index"_s,
                          readingHeader(SecondCelebrityBirthdayReadings, 50),
                          u"Text of record 150"_s};
        plain += celebrityRecordLines(5, first);
        // The index passed is the record's full number; the lines returned must carry the header
        // of the second hundred.
        plain += celebrityRecordLines(150, second);
        const QString path = m_dir.filePath(u"written.dat"_s);
        QString error;
        QVERIFY2(writeReadingsFile(path, plain, &error), qPrintable(error));
        clearReadings();
        loadReadingsFrom(path);
        QCOMPARE(reading(LifePathReadings, 11), u"First line<br />Second &eacute;<br />"_s);
        QCOMPARE(reading(CompatibilityReadings, 99), u"Last index<br />"_s);
        QCOMPARE(reading(CelebrityBirthdayReadings, 150), u"Text of record 150<br />"_s);
        for (const auto &[index, record] : {std::pair{5, first}, std::pair{150, second}}) {
            const CelebrityRecord &r = celebrityRecord(index);
            QCOMPARE(r.firstNumber, record.firstNumber);
            QCOMPARE(r.secondNumber, record.secondNumber);
            QCOMPARE(r.thirdNumber, record.thirdNumber);
            QCOMPARE(r.firstText, record.firstText);
            QCOMPARE(r.secondText, record.secondText);
            QCOMPARE(r.packedDate, record.packedDate);
        }
        // A write that fails leaves the earlier file whole.
        QVERIFY(!writeReadingsFile(m_dir.filePath(u"no/such/folder.dat"_s), plain, &error));
        QVERIFY(error.startsWith(u"cannot write "_s));
        // On Linux this device can be opened but refuses the data as if the disk were full, so the
        // failure comes while writing and not while opening.
        QVERIFY(!writeReadingsFile(u"/dev/full"_s, plain, &error));
    }

    void lineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem"); // the start of the message; empty when accepted
        QTest::newRow("plain text") << u"Your number is 7. Think (and act)!"_s << QString();
        QTest::newRow("named entity") << u"Caf&eacute; &amp; more"_s << QString();
        QTest::newRow("numeric entities") << u"&#233; and &#xE9;"_s << QString();
        // Columns count from 1: in "Tom & Jerry" the ampersand is the fifth character.
        QTest::newRow("raw ampersand") << u"Tom & Jerry"_s << u"column 5: raw '&'"_s;
        QTest::newRow("entity without its semicolon") << u"Tom &amp Jerry"_s << u"column 5: raw '&'"_s;
        // Tags are refused in the source text; the line breaks seen in loaded readings are added
        // by the loader.
        QTest::newRow("raw less-than") << u"a <b>bold</b> claim"_s << u"column 3: raw '<'"_s;
        QTest::newRow("accented letter") << u"Caf\u00E9"_s << u"column 4: character outside printable ASCII"_s;
        QTest::newRow("tab") << u"a\tb"_s << u"column 2: character outside printable ASCII"_s;
    }
    void lineRules()
    {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        const QString found = readingLineProblem(line);
        // Only the beginning is compared, so a message may go on with further advice. For an
        // accepted line it must be empty altogether.
        QVERIFY2(problem.isEmpty() ? found.isEmpty() : found.startsWith(problem), qPrintable(found));
    }

    void missingFileLeavesTablesEmpty()
    {
        load({u"#10101"_s, u"text"_s});
        // Shows that the tables were filled, without which the empty results below would prove
        // nothing.
        QVERIFY(!reading(101, 1).isEmpty());
        clearReadings();
        const QString missing = m_dir.filePath(u"does-not-exist.dat"_s);
        QCOMPARE(loadReadingsFrom(missing), u"cannot read %1: No such file or directory"_s.arg(missing));
        QCOMPARE(reading(101, 1), QString());
        QCOMPARE(celebrityRecord(0).firstNumber, 0);
    }

    // Refused before a byte is read, at once: a pipe would hold the window before it is
    // shown, an endless device or a huge one-line file would take all the memory.
    void specialAndHugeFilesAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason");
        // Opening a pipe for reading normally waits until someone opens it for writing, so the
        // file type has to be found out before the open.
        QTest::newRow("a pipe nobody writes to") << u"pipe"_s << u"it is not a regular file"_s;
        QTest::newRow("an endless device") << u"/dev/zero"_s << u"it is not a regular file"_s;
        // The type that counts is that of the link's target.
        QTest::newRow("a link to an endless device") << u"zero-link"_s << u"it is not a regular file"_s;
        QTest::newRow("a folder") << u"folder"_s << u"it is a folder"_s;
        QTest::newRow("200 MB on one line") << u"huge"_s << u"it is larger than 16 MiB"_s;
    }
    void specialAndHugeFilesAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, reason);
        // Relative names are created in the temporary folder, which all rows share. Pipe and link
        // are therefore made only if they are not there yet.
        QString file = source.startsWith(u'/') ? source : m_dir.filePath(source);
        if (source == u"pipe" && !specialfiles::isFifo(file))
            QVERIFY(specialfiles::makeFifo(file));
        if (source == u"zero-link" && !QFileInfo(file).isSymLink())
            QVERIFY(QFile::link(u"/dev/zero"_s, file));
        if (source == u"folder")
            QVERIFY(QDir().mkpath(file));
        if (source == u"huge")
            QVERIFY(specialfiles::makeSparseFile(file, 200 * 1000 * 1000));
        // Gives the tables a known text, so that the check at the end can tell an untouched table
        // from an emptied one.
        load({u"#10101"_s, u"text"_s});
        QString error;
        // A loader that blocks or reads without end must fail this row and not hang the whole test
        // run.
        QVERIFY(specialfiles::returnsWithin(
            5000, [&] { error = loadReadingsFrom(file); }, file));
        QCOMPARE(error, u"cannot read %1: %2"_s.arg(file, reason));
        // The tables are as a missing file leaves them: the loader adds nothing.
        QCOMPARE(reading(101, 1), u"text<br />"_s);
        QCOMPARE(celebrityRecord(0).firstNumber, 0);
    }
};

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
