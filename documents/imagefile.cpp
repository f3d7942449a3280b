#include "imagefile.h"

#include "reports/wholefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

using namespace Qt::StringLiterals;

QByteArray imageFormatOf(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        return {};
    return suffix;
}

bool writeImageFile(const QString &path, const QImage &image, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = u"cannot write %1: %2"_s.arg(path, why);
        return false;
    };
    const QByteArray format = imageFormatOf(path);
    if (format.isEmpty())
        return fail(u"no picture format for the suffix \"%1\""_s.arg(QFileInfo(path).suffix()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return fail(writer.errorString());
    buffer.close();
    return writeWholeFile(path, bytes, error);
}
