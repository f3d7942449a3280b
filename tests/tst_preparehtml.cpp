// Self-contained HTML: pictures of the pictures folder embedded, everything else left as
// written, and the file written whole or not at all.

#include "reports/preparehtml.h"
#include "reports/reportframe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Builds a small pictures folder in a temporary directory and checks how prepareHtml() turns image
// tags into data URLs, and how writePreparedHtmlFile() saves the result. initTestCase() must run
// first, since the data functions build their paths from m_pictures and the embedded bytes come
// from the files it writes. Most tag rows expect the input back untouched, which marks out how
// narrow the accepted form of a tag is. The last test then compares a saved file with what
// prepareHtml() returns for the same input.
class TestPrepareHtml : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Ends in a slash, because relative names are appended to it directly.
    QString m_pictures; ///< the pictures folder, with a quote, spaces and non-ASCII in its path

    // Creates the parent folders first, since opening a file for writing does not. The bytes are
    // flushed when the QFile goes out of scope. This overload is a plain helper; the slot without
    // parameters is the test.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The type is written as the file's suffix, so a .jpg picture is expected as image/jpg.
    static QString dataOf(const QByteArray &bytes, const QString &type)
    {
        return u"data:image/"_s + type + u";base64,"_s + QString::fromLatin1(bytes.toBase64());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pictures = m_dir.filePath(u"Program \"Files\" & \u00E9t\u00E9/images/"_s);
        writeFile(m_pictures + u"doc/res01.png"_s, "PNG-BYTES");
        writeFile(m_pictures + u"doc2/007.jpg"_s, "JPG-BYTES");
        writeFile(m_pictures + u"doc/notes.txt"_s, "not a picture");
        writeFile(m_dir.filePath(u"outside.png"_s), "SECRET");
        // The link has a picture's name and sits inside the folder, but its target lies outside,
        // so comparing the written path alone would not tell it from a real picture.
        QVERIFY(QFile::link(m_dir.filePath(u"outside.png"_s), m_pictures + u"doc/link.png"_s));
    }

    void sectionPictureOfTheFrame()
    {
        CReportFrame frame;
        frame.imagesBase = m_pictures + u"doc/"_s;
        // The frame joins imagesBase and this name into the src, and the picture goes into the
        // heading added next.
        frame.setSectionImage(u"res01.png"_s);
        frame.addHeading(u"Life Path"_s);
        // The path's quote and ampersand are escaped, so the attribute holds the whole path.
        QVERIFY(frame.reportHtml.contains(u"Program &quot;Files&quot; &amp; \u00E9t\u00E9"_s));
        // The document stands alone: the copy for dense screens, another file, is left out.
        QVERIFY(frame.reportHtml.contains(u" srcset=\""_s));
        // beginReport() was not called, so the heading is the whole document and can be compared
        // in full.
        QCOMPARE(prepareHtml(frame.reportHtml, m_pictures),
                 u"<h2><img src=\""_s + dataOf("PNG-BYTES", u"png"_s)
                     + u"\" style=\"margin-right: 8px;\" align=\"left\" />Life Path</h2>\r\n"_s);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected"); // empty: the document is left as it was written

        // Escapes the path as the frame does. The file can only be found if prepareHtml() undoes
        // this, turning &quot; and &amp; back into the characters on disk.
        const auto src = [this](const QString &relative) { return QString(m_pictures + relative).toHtmlEscaped(); };
        QTest::newRow("jpeg portrait") << u"<p><img src=\""_s + src(u"doc2/007.jpg"_s)
                                              + u"\" style=\"margin-right: 8px;\" align=\"left\" />x</p>"_s
                                       << u"<p><img src=\""_s + dataOf("JPG-BYTES", u"jpg"_s)
                                              + u"\" style=\"margin-right: 8px;\" align=\"left\" />x</p>"_s;
        // A srcset is dropped only together with a successful embedding; with no file to embed,
        // the tag keeps both attributes.
        QTest::newRow("missing picture keeps its sharp copy")
            << u"<img src=\""_s + src(u"doc/res99.png"_s) + u"\" srcset=\"res99@2x.png 2x\" />"_s << QString();
        // The src is still embedded here, but a srcset that does not directly follow it stays.
        QTest::newRow("srcset not right after src")
            << u"<img src=\""_s + src(u"doc/res01.png"_s) + u"\" alt=\"\" srcset=\"x 2x\" />"_s
            << u"<img src=\""_s + dataOf("PNG-BYTES", u"png"_s) + u"\" alt=\"\" srcset=\"x 2x\" />"_s;
        // The two tags close differently, "/>" and " />", and both endings must survive along with
        // the text between them.
        QTest::newRow("two pictures, text between")
            << u"<img src=\""_s + src(u"doc/res01.png"_s) + u"\"/>a<img src=\""_s + src(u"doc/res01.png"_s) + u"\" />"_s
            << u"<img src=\""_s + dataOf("PNG-BYTES", u"png"_s) + u"\"/>a<img src=\""_s + dataOf("PNG-BYTES", u"png"_s)
                   + u"\" />"_s;
        // Only what the frame writes is a picture: other markup is left as it was written.
        QTest::newRow("a tag the frame does not write")
            << u"<p><IMG alt='a \"b\" &amp; c' SRC='"_s + src(u"doc2/007.jpg"_s) + u"'>x</p>"_s << QString();
        QTest::newRow("src not first") << u"<img alt=\"\" src=\""_s + src(u"doc/res01.png"_s) + u"\" />"_s << QString();
        QTest::newRow("picture outside the folder")
            << u"<img src=\""_s + m_dir.filePath(u"outside.png"_s) + u"\" />"_s << QString();
        // Three steps up from doc lead through images and its parent to the temporary directory,
        // where outside.png exists. The tag is therefore left alone because of where the file
        // lies, not because it is missing.
        QTest::newRow("climbing out with ..")
            << u"<img src=\""_s + src(u"doc/../../../outside.png"_s) + u"\" />"_s << QString();
        QTest::newRow("link leading out of the folder")
            << u"<img src=\""_s + src(u"doc/link.png"_s) + u"\" />"_s << QString();
        // This file exists inside the folder, so neither its place nor its absence explains why it
        // is left alone.
        QTest::newRow("not a picture") << u"<img src=\""_s + src(u"doc/notes.txt"_s) + u"\" />"_s << QString();
        QTest::newRow("missing picture") << u"<img src=\""_s + src(u"doc/res99.png"_s) + u"\" />"_s << QString();
        QTest::newRow("relative path") << u"<img src=\"res01.png\" />"_s << QString();
        // The closing quote of src is missing and no other quote follows, so a search for the end
        // of the value must not consume the heading and paragraph behind it.
        QTest::newRow("unterminated src swallows nothing")
            << u"<h2><img src=\""_s + src(u"doc/res01.png"_s) + u" style=x />Heading</h2><p>more</p>"_s << QString();
        QTest::newRow("tag never closed") << u"<p>a<img src=\""_s + src(u"doc/res01.png"_s) << QString();
        QTest::newRow("other element starting with img")
            << u"<imgx src=\""_s + src(u"doc/res01.png"_s) + u"\">"_s << QString();
        QTest::newRow("img without src") << u"<img alt=\"x\"><b>&lt;</b>"_s << QString();
    }
    void tags()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        // An empty expected column stands for the input itself, which saves repeating the long
        // paths in the rows that change nothing.
        QCOMPARE(prepareHtml(html, m_pictures), expected.isEmpty() ? html : expected);
    }

    void writeFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::newRow("new file") << m_dir.filePath(u"report.html"_s) << true;
        // On Linux this device can be opened, but writing to it fails for lack of space, so the
        // error appears only after a successful open.
        QTest::newRow("full disk") << u"/dev/full"_s << false;
        QTest::newRow("a folder") << m_dir.path() << false;
        QTest::newRow("missing folder") << m_dir.filePath(u"no/such/report.html"_s) << false;
    }
    void writeFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        const QString html = u"<p>\u00E9</p><img src=\""_s + m_pictures + u"doc/res01.png\">"_s;
        QString error;
        QCOMPARE(writePreparedHtmlFile(path, html, m_pictures, &error), ok);
        // The message is filled exactly when the call fails: a success must leave it empty.
        QCOMPARE(error.isEmpty(), ok);
        if (ok) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Reading the bytes back as UTF-8 checks the encoding too, since the document contains
            // a non-ASCII letter.
            QCOMPARE(QString::fromUtf8(file.readAll()), prepareHtml(html, m_pictures));
        } else {
            QVERIFY2(error.startsWith(u"cannot write "_s + path), qPrintable(error));
            // A missing parent folder is an error and is not created on the way, so even its
            // topmost part must be absent afterwards.
            QVERIFY(!QFile::exists(m_dir.filePath(u"no"_s)));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrepareHtml)
#include "tst_preparehtml.moc"
