#include "reportprinter.h"

#include "reports/wholefile.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <cups/cups.h>

#include <cmath>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Printing a laid-out page takes far less; a hung renderer must not block for ever.
constexpr int printTimeoutMs = 60000;

CReportPrinter::Result result(CReportPrinter::Result::Status status, const QString &message = {})
{
    CReportPrinter::Result r;
    r.status = status;
    r.message = message;
    return r;
}

CReportPrinter::Result failure(const QString &message)
{
    return result(CReportPrinter::Result::Failed, message);
}

// A PDF text string: UTF-16 big-endian with its byte-order mark, written in hex, so any
// title is safe without escaping.
QByteArray pdfTextString(const QString &text)
{
    QByteArray bytes("\xFE\xFF");
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

// The web engine's PDF carries no title, so viewers show the file name instead of the
// job's name that a printed PDF gets. The title is added as an incremental update: the
// document's information dictionary is written again with the title, after the original
// bytes, which stay untouched. Anything unexpected leaves the PDF as it is.
QByteArray withTitle(const QByteArray &pdf, const QString &title)
{
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt)
        return pdf;
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    static const QRegularExpression infoReference(u"/Info\\s+(\\d+)\\s+(\\d+)\\s+R"_s);
    const QRegularExpressionMatch info = infoReference.match(QString::fromLatin1(trailer));
    const qsizetype trailerOpen = trailer.indexOf("<<");
    const qsizetype trailerClose = trailer.lastIndexOf(">>");
    if (!info.hasMatch() || trailerOpen < 0 || trailerClose < trailerOpen || trailer.contains("/Prev"))
        return pdf;
    const QByteArray number = info.captured(1).toLatin1();
    const QByteArray generation = info.captured(2).toLatin1();
    const QByteArray header = number + ' ' + generation + " obj";
    const qsizetype objectAt = pdf.lastIndexOf(QByteArray('\n' + header), trailerAt);
    const qsizetype open = objectAt < 0 ? -1 : pdf.indexOf("<<", objectAt);
    const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
    const qsizetype end = close < 0 ? -1 : pdf.indexOf("endobj", close);
    if (end < 0)
        return pdf;
    const QByteArray entries = pdf.mid(open + 2, close - open - 2);
    bool ok = false;
    const qint64 previousXref = pdf.mid(startxrefAt + 9, 24).simplified().split(' ').value(0).toLongLong(&ok);
    if (entries.contains("/Title") || entries.contains("<<") || !ok)
        return pdf;

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qint64 objectOffset = out.size();
    out += header + "\n<</Title " + pdfTextString(title) + entries + ">>\nendobj\n";
    const qint64 xrefOffset = out.size();
    out += "xref\n" + number + " 1\n" + QByteArray::number(objectOffset).rightJustified(10, '0') + ' '
           + generation.rightJustified(5, '0') + " n \n";
    out += "trailer\n<<" + trailer.mid(trailerOpen + 2, trailerClose - trailerOpen - 2) + "\n/Prev "
           + QByteArray::number(previousXref) + ">>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return out;
}

ChartPicture chartPicture(const QImage &chart)
{
    ChartPicture picture;
    if (chart.isNull())
        return picture;
    // As JPEG: the web engine puts a JPEG into the PDF as it is, while it decodes a PNG
    // and compresses its pixels again. For the chart's 6 million pixels that took most of
    // "Save All"; the file is smaller too. The chart is a painting with text on it, which
    // this quality keeps sharp at its printed size.
    QBuffer buffer(&picture.encoded);
    buffer.open(QIODevice::WriteOnly);
    QImage opaque = chart.convertToFormat(QImage::Format_RGB32);
    if (chart.hasAlphaChannel()) {
        // Whatever shows through is the paper's white, as on the screen.
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, chart);
    }
    if (!opaque.save(&buffer, "JPG", 92))
        return {};
    picture.size = chart.size();
    picture.mimeType = u"image/jpeg"_s;
    return picture;
}

// What the page reports while the nested loops run; shared with the callbacks, which
// may still arrive after the job has given up waiting.
struct PrintState
{
    bool loadFinished = false;
    bool loadOk = false;
    bool rendererGone = false;
    bool printed = false;
    bool printOk = false;
    QByteArray pdf;
    QPointer<QEventLoop> wake; ///< the loop waiting right now, if any

    void wakeUp()
    {
        if (wake)
            wake->quit();
    }
    void finishPrint(bool ok, const QByteArray &result = {})
    {
        printed = true;
        printOk = ok;
        pdf = result;
        wakeUp();
    }
};

// One print job: the document in a temporary file, an off-the-record profile (nothing of
// the job is kept on disk) and a page with scripts off.
class PrintJob
{
public:
    PrintJob() : state(std::make_shared<PrintState>()) {}

    QString load(QWebEnginePage &page, const QString &html)
    {
        // A file rather than setHtml(): the embedded pictures easily pass setHtml's 2 MB limit.
        if (!folder.isValid())
            return u"cannot create a temporary folder: "_s + folder.errorString();
        QFile source(folder.filePath(u"report.html"_s));
        const QByteArray bytes = html.toUtf8();
        if (!source.open(QIODevice::WriteOnly) || source.write(bytes) != bytes.size() || !source.flush())
            return u"cannot write a temporary file: "_s + source.errorString();
        source.close();

        page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        page.settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);
        QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &page, [state = state] {
            state->rendererGone = true;
            state->wakeUp();
        });
        QObject::connect(&page, &QWebEnginePage::loadFinished, &page, [state = state](bool ok) {
            state->loadFinished = true;
            state->loadOk = ok;
            state->wakeUp();
        });
        page.load(QUrl::fromLocalFile(source.fileName()));
        wait([this] { return state->loadFinished; }, CReportPrinter::loadTimeoutMs);
        if (state->rendererGone)
            return u"Qt WebEngine could not start its renderer process"_s;
        // After the time limit what is laid out so far is printed.
        if (state->loadFinished && !state->loadOk)
            return u"Qt WebEngine could not lay out the report"_s;
        return {};
    }

    QString waitForPrint()
    {
        wait([this] { return state->printed; }, printTimeoutMs);
        if (state->rendererGone)
            return u"Qt WebEngine's renderer process ended while printing"_s;
        if (!state->printed)
            return u"Qt WebEngine did not finish printing in time"_s;
        if (!state->printOk)
            return u"Qt WebEngine could not print the report"_s;
        return {};
    }

    std::shared_ptr<PrintState> state;

private:
    template <typename Done> void wait(Done done, int timeoutMs)
    {
        if (done() || state->rendererGone)
            return;
        QEventLoop loop;
        state->wake = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        state->wake = nullptr;
    }

    QTemporaryDir folder;
};

} // namespace

CReportPrinter::CReportPrinter()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
{}

QString CReportPrinter::webEngineProblem()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return u"Qt WebEngine cannot start: there is no GUI application object"_s;
    const bool sandboxOff = (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
                             && qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") != u"0")
                            || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox"_s);
    if (geteuid() == 0 && !sandboxOff)
        return u"Qt WebEngine cannot start as root with its sandbox on; set QTWEBENGINE_DISABLE_SANDBOX=1"_s;
    return {};
}

QString CReportPrinter::document(const QStringList &reports, qsizetype minimumLength, const QImage &chart,
                                 const QString &afterChart) const
{
    return PrintDocument::compose(reports, minimumLength, chartPicture(chart),
                                  m_layout.paintRect(QPageLayout::Millimeter).size(), afterChart);
}

CReportPrinter::Result CReportPrinter::exportReport(const QString &reportHtml, const QString &pdfPath) const
{
    return writePdf(document({reportHtml}, PrintDocument::singleMinimumLength, {}), pdfPath);
}

CReportPrinter::Result CReportPrinter::exportChart(const QImage &chart, const QString &pdfPath) const
{
    return writePdf(document({}, 0, chart), pdfPath);
}

CReportPrinter::Result CReportPrinter::exportAll(const AllReports &reports, const QImage &chart,
                                                 const QString &pdfPath) const
{
    return writePdf(document(reports.inPrintOrder(), PrintDocument::sectionMinimumLength, chart, reports.month),
                    pdfPath);
}

CReportPrinter::Result CReportPrinter::printReport(const QString &reportHtml, QPrinter *printer)
{
    m_layout = printer->pageLayout();
    return print(document({reportHtml}, PrintDocument::singleMinimumLength, {}), printer);
}

CReportPrinter::Result CReportPrinter::printAll(const AllReports &reports, const QImage &chart, QPrinter *printer)
{
    m_layout = printer->pageLayout();
    return print(document(reports.inPrintOrder(), PrintDocument::sectionMinimumLength, chart, reports.month), printer);
}

void CReportPrinter::paintChartPage(QPainter &painter, const QImage &chart)
{
    if (chart.isNull())
        return;
    const QRect viewport = painter.viewport();
    const QRectF r = PrintDocument::chartRect(viewport.size(), chart.size());
    painter.drawImage(QRect(int(std::trunc(r.left() + viewport.x())), int(std::trunc(r.top() + viewport.y())),
                            int(std::trunc(r.width())), int(std::trunc(r.height()))),
                      chart);
}

CReportPrinter::Result CReportPrinter::renderPdf(const QString &html, QByteArray &pdf) const
{
    if (html.isEmpty())
        return result(Result::NothingToPrint);
    if (const QString problem = webEngineProblem(); !problem.isEmpty())
        return failure(problem);

    PrintJob job;
    QWebEngineProfile profile;
    QWebEnginePage page(&profile);
    if (const QString error = job.load(page, html); !error.isEmpty())
        return failure(error);
    page.printToPdf(
        [state = job.state](const QByteArray &bytes) { state->finishPrint(bytes.startsWith("%PDF"), bytes); },
        m_layout);
    if (const QString error = job.waitForPrint(); !error.isEmpty())
        return failure(error);
    pdf = job.state->pdf;
    return result(Result::Written);
}

CReportPrinter::Result CReportPrinter::writeTitled(const QByteArray &pdf, const QString &title, const QString &pdfPath)
{
    if (QString error; !writeWholeFile(pdfPath, withTitle(pdf, title), &error))
        return failure(error);
    return result(Result::Written);
}

CReportPrinter::Result CReportPrinter::writePdf(const QString &html, const QString &pdfPath) const
{
    QByteArray pdf;
    if (const Result r = renderPdf(html, pdf); r.status != Result::Written)
        return r;
    return writeTitled(pdf, PrintDocument::documentName(), pdfPath);
}

CReportPrinter::JobOptions CReportPrinter::jobOptions(QPrinter *printer)
{
    const QPageLayout layout = printer->pageLayout();
    JobOptions options;
    const auto add = [&options](const QByteArray &name, const QByteArray &value) { options.emplaceBack(name, value); };
    add("media", layout.pageSize().key().toUtf8());
    if (printer->copyCount() > 1) {
        add("copies", QByteArray::number(printer->copyCount()));
        if (printer->collateCopies())
            add("Collate", "True");
    }
    switch (printer->duplex()) {
    case QPrinter::DuplexNone: add("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
        add("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide: add("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: add("sides", "two-sided-short-edge"); break;
    }
    if (layout.orientation() == QPageLayout::Landscape)
        add("landscape", "");
    if (printer->colorMode() == QPrinter::GrayScale)
        add("print-color-mode", "monochrome");
    if (printer->printRange() == QPrinter::PageRange && !printer->pageRanges().isEmpty())
        add("page-ranges", printer->pageRanges().toString().toLatin1());
    if (printer->pageOrder() == QPrinter::LastPageFirst)
        add("outputorder", "reverse");
    // The print dialog keeps the rest of its choices (pages per sheet, odd or even pages,
    // banners, the printer's own settings...) on the print engine as CUPS options, names
    // and values alternating, under this key.
    constexpr auto dialogOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    const QStringList dialog = printer->printEngine()->property(dialogOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < dialog.size(); i += 2)
        add(dialog.at(i).toUtf8(), dialog.at(i + 1).toUtf8());
    return options;
}

CReportPrinter::Result CReportPrinter::sendToPrinter(const QString &pdfPath, const QString &printer,
                                                     const QString &title, const JobOptions &options)
{
    QList<cups_option_t> cupsOptions;
    cupsOptions.reserve(options.size());
    for (const auto &[name, value] : options)
        cupsOptions.append(cups_option_t{const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});
    const QByteArray queue = QStringView(printer).split(u'/').constFirst().toUtf8();
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(pdfPath).constData(), title.toUtf8().constData(),
                                  int(cupsOptions.size()), cupsOptions.data());
    if (job == 0)
        return failure(
            u"the printer %1 did not take the job: %2"_s.arg(printer, QString::fromUtf8(cupsLastErrorString())));
    return result(Result::Written);
}

// The web view's own printing (Qt 6.4) lays pages out without margins and draws them
// unscaled from the margin corner, cutting off the right and bottom edges. So the printer
// gets the same PDF as the export, laid out with its own page and margins: the paper keeps
// the text and drawings, and a job stays as small as the file.
CReportPrinter::Result CReportPrinter::print(const QString &html, QPrinter *printer) const
{
    QByteArray pdf;
    if (const Result r = renderPdf(html, pdf); r.status != Result::Written)
        return r;
    const QString title = printer->docName().isEmpty() ? PrintDocument::documentName() : printer->docName();
    if (!printer->outputFileName().isEmpty())
        return writeTitled(pdf, title, printer->outputFileName());
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName().isEmpty())
        return failure(u"no printer and no file was chosen"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"print.pdf"_s);
    if (const Result r = writeTitled(pdf, title, path); !r.ok())
        return r;
    return sendToPrinter(path, printer->printerName(), title, jobOptions(printer));
}
