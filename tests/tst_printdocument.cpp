// The print document: which reports it keeps, where pages break, and the chart page.

#include "documents/printdocument.h"
#include "reports/reportframe.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Feeds small framed reports to PrintDocument::compose() and checks the one HTML document it
// returns: which reports are kept, in what order, where pages break, and where the chart goes.
// This helper makes a report by calling the frame in its working order, from beginReport() through
// one block to endReport(), and the heading later serves as the marker by which a section is
// found. An extra style gives a report a style sheet that differs from the others.
QString framed(const QString &heading, const QString &extraStyle = {})
{
    CReportFrame frame(CReportFrame::Variant{false, extraStyle});
    frame.beginReport(u"Title of "_s + heading);
    frame.openBlock();
    frame.addHeading(heading);
    frame.addParagraph(u"Some text under the heading."_s);
    frame.closeBlock();
    frame.endReport();
    return frame.reportHtml;
}

// A page with nothing but a blank in it, 39 characters long, standing for a report that has no
// content to print.
const QString emptyPage = u"<html><body><p>&nbsp;</p></body></html>"_s;

} // namespace

class TestPrintDocument : public QObject
{
    Q_OBJECT

private slots:
    // The rows put empty reports in the middle, at the start and everywhere, because the first
    // section kept, not the first one passed in, has to open the document without a page break.
    void sections_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QStringList>("expected"); // the headings in order, "chart" for the chart page
        QTest::newRow("all in order") << QStringList{framed(u"ONE"_s), framed(u"TWO"_s), framed(u"THREE"_s)} << false
                                      << QStringList{u"ONE"_s, u"TWO"_s, u"THREE"_s};
        QTest::newRow("empty page left out") << QStringList{framed(u"ONE"_s), emptyPage, framed(u"THREE"_s)} << true
                                             << QStringList{u"ONE"_s, u"THREE"_s, u"chart"_s};
        QTest::newRow("first reports empty")
            << QStringList{emptyPage, QString(), framed(u"THREE"_s)} << false << QStringList{u"THREE"_s};
        QTest::newRow("chart alone") << QStringList{emptyPage} << true << QStringList{u"chart"_s};
        QTest::newRow("nothing") << QStringList{emptyPage, QString()} << false << QStringList{};
    }
    void sections()
    {
        QFETCH(QStringList, reports);
        QFETCH(bool, chart);
        QFETCH(QStringList, expected);
        // The bytes need not be a real PNG, as the size is passed beside them and the test looks
        // only for the start of the data URL. A default ChartPicture means no chart page.
        const ChartPicture picture = chart ? ChartPicture{"\x89PNG fake", QSize(600, 800)} : ChartPicture{};
        const QString html = PrintDocument::compose(reports, PrintDocument::sectionMinimumLength, picture,
                                                    QSizeF(190, 277));
        // With nothing to print the result is an empty string and not an empty page, so the checks
        // on the document's frame do not apply.
        if (expected.isEmpty()) {
            QCOMPARE(html, QString());
            return;
        }
        QCOMPARE(html.count(u"<body>"_s), 1);
        QCOMPARE(html.count(u"</html>"_s), 1);
        QCOMPARE(html.count(u"<title>Orlith Numerology Report</title>"_s), 1);
        // The first page never breaks before itself; every later section does.
        QCOMPARE(html.count(u"orlith-next"_s) - 1, expected.size() - 1); // one more in the style sheet
        qsizetype at = 0;
        for (const QString &section : std::as_const(expected)) {
            const QString marker = section == u"chart" ? u"data:image/png;base64,"_s : u"<h2>"_s + section;
            const qsizetype found = html.indexOf(marker, at);
            // indexOf() gives -1 for a missing section, which fails this check as well as one out
            // of order. Each search starts at the previous marker, so the headings must follow one
            // another as listed.
            QVERIFY2(found > at, qPrintable(section));
            at = found;
        }
    }

    void stylesKeptOnceAndTablesKeptWhole()
    {
        const QString rows = u"tr.tab1 { border-bottom-style: solid; }\r\n"_s;
        // ONE and TWO carry identical styles and THREE adds a rule for rows, so three reports
        // bring two different style sheets.
        const QString html = PrintDocument::compose({framed(u"ONE"_s), framed(u"TWO"_s), framed(u"THREE"_s, rows)},
                                                    PrintDocument::sectionMinimumLength, {}, QSizeF(190, 277));
        QCOMPARE(html.count(u"h2 { font-size: 16px;"_s), 2); // the plain frame once, the one with rows once
        QCOMPARE(html.count(rows), 1);
        QVERIFY(html.contains(u"table { break-inside: avoid; }"_s));
        QVERIFY(html.contains(u".orlith-next { break-before: page; }"_s));
    }

    void singleReportLengthRule()
    {
        const QString report = framed(u"ONE"_s);
        QVERIFY(report.size() >= PrintDocument::singleMinimumLength);
        QVERIFY(!PrintDocument::compose({report}, PrintDocument::singleMinimumLength, {}, QSizeF(190, 277)).isEmpty());
        // This text has 112 characters, which puts it between the two limits. The two checks below
        // confirm that, so a changed limit shows up there before the results of compose() are
        // judged.
        const QString shortReport =
            u"<html><body><h2>Short</h2><p>Just a line of text here, and a few more words to pass a hundred.</p></body></html>"_s;
        QVERIFY(shortReport.size() >= PrintDocument::sectionMinimumLength);
        QVERIFY(shortReport.size() < PrintDocument::singleMinimumLength);
        // The same report is dropped or kept depending only on the minimum passed in: a report
        // printed alone must be longer than one section among several.
        QVERIFY(
            PrintDocument::compose({shortReport}, PrintDocument::singleMinimumLength, {}, QSizeF(190, 277)).isEmpty());
        QVERIFY(!PrintDocument::compose({shortReport}, PrintDocument::sectionMinimumLength, {}, QSizeF(190, 277))
                     .isEmpty());
    }

    void chartPlacement()
    {
        // 600 x 800 on 190 x 277 mm: fits the width, 0.96 of it is 182.4 x 243.2 mm, moved in
        // by 2 % of that (3.648 / 4.864) after centring 11.833 mm down.
        const QRectF r = PrintDocument::chartRect(QSizeF(190, 277), QSize(600, 800));
        // Comparing whole thousandths of a millimetre avoids exact floating-point equality and
        // matches the three decimals written into the styles below.
        QCOMPARE(qRound(r.width() * 1000), 182400);
        QCOMPARE(qRound(r.height() * 1000), 243200);
        QCOMPARE(qRound(r.left() * 1000), 3648);
        QCOMPARE(qRound(r.top() * 1000), 16697);
        // No reports are passed, so the chart is the whole document and its offsets and size must
        // appear in the styles as chartRect() gives them.
        const QString html = PrintDocument::compose({}, 0, ChartPicture{"png", QSize(600, 800)}, QSizeF(190, 277));
        QVERIFY2(html.contains(u"padding-left: 3.648mm; padding-top: 16.697mm;"_s), qPrintable(html));
        QVERIFY(html.contains(u"width: 182.400mm; height: 243.200mm;"_s));
    }
};

QTEST_GUILESS_MAIN(TestPrintDocument)
#include "tst_printdocument.moc"
