// PDF export through the off-screen web page: one report, all reports with the chart,
// page breaks around tables, and failures that write nothing.

#include "documents/reportprinter.h"
#include "pdftools.h"
#include "reports/reportframe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace pdftools;

namespace {

// A report in the program's own frame: one block per heading with a few paragraphs and,
// for the first, a picture that has to be embedded.
QString report(const QString &name, int blocks, const QString &picture = {})
{
    CReportFrame frame;
    frame.beginReport(u"Orlith Numerology Report"_s);
    for (int b = 0; b < blocks; ++b) {
        frame.openBlock();
        if (b == 0 && !picture.isEmpty())
            frame.setSectionImage(picture);
        frame.addHeading(u"%1 HEADING %2"_s.arg(name).arg(b));
        for (int p = 0; p < 3; ++p)
            frame.addParagraph(u"%1 text of block %2, paragraph %3, long enough to wrap over a line or two "
                               "of the printed page so that the layout has something to do."_s.arg(name)
                                   .arg(b)
                                   .arg(p));
        frame.closeBlock();
    }
    frame.endReport();
    return frame.reportHtml;
}

QImage chartImage()
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter p(&image);
    p.fillRect(100, 100, 400, 600, QColor(230, 200, 60));
    return image;
}

} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture;

    QString pdf(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        m_picture = m_dir.filePath(u"res01.PNG"_s);
        QVERIFY(picture.save(m_picture, "PNG"));
    }

    void oneReport()
    {
        const QString out = pdf(u"one.pdf"_s);
        const CReportPrinter::Result r = CReportPrinter().exportReport(report(u"NUMEROLOGY"_s, 3, m_picture), out);
        QCOMPARE(r.message, QString());
        QCOMPARE(r.status, CReportPrinter::Result::Written);
        QCOMPARE(pageCount(out), 1);
        const QString info = run(u"pdfinfo"_s, {out});
        QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
        // The job's name as the document's title, as a printed PDF has it.
        QVERIFY2(info.contains(u"Title:           Orlith Numerology Report\n"_s), qPrintable(info));
        QVERIFY2(info.contains(u"Creator:         Chromium\n"_s), qPrintable(info));
        const QString text = pageText(out, 1);
        for (int b = 0; b < 3; ++b)
            QVERIFY2(text.contains(u"NUMEROLOGY HEADING %1"_s.arg(b)), qPrintable(text));
        // The section picture was embedded and printed.
        QVERIFY(run(u"pdfimages"_s, {u"-list"_s, out}).contains(u"image      40    40"_s));
    }

    void shortReportPrintsNothing()
    {
        const QString out = pdf(u"short.pdf"_s);
        const QString empty = u"<html><body><p>&nbsp;</p></body></html>"_s;
        QCOMPARE(CReportPrinter().exportReport(empty, out).status, CReportPrinter::Result::NothingToPrint);
        QVERIFY(!QFile::exists(out));
        QCOMPARE(CReportPrinter().exportAll(AllReports{empty, empty, empty, empty, empty, empty}, QImage(), out).status,
                 CReportPrinter::Result::NothingToPrint);
        QVERIFY(!QFile::exists(out));
        // Nor does a printer get an empty job, to a file or to a queue.
        for (const bool toFile : {true, false}) {
            QPrinter printer(QPrinter::HighResolution);
            if (toFile)
                printer.setOutputFileName(out);
            QCOMPARE(CReportPrinter().printReport(empty, &printer).status, CReportPrinter::Result::NothingToPrint);
            QCOMPARE(CReportPrinter()
                         .printAll(AllReports{empty, empty, empty, empty, empty, empty}, QImage(), &printer)
                         .status,
                     CReportPrinter::Result::NothingToPrint);
        }
        QVERIFY(!QFile::exists(out));
    }

    void allReportsAndChart()
    {
        AllReports all;
        all.numerology = report(u"NUMEROLOGY"_s, 30, m_picture); // more than a page
        all.psychomatrix = report(u"PSYCHOMATRIX"_s, 2);
        all.compatibility = report(u"COMPATIBILITY"_s, 2);
        all.celebrities = u"<html><body><p>&nbsp;</p></body></html>"_s; // left out
        all.pet = report(u"PET"_s, 2);
        all.analyzer = report(u"ANALYZER"_s, 2);
        const QString out = pdf(u"all.pdf"_s);
        const CReportPrinter::Result r = CReportPrinter().exportAll(all, chartImage(), out);
        QCOMPARE(r.message, QString());
        QCOMPARE(r.status, CReportPrinter::Result::Written);

        const int pages = pageCount(out);
        QVERIFY2(pages >= 7, qPrintable(QString::number(pages)));
        // Every section starts at the top of its own page, in the fixed order.
        int previous = 0;
        for (const QString &name : {u"NUMEROLOGY"_s, u"PSYCHOMATRIX"_s, u"COMPATIBILITY"_s, u"PET"_s, u"ANALYZER"_s}) {
            const int page = pageOf(out, name + u" HEADING 0"_s);
            QVERIFY2(page > previous, qPrintable(name));
            QCOMPARE(firstLine(pageText(out, page)), name + u" HEADING 0"_s);
            previous = page;
        }
        QVERIFY(pageOf(out, u"NUMEROLOGY HEADING 29"_s) > pageOf(out, u"NUMEROLOGY HEADING 0"_s));
        QCOMPARE(pageOf(out, u"PSYCHOMATRIX HEADING 0"_s), pageOf(out, u"NUMEROLOGY HEADING 29"_s) + 1);
        // The chart alone on the last page, after the analyzer.
        QCOMPARE(pageOf(out, u"ANALYZER HEADING 1"_s), pages - 1);
        QCOMPARE(pageText(out, pages).trimmed(), QString());
        const QString images = run(u"pdfimages"_s, {u"-f"_s, QString::number(pages), u"-list"_s, out});
        QVERIFY2(images.contains(u"image     600   800"_s), qPrintable(images));
        // Taken into the PDF as the JPEG it is, not decoded and compressed again: with the
        // window's chart of 6 million pixels that made "Save All" twice as slow.
        static const QRegularExpression jpeg(u"image\\s+600\\s+800\\s+rgb\\s+3\\s+8\\s+jpeg"_s);
        QVERIFY2(jpeg.match(images).hasMatch(), qPrintable(images));
    }

    void chartFillsThePageLessFourPercent()
    {
        const QString out = pdf(u"chart.pdf"_s);
        QCOMPARE(CReportPrinter().exportChart(chartImage(), out).status, CReportPrinter::Result::Written);
        QCOMPARE(pageCount(out), 1);
        // A4 less 10 mm margins is 190 x 277 mm; the 600 x 800 picture fits the width and
        // is drawn 0.96 of that wide: 182.4 mm, so 600 pixels give 83.6 pixels per inch.
        const QString images = run(u"pdfimages"_s, {u"-list"_s, out});
        static const QRegularExpression row(u"image\\s+600\\s+800(?:\\s+\\S+){7}\\s+(\\d+)\\s+(\\d+)"_s);
        const QRegularExpressionMatch m = row.match(images);
        QVERIFY2(m.hasMatch(), qPrintable(images));
        QVERIFY2(qAbs(m.captured(1).toInt() - 84) <= 1, qPrintable(images));
        QVERIFY2(qAbs(m.captured(2).toInt() - 84) <= 1, qPrintable(images));
    }

    void tablesAndPageBreaks()
    {
        // Loose paragraphs fill most of a page; the table after them does not fit in the
        // rest and moves to the next page whole. Then one table taller than a page runs
        // on over the following pages with every line kept.
        CReportFrame frame;
        frame.beginReport(u"Orlith Numerology Report"_s);
        for (int i = 0; i < 25; ++i)
            frame.addParagraph(u"FILLER %1"_s.arg(i));
        frame.openBlock();
        frame.addHeading(u"MOVED TABLE START"_s);
        for (int i = 0; i < 12; ++i)
            frame.addParagraph(u"moved table line %1"_s.arg(i));
        frame.addParagraph(u"MOVED TABLE END"_s);
        frame.closeBlock();
        frame.openBlock();
        for (int i = 0; i < 200; ++i)
            frame.addParagraph(u"TALL LINE %1"_s.arg(i, 3, 10, QChar(u'0')));
        frame.closeBlock();
        frame.endReport();

        const QString out = pdf(u"tables.pdf"_s);
        QCOMPARE(CReportPrinter().exportReport(frame.reportHtml, out).status, CReportPrinter::Result::Written);
        const int start = pageOf(out, u"MOVED TABLE START"_s);
        QCOMPARE(pageOf(out, u"FILLER 24"_s), 1);
        QCOMPARE(start, 2);
        QCOMPARE(pageOf(out, u"MOVED TABLE END"_s), start);
        QString all;
        for (int page = 1, count = pageCount(out); page <= count; ++page)
            all += pageText(out, page);
        for (int i = 0; i < 200; ++i)
            QVERIFY2(all.contains(u"TALL LINE %1"_s.arg(i, 3, 10, QChar(u'0'))), qPrintable(QString::number(i)));
        QVERIFY(pageOf(out, u"TALL LINE 199"_s) > pageOf(out, u"TALL LINE 000"_s));
    }

    // A printer that prints to a file gets the export's PDF itself, laid out for its page:
    // text and drawings, no pictures of pages.
    void printerGetsTheSameDocument()
    {
        AllReports all;
        all.numerology = report(u"NUMEROLOGY"_s, 12, m_picture);
        all.pet = report(u"PET"_s, 2);
        const QString exported = pdf(u"exported.pdf"_s);
        QCOMPARE(CReportPrinter().exportAll(all, chartImage(), exported).status, CReportPrinter::Result::Written);

        const QString printed = pdf(u"printed.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageLayout(CReportPrinter().pageLayout());
        printer.setDocName(u"The job's name"_s);
        CReportPrinter printing;
        const CReportPrinter::Result r = printing.printAll(all, chartImage(), &printer);
        QCOMPARE(r.message, QString());
        QCOMPARE(r.status, CReportPrinter::Result::Written);
        QVERIFY(pageCount(exported) >= 3);
        QCOMPARE(pageCount(printed), pageCount(exported));
        QCOMPARE(pageOf(printed, u"PET HEADING 0"_s), pageOf(exported, u"PET HEADING 0"_s));
        QVERIFY2(pageText(printed, 1).contains(u"NUMEROLOGY HEADING 0"_s), qPrintable(pageText(printed, 1)));
        QVERIFY2(info(printed).contains(u"Title:           The job's name\n"_s), qPrintable(info(printed)));
        // Only the report's own pictures, at their own sizes: the section picture and the chart.
        const QString pictures = images(printed);
        QVERIFY2(hasImage(pictures, QSize(40, 40)) && hasImage(pictures, QSize(600, 800)), qPrintable(pictures));
        QVERIFY2(!hasImage(pictures, QSize(2480, 3508)) && !hasImage(pictures, QSize(2479, 3508)),
                 qPrintable(pictures));
    }

    // What a CUPS queue is told comes from the printer's settings, the print dialog's choices.
    void jobOptions_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("gray");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << 1 << false << false << false << false << QString()
                               << QStringList{u"media=A4"_s, u"sides=one-sided"_s};
        QTest::newRow("copies collated, grey, some pages")
            << 3 << true << false << true << false << u"1-3,5"_s << QStringList{u"media=A4"_s,
                                                                                u"copies=3"_s,
                                                                                u"Collate=True"_s,
                                                                                u"sides=one-sided"_s,
                                                                                u"print-color-mode=monochrome"_s,
                                                                                u"page-ranges=1-3,5"_s};
        QTest::newRow("landscape, not collated, last page first")
            << 2 << false << true << false << true << QString()
            << QStringList{u"media=A4"_s, u"copies=2"_s, u"sides=one-sided"_s, u"landscape="_s,
                           u"outputorder=reverse"_s};
    }
    void jobOptions()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, landscape);
        QFETCH(bool, gray);
        QFETCH(bool, reverse);
        QFETCH(QString, ranges);
        QFETCH(QStringList, expected);
        // A PDF printer, the one every machine has; it prints one-sided only, so the
        // sides are always "one-sided" here.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setColorMode(gray ? QPrinter::GrayScale : QPrinter::Color);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        if (!ranges.isEmpty()) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(ranges));
        }
        QStringList options;
        for (const auto &[name, value] : CReportPrinter::jobOptions(&printer))
            options << QString::fromUtf8(name + '=' + value);
        QCOMPARE(options, expected);
    }

    // A queue that does not take the job is a failure with CUPS' reason, never "printed".
    void refusedJobIsAFailure()
    {
        const QString file = pdf(u"job.pdf"_s);
        QVERIFY(CReportPrinter().exportReport(report(u"X"_s, 2), file).ok());
        const CReportPrinter::Result r = CReportPrinter::sendToPrinter(file, u"no-such-printer/copy"_s,
                                                                       u"Orlith Numerology Report"_s, {});
        QCOMPARE(r.status, CReportPrinter::Result::Failed);
        QVERIFY2(r.message.startsWith(u"the printer no-such-printer/copy did not take the job: "_s),
                 qPrintable(r.message));
        QVERIFY2(r.message.size() > 55, qPrintable(r.message));

        // A printer that is neither a file nor a queue (this machine has no printers) is
        // not told "printed" either.
        QPrinter nowhere(QPrinter::HighResolution);
        if (!nowhere.printerName().isEmpty())
            QSKIP("this machine has a printer, which would really print");
        const CReportPrinter::Result none = CReportPrinter().printReport(report(u"X"_s, 2), &nowhere);
        QCOMPARE(none.status, CReportPrinter::Result::Failed);
        QCOMPARE(none.message, u"no printer and no file was chosen"_s);
    }

    void chartPageOnAPrinter_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("drawn");
        // 600 x 800 on 1000 x 1000: fit 1.25, centred 125 in; 0.96 of that is 720 x 960,
        // moved in by 2 % of it: 14.4 and 19.2.
        QTest::newRow("square page") << QSize(1000, 1000) << QRect(139, 19, 720, 960);
        QTest::newRow("wide page") << QSize(2000, 1000) << QRect(639, 19, 720, 960);
        // Fits the width: 0.5, 0.48 -> 288 x 384, centred 300 down, corner moved by 5.76 / 7.68.
        QTest::newRow("tall page") << QSize(300, 1000) << QRect(5, 307, 288, 384);
    }
    void chartPageOnAPrinter()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, drawn);
        QImage chart(600, 800, QImage::Format_RGB32);
        chart.fill(QColor(40, 90, 160));
        QImage sheet(page, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        CReportPrinter::paintChartPage(painter, chart);
        painter.end();
        QRect box;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                if (sheet.pixel(x, y) != QColor(Qt::white).rgb())
                    box |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(box, drawn);
    }

    void unwritableTargetsKeepWhatIsThere_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("full device") << u"/dev/full"_s;
        QTest::newRow("folder is a file") << u"blocker/out.pdf"_s;
    }
    void unwritableTargetsKeepWhatIsThere()
    {
        QFETCH(QString, target);
        QFile blocker(m_dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("keep");
        blocker.close();
        const QString path = target.startsWith(u'/') ? target : m_dir.filePath(target);
        const CReportPrinter::Result r = CReportPrinter().exportReport(report(u"X"_s, 2), path);
        QCOMPARE(r.status, CReportPrinter::Result::Failed);
        QVERIFY2(r.message.startsWith(u"cannot write "_s + path), qPrintable(r.message));
        struct stat st;
        QCOMPARE(::stat("/dev/full", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
        QVERIFY(blocker.open(QIODevice::ReadOnly));
        QCOMPARE(blocker.readAll(), QByteArray("keep"));
    }

    void sandboxAsRootIsExplained()
    {
        if (geteuid() != 0)
            QSKIP("only root needs the sandbox switched off");
        const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const CReportPrinter::Result r = CReportPrinter().exportReport(report(u"X"_s, 2), pdf(u"root.pdf"_s));
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
        QCOMPARE(r.status, CReportPrinter::Result::Failed);
        QVERIFY2(r.message.contains(u"QTWEBENGINE_DISABLE_SANDBOX=1"_s), qPrintable(r.message));
        QVERIFY(!QFile::exists(pdf(u"root.pdf"_s)));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPdfExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdfexport.moc"
