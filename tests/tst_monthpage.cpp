// The printed month: one page of A4 or Letter laid out by the reports' print path,
// drawn as text and shapes (no picture of the page), read back with poppler's tools.

#include "documents/reportprinter.h"
#include "engine/monthgrid.h"
#include "pdftools.h"
#include "reports/monthpage.h"
#include "reports/readings.h"

#include <QApplication>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pdftools;

class TestMonthPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        loadReadingsFrom(QStringLiteral(ORLITH_FORECAST_READINGS));
    }

    void onePage_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("marginMm");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("A4, 10 mm") << int(QPageSize::A4) << 10.0 << 2026 << 12;
        // Half an inch all round, as many printers want, on the shorter paper.
        QTest::newRow("Letter, half an inch") << int(QPageSize::Letter) << 12.7 << 2026 << 12;
        // A month with a long name and a master personal year (2013: 6 + 5 = 11).
        QTest::newRow("Letter, September 2013") << int(QPageSize::Letter) << 12.7 << 2013 << 9;
    }
    void onePage()
    {
        QFETCH(int, paper);
        QFETCH(double, marginMm);
        QFETCH(int, year);
        QFETCH(int, month);
        // Born 30 November 1968: base 5.
        const PersonalMonthGrid grid = personalMonthGrid(5, year, month, Qt::Monday);
        const QString html = MonthPage::html(grid, u"Anna Maria <Lee>"_s, QLocale::c());

        CReportPrinter printer;
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Portrait,
                                          QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"month.pdf"_s);
        const CReportPrinter::Result r = printer.writePdf(html, pdf);
        QVERIFY2(r.status == CReportPrinter::Result::Written, qPrintable(r.message));

        QCOMPARE(pageCount(pdf), 1);
        // pdfinfo names the paper it recognises by its size.
        const QString paperName = paper == int(QPageSize::A4) ? u"pts (A4)"_s : u"pts (letter)"_s;
        QVERIFY2(info(pdf).contains(paperName), qPrintable(info(pdf)));
        // Text and shapes only: no picture of the page or of a number.
        const QStringList pictures = images(pdf).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(pictures.size() == 2, qPrintable(pictures.join(u'\n'))); // the list's two header lines

        const QString text = pageText(pdf, 1);
        const PersonalNumbers &m = grid.monthNumbers;
        QVERIFY2(text.contains(QLocale::c().standaloneMonthName(month) + u' ' + QString::number(year)),
                 qPrintable(text));
        QVERIFY(text.contains(u"Anna Maria <Lee>"_s));
        QVERIFY(text.contains(u"Personal year "_s + personalNumberText(m.year, m.yearMaster)));
        QVERIFY(text.contains(u"Personal month "_s + personalNumberText(m.month, m.monthMaster)));
        QVERIFY(text.contains(u"Mon"_s) && text.contains(u"Sun"_s));
        // The reading of the personal month closes the page.
        QVERIFY(text.contains(u"Reading %1, with a comma; and a semicolon."_s.arg(m.month)));

        // Every week of the grid is a line of dates followed by their personal days.
        QStringList lines;
        for (const QString &line : text.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        for (int week = 0; week < PersonalMonthGrid::weeks; ++week) {
            QStringList dates, days;
            for (int column = 0; column < PersonalMonthGrid::weekdays; ++column) {
                const PersonalNumbers &n = grid.cell(week, column);
                dates << QString::number(n.date.day());
                days << personalNumberText(n.day, n.dayMaster);
            }
            const qsizetype at = lines.indexOf(dates.join(u' '));
            QVERIFY2(at >= 0, qPrintable(dates.join(u' ') + u" in\n"_s + text));
            QCOMPARE(lines.value(at + 1), days.join(u' '));
        }
    }

    void noPerson()
    {
        const QString html = MonthPage::html(personalMonthGrid(0, 2026, 12, Qt::Monday), u"Anna"_s, QLocale::c());
        QVERIFY(!html.contains(u"<table"_s));
        QVERIFY(!html.contains(u"Anna"_s));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestMonthPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monthpage.moc"
