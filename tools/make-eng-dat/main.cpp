// Writes the readings file: every line of the readable sources enciphered and
// letter-coded, plus the celebrity records with their numbers computed by the engine.
//
//   make-eng-dat --out eng.dat [--celebrities FILE]... READINGS_FILE...

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "reports/celebritysource.h"
#include "reports/readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "make-eng-dat: %s\n", qPrintable(message));
    return 1;
}

// The texts go into the report HTML exactly as written, so a raw '<', or an '&' that does
// not start an entity, would turn into markup; anything beyond printable ASCII is written
// as an entity so that the file reads the same whatever the reader's code page. Returns
// what is wrong with the text, or an empty string.
QString dataRuleBreak(const QString &text)
{
    static const QRegularExpression entity(u"&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"_s);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 || c > 0x7e)
            return u"column %1: character outside printable ASCII (write it as an HTML entity)"_s.arg(i + 1);
        if (c == u'<')
            return u"column %1: raw '<' (write &lt;)"_s.arg(i + 1);
        if (c == u'&'
            && !entity.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                    .hasMatch())
            return u"column %1: raw '&' (write &amp;)"_s.arg(i + 1);
    }
    return {};
}

QString header(int id, int index)
{
    return u"#%1%2"_s.arg(id).arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString outPath;
    QStringList celebrityFiles, readingFiles;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if ((arg == u"--out"_s || arg == u"--celebrities"_s) && args.isEmpty())
            return fail(arg + u" needs a value"_s);
        if (arg == u"--out"_s)
            outPath = args.takeFirst();
        else if (arg == u"--celebrities"_s)
            celebrityFiles.append(args.takeFirst());
        else if (arg.startsWith(u"--"_s))
            return fail(u"unknown option "_s + arg);
        else
            readingFiles.append(arg);
    }
    if (outPath.isEmpty())
        return fail(u"usage: make-eng-dat --out FILE [--celebrities FILE]... READINGS_FILE..."_s);

    QStringList plain;
    for (const QString &path : std::as_const(readingFiles)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(u"cannot open "_s + path);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QString line = lines.at(n);
            while (line.endsWith(u'\r') || line.endsWith(u' ') || line.endsWith(u'\t'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            if (const QString why = dataRuleBreak(line); !why.isEmpty())
                return fail(u"%1:%2: %3"_s.arg(path).arg(n + 1).arg(why));
            plain.append(line);
        }
    }

    QString error;
    const QList<CelebritySource> celebrities = readCelebritySources(celebrityFiles, &error);
    if (!error.isEmpty())
        return fail(error);
    if (celebrities.size() > 200)
        return fail(u"%1 celebrity records; at most 200 fit the file"_s.arg(celebrities.size()));

    // The stored numbers are those of the default options and the Pythagorean letters.
    calcOptions() = CalcOptions::defaults();
    CNumerology engine;
    for (qsizetype i = 0; i < celebrities.size(); ++i) {
        const CelebritySource &c = celebrities.at(i);
        const QString name = normalizeText(c.name);
        engine.calculateChart(name, defaultShortName(QString(), name), {}, {}, false, c.born, c.born, true);
        const int base = i < 100 ? 600 : 610;
        const int index = int(i % 100);
        plain << header(base + 1, index) << QString::number(engine.lifePath)
              << QString::number(engine.birthdayNumber) << QString::number(engine.expression) << c.name
              << c.description << c.born.toString(u"dd.MM.yyyy"_s);
        const std::pair<const char *, QString> fields[] = {{"name", c.name},
                                                           {"about", c.description},
                                                           {"lifepath", c.lifePathText},
                                                           {"birthday", c.birthdayText},
                                                           {"expression", c.expressionText}};
        for (const auto &[key, text] : fields) {
            if (const QString why = dataRuleBreak(text); !why.isEmpty())
                return fail(u"celebrity %1 (%2), %3: %4"_s.arg(i).arg(c.name, QLatin1StringView(key), why));
        }
        const QString texts[3] = {c.lifePathText, c.birthdayText, c.expressionText};
        for (int t = 0; t < 3; ++t)
            plain << header(base + 2 + t, index) << texts[t];
    }

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(u"cannot write "_s + outPath);
    for (const QString &line : std::as_const(plain))
        out.write(encodeLine(line).toLatin1() + '\n');
    if (!out.commit())
        return fail(u"cannot write "_s + outPath);
    return 0;
}
