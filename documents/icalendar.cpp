#include "icalendar.h"

#include "engine/personalcalendar.h"
#include "reports/readings.h"
#include "reports/wholefile.h"

#include <QCryptographicHash>

#include <array>

using namespace Qt::StringLiterals;

namespace ICalendar {

namespace {

// A different product identifier would make calendar programs treat the events of a
// new version as foreign; the major version names the program as its window does.
const QByteArray productId = "-//Orlith//Orlith Numerology " + QByteArray::number(ORLITH_VERSION_MAJOR) + "//EN";

QString dateValue(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

// The same person typed with other spacing or case is still the same person.
QString personKey(const QString &personName, const QDate &birthDate)
{
    const QByteArray identity = (personName.simplified().toUpper() + u'\n' + birthDate.toString(Qt::ISODate)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(16));
}

QString uidOf(const QString &kind, const QString &person, const QDate &date)
{
    return dateValue(date) + u'-' + kind + u'-' + person + u"@orlith-numerology"_s;
}

// The readings of the personal numbers 1..9 as plain text, converted once per file
// rather than once per day.
struct PlainReadings
{
    std::array<QString, 10> monthDay;
    std::array<QString, 10> year;

    PlainReadings()
    {
        for (int n = 0; n < 10; ++n) {
            monthDay[std::size_t(n)] = readingPlainText(reading(PersonalMonthDayReadings, n));
            year[std::size_t(n)] = readingPlainText(reading(PersonalYearReadings, n));
        }
    }
    static const QString &of(const std::array<QString, 10> &table, int number)
    {
        static const QString none;
        return number >= 0 && number < 10 ? table[std::size_t(number)] : none;
    }
};

// The description of a day: its reading, then on the first day of a personal month and
// of a personal year what the new one holds.
QString dayDescription(const PersonalNumbers &n, const PlainReadings &readings)
{
    QStringList parts;
    if (const QString &day = PlainReadings::of(readings.monthDay, n.day); !day.isEmpty())
        parts << day;
    if (n.date.day() == 1 && n.date.month() == 1)
        parts << u"Personal year "_s + personalNumberText(n.year, n.yearMaster) + u": "_s
                     + PlainReadings::of(readings.year, n.year);
    if (n.date.day() == 1)
        parts << u"Personal month "_s + personalNumberText(n.month, n.monthMaster) + u": "_s
                     + PlainReadings::of(readings.monthDay, n.month);
    return parts.join(u"\n\n"_s);
}

QString daySummary(const PersonalNumbers &n)
{
    const QString day = u"Personal day "_s + personalNumberText(n.day, n.dayMaster);
    if (n.date.day() != 1)
        return day;
    const QString month = u"personal month "_s + personalNumberText(n.month, n.monthMaster);
    if (n.date.month() != 1)
        return day + u", "_s + month + u" begins"_s;
    return day + u", personal year "_s + personalNumberText(n.year, n.yearMaster) + u" and "_s + month + u" begin"_s;
}

void appendFolded(QByteArray &out, QByteArrayView line)
{
    qsizetype at = 0;
    // The first line holds 75 octets; each continuation a space and 74 more.
    qsizetype room = maximumLineOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Back off to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
        while (cut > at && (uchar(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += line.sliced(at, cut - at);
        out += "\r\n ";
        at = cut;
        room = maximumLineOctets - 1;
    }
    out += line.sliced(at);
    out += "\r\n";
}

class Writer
{
public:
    /// Room for \a events events of a few hundred octets each, so that the file is not
    /// moved in memory again and again while it grows.
    explicit Writer(qsizetype events) { m_bytes.reserve(events * 768 + 512); }

    void line(const QString &name, const QString &value) { appendFolded(m_bytes, (name + u':' + value).toUtf8()); }
    void text(const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            line(name, escapedText(value));
    }

    void event(const QString &uid, const QString &stamp, const QDate &date, const QString &summary,
               const QString &description)
    {
        line(u"BEGIN"_s, u"VEVENT"_s);
        line(u"UID"_s, uid);
        line(u"DTSTAMP"_s, stamp);
        // An all-day event ends, exclusively, on the next day.
        line(u"DTSTART;VALUE=DATE"_s, dateValue(date));
        line(u"DTEND;VALUE=DATE"_s, dateValue(date.addDays(1)));
        text(u"SUMMARY"_s, summary);
        text(u"DESCRIPTION"_s, description);
        // A personal day takes no time: the user is not busy because of it.
        line(u"TRANSP"_s, u"TRANSPARENT"_s);
        line(u"END"_s, u"VEVENT"_s);
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QString requestProblem(const PersonalDaysRequest &request)
{
    if (!request.birthDate.isValid())
        return u"the birth date is not a valid date"_s;
    if (!request.first.isValid() || !request.last.isValid())
        return u"the range needs a valid first and last day"_s;
    if (request.last < request.first)
        return u"the range ends before it begins"_s;
    if (request.first.daysTo(request.last) >= maximumDays)
        return u"the range is longer than ten years"_s;
    if (!request.stamp.isValid())
        return u"the time of the file is not valid"_s;
    return {};
}

QString eventUid(const QString &kind, const QString &personName, const QDate &birthDate, const QDate &date)
{
    return uidOf(kind, personKey(personName, birthDate), date);
}

QString escapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r') {
            // CRLF and a lone CR are line breaks too.
            escaped += u"\\n"_s;
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            escaped += u"\\n"_s;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // Other control characters are not allowed in a TEXT value.
            continue;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray foldedLine(QByteArrayView line)
{
    QByteArray out;
    out.reserve(line.size() + line.size() / 37 + 2);
    appendFolded(out, line);
    return out;
}

QByteArray personalDays(const PersonalDaysRequest &request)
{
    if (!requestProblem(request).isEmpty())
        return {};
    const int yearBase = personalYearBaseOf(request.birthDate);
    const QString stamp = request.stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    const QString name = request.personName.simplified();
    const QString person = personKey(name, request.birthDate);
    const PlainReadings readings;

    Writer w(request.first.daysTo(request.last) + 2);
    w.line(u"BEGIN"_s, u"VCALENDAR"_s);
    w.line(u"VERSION"_s, u"2.0"_s);
    w.line(u"PRODID"_s, QString::fromLatin1(productId));
    w.line(u"CALSCALE"_s, u"GREGORIAN"_s);
    w.line(u"METHOD"_s, u"PUBLISH"_s);
    // The calendar's name in the programs that read it (an extension most of them know).
    w.text(u"X-WR-CALNAME"_s, name.isEmpty() ? u"Personal days"_s : u"Personal days of "_s + name);

    for (const PersonalNumbers &n : personalNumbersBetween(yearBase, request.first, request.last))
        w.event(uidOf(u"day"_s, person, n.date), stamp, n.date, daySummary(n), dayDescription(n, readings));

    const QDate nextYear(request.first.year() + 1, 1, 1);
    if (nextYear.isValid()) {
        const PersonalNumbers n = personalNumbersOf(yearBase, nextYear);
        const QString year = personalNumberText(n.year, n.yearMaster);
        w.event(uidOf(u"year"_s, person, nextYear), stamp, nextYear, u"Personal year "_s + year + u" begins"_s,
                PlainReadings::of(readings.year, n.year));
    }
    w.line(u"END"_s, u"VCALENDAR"_s);
    return w.bytes();
}

bool writePersonalDays(const QString &path, const PersonalDaysRequest &request, QString *error)
{
    if (const QString problem = requestProblem(request); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    return writeWholeFile(path, personalDays(request), error);
}

} // namespace ICalendar
