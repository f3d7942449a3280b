#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

/// The reports of the "all" documents, in the order they are printed.
struct AllReports
{
    QString numerology;
    QString psychomatrix;
    QString compatibility;
    QString celebrities;
    QString pet;
    QString analyzer;
    /// The month of personal days, printed after the chart.
    QString month = {};

    QStringList inPrintOrder() const { return {numerology, psychomatrix, compatibility, celebrities, pet, analyzer}; }
    /// The names of the reports in the same order, as the command-line tool lists the
    /// sections it printed.
    static QStringList namesInPrintOrder()
    {
        return {QStringLiteral("numerology"),  QStringLiteral("psychomatrix"), QStringLiteral("compatibility"),
                QStringLiteral("celebrities"), QStringLiteral("pet"),          QStringLiteral("analyzer")};
    }
};

/// The chart as the last page: its picture encoded as a file of type \a mimeType and its
/// size in pixels.
struct ChartPicture
{
    QByteArray encoded;
    QSize size;
    QString mimeType = QStringLiteral("image/png");

    bool isNull() const { return encoded.isEmpty() || size.isEmpty(); }
};

/// Joins reports (and the chart) into one HTML document laid out for printing.
namespace PrintDocument {

/// A single report shorter than this (after its pictures are embedded) prints nothing.
constexpr qsizetype singleMinimumLength = 300;
/// In an "all" document a report shorter than this is left out.
constexpr qsizetype sectionMinimumLength = 100;

/// Name of every print and PDF job, and the title of the print dialog.
inline QString documentName()
{
    return QStringLiteral("Orlith Numerology Report");
}

/// Whether a report of at least \a minimumLength characters (once its pictures are
/// embedded) goes into a document.
bool included(const QString &report, qsizetype minimumLength);

/// One self-contained document: each report's pictures embedded, each report beginning
/// a new page, reports shorter than \a minimumLength left out, and \a chart (when not
/// null) alone on the last page, fitted into \a pageContentMm (the printable area in
/// millimetres) and shrunk by 4 %, then \a afterChart (under the same length rule).
/// The print style sheet keeps every table on one page when it fits on one, and lets a
/// taller one run on over the following pages. Returns an empty string when nothing is
/// left to print.
QString compose(const QStringList &reports, qsizetype minimumLength, const ChartPicture &chart,
                const QSizeF &pageContentMm, const QString &afterChart = {});

/// The chart's rectangle on the printable area (same unit as \a area): fitted to the
/// area and centred, then scaled by 0.96 with its top-left corner moved in by 2 % of the
/// scaled size.
QRectF chartRect(const QSizeF &area, const QSize &picture);

} // namespace PrintDocument
