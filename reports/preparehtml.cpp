#include "preparehtml.h"

#include "reportframe.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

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
    // The pictures are those the report frame wrote; everything else stays as written.
    const QString folder = QFileInfo(picturesDir).canonicalFilePath();
    qsizetype copied = 0;
    for (const ReportPicture &picture : reportPictures(html)) {
        const QString data = embeddedPicture(picture.path, folder);
        if (data.isEmpty())
            continue;
        out << QStringView(html).mid(copied, picture.start - copied) << data;
        copied = picture.start + picture.length;
        // The sharp copy would be a second file beside a document that stands alone (or
        // twice its size, embedded): the document keeps the picture it has.
        if (picture.sharpLength > 0) {
            out << QStringView(html).mid(copied, picture.sharpStart - copied);
            copied = picture.sharpStart + picture.sharpLength;
        }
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
