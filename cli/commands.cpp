// The table of orlith-cli's commands and of the kinds of its report command.

#include "commands.h"

#include "reporting.h"

using namespace Qt::StringLiterals;

namespace cli {

// The table is a function-local static: it is built on the first call, when flag functions such as
// chartFlags() run, and C++ makes that initialisation happen once even if several threads arrive
// together. Later calls hand out the same list, so whatever a flag function would return
// afterwards no longer reaches it.
const QList<Command> &commands()
{
    // Designated initialisers must follow the member order of Command, so .batch stands before
    // .run and .parallel before .painting. A member left out takes its default: a row without
    // .batch accepts --batch, and one without .parallel does not offer its lines to several
    // threads. Each row sets either run or write, not both. The numbers row pairs batchWideFlags
    // with checkFields: a flag added to that list needs its check there too, since it is tested
    // before the first line is read.
    static const QList<Command> table{
        {
            .name = u"chart"_s,
            .summary = u"paints one person's graphic chart on a layout picture into an image file"_s,
            .flags = chartFlags(),
            .batch = false,
            .run = runChart,
            .painting = true,
        },
        {
            .name = u"numbers"_s,
            .summary = u"every number and display text of one person"_s,
            .flags = numbersFlags(),
            .write = writeNumbers,
            .parallel = true,
            .batchWideFlags = {u"fields"_s},
            .checkBatchWide = checkFields,
            .columns = numbersColumns,
        },
        {
            .name = u"analyze"_s,
            .summary = u"name number and date number of any text"_s,
            .flags = {{u"text"_s, true, u"name, title or any text"_s},
                      {u"date"_s, true, u"date YYYY-MM-DD (default 2000-01-01)"_s},
                      {u"options"_s, true, u"five 0/1 switches (NameDD applies)"_s}},
            .run = runAnalyze,
            .parallel = true,
        },
        {
            .name = u"report"_s,
            .summary = u"writes a report as one self-contained HTML or PDF file; the kinds chart and all as PDF only"_s,
            .flags = reportFlags(),
            .batch = false,
            .run = runReport,
            // The chart and the PDF layout need a (window-less) GUI application.
            .painting = true,
        },
        {
            .name = u"readings"_s,
            .summary = u"every non-empty reading and celebrity record of a readings file"_s,
            .flags = {dataFlag()},
            .batch = false,
            .run = runReadings,
        },
        {
            .name = u"matrix"_s,
            .summary = u"the 18 psychomatrix counts of a birth date"_s,
            .flags = {{u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
                      {u"full"_s, true, u"full name (only the report heading uses it)"_s},
                      personFileFlag()},
            .run = runMatrix,
            .parallel = true,
        },
        {
            .name = u"compat"_s,
            .summary = u"love compatibility of a person and a partner"_s,
            .flags = compatFlags(),
            .run = runCompat,
            .parallel = true,
        },
        {
            .name = u"pet"_s,
            .summary = u"pet number, birthday code and forecast day code"_s,
            .flags = {{u"name"_s, true, u"the pet's name"_s},
                      {u"birth"_s, true, u"the pet's birth date YYYY-MM-DD"_s},
                      forecastFlag(),
                      {u"options"_s, true, u"five 0/1 switches (NameDD applies)"_s}},
            .run = runPet,
            .parallel = true,
        },
        {
            .name = u"celebrities"_s,
            .summary = u"celebrity records sharing the life path, birth day or expression"_s,
            .flags = celebritiesFlags(),
            .run = runCelebrities,
        },
        {
            .name = u"names"_s,
            .summary = u"names and spellings that bring the wanted numbers, one object per name, best first; "
                       "in a batch, rank 1 starts the names of the next request"_s,
            .flags = namesFlags(),
            .write = writeNames,
        },
        {
            .name = u"calendar"_s,
            .summary = u"personal year, month and day of every date of a range, or the range as an iCalendar file "
                       "(--format tsv and --ics - print no JSON)"_s,
            .flags = calendarFlags(),
            .batch = false,
            .write = writeCalendar,
            .ownLineEnds = true,
        },
    };
    // The list is const and is not rebuilt, so a caller may keep a pointer to a row while the
    // program runs.
    return table;
}

// A builder returns HTML text, so the kinds chart and all, which the report command offers as PDF
// only, have no entry here. Code that looks up a kind must deal with those two separately and must
// not call the result of a lookup that found nothing.
const QMap<QString, ReportBuilder> &reportKinds()
{
    // QMap sorts by key, so iterating gives analyzer, celebrities, compatibility, numerology, pet,
    // psychomatrix, whatever order the rows are written in.
    static const QMap<QString, ReportBuilder> kinds{
        {u"numerology"_s, numerologyReport},     {u"analyzer"_s, analyzerReport},
        {u"psychomatrix"_s, psychomatrixReport}, {u"compatibility"_s, compatibilityReport},
        {u"celebrities"_s, celebritiesReport},   {u"pet"_s, petReport},
    };
    return kinds;
}

} // namespace cli
