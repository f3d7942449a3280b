// Reports on paper: PDF output of every report kind, and the two kinds that exist only
// as PDF, "chart" (the chart page) and "all" (every report the input allows, then the
// chart), laid out as the window's "Save to PDF" and "Save All to PDF" lay them out.

#include "reporting.h"

#include "chart/chartnumerology.h"
#include "documents/printdocument.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QFile>
#include <QTemporaryDir>

#if ORLITH_CLI_PDF
#include "documents/reportprinter.h"
#endif

using namespace Qt::StringLiterals;

namespace cli {
namespace {

#if ORLITH_CLI_PDF
void check(const CReportPrinter::Result &result, const QString &path)
{
    if (result.status == CReportPrinter::Result::Written)
        return;
    if (result.status == CReportPrinter::Result::NothingToPrint)
        throw OutputError{u"cannot write %1: the report is empty, there is nothing to print"_s.arg(path)};
    throw OutputError{result.message.startsWith(u"cannot write "_s)
                          ? result.message
                          : u"cannot write %1: %2"_s.arg(path, result.message)};
}

// The printer writes files: standard output gets the one it wrote in a temporary folder.
template <typename Print> void print(const QString &path, Print &&printTo)
{
    if (path != u"-"_s) {
        check(printTo(path), path);
        return;
    }
    const QTemporaryDir dir;
    if (!dir.isValid())
        throw OutputError{u"cannot write standard output: no temporary folder: "_s + dir.errorString()};
    const QString file = dir.filePath(u"out.pdf"_s);
    check(printTo(file), u"standard output"_s);
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        throw OutputError{u"cannot write standard output: %1"_s.arg(written.errorString())};
    writeDocument(path, written.readAll());
}
#else
[[noreturn]] void noPdf()
{
    throw UsageError{u"this orlith-cli was built without Qt WebEngine and cannot write PDF files"_s};
}
#endif

bool anyOf(const Params &params, const QStringList &flags)
{
    return std::any_of(flags.cbegin(), flags.cend(), [&params](const QString &f) { return params.has(f); });
}

struct Printed
{
    AllReports reports;
    QImage chart;
    QStringList sections;
};

// The window's full calculation on the flags, then the analyzer and the chart. Returns
// the first rejection, if any.
QString calculatePrinted(const Params &params, Printed &printed)
{
    const bool withPartner = anyOf(params, {u"partner-full"_s, u"partner-short"_s, u"partner-birth"_s,
                                            u"partner-marks-full"_s, u"partner-marks-short"_s});
    PersonRecord record = personRecord(params, withPartner);
    if (params.has(u"pet-name")) {
        record.petName = params.value(u"pet-name");
        record.petBirthDate = dateValue(params, u"pet-birth"_s, true);
    } else if (params.has(u"pet-birth")) {
        throw UsageError{u"--pet-birth needs --pet-name"_s};
    }
    const int layout = layoutValue(params);
    const QImage picture = layoutPicture(params, layout);
    const CalcOptions options = optionsValue(params);
    loadReadingsFor(params);

    CCalculatorSet &c = reportCalculators();
    const CalculationResult result = calculateAll(c, record, forecastValue(params), options);
    if (result.empty)
        return u"Error! Incorrect full or short name!"_s;
    if (!result.errorMessage.isEmpty())
        return result.errorMessage;
    if (!result.matrixOk)
        return u"the psychomatrix of the birth date could not be calculated"_s;
    if (withPartner && !result.compOk)
        return u"the compatibility could not be calculated"_s;

    // The set serves every request of this thread: an analyzer report of an earlier
    // request must not be printed with this one.
    c.analyzerEngine.resetChart();
    if (params.has(u"text")) {
        // The analyzer page starts with 1 January 2000 in its date field.
        const QDate date = dateValue(params, u"date"_s, false, QDate(2000, 1, 1));
        if (const Result<void> calculated = calculateAnalyzerPage(c.analyzerEngine, params.value(u"text"), date,
                                                                  options);
            !calculated)
            return calculated.error();
    }

    CChartNumerology chart;
    chart.setChartBackground(picture);
    chart.renderChart(c.personEngine, c.partnerEngine, c.personMatrix, c.partnerMatrix, record.isFemale, layout);

    printed.reports = c.printedReports();
    printed.chart = chart.chartImage;
    const QStringList names = AllReports::namesInPrintOrder();
    const QStringList reports = printed.reports.inPrintOrder();
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (PrintDocument::included(reports.at(i), PrintDocument::sectionMinimumLength))
            printed.sections << names.at(i);
    }
    printed.sections << u"chart"_s;
    return {};
}

} // namespace

void requirePdf()
{
#if ORLITH_CLI_PDF
    // Said before anything is calculated: without the web engine there is no PDF.
    if (const QString problem = CReportPrinter::webEngineProblem(); !problem.isEmpty())
        throw OutputError{u"cannot write PDF files: "_s + problem};
#else
    noPdf();
#endif
}

void writeReportPdf(const QString &path, const QString &html)
{
#if ORLITH_CLI_PDF
    print(path, [&html](const QString &file) { return CReportPrinter().exportReport(html, file); });
#else
    Q_UNUSED(path);
    Q_UNUSED(html);
    noPdf();
#endif
}

QJsonObject writePrintedKind(const QString &kind, const Params &params, const QString &path)
{
    Printed printed;
    if (const QString error = calculatePrinted(params, printed); !error.isEmpty())
        return invalid(error);
#if ORLITH_CLI_PDF
    if (kind == u"chart"_s) {
        print(path, [&printed](const QString &file) { return CReportPrinter().exportChart(printed.chart, file); });
        printed.sections = QStringList{u"chart"_s};
    } else {
        print(path, [&printed](const QString &file) {
            return CReportPrinter().exportAll(printed.reports, printed.chart, file);
        });
    }
#else
    Q_UNUSED(path);
    noPdf();
#endif
    return QJsonObject{{u"valid"_s, true},
                       {u"kind"_s, kind},
                       {u"out"_s, path},
                       {u"format"_s, u"pdf"_s},
                       {u"sections"_s, QJsonArray::fromStringList(printed.sections)}};
}

} // namespace cli
