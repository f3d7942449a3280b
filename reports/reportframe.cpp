#include "reportframe.h"

#include <QList>
#include <QUrl>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How the frame starts a picture; reportPictures finds them by it.
const QString pictureTagStart = u"<img src=\""_s;
// The attribute that follows it, naming the same picture drawn with twice the pixels.
const QString sharpAttributeStart = u" srcset=\""_s;

} // namespace

const QString &reportScrollBarStyle()
{
    static const QString style =
        u"::-webkit-scrollbar { width: 17px; height: 17px; }\r\n"
        "\t\t::-webkit-scrollbar:vertical { background: -webkit-gradient(linear, left top, right top, "
        "color-stop(0%, #EEEEEE), color-stop(50%, #FFFFFF), color-stop(100%, #F2F2F2)); border: 1px solid "
        "#DDDDDD; } \r\n"
        "\t\t::-webkit-scrollbar-thumb:vertical { height: 50px; background: -webkit-gradient(linear, left "
        "top, right top, color-stop(0%, #EEEEEE), color-stop(20%, #EEEEEE), color-stop(21%, #AAAAAA), "
        "color-stop(79%, #AAAAAA), color-stop(80%, #F2F2F2), color-stop(100%, #F2F2F2)); border-radius: "
        "12px; }\r\n"
        "\t\t::-webkit-scrollbar-thumb:vertical:hover { height: 50px; background: -webkit-gradient(linear, "
        "left top, right top, color-stop(0%, #EEEEEE), color-stop(20%, #EEEEEE), color-stop(21%, #A0A0A0), "
        "color-stop(79%, #A0A0A0), color-stop(80%, #F2F2F2), color-stop(100%, #F2F2F2)); border-radius: "
        "12px; }\r\n"_s;
    return style;
}

void CReportFrame::beginReport(const QString &title)
{
    reportHtml =
        u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
        "<style type=\"text/css\">\r\n"
        // The program's own sans face first: "Arial" is an alias the system may
        // resolve to another font where other font packages are installed.
        "body { font-family: \"Liberation Sans\", Arial, Helvetica, sans-serif; font-size: 14px; line-height: 16px; "
        "color: #111111; }\r\n"
        // A block's first paragraph sits close under the one before it, so that
        // paragraphs are spaced alike within a section and from block to block.
        "td > p:first-child { margin-top: 0; }\r\n"
        "h2 { font-size: 16px; line-height: 18px; color: #222222; margin-left: 4px; }\r\n"_s
        + m_variant.extraStyleRules + reportScrollBarStyle() + u"</style>\r\n<title>"_s + title
        + u"</title></head><body>\r\n"_s;
}

QString hintPage(const QString &text)
{
    CReportFrame frame;
    frame.beginReport(QString());
    frame.addRaw(u"<p style=\"margin: 48px 24px; text-align: center; font-size: 16px; line-height: 22px; "
                 "color: #666666;\">"_s
                 + htmlEscape(text) + u"</p>\r\n"_s);
    frame.endReport();
    return frame.reportHtml;
}

void CReportFrame::addHeading(const QString &text)
{
    reportHtml += u"<h2>"_s + imagePrefix + text + u"</h2>\r\n"_s;
    imagePrefix.clear();
}

void CReportFrame::addParagraph(const QString &text)
{
    reportHtml += u"<p>"_s + imagePrefix + text + u"</p>\r\n"_s;
    imagePrefix.clear();
}

QString sharpPictureName(const QString &file)
{
    const qsizetype dot = file.lastIndexOf(u'.');
    const qsizetype slash = file.lastIndexOf(u'/');
    return QString(file).insert(dot > slash ? dot : file.size(), u"@2x"_s);
}

void CReportFrame::setSectionImage(const QString &file)
{
    // The folder is the program's: a quote or an ampersand in its path must not end the
    // attribute early. In srcset a space or a comma would also split the address, so
    // there it is written percent-encoded.
    const QString sharp = QString::fromLatin1(QUrl::toPercentEncoding(imagesBase + sharpPictureName(file), "/:@"));
    imagePrefix = pictureTagStart + htmlEscape(imagesBase + file) + u'"' + sharpAttributeStart + sharp
                  + u" 2x\" style=\"margin-right: 8px;\" align=\"left\" />"_s;
}

void CReportFrame::openBlock()
{
    reportHtml += m_variant.fullWidthBlocks ? u"<table border=\"0\" width=\"100%\"><tr><td>\r\n"_s
                                            : u"<table border=\"0\"><tr><td>\r\n"_s;
    imagePrefix.clear();
}

void CReportFrame::closeBlock()
{
    reportHtml += u"</td></tr></table>\r\n"_s;
    imagePrefix.clear();
}

void CReportFrame::endReport()
{
    reportHtml += u"</body></html>\r\n"_s;
    imagePrefix.clear();
}

QString readingParagraphs(const QString &reading)
{
    QString out;
    out.reserve(reading.size() + 32);
    for (const QStringView line : QStringView(reading).split(u"<br />", Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += paragraphBreak;
        out += line;
    }
    return out;
}

QString htmlEscape(const QString &text)
{
    // Most texts (names, picture paths) hold nothing to escape: they are shared as they are.
    const bool plain = std::none_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return c == u'&' || c == u'<' || c == u'>' || c == u'"'; });
    return plain ? text : text.toHtmlEscaped();
}

QList<ReportPicture> reportPictures(const QString &html)
{
    QList<ReportPicture> pictures;
    for (qsizetype at = html.indexOf(pictureTagStart); at >= 0; at = html.indexOf(pictureTagStart, at + 1)) {
        const qsizetype start = at + pictureTagStart.size();
        const qsizetype quote = html.indexOf(u'"', start);
        if (quote < 0)
            break; // a tag the frame did not finish: the rest is left as written
        QString path = html.mid(start, quote - start);
        // The reverse of htmlEscape; &amp; last, so "&amp;lt;" stays "&lt;".
        path.replace(u"&quot;"_s, u"\""_s)
            .replace(u"&lt;"_s, u"<"_s)
            .replace(u"&gt;"_s, u">"_s)
            .replace(u"&amp;"_s, u"&"_s);
        ReportPicture picture{start, quote - start, path};
        if (QStringView(html).mid(quote + 1).startsWith(sharpAttributeStart)) {
            const qsizetype sharpQuote = html.indexOf(u'"', quote + 1 + sharpAttributeStart.size());
            if (sharpQuote >= 0) {
                picture.sharpStart = quote + 1;
                picture.sharpLength = sharpQuote + 1 - picture.sharpStart;
            }
        }
        pictures.append(picture);
    }
    return pictures;
}
