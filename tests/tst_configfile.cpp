// The configuration file: the stream layout of earlier versions, the fallback to the
// previous version's file, and damaged files that must leave the defaults in place.

#include "app/core/configfile.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The 250 milliseconds matter to the comparisons: a time cut to whole seconds on its way through
// the stream would no longer equal this value.
const QDateTime someCheck(QDate(2024, 3, 9), QTime(14, 30, 5, 250), Qt::UTC);

// A file as earlier versions wrote it; options is the raw byte array (any length).
QByteArray streamed(const QString &magic, const QDateTime &lastCheck, const QByteArray &options, bool withOptions)
{
    // The stream holds the magic text, an empty text, the check time and then, if asked for, the
    // option bytes. Options come last, so a file can lack them and still carry a readable date.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must stand before the first write: the stream version decides how a QDateTime is laid out,
    // and later versions write the day with more bytes.
    out.setVersion(QDataStream::Qt_4_8);
    out << magic << QString(u""_s) << lastCheck;
    // Without options not even a length is written and the stream ends right after the date. An
    // empty array would still add its four length bytes.
    if (withOptions)
        out << options;
    return bytes;
}

// A failed QVERIFY here leaves only this helper: the test is marked as failed, but its caller runs
// on. The file is closed when the helper returns, so the content is on disk before loadConfig
// looks for it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name without
// the suffix once per row. QFETCH finds columns by name, so name and type must agree in both
// slots.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<CalcOptions>("options");
        QTest::addColumn<QDateTime>("lastCheck");

        const CalcOptions defaults = CalcOptions::defaults();
        const QByteArray allOff(5, '\0');
        QTest::newRow("current file") << u"zonum6.cfg"_s << streamed(u"TSKRNUMFILE"_s, someCheck, allOff, true)
                                      << CalcOptions{0, 0, 0, 0, 0} << someCheck;
        // The length 5 has to be given, because the literal begins with a zero byte and would
        // otherwise count as empty. The bytes 00 07 ff 00 02 become 0, 1, 1, 0, 1.
        QTest::newRow("any non-zero byte is on")
            << u"zonum6.cfg"_s << streamed(u"TSKRNUMFILE"_s, someCheck, QByteArray("\x00\x07\xff\x00\x02", 5), true)
            << CalcOptions{0, 1, 1, 0, 1} << someCheck;
        // Any length but five drops the options as a whole rather than filling in some of them.
        // The check time stands before them in the stream and is kept.
        QTest::newRow("4 option bytes") << u"zonum6.cfg"_s
                                        << streamed(u"TSKRNUMFILE"_s, someCheck, QByteArray(4, '\0'), true) << defaults
                                        << someCheck;
        QTest::newRow("6 option bytes") << u"zonum6.cfg"_s
                                        << streamed(u"TSKRNUMFILE"_s, someCheck, QByteArray(6, '\0'), true) << defaults
                                        << someCheck;
        QTest::newRow("options missing") << u"zonum6.cfg"_s << streamed(u"TSKRNUMFILE"_s, someCheck, {}, false)
                                         << defaults << someCheck;
        // A wrong magic text rejects everything after it: the date is well formed here, yet the
        // expected check time is an invalid QDateTime.
        QTest::newRow("another program's file")
            << u"zonum6.cfg"_s << streamed(u"SOMETHINGELSE"_s, someCheck, allOff, true) << defaults << QDateTime();
        QTest::newRow("empty file") << u"zonum6.cfg"_s << QByteArray() << defaults << QDateTime();
        // Read as a text length, the first four bytes give 0xffff0010, far more than the seven
        // bytes that follow. The escape \x10 ends by itself, as g is no hexadecimal digit.
        QTest::newRow("binary junk") << u"zonum6.cfg"_s << QByteArray("\xff\xff\x00\x10garbage", 11) << defaults
                                     << QDateTime();
        QTest::newRow("previous version gives the check time only")
            << u"zonum5.cfg"_s << streamed(u"TSKRNUMFILE"_s, someCheck, allOff, true) << defaults << someCheck;
        // The empty file name tells reading() to write nothing. A missing file gives the start of
        // 2000 in local time, unlike an unreadable one, which gives an invalid time.
        QTest::newRow("no file") << QString() << QByteArray() << defaults << QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    }
    void reading()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(CalcOptions, options);
        QFETCH(QDateTime, lastCheck);
        QTemporaryDir folder;
        if (!fileName.isEmpty())
            write(folder.filePath(fileName), content);
        const ConfigRecord config = loadConfig(folder.path());
        QCOMPARE(config.options, options);
        // Invalid date-times compare equal to each other, so the rows that expect QDateTime() work
        // with the same check.
        QCOMPARE(config.lastUpdateCheck, lastCheck);
    }

    void currentFileWinsOverPrevious()
    {
        QTemporaryDir folder;
        const QDateTime older(QDate(2019, 1, 1), QTime(8, 0), Qt::UTC);
        // The two files differ in both date and options (all on against all off), so a mix of the
        // two would show in one of the checks below.
        write(folder.filePath(u"zonum5.cfg"_s), streamed(u"TSKRNUMFILE"_s, older, QByteArray(5, '\1'), true));
        write(folder.filePath(u"zonum6.cfg"_s), streamed(u"TSKRNUMFILE"_s, someCheck, QByteArray(5, '\0'), true));
        const ConfigRecord config = loadConfig(folder.path());
        QCOMPARE(config.lastUpdateCheck, someCheck);
        // The outer parentheses keep the macro from taking the commas between the braces as
        // separators of its own arguments.
        QCOMPARE(config.options, (CalcOptions{0, 0, 0, 0, 0}));
    }

    // The exact bytes: stream version 12, big-endian, the texts as UTF-16.
    void writtenLayout()
    {
        QTemporaryDir folder;
        ConfigRecord config;
        config.options = CalcOptions{1, 0, 0, 1, 0};
        config.lastUpdateCheck = someCheck;
        QVERIFY(saveConfig(folder.path(), config));
        QFile file(folder.filePath(u"zonum6.cfg"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        QByteArray expected;
        expected += QByteArray("\x00\x00\x00\x16", 4); // "TSKRNUMFILE": 11 UTF-16 units
        // Looping over a QByteArray gives the 11 letters without the closing zero that a plain
        // char array would add. Each letter becomes a zero byte and its code, the big-endian form
        // of one UTF-16 unit.
        for (const char c : QByteArray("TSKRNUMFILE"))
            expected += QByteArray(1, '\0') + c;
        // A null QString would be streamed as ff ff ff ff, so the second text has to be empty but
        // not null.
        expected += QByteArray("\x00\x00\x00\x00", 4); // empty text
        // 9 March 2024 is Julian day 2460379, written as 00 25 8a db; 14:30:05.250 is 52205250 ms
        // after midnight, written as 03 1c 96 c2.
        const qint64 day = someCheck.date().toJulianDay();
        const quint32 ms = quint32(someCheck.time().msecsSinceStartOfDay());
        for (const quint32 v : {quint32(day), ms})
            for (int shift = 24; shift >= 0; shift -= 8)
                expected += char((v >> shift) & 0xff);
        expected += '\x02'; // UTC, in the time-spec numbering of that stream version
        // The array's length, 5, in four bytes, then one byte for each option: 1, 0, 0, 1, 0.
        expected += QByteArray("\x00\x00\x00\x05\x01\x00\x00\x01\x00", 9);
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    void roundTripAndFolderCreation()
    {
        QTemporaryDir base;
        const QString folder = base.filePath(u"not/there/yet"_s);
        ConfigRecord config;
        config.options = CalcOptions{0, 0, 1, 0, 1};
        config.lastUpdateCheck = someCheck;
        QVERIFY(saveConfig(folder, config));
        const ConfigRecord back = loadConfig(folder);
        QCOMPARE(back.options, config.options);
        QCOMPARE(back.lastUpdateCheck, config.lastUpdateCheck);
        // Exactly one file may remain; a temporary file left behind by saving would show up here.
        QVERIFY(QDir(folder).entryList(QDir::Files) == QStringList{u"zonum6.cfg"_s});
    }

    void unwritableFolderFails()
    {
        // /dev/full is a device, so no folder can be made below it, and /proc accepts no new
        // folders, not even from root. Both fail whatever rights the test runs with.
        QVERIFY(!saveConfig(u"/dev/full/orlith"_s, ConfigRecord{}));
        QVERIFY(!saveConfig(u"/proc/orlith-cannot-be-here"_s, ConfigRecord{}));
    }

    // What stands at the configuration's place is never waited for (a pipe would hold
    // the start-up on its open) and never replaced at exit (a link to a device would
    // become a plain file).
    void specialFileInItsPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("lastCheck");
        const QDateTime firstStart(QDate(2000, 1, 1), QTime(0, 0));
        QTest::newRow("a pipe nobody writes to") << u"pipe"_s << firstStart;
        QTest::newRow("a link to an endless device") << u"zero"_s << firstStart;
        QTest::newRow("a folder") << u"folder"_s << firstStart;
        // Larger than any configuration: a foreign file, not read.
        QTest::newRow("a gigabyte") << u"huge"_s << QDateTime();
    }
    void specialFileInItsPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QDateTime, lastCheck);
        QTemporaryDir folder;
        const QString file = folder.filePath(configFileName());
        if (kind == u"pipe")
            QVERIFY(specialfiles::makeFifo(file));
        else if (kind == u"zero")
            QVERIFY(QFile::link(u"/dev/zero"_s, file));
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(file));
        else
            QVERIFY(specialfiles::makeSparseFile(file, qint64(1) << 30));

        ConfigRecord config;
        // The load runs under a limit of five seconds, so that a blocked open or an endless read
        // ends as a failed check instead of a hanging test.
        QVERIFY(specialfiles::returnsWithin(
            5000, [&] { config = loadConfig(folder.path()); }, file));
        QCOMPARE(config.options, CalcOptions::defaults());
        QCOMPARE(config.lastUpdateCheck, lastCheck);

        QString error;
        const bool saved = saveConfig(folder.path(), ConfigRecord{}, &error);
        // The huge file is an ordinary file and gets replaced, although it was not read. The pipe,
        // the link and the folder must make saving fail.
        QCOMPARE(saved, kind == u"huge");
        if (kind == u"pipe")
            QVERIFY(specialfiles::isFifo(file));
        // Link and device are checked separately: saving could replace the link, or follow it and
        // damage what it points to.
        if (kind == u"zero") {
            QCOMPARE(QFileInfo(file).symLinkTarget(), u"/dev/zero"_s);
            QVERIFY(specialfiles::isCharDevice("/dev/zero"));
        }
        if (!saved)
            QVERIFY2(error.startsWith(u"cannot write "_s + file), qPrintable(error));
    }

    // On a full disk the configuration of the last run stays whole.
    void fullDiskKeepsTheOldFile()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem()));
        ConfigRecord config;
        config.options = CalcOptions{0, 0, 1, 0, 1};
        config.lastUpdateCheck = someCheck;
        QVERIFY(saveConfig(disk.path(), config));
        QFile file(disk.filePath(configFileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // Closed here because the same QFile is opened again below, and opening one that is
        // already open fails.
        file.close();
        // Filled only after the first save, so that there is an old file to lose.
        QVERIFY(disk.fill());

        QString error;
        QVERIFY(!saveConfig(disk.path(), ConfigRecord{}, &error));
        QCOMPARE(error, u"cannot write %1: No space left on device"_s.arg(file.fileName()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // The failed attempt must not leave a partly written file beside the old one either.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{configFileName()});
    }
};

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
