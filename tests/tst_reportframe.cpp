// The report skeleton shared by every report.

#include "reports/reportframe.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Builds small reports with CReportFrame and compares the HTML gathered in its public reportHtml,
// in places down to the last line break. Calls append to that string, while a section image waits
// until the next heading or paragraph takes it, so the order of calls decides the result. Frames
// are local to the test functions, and no state passes from one test to the next.
class TestReportFrame : public QObject
{
    Q_OBJECT

private slots:
    void documentHead()
    {
        CReportFrame frame;
        frame.beginReport(u"T"_s);
        const QString &h = frame.reportHtml;
        QVERIFY(h.startsWith(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                             "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n"_s));
        QVERIFY(h.contains(u"h2 { font-size: 16px; line-height: 18px; color: #222222; margin-left: 4px; }\r\n"
                           "::-webkit-scrollbar { width: 17px; height: 17px; }\r\n\t\t::-webkit-scrollbar:vertical"_s));
        // The match is exact down to the blank before the line break, so tidying the style sheet
        // breaks it.
        QVERIFY(h.contains(u"#DDDDDD; } \r\n\t\t::-webkit-scrollbar-thumb:vertical { height: 50px;"_s));
        QVERIFY(h.endsWith(u"12px; }\r\n</style>\r\n<title>T</title></head><body>\r\n"_s));
        // Only rules indented by two tabs are counted; the plain ::-webkit-scrollbar rule starts
        // right after its line break and is not among the three.
        QCOMPARE(h.count(u"\r\n\t\t::-webkit"_s), 3);
        // A second beginReport starts over.
        frame.addParagraph(u"x"_s);
        frame.beginReport(u"T"_s);
        QCOMPARE(frame.reportHtml, h);
        // Had the second call appended to the old text, there would be two heads here.
        QCOMPARE(frame.reportHtml.count(u"<head>"_s), 1);
    }

    void sectionImageIsUsedOnce()
    {
        CReportFrame frame;
        frame.imagesBase = u"/img/doc/"_s;
        frame.reportHtml.clear();
        // The block is opened before the image is set, because openBlock drops an image that is
        // still waiting.
        frame.openBlock();
        frame.setSectionImage(u"res01.png"_s);
        frame.addHeading(u"Head"_s);
        frame.addParagraph(u"Text"_s);
        frame.closeBlock();
        QCOMPARE(frame.reportHtml,
                 u"<table border=\"0\"><tr><td>\r\n<h2><img src=\"/img/doc/res01.png\" "
                 "srcset=\"/img/doc/res01@2x.png 2x\" style=\"margin-right: 8px;\" "
                 "align=\"left\" />Head</h2>\r\n<p>Text</p>\r\n</td></tr></table>\r\n"_s);
    }

    // The copy for screens at 200 %: beside the picture, its address whole in srcset
    // (where a space or a comma would split it) and found again by reportPictures.
    void sharpPicture_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("srcset");
        QTest::newRow("section picture") << u"/img/doc/"_s << u"res01.png"_s << u"/img/doc/res01@2x.png 2x"_s;
        QTest::newRow("portrait") << u"/img/doc2/"_s << u"007.jpg"_s << u"/img/doc2/007@2x.jpg 2x"_s;
        QTest::newRow("space, comma, quote and accent in the folder")
            << u"/opt/My Apps, \"new\" & \u00E9t\u00E9/images/doc/"_s << u"res01.png"_s
            << u"/opt/My%20Apps%2C%20%22new%22%20%26%20%C3%A9t%C3%A9/images/doc/res01@2x.png 2x"_s;
        QTest::newRow("a dot in the folder, none in the name") << u"/a.b/"_s << u"picture"_s << u"/a.b/picture@2x 2x"_s;
    }
    void sharpPicture()
    {
        QFETCH(QString, base);
        QFETCH(QString, file);
        QFETCH(QString, srcset);
        CReportFrame frame;
        frame.imagesBase = base;
        frame.setSectionImage(file);
        frame.addParagraph(u"Text"_s);
        const qsizetype at = frame.reportHtml.indexOf(u" srcset=\""_s);
        QVERIFY(at > 0);
        // The search text is 9 characters long, so at + 9 is where the address begins. It ends at
        // the next quote, which is why a quote in the folder name has to arrive as %22.
        const qsizetype end = frame.reportHtml.indexOf(u'"', at + 9);
        QCOMPARE(frame.reportHtml.mid(at + 9, end - at - 9), srcset);
        const QList<ReportPicture> pictures = reportPictures(frame.reportHtml);
        QCOMPARE(pictures.size(), 1);
        // The path comes back unencoded, as it was put together from base and file, although
        // srcset holds the encoded form.
        QCOMPARE(pictures.first().path, base + file);
        // The range runs from the blank before srcset to its closing quote, so it covers the whole
        // attribute.
        QCOMPARE(frame.reportHtml.mid(pictures.first().sharpStart, pictures.first().sharpLength),
                 u" srcset=\""_s + srcset + u'"');
    }

    void pendingImageDroppedBy_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("closeBlock") << 0;
        QTest::newRow("openBlock") << 1;
        QTest::newRow("endReport") << 2;
    }
    void pendingImageDroppedBy()
    {
        QFETCH(int, operation);
        CReportFrame frame;
        frame.setSectionImage(u"res01.png"_s);
        if (operation == 0)
            frame.closeBlock();
        else if (operation == 1)
            frame.openBlock();
        else
            frame.endReport();
        QVERIFY(frame.imagePrefix.isEmpty());
        // A paragraph would take a waiting image, so the missing img tag shows the drop in the
        // output as well as in imagePrefix.
        frame.addParagraph(u"p"_s);
        QVERIFY(!frame.reportHtml.contains(u"<img"_s));
    }

    void fullWidthVariantAndExtraRules()
    {
        CReportFrame frame(CReportFrame::Variant{true, u"tr.tab1 { x }\r\n"_s});
        frame.beginReport(u"T"_s);
        // The variant's extra rules belong between the h2 rule and the scrollbar rules.
        QVERIFY(frame.reportHtml.contains(u"margin-left: 4px; }\r\ntr.tab1 { x }\r\n::-webkit-scrollbar {"_s));
        frame.openBlock();
        QVERIFY(frame.reportHtml.endsWith(u"<table border=\"0\" width=\"100%\"><tr><td>\r\n"_s));
    }

    // The ampersand must be escaped before the other characters: done last, it would turn &lt;
    // into &amp;lt;.
    void escaping() { QCOMPARE(htmlEscape(u"Ann <b>\"&\" Lee"_s), u"Ann &lt;b&gt;&quot;&amp;&quot; Lee"_s); }
};

QTEST_GUILESS_MAIN(TestReportFrame)
#include "tst_reportframe.moc"
