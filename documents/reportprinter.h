#pragma once

#include "printdocument.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

#include <utility>

/// Lays reports out in an off-screen web page and writes them as one PDF. Used by the
/// window's export slots and by the command-line tool, which runs it on the offscreen
/// platform. Needs a QGuiApplication (or QApplication) and blocks in a nested event
/// loop while the page loads (at most 10 s) and while it is printed.
class QPainter;
class QPrinter;

class CReportPrinter
{
public:
    struct Result
    {
        enum Status {
            Written,        ///< the PDF was written
            NothingToPrint, ///< every report was too short and there was no chart: no file
            Failed          ///< message says why; an existing file is left as it was
        };
        Status status = Failed;
        QString message;
        bool ok() const { return status != Failed; }
    };

    CReportPrinter();

    /// A4 portrait with 10 mm margins unless set otherwise (a printer's layout, say).
    void setPageLayout(const QPageLayout &layout) { m_layout = layout; }
    const QPageLayout &pageLayout() const { return m_layout; }

    /// One report (nothing when it is shorter than 300 characters).
    Result exportReport(const QString &reportHtml, const QString &pdfPath) const;
    /// The chart alone, fitted to the page.
    Result exportChart(const QImage &chart, const QString &pdfPath) const;
    /// Every report in print order, each on a new page, the short ones left out, then the
    /// chart (when not null), then the month of personal days (when there is one).
    Result exportAll(const AllReports &reports, const QImage &chart, const QString &pdfPath) const;

    /// The same documents sent to a printer, laid out for its page and margins: written
    /// as the PDF itself when the printer prints to a file, otherwise handed to its CUPS
    /// queue as a PDF job, so that the paper gets the text and drawings, not pictures.
    Result printReport(const QString &reportHtml, QPrinter *printer);
    Result printAll(const AllReports &reports, const QImage &chart, QPrinter *printer);
    /// The chart alone on a printer page is painted directly: fitted to the painter's
    /// viewport and centred, scaled by 0.96, its corner moved in by 2 % of its size.
    static void paintChartPage(QPainter &painter, const QImage &chart);

    /// The print document for these inputs (see PrintDocument::compose).
    QString document(const QStringList &reports, qsizetype minimumLength, const QImage &chart,
                     const QString &afterChart = {}) const;
    /// Lays \a html out and prints it to \a pdfPath.
    Result writePdf(const QString &html, const QString &pdfPath) const;
    /// Lays \a html out and prints it on \a printer.
    Result print(const QString &html, QPrinter *printer) const;

    /// CUPS options of a job, name and value.
    using JobOptions = QList<std::pair<QByteArray, QByteArray>>;
    /// What the printer's settings (the print dialog's choices) tell a CUPS queue: paper,
    /// copies, collation, sides, orientation, colour, page ranges, page order and the
    /// dialog's own job options.
    static JobOptions jobOptions(QPrinter *printer);
    /// Hands the PDF file \a pdfPath to the CUPS queue \a printer (an instance after a
    /// '/' is left out, as CUPS names queues without it). Failed, with CUPS' reason,
    /// when the queue does not take the job.
    static Result sendToPrinter(const QString &pdfPath, const QString &printer, const QString &title,
                                const JobOptions &options);

    /// Why the web engine cannot run in this process, or an empty string: it needs a
    /// GUI application object, and as root it only starts with its sandbox disabled.
    static QString webEngineProblem();

    /// How long the page may take to load before what is laid out so far is printed.
    static constexpr int loadTimeoutMs = 10000;

private:
    Result renderPdf(const QString &html, QByteArray &pdf) const;
    static Result writeTitled(const QByteArray &pdf, const QString &title, const QString &pdfPath);

    QPageLayout m_layout;
};
