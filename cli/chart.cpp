// orlith-cli chart: one person's graphic chart on a layout picture, written as an image.

#include "cli.h"
#include "commands.h"

#include "app/core/calculationflow.h"
#include "chart/chartnumerology.h"
#include "documents/imagefile.h"
#include "reports/wholefile.h"
#include "special/psychomatrix.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace cli {

QList<Flag> chartFlags()
{
    QList<Flag> flags = personFlags();
    flags << personFileFlag();
    flags << forecastFlag() << chaldeanFlag() << optionsFlag() << layoutFlag()
          << Flag{u"out"_s, true,
                  u"image file; the suffix picks the format (.png, .jpg); - writes standard output "
                  "(and prints no object)"_s}
          << Flag{u"format"_s, true, u"png, jpg (or another image format), for --out - or a name without that suffix"_s}
          << imagesFlag();
    return flags;
}

namespace {

// PNG first, the default of standard output, then every other format the image writer
// knows.
QStringList imageFormats()
{
    // The order matters: documentFormat takes the first entry when --out is "-" and no --format is
    // given.
    QStringList formats{u"png"_s, u"jpg"_s};
    for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format).toLower();
        // documentFormat turns "jpeg" into "jpg" before it looks a format up, so a separate "jpeg"
        // entry could not be reached and would only lengthen its error messages.
        if (!formats.contains(name) && name != u"jpeg"_s)
            formats.append(name);
    }
    return formats;
}

// Encoded in memory first: the file then sees one plain write whose failure it can name
// (a full disk), and the encoder never meets a device that refuses.
QByteArray encodeImage(const QImage &image, const QByteArray &format, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw OutputError{u"cannot write %1: %2"_s.arg(path, writer.errorString())};
    return buffer.data();
}

} // namespace

// Flags and the layout picture are read before the calculation, so a wrong flag or an unreadable
// picture throws first. A person the engine refuses is no exception but a returned object with
// valid false, to which runRequest adds the line number.
QJsonObject runChart(const Params &params)
{
    const PersonRecord person = normalizedRecord(personRecord(params, false));
    const QDate forecast = forecastValue(params);
    const CalcOptions options = optionsValue(params);
    const int layout = layoutValue(params);
    // Without this test an absent --out together with a --format would pass documentFormat as an
    // empty path and fail only at the writing.
    if (!hasFlag(params, u"out"_s))
        throw UsageError{u"missing --out FILE.png"_s};
    const QString out = textValue(params, u"out"_s);
    const QByteArray format = documentFormat(params, imageFormats()).toLatin1();
    const QImage picture = layoutPicture(params, layout);

    CNumerology engine;
    engine.reportWanted = false;
    if (!calculatePerson(engine, person, forecast, options))
        return invalid(engine.errorMessage);
    CNumerologyPMatrix matrix;
    matrix.calculateMatrix(person.fullName, person.birthDate);

    CChartNumerology chart;
    chart.setChartBackground(picture);
    // The partner is not drawn; the person stands in for it.
    chart.renderChart(engine, engine, matrix, matrix, true, layout);
    // Standard output takes the bytes encoded in memory. A named file gets the format handed over
    // explicitly, because --format allows a name without a matching suffix.
    if (out == u"-"_s) {
        writeDocument(out, encodeImage(chart.chartImage, format, out));
    } else {
        QString error;
        if (!writeImageFile(out, chart.chartImage, &error, format))
            throw OutputError{error};
    }
    // The format reported is the one chosen after aliases: for --out photo.JPEG it is "jpg".
    return QJsonObject{{u"valid"_s, true},
                       {u"layout"_s, layout},
                       {u"layoutName"_s, chartLayoutName(layout)},
                       {u"out"_s, out},
                       {u"format"_s, QString::fromLatin1(format)},
                       {u"width"_s, chart.chartImage.width()},
                       {u"height"_s, chart.chartImage.height()}};
}

const Flag &layoutFlag()
{
    static const Flag flag{u"layout"_s, true, u"layout 0..11 (10 \"Blank V\", 11 \"Blank H\"; default 0)"_s};
    return flag;
}

const Flag &imagesFlag()
{
    static const Flag flag{u"images"_s, true, u"folder of the layout pictures (default: images/ beside the tool)"_s};
    return flag;
}

// An absent flag gives layout 0; text that is no number, a negative number or one from
// chartLayoutCount up is refused. The range 0..11 is also written out in this message and in
// layoutFlag, so a change of the count must reach both texts.
int layoutValue(const Params &params)
{
    if (!hasFlag(params, u"layout"_s))
        return 0;
    bool ok = false;
    const QString text = textValue(params, u"layout"_s);
    const int index = text.toInt(&ok);
    if (!ok || index < 0 || index >= chartLayoutCount)
        throw UsageError{u"--layout: '%1' is not a layout number 0..11"_s.arg(text)};
    return index;
}

// The file is read whole, up to 64 MiB, and then decoded from memory, so a failed read and an
// undecodable picture get separate messages.
QImage layoutPicture(const Params &params, int layout)
{
    // --images replaces the default folder entirely; a picture missing there is not looked for
    // beside the tool.
    const QString dir = params.has(u"images") ? params.value(u"images") : appDir() + u"/images"_s;
    const QString path = dir + u'/' + chartLayoutFile(layout);
    // The shipped layouts are a few hundred kilobytes.
    constexpr qint64 maximumPictureSize = 64 * 1024 * 1024;
    WholeFile file = readWholeFile(path, maximumPictureSize);
    if (!file.ok())
        throw UsageError{u"layout picture: "_s + file.error};
    // The buffer works on the bytes held by file, which must therefore outlive the reader. With no
    // format named, the reader picks the decoder from the content.
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw UsageError{u"cannot read layout picture %1: %2"_s.arg(path, reader.errorString())};
    return picture;
}

} // namespace cli
