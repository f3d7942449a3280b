/*
 * Encodes the picture into a memory buffer and passes on the finished bytes, so a failed encoding
 * returns before the target is touched.
 */
#include "imagefile.h"

#include "reports/wholefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

using namespace Qt::StringLiterals;

QByteArray imageFormatOf(const QString &path)
{
    // Lower case makes "A.PNG" match the writer's list; only the part after the last dot counts.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return {};
    return suffix;
}

bool writeImageFile(const QString &path, const QImage &image, QString *error, const QByteArray &format)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = u"cannot write %1: %2"_s.arg(path, why);
        return false;
    };
    // A format given by the caller skips this check; the writer reports one it can't handle.
    if (format.isEmpty() && imageFormatOf(path).isEmpty())
        return fail(u"no picture format for the suffix \"%1\""_s.arg(QFileInfo(path).suffix()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.isEmpty() ? imageFormatOf(path) : format);
    if (!writer.write(image))
        return fail(writer.errorString());
    buffer.close();
    // The error comes from writeWholeFile here, without fail().
    return writeWholeFile(path, bytes, error);
}
