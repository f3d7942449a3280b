// The calendar command: a person's personal days over a range of dates, as lines to
// read or as a calendar file to import.

#include "cli.h"
#include "commands.h"

#include "documents/icalendar.h"
#include "engine/personalcalendar.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

enum class Format { Json, Tsv };

// A missing --format means json. The comparison is exact, so "TSV" in capitals is refused, unlike
// in documentFormat, which lowers the case first.
Format formatValue(const Params &params)
{
    const QString *format = params.find(u"format");
    if (!format || *format == u"json"_s)
        return Format::Json;
    if (*format == u"tsv"_s)
        return Format::Tsv;
    throw UsageError{u"--format: '%1' is neither json nor tsv"_s.arg(*format)};
}

// Both forms end their lines themselves: the table goes out as one raw block, the objects one by
// one, each with its newline.
void writeLines(const QList<PersonalNumbers> &days, Format format, JsonWriter &w)
{
    if (format == Format::Tsv) {
        QByteArray table = "date\tpersonalYear\tpersonalMonth\tpersonalDay\n";
        for (const PersonalNumbers &n : days)
            table += n.date.toString(Qt::ISODate).toLatin1() + '\t' + QByteArray::number(n.year) + '\t'
                     + QByteArray::number(n.month) + '\t' + QByteArray::number(n.day) + '\n';
        w.raw(table);
        return;
    }
    for (const PersonalNumbers &n : days) {
        w.beginObject();
        w.field("date", n.date.toString(Qt::ISODate));
        w.field("personalYear", n.year);
        w.field("personalMonth", n.month);
        w.field("personalDay", n.day);
        w.endObject();
        w.newline();
    }
}

} // namespace

QList<Flag> calendarFlags()
{
    return {{u"full"_s, true, u"full name (names the person in the calendar file)"_s},
            {u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
            personFileFlag(),
            {u"from"_s, true, u"first day YYYY-MM-DD"_s},
            {u"to"_s, true, u"last day YYYY-MM-DD, included (at most ten years after --from)"_s},
            {u"ics"_s, true, u"write an iCalendar file of the days instead ('-': on standard output)"_s},
            {u"format"_s, true, u"json (default: one object per day) or tsv (a header line, then one row per day)"_s},
            dataFlag()};
}

// Returns an empty text on each path; failures are thrown as UsageError or OutputError, and
// runRequest then rewinds the writer. The flags are read and checked before anything is written.
QString writeCalendar(const Params &params, JsonWriter &w)
{
    PersonalDaysRequest request;
    request.personName = valueOrUsageError(readRequiredText(params, u"full"_s));
    request.birthDate = dateValue(params, u"birth"_s, true);
    request.first = dateValue(params, u"from"_s, true);
    request.last = dateValue(params, u"to"_s, true);
    // Seconds only: DTSTAMP has no finer unit.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Taking off the time's own milliseconds turns 12:00:05.250 into 12:00:05.000.
    request.stamp = now.addMSecs(-now.time().msec());
    const QString *ics = params.find(u"ics");
    // Tested before formatValue, so a bad --format beside --ics is reported as the conflict.
    if (ics && params.has(u"format"))
        throw UsageError{u"--ics and --format exclude each other"_s};
    const Format format = formatValue(params);
    // Applies to both outputs, so the plain lines keep to the same rules as the calendar file.
    if (const QString problem = ICalendar::requestProblem(request); !problem.isEmpty())
        throw UsageError{u"--from/--to: "_s + problem};

    // Plain lines need numbers only, so this path leaves before the readings file is loaded.
    if (!ics) {
        writeLines(personalNumbersBetween(personalYearBaseOf(request.birthDate), request.first, request.last), format,
                   w);
        return {};
    }
    // The events carry the readings.
    loadReadingsFor(params);
    // The calendar itself is the output here; a result object after it would end up inside the
    // calendar text.
    if (*ics == u"-"_s) {
        w.raw(ICalendar::personalDays(request));
        return {};
    }
    QString error;
    if (!ICalendar::writePersonalDays(*ics, request, &error))
        throw OutputError{u"--ics: "_s + error};
    w.beginObject();
    w.field("valid", true);
    w.field("out", *ics);
    // daysTo counts the steps between two dates, so one is added: 1 to 31 March is 30 steps and 31
    // days.
    w.field("days", int(request.first.daysTo(request.last) + 1));
    w.endObject();
    w.newline();
    return {};
}

} // namespace cli
