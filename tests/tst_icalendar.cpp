// The calendar file of personal days, read back by an independent reader (Debian's
// python3-icalendar) as a calendar program would import it.

#include "documents/icalendar.h"
#include "engine/personalcalendar.h"
#include "reports/readings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Passed in with each request instead of being read from the clock, so the expected DTSTAMP can be
// written out in full.
const QDateTime stamp(QDate(2026, 12, 15), QTime(17, 30, 5), Qt::UTC);
const QDate birth(1968, 11, 30);

// The values are matched to the members by position: name, birth date, first day, last day, stamp.
// Both days belong to the range.
PersonalDaysRequest request(const QDate &first, const QDate &last)
{
    return {u"Anna Maria Lee"_s, birth, first, last, stamp};
}

// What the reader understood, or a failure saying why it could not read the file.
QJsonObject readBack(const QString &file)
{
    // An empty object stands for every failure, including output that is not a JSON object, so
    // callers have to check isEmpty() before they trust a lookup.
    QProcess reader;
    // Debian's own interpreter, which has the python3-icalendar package.
    reader.start(u"/usr/bin/python3"_s, {QStringLiteral(ORLITH_SOURCE_DIR "/tests/read-ics.py"), file});
    // The order counts: the exit code means something only once the process has finished, and
    // finished normally. A program that could not be started also ends up here, as the wait then
    // returns false.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning().noquote() << "read-ics.py failed (is python3-icalendar installed? tools/setup.sh installs it):"
                             << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// Picks events by the kind that stands between two hyphens in the UID, "-day-" or "-year-", and
// keeps them in file order. wholeYear relies on that order to match events with dates.
QJsonArray eventsOf(const QJsonObject &calendar, const QString &kind)
{
    QJsonArray events;
    for (const QJsonValue event : calendar.value(u"events"_s).toArray()) {
        if (event.toObject().value(u"UID"_s).toString().contains(u'-' + kind + u'-'))
            events.append(event);
    }
    return events;
}

// Repeated UIDs are kept, so that a caller can find duplicates by comparing this list with a set
// made from it.
QStringList uidsOf(const QJsonObject &calendar)
{
    QStringList uids;
    for (const QJsonValue event : calendar.value(u"events"_s).toArray())
        uids << event.toObject().value(u"UID"_s).toString();
    return uids;
}

bool validUtf8(QByteArrayView bytes)
{
    // A new decoder for each call starts without remembered bytes, so a part that begins in the
    // middle of a character is an error and is not completed from the part before.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The call alone decodes nothing; the work is done when its result is turned into a QString.
    // Without this otherwise unused variable hasError() would have nothing to report.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

class TestICalendar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all other slots. The reading texts that wholeYear looks up
    // come from here.
    void initTestCase() { loadReadingsFrom(QStringLiteral(ORLITH_FORECAST_READINGS)); }

    // Readings are HTML; a calendar shows plain text.
    void plainReadings_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("plain");
        // A break between sentences becomes a line feed, while the one at the end leaves nothing
        // behind.
        QTest::newRow("line breaks") << u"One.<br />Two.<br />"_s << u"One.\nTwo."_s;
        QTest::newRow("named references") << u"caf&eacute; &amp; cr&egrave;me &Uuml;ber &mdash; &yuml;<br />"_s
                                          << u"caf\u00e9 & cr\u00e8me \u00dcber \u2014 \u00ff"_s;
        // 233 and E9 are the same letter, and the x may be small or capital. 1F319 lies beyond 16
        // bits and needs two UTF-16 units in the result.
        QTest::newRow("numeric references") << u"&#233; &#xE9; &#X1F319;"_s << u"\u00e9 \u00e9 \U0001F319"_s;
        // Zero, a lone surrogate (D800) and a number above 10FFFF are no characters, so the
        // reference stays as it was written.
        QTest::newRow("unknown and impossible stay")
            << u"&bogus; &#0; &#xD800; &#x110000; & alone"_s << u"&bogus; &#0; &#xD800; &#x110000; & alone"_s;
        // References are resolved once: "&amp;amp;" gives "&amp;" and not "&". The resolved "<b>"
        // must not be taken for a tag and removed either.
        QTest::newRow("escaped markup stays text") << u"&lt;b&gt; &amp;amp;"_s << u"<b> &amp;"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void plainReadings()
    {
        QFETCH(QString, reading);
        QFETCH(QString, plain);
        QCOMPARE(readingPlainText(reading), plain);
    }

    void escapedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << u"Personal day 5"_s << u"Personal day 5"_s;
        QTest::newRow("comma and semicolon") << u"a, b; c"_s << u"a\\, b\\; c"_s;
        // The input holds a backslash followed by the letter n, not a line break. Doubling the
        // backslash keeps it apart from the escape of a real line break in the next row.
        QTest::newRow("backslash") << u"a \\ b \\n"_s << u"a \\\\ b \\\\n"_s;
        // A carriage return with its line feed counts as one break, so "\r\n" gives one "\\n" and
        // not two.
        QTest::newRow("line breaks") << u"a\nb\r\nc\rd"_s << u"a\\nb\\nc\\nd"_s;
        QTest::newRow("colon and quote stay") << u"Note: \"x\""_s << u"Note: \"x\""_s;
        // A tab is dropped like the other control characters and leaves no space in its place.
        QTest::newRow("control characters dropped") << u"a\tb\x01"_s << u"ab"_s;
        QTest::newRow("letters beyond ASCII") << u"caf\u00e9 \u65e5"_s << u"caf\u00e9 \u65e5"_s;
    }
    void escapedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(ICalendar::escapedText(text), escaped);
    }

    void folding_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("firstLineOctets");
        QTest::newRow("short") << QByteArray("SUMMARY:Personal day 5") << 1 << 22;
        QTest::newRow("75 octets") << QByteArray(75, 'a') << 1 << 75;
        QTest::newRow("76 octets") << QByteArray(76, 'a') << 2 << 75;
        // 74 + 74 continuation octets make 149 in two lines; one more needs a third.
        QTest::newRow("149 octets") << QByteArray(149, 'a') << 2 << 75;
        // 75 octets on the first line, 74 on the second after its leading space, and the last one
        // on a third line.
        QTest::newRow("150 octets") << QByteArray(150, 'a') << 3 << 75;
        // An e with acute (two octets) at octets 75 and 76 moves to the next line whole.
        QTest::newRow("letter across the limit") << QByteArray(74, 'a') + "\xC3\xA9" + QByteArray(10, 'b') << 2 << 74;
        // A letter of four octets whose last one would be the 76th.
        QTest::newRow("four-octet letter") << QByteArray(72, 'a') + "\xF0\x9F\x8C\x99" + "b" << 2 << 72;
    }
    void folding()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, lines);
        QFETCH(int, firstLineOctets);
        const QByteArray folded = ICalendar::foldedLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        // The final CRLF is taken off first, or the split would add an empty piece at the end. The
        // inner lines keep their CR, as only the LF is the separator.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        QCOMPARE(physical.size(), lines);
        // With more than one line the first still ends in CR, which does not count towards its
        // octets; a single line has already lost it.
        QCOMPARE(physical.first().chopped(physical.size() > 1 ? 1 : 0).size(), firstLineOctets);
        QByteArray unfolded;
        for (int i = 0; i < physical.size(); ++i) {
            QByteArray part = physical.at(i);
            if (i + 1 < physical.size()) {
                QVERIFY2(part.endsWith('\r'), "every line ends in CRLF");
                part.chop(1);
            }
            // Measured after the CR is gone but before the leading space is removed: that space
            // counts towards the limit, the line ending does not.
            QVERIFY(part.size() <= ICalendar::maximumLineOctets);
            if (i > 0) {
                QVERIFY2(part.startsWith(' '), "a continuation starts with a space");
                // Exactly one character goes, since further spaces would belong to the text
                // itself.
                part.remove(0, 1);
            }
            QVERIFY2(validUtf8(part), "no line splits a character");
            unfolded += part;
        }
        // Joined again without line ends and added spaces, the parts must give back the line octet
        // for octet.
        QCOMPARE(unfolded, line);
    }

    // One year of days as a calendar program imports it: a day event for every date with
    // the engine's numbers and the readings as written, the marks of the new months and
    // year, and the next personal year.
    void wholeYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("2014") << 2014 << 365;
        QTest::newRow("leap year 2016") << 2016 << 366;
    }
    void wholeYear()
    {
        QFETCH(int, year);
        QFETCH(int, days);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"days.ics"_s);
        QString error;
        QVERIFY2(ICalendar::writePersonalDays(path, request(QDate(year, 1, 1), QDate(year, 12, 31)), &error),
                 qPrintable(error));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        QVERIFY(raw.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(raw.endsWith("END:VCALENDAR\r\n"));
        // Equal counts mean that no line feed stands without a carriage return before it.
        QCOMPARE(raw.count("\n"), raw.count("\r\n"));
        int folded = 0;
        for (const QByteArray &line : raw.split('\n')) {
            QVERIFY2(line.size() <= ICalendar::maximumLineOctets + 1, line.constData()); // + the CR
            folded += line.startsWith(' ');
        }
        // Makes sure that the readings hold text long enough to need folding; otherwise the length
        // check above would prove little.
        QVERIFY(folded > 0);
        for (const char *escape : {"\\,", "\\;", "\\\\", "\\n"})
            QVERIFY2(raw.contains(escape), escape);

        const QJsonObject calendar = readBack(path);
        QVERIFY(!calendar.isEmpty());
        const QJsonObject head = calendar.value(u"calendar"_s).toObject();
        QCOMPARE(head.value(u"VERSION"_s).toString(), u"2.0"_s);
        QVERIFY(head.value(u"PRODID"_s).toString().startsWith(u"-//Orlith//Orlith Numerology "_s));
        QCOMPARE(head.value(u"X-WR-CALNAME"_s).toString(), u"Personal days of Anna Maria Lee"_s);

        const QJsonArray dayEvents = eventsOf(calendar, u"day"_s);
        QCOMPARE(dayEvents.size(), days);
        // Depends on the birth date alone, so it is worked out once, and each date's numbers are
        // derived from it.
        const int base = personalYearBaseOf(birth);
        // Event i has to belong to the i-th day after 1 January. With the count checked above,
        // this rules out gaps, repeats and a wrong order.
        for (int i = 0; i < days; ++i) {
            const QJsonObject event = dayEvents.at(i).toObject();
            const QDate date = QDate(year, 1, 1).addDays(i);
            const PersonalNumbers n = personalNumbersOf(base, date);
            QCOMPARE(event.value(u"DTSTART"_s).toString(), date.toString(Qt::ISODate));
            // DTEND names the first day after the event, so an event of one day ends on the next
            // date. For 31 December that is 1 January of the following year.
            QCOMPARE(event.value(u"DTEND"_s).toString(), date.addDays(1).toString(Qt::ISODate));
            QCOMPARE(event.value(u"DTSTAMP"_s).toString(), u"2026-12-15T17:30:05+0000"_s);
            QCOMPARE(event.value(u"TRANSP"_s).toString(), u"TRANSPARENT"_s);
            QString summary = u"Personal day "_s + personalNumberText(n.day, n.dayMaster);
            QString description = readingPlainText(reading(PersonalMonthDayReadings, n.day));
            const QString yearText = personalNumberText(n.year, n.yearMaster);
            const QString monthText = personalNumberText(n.month, n.monthMaster);
            // 1 January is also the first of a month, so it has to be tested before the general
            // case, or the new year would never be announced.
            if (date.day() == 1 && date.month() == 1) {
                summary += u", personal year %1 and personal month %2 begin"_s.arg(yearText, monthText);
                description += u"\n\nPersonal year %1: "_s.arg(yearText)
                               + readingPlainText(reading(PersonalYearReadings, n.year));
            } else if (date.day() == 1) {
                summary += u", personal month %1 begins"_s.arg(monthText);
            }
            // Runs for January as well, after the year's paragraph was added: the description then
            // holds the day, the year and the month, in that order.
            if (date.day() == 1)
                description += u"\n\nPersonal month %1: "_s.arg(monthText)
                               + readingPlainText(reading(PersonalMonthDayReadings, n.month));
            QCOMPARE(event.value(u"SUMMARY"_s).toString(), summary);
            QCOMPARE(event.value(u"DESCRIPTION"_s).toString(), description);
        }
        // The day readings came through with their commas, semicolons, backslash and the
        // accented letter (written &eacute; in the readings).
        const QString third = readingPlainText(reading(PersonalMonthDayReadings, 3));
        QVERIFY(third.contains(u"Day three; commas, semicolons; and a backslash \\ all"_s));
        QVERIFY(third.contains(u"caf\u00e9 au lait"_s));
        QVERIFY(third.contains(u"\nA second line"_s));

        // The one event of this kind lies on the day after the requested range, the 1 January on
        // which the next personal year begins.
        const QJsonArray yearEvents = eventsOf(calendar, u"year"_s);
        QCOMPARE(yearEvents.size(), 1);
        const QJsonObject next = yearEvents.first().toObject();
        const PersonalNumbers nextYear = personalNumbersOf(base, QDate(year + 1, 1, 1));
        QCOMPARE(next.value(u"DTSTART"_s).toString(), QDate(year + 1, 1, 1).toString(Qt::ISODate));
        QCOMPARE(next.value(u"SUMMARY"_s).toString(),
                 u"Personal year %1 begins"_s.arg(personalNumberText(nextYear.year, nextYear.yearMaster)));
        QCOMPARE(next.value(u"DESCRIPTION"_s).toString(),
                 readingPlainText(reading(PersonalYearReadings, nextYear.year)));

        const QStringList uids = uidsOf(calendar);
        // A set drops repeats, so equal sizes mean that each UID occurs once, across both kinds of
        // event.
        QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), uids.size());
    }

    // A second export updates the first one's events in a calendar program: the same
    // person and date give the same UID, whenever the file was made and however the name
    // was spaced or cased; another person gets other UIDs.
    void stableUids()
    {
        QTemporaryDir folder;
        const QString first = folder.filePath(u"first.ics"_s);
        const QString second = folder.filePath(u"second.ics"_s);
        const QString other = folder.filePath(u"other.ics"_s);
        QString error;
        QVERIFY(ICalendar::writePersonalDays(first, request(QDate(2014, 3, 1), QDate(2014, 4, 30)), &error));
        PersonalDaysRequest again = request(QDate(2014, 3, 1), QDate(2014, 4, 30));
        // Only spaces and capitals differ from "Anna Maria Lee"; the words and their order are the
        // same.
        again.personName = u"  anna maria   LEE "_s;
        again.stamp = stamp.addDays(30);
        QVERIFY(ICalendar::writePersonalDays(second, again, &error));
        PersonalDaysRequest someoneElse = request(QDate(2014, 3, 1), QDate(2014, 4, 30));
        // The name stays and the birth date moves by one day, which is enough to count as another
        // person.
        someoneElse.birthDate = birth.addDays(1);
        QVERIFY(ICalendar::writePersonalDays(other, someoneElse, &error));

        const QJsonObject a = readBack(first);
        const QJsonObject b = readBack(second);
        const QJsonObject c = readBack(other);
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
        // 31 days of March and 30 of April, and one event for the next personal year.
        QCOMPARE(uidsOf(a).size(), 61 + 1);
        // Compares the lists in order, so the second export must also put its events in the same
        // sequence.
        QCOMPARE(uidsOf(b), uidsOf(a));
        // Shows that the later stamp did reach the second file; the UIDs are therefore equal in
        // spite of it.
        QVERIFY(eventsOf(a, u"day"_s).first().toObject().value(u"DTSTAMP"_s)
                != eventsOf(b, u"day"_s).first().toObject().value(u"DTSTAMP"_s));
        const QStringList others = uidsOf(c);
        for (const QString &uid : uidsOf(a))
            QVERIFY(!others.contains(uid));
        QCOMPARE(uidsOf(a).first(), ICalendar::eventUid(u"day"_s, u"Anna Maria Lee"_s, birth, QDate(2014, 3, 1)));
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QDate>("birthDate");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("no birth date") << QDate() << QDate(2014, 1, 1) << QDate(2014, 1, 31);
        QTest::newRow("no first day") << birth << QDate() << QDate(2014, 1, 31);
        QTest::newRow("ends before it begins") << birth << QDate(2014, 2, 1) << QDate(2014, 1, 31);
        // With both ends counted this is 3654 days, one more than the 3653 that longestRange shows
        // to be accepted.
        QTest::newRow("longer than ten years") << birth << QDate(2012, 1, 1) << QDate(2022, 1, 1);
        QTest::newRow("all the years there are") << birth << QDate(1, 1, 1) << QDate(9999, 12, 31);
    }
    void longestRange()
    {
        // Ten years, three of them leap years: the longest range there is.
        const PersonalDaysRequest r = request(QDate(2012, 1, 1), QDate(2021, 12, 31));
        // daysTo() leaves out one of the two ends, hence the + 1: ten years of 365 days and three
        // leap days make 3653.
        QCOMPARE(QDate(2012, 1, 1).daysTo(QDate(2021, 12, 31)) + 1, ICalendar::maximumDays);
        QVERIFY(ICalendar::requestProblem(r).isEmpty());
        // One event more than there are days, for the personal year that begins after the range.
        QCOMPARE(ICalendar::personalDays(r).count("BEGIN:VEVENT"), ICalendar::maximumDays + 1);
    }

    void refusedRequests()
    {
        QFETCH(QDate, birthDate);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        PersonalDaysRequest r = request(first, last);
        // Set afterwards, because request() always fills in the shared birth date.
        r.birthDate = birthDate;
        QVERIFY(!ICalendar::requestProblem(r).isEmpty());
        // The three entry points must agree: a reason is given, no calendar is built, and writing
        // fails with that same reason and creates no file.
        QVERIFY(ICalendar::personalDays(r).isEmpty());
        QTemporaryDir folder;
        const QString path = folder.filePath(u"days.ics"_s);
        QString error;
        QVERIFY(!ICalendar::writePersonalDays(path, r, &error));
        QCOMPARE(error, ICalendar::requestProblem(r));
        QVERIFY(!QFile::exists(path));
    }

    // A calendar file that cannot be written says why.
    void unwritableTarget()
    {
        QTemporaryDir folder;
        QString error;
        // The parent folder does not exist and is not created, and the message has to name the
        // path that was asked for.
        QVERIFY(!ICalendar::writePersonalDays(folder.filePath(u"missing/days.ics"_s),
                                              request(QDate(2014, 1, 1), QDate(2014, 1, 31)), &error));
        QVERIFY(error.contains(u"missing/days.ics"_s));
        // A folder where the file should be.
        QVERIFY(QDir(folder.path()).mkdir(u"taken.ics"_s));
        // Emptied so that the message of the first attempt cannot satisfy the last check.
        error.clear();
        QVERIFY(!ICalendar::writePersonalDays(folder.filePath(u"taken.ics"_s),
                                              request(QDate(2014, 1, 1), QDate(2014, 1, 31)), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
