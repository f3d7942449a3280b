// Timing of the main window as the user meets it (offscreen platform unless another is
// set), for a person with partner and pet:
//   - one keystroke in a name field until both of that person's input panels have
//     repainted (the live numbers must keep up with typing: one frame is 16 ms),
//   - closing the input panel until all five reports (numerology, psychomatrix,
//     compatibility, celebrities, pet) have finished loading in their web views,
//   - the resident memory after that first calculation, of the program's own process and
//     with the web engine's helper processes,
//   - the full calculation OnCalcNum until the reports start loading (the window must not
//     freeze for more than 100 ms),
//   - "Save All to PDF" of the calculated person,
//   - printing the numerology report and Print All to a PDF printer: time and job size.
// Prints the median, 90th percentile and maximum; asserts nothing.
//
//   bench_window [--raw]

#include "benchfigures.h"

#include "app/zonum.h"
#include "panels/infonamewidget.h"
#include "tests/windowfixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

std::vector<double> keystrokes(QLineEdit *field, CInfoWidget *features, CInfoNameWidget *names, const QString &text,
                               int rounds)
{
    std::vector<double> ns;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        field->clear();
        for (const QChar c : text) {
            timer.start();
            QTest::keyClick(field, char(c.unicode()));
            features->repaint();
            names->repaint();
            ns.push_back(double(timer.nsecsElapsed()));
        }
        QApplication::processEvents();
    }
    return ns;
}

// Runs \a start and waits until every view of \a views has finished loading after it
// began; returns the time from the start to the last view's loadFinished, or a negative
// value when a view did not finish within a minute.
template <typename F> double untilLoaded(const QList<QWebEngineView *> &views, F &&start)
{
    QElapsedTimer timer;
    qint64 last = 0;
    int finished = 0;
    QList<QMetaObject::Connection> connections;
    for (QWebEngineView *view : views)
        connections << QObject::connect(view, &QWebEngineView::loadFinished, view, [&] {
            ++finished;
            last = timer.nsecsElapsed();
        });
    timer.start();
    start();
    QElapsedTimer limit;
    limit.start();
    while (finished < views.size() && limit.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (const QMetaObject::Connection &c : std::as_const(connections))
        QObject::disconnect(c);
    return finished < views.size() ? -1.0 : double(last);
}

// The process and every process it started, at any depth (the web engine's zygote and
// renderers), by walking the parents of every process in /proc.
QList<qint64> processTree(qint64 root)
{
    QHash<qint64, qint64> parentOf;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(u"/proc/%1/stat"_s.arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The name in parentheses may hold spaces; the parent is the second field after it.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parentOf.insert(pid, fields.value(1).toLongLong());
    }
    QList<qint64> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it)
            if (it.value() == tree.at(i))
                tree << it.key();
    return tree;
}

void printMemory()
{
    const QString self = u"/proc/self/status"_s;
    double pss = 0;
    const QList<qint64> tree = processTree(QCoreApplication::applicationPid());
    for (const qint64 pid : tree)
        pss += bench::procKilobytes(u"/proc/%1/smaps_rollup"_s.arg(pid), "Pss");
    bench::print("rss_main", "VmRSS of the program's process", {bench::procKilobytes(self, "VmRSS")}, "MB", 1024);
    bench::print("hwm_main", "VmHWM (peak) of the program's process", {bench::procKilobytes(self, "VmHWM")}, "MB",
                 1024);
    bench::print("pss_total", qPrintable(u"Pss with the web engine's processes (%1 processes)"_s.arg(tree.size())),
                 {pss}, "MB", 1024);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    bench::takeRawFlag(app.arguments());

    CZONum window;
    WindowProbe ui(window);
    window.useUserFiles = false;
    window.show();
    window.OnFinishedSU();
    window.OnNameSel();

    ui.person.birthDate->setDate(QDate(1990, 11, 29));
    ui.partner.birthDate->setDate(QDate(1987, 3, 25));
    ui.pet.date->setDate(QDate(2018, 5, 2));
    std::vector<double> typing = keystrokes(ui.person.fullName, ui.person.features, ui.person.names,
                                            u"Alexandra Maria Theodora Whitfield Lee"_s, 10);
    const std::vector<double> partner = keystrokes(ui.partner.fullName, ui.partner.features, ui.partner.names,
                                                   u"Robert James Alexander Stone"_s, 10);
    typing.insert(typing.end(), partner.begin(), partner.end());
    bench::print("window_keystroke", "keystroke in a name field, both panels repainted", typing, "ms", 1e6);
    ui.pet.text->setText(u"Biscuit"_s);

    const QList<QWebEngineView *> reports{window.viewOfPage(CZONum::Numer), window.viewOfPage(CZONum::PMatr),
                                          window.viewOfPage(CZONum::Comp), window.viewOfPage(CZONum::Cel),
                                          window.viewOfPage(CZONum::Pet)};
    std::vector<double> loaded;
    for (int round = 0; round < 6; ++round) {
        if (round > 0) {
            window.OnNameSel(); // opens the panel again
            ui.person.birthDate->setDate(QDate(1990, 11, 1 + round));
        }
        const double ns = untilLoaded(reports, [&window] { window.OnNameSel(); });
        if (ns < 0) {
            std::fprintf(stderr, "the reports did not finish loading\n");
            return 1;
        }
        loaded.push_back(ns);
        if (round == 0)
            printMemory();
    }
    bench::print("close_to_loaded", "closing the input panel until all five reports loaded", loaded, "ms", 1e6);

    std::vector<double> blocking;
    QElapsedTimer timer;
    for (int round = 0; round < 15; ++round) {
        // A different birth day each round, so that no round repeats the last one.
        ui.person.birthDate->setDate(QDate(1990, 10, 1 + round));
        const double ns = untilLoaded(reports, [&] {
            timer.start();
            window.OnCalcNum();
            blocking.push_back(double(timer.nsecsElapsed()));
        });
        if (ns < 0) {
            std::fprintf(stderr, "the reports did not finish loading\n");
            return 1;
        }
    }
    bench::print("calc_blocking", "OnCalcNum until the reports start loading", blocking, "ms", 1e6);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"all.pdf"_s);
    window.fileNameProvider = [&pdf](const CZONum::FileRequest &) { return pdf; };
    std::vector<double> saving;
    for (int round = 0; round < 4; ++round) {
        QFile::remove(pdf);
        timer.start();
        window.OnExportPDFAll();
        saving.push_back(double(timer.nsecsElapsed()));
        if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() < 1000) {
            std::fprintf(stderr, "Save All to PDF wrote no file\n");
            return 1;
        }
    }
    bench::print("save_all_pdf", "Save All to PDF", saving, "ms", 1e6);
    if (!bench::rawOutput())
        std::printf("PDF: %lld bytes\n", static_cast<long long>(QFileInfo(pdf).size()));

    // Printing as the print dialog's "Print to File (PDF)" leaves the printer: the time
    // until the job is written and its size. A printer's queue gets the same bytes.
    const QString printed = folder.filePath(u"printed.pdf"_s);
    const auto printJob = [&printed](const std::function<CReportPrinter::Result(QPrinter *)> &print) -> double {
        QFile::remove(printed);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        const CReportPrinter::Result result = print(&printer);
        const qint64 bytes = QFileInfo(printed).size();
        return result.status == CReportPrinter::Result::Written && bytes > 1000 ? double(bytes) : -1.0;
    };
    window.switchPage(CZONum::Numer);
    std::vector<double> printing, reportBytes, allBytes;
    for (int round = 0; round < 4; ++round) {
        timer.start();
        const double bytes = printJob([&window](QPrinter *printer) { return window.printPreview(printer); });
        printing.push_back(double(timer.nsecsElapsed()));
        reportBytes.push_back(bytes);
    }
    for (int round = 0; round < 2; ++round)
        allBytes.push_back(printJob([&window](QPrinter *printer) { return window.printPreviewAll(printer); }));
    if (*std::min_element(reportBytes.begin(), reportBytes.end()) < 0
        || *std::min_element(allBytes.begin(), allBytes.end()) < 0) {
        std::fprintf(stderr, "printing to a file wrote no PDF\n");
        return 1;
    }
    bench::print("print_report_ms", "Print of the numerology report, until the job is written", printing, "ms", 1e6);
    bench::print("print_report_bytes", "Print of the numerology report, size of the job", reportBytes, "MB", 1 << 20);
    bench::print("print_all_bytes", "Print All, size of the job", allBytes, "MB", 1 << 20);
    return 0;
}
