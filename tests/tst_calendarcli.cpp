// orlith-cli calendar as a user runs it: its days agree with what the numbers command
// says for the same forecast date, and its calendar file imports as one event per day
// with the same UIDs every time.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "clirun.h"

using namespace Qt::StringLiterals;

namespace {

// The same name is used for every run, so the results differ only by birth date and range.
const QString name = u"Anna Maria Lee"_s;

// Year, month and day as the numbers command names them.
QList<int> numbersOf(const QJsonObject &o)
{
    // A missing or non-numeric field becomes -1, which is no personal number. It therefore shows
    // up as a wrong value instead of passing for a real 0.
    return {o.value(u"personalYear"_s).toInt(-1), o.value(u"personalMonth"_s).toInt(-1),
            o.value(u"personalDay"_s).toInt(-1)};
}

QDate randomDate(QRandomGenerator &random, const QDate &from, const QDate &to)
{
    // Both ends can be drawn: bounded() excludes its limit, hence the + 1. With equal dates the
    // only offset is 0. The end must not lie before the start, since a negative count would turn
    // into a huge unsigned one.
    return from.addDays(qint64(random.bounded(quint32(from.daysTo(to) + 1))));
}

// The calendar file as python3-icalendar reads it, or an empty object.
QJsonObject readBack(const QString &file)
{
    QProcess reader;
    reader.start(u"/usr/bin/python3"_s, {QStringLiteral(ORLITH_SOURCE_DIR "/tests/read-ics.py"), file});
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    // waitForFinished() also fails when the script cannot be started or takes longer than a
    // minute.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning().noquote() << "read-ics.py failed (tools/setup.sh installs python3-icalendar):"
                             << reader.readAllStandardError();
        // The caller has to test for the empty object. Otherwise a script that failed would look
        // like a calendar without events.
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QStringList uidsOf(const QJsonObject &calendar, const QString &kind)
{
    QStringList uids;
    for (const QJsonValue event : calendar.value(u"events"_s).toArray()) {
        const QString uid = event.toObject().value(u"UID"_s).toString();
        // The kind must stand between two hyphens, so that a UID merely containing the word
        // elsewhere is not picked. The list keeps the order of the file, which lets yearFile()
        // compare two exports directly.
        if (uid.contains(u'-' + kind + u'-'))
            uids << uid;
    }
    return uids;
}

} // namespace

class TestCalendarCli : public QObject
{
    Q_OBJECT

private slots:
    // 100 seeded random dates between 1900 and 2199, ten for each of ten random persons:
    // the calendar's line for the date and the numbers command's forecast of that date
    // give the same personal numbers. Each person's calendar spans the ten years around
    // their dates, the longest range the command takes.
    void agreesWithNumbers()
    {
        // The seed is fixed, so a failing date comes up again in the next run.
        QRandomGenerator random(20261215);
        QByteArray batch;
        QList<QList<int>> calendarNumbers;
        QStringList cases;
        for (int person = 0; person < 10; ++person) {
            const QString birth = randomDate(random, QDate(1900, 1, 1), QDate(2020, 12, 31)).toString(Qt::ISODate);
            // The latest start is 1 January 2190, so that ten years end on 31 December 2199 at the
            // latest. The start is drawn independently of the birth date, so forecasts before the
            // birth occur too.
            const QDate from = randomDate(random, QDate(1900, 1, 1), QDate(2190, 1, 1));
            // Both ends belong to the range. Without taking off the day it would be one day longer
            // than ten years and be refused.
            const QDate to = from.addYears(10).addDays(-1);
            const Run run = runTool({u"calendar"_s, u"--full"_s, name, u"--birth"_s, birth, u"--from"_s,
                                     from.toString(Qt::ISODate), u"--to"_s, to.toString(Qt::ISODate)});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            const QList<QJsonObject> days = objectsOf(run.out);
            // One line for each day, both ends included. The index used below is the distance in
            // days from the start, so it depends on this count.
            QCOMPARE(days.size(), from.daysTo(to) + 1);
            for (int i = 0; i < 10; ++i) {
                const QDate date = randomDate(random, from, to);
                const QJsonObject &line = days.at(from.daysTo(date));
                QCOMPARE(line.value(u"date"_s).toString(), date.toString(Qt::ISODate));
                // The calendar's numbers, the case names and the batch lines are added together,
                // so that entry i means the same person and date in all of them.
                calendarNumbers << numbersOf(line);
                cases << birth + u" on "_s + date.toString(Qt::ISODate);
                // Compact JSON has no line breaks, which keeps each request on a line of its own
                // in the batch.
                batch += QJsonDocument(QJsonObject{{u"full"_s, name},
                                                   {u"birth"_s, birth},
                                                   {u"forecast"_s, date.toString(Qt::ISODate)}})
                             .toJson(QJsonDocument::Compact)
                         + '\n';
            }
        }
        // All hundred requests go to one run through standard input, and the answers are expected
        // in the same order.
        const Run numbers = runTool(
            {u"numbers"_s, u"--batch"_s, u"-"_s, u"--fields"_s, u"personalYear,personalMonth,personalDay"_s}, batch);
        QVERIFY2(numbers.exitCode == 0, numbers.err.constData());
        const QList<QJsonObject> forecasts = objectsOf(numbers.out);
        QCOMPARE(forecasts.size(), 100);
        for (int i = 0; i < 100; ++i) {
            const QList<int> expected = numbersOf(forecasts.at(i));
            // This guards the comparison after it: if both commands lacked the field, -1 would
            // equal -1 and the case would pass.
            QVERIFY2(expected.at(0) >= 1 && expected.at(0) <= 9, qPrintable(cases.at(i)));
            QVERIFY2(calendarNumbers.at(i) == expected, qPrintable(cases.at(i)));
        }
    }

    // A range across the new year: one line per day, in order, the same in JSON and TSV.
    void formats()
    {
        const QStringList range{u"calendar"_s, u"--full"_s,     name,      u"--birth"_s,   u"1968-11-30"_s,
                                u"--from"_s,   u"2013-12-20"_s, u"--to"_s, u"2014-01-10"_s};
        const Run json = runTool(range);
        QCOMPARE(json.exitCode, 0);
        const QList<QJsonObject> days = objectsOf(json.out);
        // Twelve days from 20 to 31 December and ten from 1 to 10 January.
        QCOMPARE(days.size(), 22);
        const Run tsv = runTool(range + QStringList{u"--format"_s, u"tsv"_s});
        QCOMPARE(tsv.exitCode, 0);
        QVERIFY(tsv.out.endsWith('\n'));
        // The last line break is cut off first, since splitting would otherwise give an empty row
        // at the end. That leaves the heading and 22 days.
        const QList<QByteArray> rows = tsv.out.chopped(1).split('\n');
        QCOMPARE(rows.size(), 23);
        QCOMPARE(rows.first(), QByteArray("date\tpersonalYear\tpersonalMonth\tpersonalDay"));
        for (int i = 0; i < days.size(); ++i) {
            const QJsonObject &o = days.at(i);
            QCOMPARE(o.value(u"date"_s).toString(), QDate(2013, 12, 20).addDays(i).toString(Qt::ISODate));
            const QList<int> n = numbersOf(o);
            // Row 0 is the heading, so day i is found in row i + 1.
            QCOMPARE(QString::fromLatin1(rows.at(i + 1)),
                     u"%1\t%2\t%3\t%4"_s.arg(o.value(u"date"_s).toString()).arg(n.at(0)).arg(n.at(1)).arg(n.at(2)));
        }
        // Born 30 November 1968 (base 5): 2013 is personal year 11/2, 2014 year 3.
        QCOMPARE(numbersOf(days.at(11)), (QList<int>{2, 5, 9}));
        // On the next day all three numbers change: year 3 and month 1 give 4, and 4 with day 1
        // gives 5.
        QCOMPARE(numbersOf(days.at(12)), (QList<int>{3, 4, 5}));
    }

    // A year as a file and on standard output: an event per day, the next personal year,
    // and the same UIDs from a second export.
    void yearFile_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("2027") << 2027 << 365;
        QTest::newRow("leap year 2028") << 2028 << 366;
    }
    void yearFile()
    {
        QFETCH(int, year);
        QFETCH(int, days);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"year.ics"_s);
        const QString piped = folder.filePath(u"piped.ics"_s);
        const QStringList range{u"calendar"_s,
                                u"--full"_s,
                                name,
                                u"--birth"_s,
                                u"1990-11-29"_s,
                                u"--from"_s,
                                QDate(year, 1, 1).toString(Qt::ISODate),
                                u"--to"_s,
                                QDate(year, 12, 31).toString(Qt::ISODate)};
        const Run written = runTool(range + QStringList{u"--ics"_s, file});
        QVERIFY2(written.exitCode == 0, written.err.constData());
        const QList<QJsonObject> said = objectsOf(written.out);
        // When the calendar goes to a file, standard output has a single JSON line that names the
        // file and counts its days.
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().value(u"out"_s).toString(), file);
        QCOMPARE(said.first().value(u"days"_s).toInt(), days);
        // A second export a second later, to standard output.
        QTest::qWait(1100);
        // The calendar itself goes to standard output here and is caught in the second file.
        const Run second = runTool(range + QStringList{u"--ics"_s, u"-"_s}, {}, piped);
        QVERIFY2(second.exitCode == 0, second.err.constData());

        QFile raw(piped);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The file is read without text translation, so the check sees the carriage returns that
        // calendar files need at the end of each line.
        const QByteArray bytes = raw.readAll();
        QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY2(bytes.endsWith("END:VCALENDAR\r\n"), "standard output holds the file and nothing after it");

        const QJsonObject first = readBack(file);
        const QJsonObject again = readBack(piped);
        QVERIFY(!first.isEmpty() && !again.isEmpty());
        const QStringList dayUids = uidsOf(first, u"day"_s);
        QCOMPARE(dayUids.size(), days);
        // The list and the set have the same size, so no two days share a UID. A shared one could
        // make an importing program replace one day with another.
        QCOMPARE(QSet<QString>(dayUids.cbegin(), dayUids.cend()).size(), days);
        QCOMPARE(uidsOf(first, u"year"_s).size(), 1);
        // The lists are compared in order: each day must have the same UID as before, so a second
        // import can update the events instead of doubling them.
        QCOMPARE(uidsOf(again, u"day"_s), dayUids);
        QCOMPARE(uidsOf(again, u"year"_s), uidsOf(first, u"year"_s));
        const QJsonArray events = first.value(u"events"_s).toArray();
        QCOMPARE(events.first().toObject().value(u"DTSTART"_s).toString(), QDate(year, 1, 1).toString(Qt::ISODate));
        QVERIFY(events.first().toObject().value(u"SUMMARY"_s).toString().startsWith(u"Personal day "_s));
        QVERIFY(!events.first().toObject().value(u"DESCRIPTION"_s).toString().isEmpty());
        // Different stamps prove that the second export was really made anew, and that the equal
        // UIDs do not depend on the time of export.
        QVERIFY(events.first().toObject().value(u"DTSTAMP"_s)
                != again.value(u"events"_s).toArray().first().toObject().value(u"DTSTAMP"_s));
    }

    // Bad flags and ranges are refused with status 2 and a reason, and write nothing.
    void refused_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("reason");
        // These flags are valid by themselves, so each row that uses them is refused for the one
        // thing it adds or leaves out.
        const QStringList person{u"--full"_s, name, u"--birth"_s, u"1990-11-29"_s};
        QTest::newRow("no --from") << person + QStringList{u"--to"_s, u"2026-12-31"_s} << u"missing --from"_s;
        QTest::newRow("no name") << QStringList{u"--birth"_s,    u"1990-11-29"_s, u"--from"_s,
                                                u"2026-12-01"_s, u"--to"_s,       u"2026-12-31"_s}
                                 << u"missing --full"_s;
        QTest::newRow("not a date") << person + QStringList{u"--from"_s, u"2026-02-30"_s, u"--to"_s, u"2026-12-31"_s}
                                    << u"--from: '2026-02-30' is not a date"_s;
        QTest::newRow("ends before it begins")
            << person + QStringList{u"--from"_s, u"2026-12-31"_s, u"--to"_s, u"2026-12-01"_s}
            << u"the range ends before it begins"_s;
        // Both dates are valid and in the right order, so only the length of the range can be the
        // reason.
        QTest::newRow("more than ten years")
            << person + QStringList{u"--from"_s, u"0001-01-01"_s, u"--to"_s, u"9999-12-31"_s}
            << u"the range is longer than ten years"_s;
        QTest::newRow("unknown format") << person + QStringList{u"--from"_s,     u"2026-12-01"_s, u"--to"_s,
                                                                u"2026-12-31"_s, u"--format"_s,   u"csv"_s}
                                        << u"--format: 'csv' is neither json nor tsv"_s;
        QTest::newRow("file and format") << person + QStringList{u"--from"_s,     u"2026-12-01"_s, u"--to"_s,
                                                                 u"2026-12-31"_s, u"--format"_s,   u"tsv"_s,
                                                                 u"--ics"_s,      u"-"_s}
                                         << u"--ics and --format exclude each other"_s;
        // The row asks only that the message names the path, and leaves the rest of its wording
        // open.
        QTest::newRow("folder that does not exist")
            << person + QStringList{u"--from"_s,     u"2026-12-01"_s, u"--to"_s,
                                    u"2026-12-31"_s, u"--ics"_s,      u"/nonexistent-folder/days.ics"_s}
            << u"/nonexistent-folder/days.ics"_s;
    }
    void refused()
    {
        QFETCH(QStringList, flags);
        QFETCH(QString, reason);
        const Run run = runTool(QStringList{u"calendar"_s} + flags);
        QCOMPARE(run.exitCode, 2);
        // Nothing may appear on standard output, so a script reading it never takes part of a
        // refused range for a result.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCalendarCli)
#include "tst_calendarcli.moc"
