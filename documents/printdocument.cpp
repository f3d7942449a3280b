/*
 * Merges separate HTML reports and an optional chart picture into one printable page source. Each
 * report passes through prepareHtml and the length test, is split into head styles and body, and
 * has its body wrapped in a section. Styles gather in one list and bodies in one string, while a
 * shared section count decides where page breaks go. The pieces are joined only at the end, so the
 * styles of every report apply to the whole document.
 */
#include "printdocument.h"

#include "reports/preparehtml.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace PrintDocument {

namespace {

// Paged layout replaces the painting of one table after another: a table that does
// not fit in the rest of a page starts on the next one, and one taller than a page
// runs on over several pages instead of being cut, so no text is lost.
const QString printStyle = u"html, body { margin: 0; padding: 0; }\n"
                           "* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
                           "table { break-inside: avoid; }\n"
                           ".orlith-next { break-before: page; }\n"
                           ".orlith-chart img { display: block; }\n"_s;

struct ReportParts
{
    QStringList styles;
    QString body;
};

ReportParts splitReport(const QString &html)
{
    static const QRegularExpression styleElement(u"<style[^>]*>(.*?)</style>"_s,
                                                 QRegularExpression::CaseInsensitiveOption
                                                     | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyStart(u"<body[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    ReportParts parts;
    const QRegularExpressionMatch start = bodyStart.match(html);
    // Text without a body tag is taken whole, so style elements in it stay inline and are not
    // collected.
    if (!start.hasMatch()) {
        parts.body = html;
        return parts;
    }
    const QString head = html.left(start.capturedStart());
    for (auto it = styleElement.globalMatch(head); it.hasNext();)
        parts.styles << it.next().captured(1);
    qsizetype end = html.lastIndexOf(u"</body>"_s, -1, Qt::CaseInsensitive);
    // Covers a missing closing tag (-1) and one found before the body opens: the body then runs to
    // the end of the text.
    if (end < start.capturedEnd())
        end = html.size();
    parts.body = html.mid(start.capturedEnd(), end - start.capturedEnd());
    return parts;
}

QString mm(double value)
{
    // QString::number ignores the locale, so the decimal separator is a point, as CSS needs.
    return QString::number(value, 'f', 3) + u"mm"_s;
}

} // namespace

// For example, an area of 190 x 277 and a picture of 1900 x 1000 give fit 0.1, dx 0 and dy 88.5;
// the result is 182.4 x 96 at (3.648, 90.42). Both picture sides must be nonzero, because they are
// divisors.
QRectF chartRect(const QSizeF &area, const QSize &picture)
{
    const double w = picture.width();
    const double h = picture.height();
    const double fit = qMin(area.width() / w, area.height() / h);
    const double dx = (area.width() - w * fit) * 0.5;
    const double dy = (area.height() - h * fit) * 0.5;
    const double scale = fit * 0.96;
    const double drawnW = w * scale;
    const double drawnH = h * scale;
    return QRectF(drawnW * 0.04 * 0.5 + dx, drawnH * 0.04 * 0.5 + dy, drawnW, drawnH);
}

bool included(const QString &report, qsizetype minimumLength)
{
    // Counts the characters of the prepared HTML, markup included, not just the visible text.
    return prepareHtml(report).size() >= minimumLength;
}

QString compose(const QStringList &reports, qsizetype minimumLength, const ChartPicture &chart,
                const QSizeF &pageContentMm, const QString &afterChart)
{
    QStringList styles;
    QString body;
    int sections = 0;
    const auto addSection = [&](const QString &report) {
        const QString prepared = prepareHtml(report);
        // The length rule of included(), on the embedded copy this needs anyway.
        if (prepared.size() < minimumLength)
            return;
        const ReportParts parts = splitReport(prepared);
        for (const QString &style : parts.styles) {
            // Only an exact text match counts as a duplicate; first-seen order is kept because
            // later CSS rules can override earlier ones.
            if (!styles.contains(style))
                styles << style;
        }
        body += (sections++ ? u"<div class=\"orlith-section orlith-next\">\n"_s : u"<div class=\"orlith-section\">\n"_s)
                + parts.body + u"\n</div>\n"_s;
    };
    for (const QString &report : reports)
        addSection(report);
    if (!chart.isNull()) {
        const QRectF r = chartRect(pageContentMm, chart.size);
        // Padding rather than margins: margins next to a page break may be dropped.
        body += u"<div class=\"orlith-chart%1\" style=\"padding-left: %2; padding-top: %3;\">"
                "<img alt=\"\" style=\"width: %4; height: %5;\" src=\"data:%6;base64,%7\" /></div>\n"_s.arg(
                    sections ? u" orlith-next"_s : QString(), mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()),
                    chart.mimeType, QString::fromLatin1(chart.encoded.toBase64()));
        // Counting the chart makes a following section start a new page even when no report came
        // before it.
        ++sections;
    }
    // With a minimum length of 0 an empty text would pass the length test and add an empty
    // section.
    if (!afterChart.isEmpty())
        addSection(afterChart);
    // CReportPrinter::renderPdf turns the empty string into NothingToPrint.
    if (sections == 0)
        return {};
    // The reports' own document type, so that the layout mode is theirs.
    QString html = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                   "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                   "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n<title>"_s
                   + documentName() + u"</title>\n"_s;
    for (const QString &style : std::as_const(styles))
        html += u"<style type=\"text/css\">"_s + style + u"</style>\n"_s;
    // The print rules come last so that they win over report rules of equal specificity.
    html += u"<style type=\"text/css\">\n"_s + printStyle + u"</style>\n</head>\n<body>\n"_s + body
            + u"</body>\n</html>\n"_s;
    return html;
}

} // namespace PrintDocument
