#include "reportprinter.h"

#include "atomicfile.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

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

ChartPicture chartPicture(const QImage &chart)
{
    ChartPicture picture;
    if (chart.isNull())
        return picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    if (!chart.save(&buffer, "PNG"))
        return {};
    picture.size = chart.size();
    return picture;
}

// What the page reports while the nested loops run; shared with the callbacks, which
// may still arrive after writePdf has given up waiting.
struct PrintState
{
    bool loadFinished = false;
    bool loadOk = false;
    bool rendererGone = false;
    bool printed = false;
    QByteArray pdf;
};

} // namespace

CReportPrinter::CReportPrinter()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
{
}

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

QString CReportPrinter::document(const QStringList &reports, qsizetype minimumLength, const QImage &chart) const
{
    return PrintDocument::compose(reports, minimumLength, chartPicture(chart),
                                  m_layout.paintRect(QPageLayout::Millimeter).size());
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
    return writePdf(document(reports.inPrintOrder(), PrintDocument::sectionMinimumLength, chart), pdfPath);
}

CReportPrinter::Result CReportPrinter::writePdf(const QString &html, const QString &pdfPath) const
{
    if (html.isEmpty())
        return result(Result::NothingToPrint);
    if (const QString problem = webEngineProblem(); !problem.isEmpty())
        return failure(problem);

    // A file rather than setHtml(): the embedded pictures easily pass setHtml's 2 MB limit.
    QTemporaryDir folder;
    if (!folder.isValid())
        return failure(u"cannot create a temporary folder: "_s + folder.errorString());
    QFile source(folder.filePath(u"report.html"_s));
    const QByteArray bytes = html.toUtf8();
    if (!source.open(QIODevice::WriteOnly) || source.write(bytes) != bytes.size() || !source.flush())
        return failure(u"cannot write a temporary file: "_s + source.errorString());
    source.close();

    auto state = std::make_shared<PrintState>();
    QWebEngineProfile profile; // off the record: nothing of the job is kept on disk
    QWebEnginePage page(&profile);
    page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);

    QEventLoop loop;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [state, &loop](bool ok) {
        state->loadFinished = true;
        state->loadOk = ok;
        loop.quit();
    });
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &loop, [state, &loop] {
        state->rendererGone = true;
        loop.quit();
    });
    QTimer::singleShot(loadTimeoutMs, &loop, &QEventLoop::quit);
    page.load(QUrl::fromLocalFile(source.fileName()));
    loop.exec();
    if (state->rendererGone)
        return failure(u"Qt WebEngine could not start its renderer process"_s);
    // After the time limit what is laid out so far is printed.
    if (state->loadFinished && !state->loadOk)
        return failure(u"Qt WebEngine could not lay out the report"_s);

    QEventLoop printLoop;
    page.printToPdf(
        [state, loop = QPointer<QEventLoop>(&printLoop)](const QByteArray &pdf) {
            state->printed = true;
            state->pdf = pdf;
            if (loop)
                loop->quit();
        },
        m_layout);
    QTimer::singleShot(printTimeoutMs, &printLoop, &QEventLoop::quit);
    if (!state->printed)
        printLoop.exec();
    if (state->rendererGone)
        return failure(u"Qt WebEngine's renderer process ended while printing"_s);
    if (!state->printed)
        return failure(u"Qt WebEngine did not finish printing in time"_s);
    if (!state->pdf.startsWith("%PDF"))
        return failure(u"Qt WebEngine could not print the report"_s);

    if (const QString error = writeFileAtomically(pdfPath, state->pdf); !error.isEmpty())
        return failure(u"cannot write %1: %2"_s.arg(pdfPath, error));
    return result(Result::Written);
}
