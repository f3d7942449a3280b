/*
 * Gives the report kinds their common ground: one flag list, a calculator set that a kind fills
 * and then reads its HTML from, and the last step that turns HTML into a written document.
 */
#include "reporting.h"

#include "reports/preparehtml.h"

using namespace Qt::StringLiterals;

namespace cli {

QList<Flag> reportFlags()
{
    QList<Flag> flags{
        {u"kind"_s, true,
         u"numerology, analyzer, psychomatrix, compatibility, celebrities, pet, chart (the chart page) or all "
         "(every report its input allows, then the chart)"_s},
        {u"out"_s, true,
         u"the file to write: FILE.html (self-contained HTML) or FILE.pdf; - writes standard output "
         "(and prints no object)"_s},
        {u"format"_s, true, u"html or pdf, for --out - or a name without that suffix"_s},
        dataFlag(),
    };
    flags += personFlags();
    flags << personFileFlag();
    // The prefix keeps the two people apart: birth is the person's, partner-birth the partner's.
    flags += personFlags(u"partner-"_s);
    flags << forecastFlag() << chaldeanFlag() << optionsFlag();
    flags += sexFlags();
    flags << Flag{u"text"_s, true, u"analyzer: the text"_s} << Flag{u"date"_s, true, u"analyzer: the date"_s}
          << Flag{u"name"_s, true, u"pet: the pet's name (with --birth the pet's birth date)"_s}
          << Flag{u"pet-name"_s, true, u"pet and all: the pet's name"_s}
          << Flag{u"pet-birth"_s, true, u"pet and all: the pet's birth date YYYY-MM-DD"_s} << layoutFlag();
    return flags;
}

CCalculatorSet &reportCalculators()
{
    // Built on a thread's first call and then reused, so an earlier request's results stay in it
    // until recalculated or reset.
    thread_local CCalculatorSet set(picturesFolder());
    return set;
}

void writeReportFile(const QString &path, const QString &html)
{
    // Encoded here because writeDocument takes bytes, as it does for a PDF.
    writeDocument(path, prepareHtml(html, picturesFolder()).toUtf8());
}

} // namespace cli
