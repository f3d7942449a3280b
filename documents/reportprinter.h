#pragma once

#include "printdocument.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

/// Lays reports out in an off-screen web page and writes them as one PDF. Used by the
/// window's export slots and by the command-line tool, which runs it on the offscreen
/// platform. Needs a QGuiApplication (or QApplication) and blocks in a nested event
/// loop while the page loads (at most 10 s) and while it is printed.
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
    /// chart (when not null) as the last page.
    Result exportAll(const AllReports &reports, const QImage &chart, const QString &pdfPath) const;

    /// The print document for these inputs (see PrintDocument::compose).
    QString document(const QStringList &reports, qsizetype minimumLength, const QImage &chart) const;
    /// Lays \a html out and prints it to \a pdfPath.
    Result writePdf(const QString &html, const QString &pdfPath) const;

    /// Why the web engine cannot run in this process, or an empty string: it needs a
    /// GUI application object, and as root it only starts with its sandbox disabled.
    static QString webEngineProblem();

    /// How long the page may take to load before what is laid out so far is printed.
    static constexpr int loadTimeoutMs = 10000;

private:
    QPageLayout m_layout;
};
