#include "preparehtml.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

struct Attribute
{
    QString name;
    QString value; ///< with its character references resolved
    bool hasValue = false;
};

struct Tag
{
    QList<Attribute> attributes;
    bool selfClosing = false;
    qsizetype end = -1; ///< just past the closing '>'; -1 when the tag never ends
};

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Resolves the character references a report can hold in an attribute value; anything
// else is kept as written.
QString decodeReferences(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype semicolon = value.at(i) == u'&' ? value.indexOf(u';', i) : -1;
        if (semicolon < 0 || semicolon - i > 10) {
            out += value.at(i);
            continue;
        }
        const QStringView name = value.mid(i + 1, semicolon - i - 1);
        char32_t code = 0;
        if (name == u"amp")
            code = u'&';
        else if (name == u"lt")
            code = u'<';
        else if (name == u"gt")
            code = u'>';
        else if (name == u"quot")
            code = u'"';
        else if (name == u"apos")
            code = u'\'';
        else if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
            const uint n = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (ok && n > 0 && n <= 0x10FFFF && (n < 0xD800 || n > 0xDFFF))
                code = n;
        }
        if (code == 0) {
            out += value.at(i);
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = semicolon;
    }
    return out;
}

// Reads the attributes of the tag whose name ends at \a from.
Tag parseTag(const QString &html, qsizetype from)
{
    Tag tag;
    qsizetype i = from;
    const qsizetype n = html.size();
    for (;;) {
        while (i < n && isSpace(html.at(i)))
            ++i;
        if (i >= n)
            return tag;
        if (html.at(i) == u'>') {
            tag.end = i + 1;
            return tag;
        }
        if (html.at(i) == u'/' && i + 1 < n && html.at(i + 1) == u'>') {
            tag.selfClosing = true;
            tag.end = i + 2;
            return tag;
        }
        Attribute attribute;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(html.at(i)) && html.at(i) != u'=' && html.at(i) != u'>'
               && !(html.at(i) == u'/' && i + 1 < n && html.at(i + 1) == u'>'))
            ++i;
        attribute.name = html.mid(nameStart, i - nameStart);
        if (attribute.name.isEmpty()) // a stray '/' or '='
            attribute.name = html.at(i++);
        while (i < n && isSpace(html.at(i)))
            ++i;
        if (i < n && html.at(i) == u'=') {
            ++i;
            while (i < n && isSpace(html.at(i)))
                ++i;
            if (i >= n)
                return tag;
            attribute.hasValue = true;
            const QChar quote = html.at(i);
            if (quote == u'"' || quote == u'\'') {
                const qsizetype close = html.indexOf(quote, i + 1);
                if (close < 0)
                    return tag;
                attribute.value = decodeReferences(QStringView(html).mid(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isSpace(html.at(i)) && html.at(i) != u'>')
                    ++i;
                attribute.value = decodeReferences(QStringView(html).mid(valueStart, i - valueStart));
            }
        }
        tag.attributes.append(attribute);
    }
}

QString escapeAttribute(const QString &value)
{
    return value.toHtmlEscaped();
}

// The data address of a picture of the pictures folder, or an empty string when the
// path names anything else or cannot be read.
QString embeddedPicture(const QString &path, const QString &canonicalFolder)
{
    if (canonicalFolder.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    QString type;
    if (path.endsWith(u"png"_s, Qt::CaseInsensitive))
        type = u"image/png"_s;
    else if (path.endsWith(u"jpg"_s, Qt::CaseInsensitive))
        type = u"image/jpg"_s;
    else
        return {};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.startsWith(canonicalFolder + u'/'))
        return {};
    // A pipe or a device in the pictures folder would hang the export or fill memory.
    constexpr qint64 maximumPictureSize = 64 * 1024 * 1024;
    const WholeFile file = readWholeFile(canonical, maximumPictureSize);
    if (!file.ok())
        return {};
    return u"data:"_s + type + u";base64,"_s + QString::fromLatin1(file.bytes.toBase64());
}

} // namespace

QString picturesFolder()
{
    return QCoreApplication::applicationDirPath() + u"/images/"_s;
}

void writePreparedHtml(const QString &html, QTextStream &out)
{
    writePreparedHtml(html, out, picturesFolder());
}

void writePreparedHtml(const QString &html, QTextStream &out, const QString &picturesDir)
{
    const QString folder = QFileInfo(picturesDir).canonicalFilePath();
    qsizetype copied = 0;
    for (qsizetype at = html.indexOf(u"<img"_s, 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(u"<img"_s, at + 4, Qt::CaseInsensitive)) {
        const qsizetype nameEnd = at + 4;
        if (nameEnd < html.size() && !isSpace(html.at(nameEnd)) && html.at(nameEnd) != u'/' && html.at(nameEnd) != u'>')
            continue; // another element whose name starts with "img"
        const Tag tag = parseTag(html, nameEnd);
        if (tag.end < 0)
            break; // an unterminated tag: the rest stays as it was written
        QList<Attribute> attributes = tag.attributes;
        bool embedded = false;
        for (Attribute &attribute : attributes) {
            if (attribute.name.compare(u"src"_s, Qt::CaseInsensitive) != 0 || !attribute.hasValue)
                continue;
            const QString data = embeddedPicture(attribute.value, folder);
            if (!data.isEmpty()) {
                attribute.value = data;
                embedded = true;
            }
            break;
        }
        if (!embedded) {
            at = tag.end - 4;
            continue;
        }
        out << QStringView(html).mid(copied, at - copied) << u"<img"_s;
        for (const Attribute &attribute : std::as_const(attributes)) {
            out << u' ' << attribute.name;
            if (attribute.hasValue)
                out << u"=\""_s << escapeAttribute(attribute.value) << u'"';
        }
        out << (tag.selfClosing ? u" />"_s : u">"_s);
        copied = tag.end;
        at = tag.end - 4;
    }
    out << QStringView(html).mid(copied);
}

QString prepareHtml(const QString &html)
{
    return prepareHtml(html, picturesFolder());
}

QString prepareHtml(const QString &html, const QString &picturesDir)
{
    QString result;
    QTextStream out(&result);
    writePreparedHtml(html, out, picturesDir);
    out.flush();
    return result;
}

bool writePreparedHtmlFile(const QString &path, const QString &html, const QString &picturesDir, QString *error)
{
    return writeWholeFile(path, prepareHtml(html, picturesDir).toUtf8(), error);
}
