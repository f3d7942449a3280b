/*
 * Maps each Face to a font family and loads the font files behind it into Qt. The loading happens
 * once per process, on the first request for a family or for the missing files, and needs an
 * existing QGuiApplication. Files that are absent or refused are collected for missingFontFiles.
 */
#include "chart/typefaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <mutex>

using namespace Qt::StringLiterals;

namespace typefaces {
namespace {

struct FaceFiles
{
    Face face;
    QString family;
    QStringList files;
};

// The Debian packages the program depends on put their files here (fonts-liberation,
// fonts-dejavu-core).
const QList<FaceFiles> &faceFiles()
{
    // The first entry is also what family() falls back to, so Sans has to stay in front.
    static const QList<FaceFiles> table{
        {Face::Sans,
         u"Liberation Sans"_s,
         {u"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"_s,
          u"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"_s}},
        {Face::Mono,
         u"Liberation Mono"_s,
         {u"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"_s,
          u"/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf"_s}},
        {Face::Letters,
         u"DejaVu Sans Mono"_s,
         {u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"_s,
          u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"_s}},
        {Face::Interface,
         u"DejaVu Sans"_s,
         {u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s,
          u"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"_s}},
    };
    return table;
}

QStringList &missing()
{
    // Filled only inside the call_once of registerFonts, so read it after that call; before, the
    // list is empty.
    static QStringList files;
    return files;
}

void registerFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const FaceFiles &entry : faceFiles()) {
            for (const QString &file : entry.files) {
                // addApplicationFont returns -1 for a file it cannot load. One bad file does not
                // stop the others.
                if (!QFile::exists(file) || QFontDatabase::addApplicationFont(file) < 0)
                    missing() << file;
            }
        }
    });
}

} // namespace

QString family(Face face)
{
    // The files must be registered before the name is used, or Qt could resolve it to a
    // substitute.
    registerFonts();
    for (const FaceFiles &entry : faceFiles()) {
        if (entry.face == face)
            return entry.family;
    }
    return faceFiles().constFirst().family;
}

Face faceOf(const QString &classicFamily)
{
    const QString name = classicFamily.toLower();
    // The prefix test takes "Courier" and "Courier New" alike; unknown names end up as Sans.
    if (name.startsWith(u"courier"_s) || name == u"monospace"_s)
        return Face::Mono;
    if (name == u"tahoma"_s)
        return Face::Interface;
    return Face::Sans;
}

QFont font(Face face, int pointSize, bool bold)
{
    QFont f(family(face), pointSize, bold ? QFont::Bold : QFont::Normal);
    // Should a file be missing after all, the nearest font of the same kind stands in.
    f.setStyleHint(face == Face::Mono || face == Face::Letters ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}

QStringList missingFontFiles()
{
    registerFonts();
    return missing();
}

void useInterfaceFontForApplication()
{
    // Starting from the current font keeps the application's size and weight; only the family
    // changes.
    QFont f = QGuiApplication::font();
    f.setFamily(family(Face::Interface));
    f.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(f);
}

} // namespace typefaces
