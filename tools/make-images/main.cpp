// make-images: draws every picture of the program into <out>/ (images/ of the build).
//
//   make-images --out DIR --celebrities FILE [FILE...] [--records-per-file N] [--only PATTERN]...
//   make-images --contact-sheet SHEET.png [--celebrities FILE...] [--only PATTERN]...
//
// The output depends only on the inputs: no clocks, no unseeded randomness, so two runs
// write the same bytes and the build can compare or cache them.

#include "catalog.h"
#include "paintkit.h"
#include "reports/reportframe.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Registers one drawing routine under two names. For a size of 150x100 the second entry expects
// 300x200 real pixels, which main checks, so draw(2) must return an image with twice the pixels
// per side. Each lambda holds its own copy of draw, because it runs long after this call has
// returned.
void addSharpPicture(QList<Picture> &list, const QString &name, QSize size, const QColor &backdrop,
                     const std::function<QImage(int)> &draw)
{
    list.append({name, size, backdrop, [draw] { return draw(1); }});
    list.append({sharpPictureName(name), size * 2, backdrop, [draw] { return draw(2); }});
}

// The order of these calls is the order in which main draws the pictures and contactSheet lays
// them out.
QList<Picture> pictureCatalog(const QList<CelebritySource> &celebrities)
{
    QList<Picture> list;
    addInterfacePictures(list);
    addSectionPictures(list);
    addPortraits(list, celebrities);
    addBackgrounds(list);
    return list;
}

namespace {

// The offscreen platform complains about a missing runtime directory on build machines;
// nothing here uses one, so that line is kept out of the build log.
QtMessageHandler defaultHandler = nullptr;

// Filters by the start of the message, so other warnings still reach the handler that main saved
// in defaultHandler.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"_s))
        return;
    defaultHandler(type, context, message);
}

// Messages go to stderr, which leaves stdout to the help text.
void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
}

// A recordsPerFile of 0 turns the fixed blocks off. The two numeric defaults are repeated as
// fallbacks in parse, so change them in both places.
struct Options
{
    QString outDir;
    QString contactSheet;
    QStringList celebrityFiles;
    int recordsPerFile = 0;
    int sheetTile = 150;
    QList<QRegularExpression> only;
};

// Fills the options and reports any problem itself; on false, main just leaves with code 2. Asking
// for help ends the process here with code 0.
bool parse(const QGuiApplication &app, Options &o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Draws every picture of the program."_s);
    parser.addHelpOption();
    const QCommandLineOption out(u"out"_s, u"Folder to draw the pictures into."_s, u"DIR"_s);
    const QCommandLineOption sheet(u"contact-sheet"_s, u"Draws all chosen pictures onto one sheet instead."_s,
                                   u"SHEET.png"_s);
    const QCommandLineOption perFile(u"records-per-file"_s, u"Each celebrity file owns a block of this many records."_s,
                                     u"N"_s);
    const QCommandLineOption tile(u"sheet-tile"_s, u"Size of a contact sheet cell (at least 40)."_s, u"PIXELS"_s);
    const QCommandLineOption only(u"only"_s, u"Draws only the pictures whose name matches (repeatable)."_s,
                                  u"PATTERN"_s);
    const QCommandLineOption celebrities(u"celebrities"_s, u"A celebrity source file (repeatable)."_s, u"FILE"_s);
    parser.addOptions({out, sheet, perFile, tile, only, celebrities});
    parser.addPositionalArgument(u"files"_s, u"More celebrity source files, after those of --celebrities."_s,
                                 u"[FILE...]"_s);
    // Unlike process(), parse() neither exits nor prints on an error, so the error text and the
    // help option are dealt with by hand.
    if (!parser.parse(app.arguments())) {
        say(u"make-images: "_s + parser.errorText());
        return false;
    }
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::exit(0);
    }
    bool ok = true;
    // A bad value clears ok instead of returning at once, so one run reports the faults of both
    // numeric options.
    const auto number = [&](const QCommandLineOption &option, int fallback) {
        if (!parser.isSet(option))
            return fallback;
        bool isNumber = false;
        const int value = parser.value(option).toInt(&isNumber);
        if (!isNumber || value < 0) {
            say(u"make-images: --%1 needs a number"_s.arg(option.names().first()));
            ok = false;
        }
        return value;
    };
    o.outDir = parser.value(out);
    o.contactSheet = parser.value(sheet);
    o.recordsPerFile = number(perFile, 0);
    // The lower bound also keeps a tile of 0 from reaching the division in contactSheet: 10
    // becomes 40.
    o.sheetTile = qMax(40, number(tile, 150));
    for (const QString &pattern : parser.values(only))
        o.only.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
            pattern, QRegularExpression::UnanchoredWildcardConversion)));
    // Order matters here: with fixed blocks, a file's position in this list decides which indexes
    // its records get.
    o.celebrityFiles = parser.values(celebrities) + parser.positionalArguments();
    if (o.outDir.isEmpty() && o.contactSheet.isEmpty()) {
        say(u"make-images: --out DIR or --contact-sheet SHEET.png is needed; see --help"_s);
        return false;
    }
    return ok;
}

// The celebrity files are written record by record while the program grows: a missing
// or half-written file must not shift the records of the files after it, so with
// --records-per-file every file owns a fixed block of indexes.
QList<CelebritySource> loadCelebrities(const Options &o)
{
    QList<CelebritySource> all;
    for (qsizetype f = 0; f < o.celebrityFiles.size(); ++f) {
        const QString &path = o.celebrityFiles.at(f);
        QList<CelebritySource> records;
        if (QFileInfo::exists(path)) {
            QString error;
            records = readCelebritySources({path}, &error);
            // An error does not discard the file: the records read before it are still used.
            if (!error.isEmpty())
                say(u"make-images: warning: %1 (using the %2 complete records)"_s.arg(error).arg(records.size()));
        } else {
            say(u"make-images: warning: %1 is missing, neutral cards stand in for its records"_s.arg(path));
        }
        // Cutting an overlong file to its block keeps the list from running past the start of the
        // next one.
        if (o.recordsPerFile > 0) {
            if (records.size() > o.recordsPerFile) {
                say(u"make-images: warning: %1 holds more than %2 records, the rest are ignored"_s.arg(path).arg(
                    o.recordsPerFile));
                records.resize(o.recordsPerFile);
            }
            // Pads up to the start of this file's block. With 10 records per file and 7 in the
            // first, three default records are added before the second file, whose records then
            // start at index 10. Nothing is padded after the last file.
            while (all.size() < f * o.recordsPerFile)
                all.append(CelebritySource());
        }
        all += records;
    }
    return all;
}

// Creates the folder if needed and picks the format from the name: a lower-case .jpg ending gives
// JPEG, anything else PNG. Returns false when writing fails.
bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool jpeg = path.endsWith(u".jpg"_s);
    QImageWriter writer(path, jpeg ? "jpg" : "png");
    if (jpeg) {
        writer.setQuality(85);
        writer.setOptimizedWrite(true);
        // JPEG has no transparency, so the alpha channel is dropped before writing.
        return writer.write(image.convertToFormat(QImage::Format_RGB32));
    }
    return writer.write(image);
}

// Expects images to run parallel to pictures: entry i of one belongs to entry i of the other.
QImage contactSheet(const QList<Picture> &pictures, const QList<QImage> &images, int tile)
{
    // With a tile of 150 at most 12 columns fit, so 30 pictures take 12 columns and 3 rows. The
    // outer qMax covers tiles above 1800, where the quotient is 0 and the row count would divide
    // by zero.
    const int columns = qMax(1, qMin(int(pictures.size()), 1800 / tile));
    const int rows = int((pictures.size() + columns - 1) / columns);
    const int labelHeight = 16;
    const int cellW = tile + 10;
    const int cellH = tile + labelHeight + 10;
    QImage sheet = kit::canvas(columns * cellW + 10, rows * cellH + 10, QColor(0x3a, 0x3a, 0x3a));
    QPainter p;
    kit::begin(p, sheet);
    p.setFont(kit::sans(11));
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int x = 10 + int(i % columns) * cellW;
        const int y = 10 + int(i / columns) * cellH;
        const QImage &img = images.at(i);
        // Small pictures are enlarged (at most 4x) so their detail can be judged.
        const double fit = qMin(double(tile) / img.width(), double(tile) / img.height());
        // In a tile of 150, a 20x20 picture would fit at 7.5 times its size but is held to 4,
        // giving 80x80 with 35 pixels of margin on each side.
        const double factor = qMin(fit, 4.0);
        const QSize shown(qMax(1, qRound(img.width() * factor)), qMax(1, qRound(img.height() * factor)));
        const QRect target(x + (tile - shown.width()) / 2, y + (tile - shown.height()) / 2, shown.width(),
                           shown.height());
        // The backdrop reaches 3 pixels past the picture, so transparent artwork is judged on the
        // colour it is meant for.
        p.fillRect(target.adjusted(-3, -3, 3, 3), pictures.at(i).backdrop);
        // Shrinking goes through the smooth image scaler, which averages source pixels; enlarging
        // is left to the painter.
        p.drawImage(target, factor < 1 ? img.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : img);
        p.setPen(QColor(0xdd, 0xdd, 0xdd));
        p.drawText(QRect(x - 4, y + tile + 2, tile + 8, labelHeight), Qt::AlignCenter, pictures.at(i).name);
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is ever shown: the offscreen platform gives fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable and this handler must both be in place before QGuiApplication is
    // constructed, since it chooses its platform and may print while starting.
    defaultHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    Options o;
    if (!parse(app, o))
        return 2;
    const QList<CelebritySource> celebrities = loadCelebrities(o);

    // The time is only reported at the end and does not reach a picture, so the output stays
    // repeatable.
    QElapsedTimer clock;
    clock.start();
    QList<Picture> pictures;
    // Filtering looks at names alone. Entries from addSharpPicture hold a deferred draw call, so
    // those left out cost no drawing.
    for (const Picture &pic : pictureCatalog(celebrities)) {
        const bool wanted = o.only.isEmpty()
                            || std::any_of(o.only.cbegin(), o.only.cend(), [&pic](const QRegularExpression &re) {
                                   return re.match(pic.name).hasMatch();
                               });
        if (wanted)
            pictures.append(pic);
    }
    // Stops before any file is written, with the same code as a bad command line.
    if (pictures.isEmpty()) {
        say(u"make-images: no picture matches"_s);
        return 2;
    }

    QList<QImage> images;
    int failures = 0;
    for (const Picture &pic : std::as_const(pictures)) {
        QImage image = pic.draw();
        // QImage::size() counts real pixels, whatever the device pixel ratio. A picture of the
        // wrong size counts as a failure but is still saved, so it can be looked at.
        if (image.size() != pic.size) {
            say(u"make-images: %1 came out %2x%3 instead of %4x%5"_s.arg(pic.name)
                    .arg(image.width())
                    .arg(image.height())
                    .arg(pic.size.width())
                    .arg(pic.size.height()));
            ++failures;
        }
        // A failed write does not stop the loop, so one run reports every picture that has a
        // problem.
        if (!o.outDir.isEmpty() && !save(image, o.outDir + u'/' + pic.name)) {
            say(u"make-images: cannot write %1/%2"_s.arg(o.outDir, pic.name));
            ++failures;
        }
        // Images are kept only when a sheet needs them; otherwise each is released after saving.
        // Failed pictures are added too, which keeps this list in step with pictures.
        if (!o.contactSheet.isEmpty())
            images.append(image);
    }
    if (!o.contactSheet.isEmpty() && !save(contactSheet(pictures, images, o.sheetTile), o.contactSheet)) {
        say(u"make-images: cannot write %1"_s.arg(o.contactSheet));
        ++failures;
    }
    say(u"make-images: %1 pictures in %2 ms"_s.arg(pictures.size()).arg(clock.elapsed()));
    // Code 1 means that some picture or the sheet failed, while 2 is kept for unusable options or
    // an empty selection.
    return failures ? 1 : 0;
}
