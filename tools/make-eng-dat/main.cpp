// Writes the readings file: every line of the readable sources, plus the celebrity
// records with their numbers computed by the engine, through the library's writer.
//
//   make-eng-dat --out eng.dat [--celebrities FILE]... READINGS_FILE...

#include "reports/celebritysource.h"
#include "reports/readings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Returns 1 so that a caller in main can report and leave with a failing exit code in one
// statement, as in "return fail(error)".
int fail(const QString &message)
{
    std::fprintf(stderr, "make-eng-dat: %s\n", qPrintable(message));
    return 1;
}

// The lines of the readable sources: line ends and trailing blanks dropped, empty lines
// skipped. Every line must be fit for a report.
bool readSources(const QStringList &paths, QStringList &plain, QString *error)
{
    // Files are taken in the order given, and their lines run on into one list. With no paths the
    // loop is skipped and the result is an empty list and success. On failure the lines gathered
    // so far stay in plain, so the caller must drop it.
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = u"cannot open %1: %2"_s.arg(path, file.errorString());
            return false;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QString line = lines.at(n);
            // Only the end of the line is trimmed, so leading blanks survive; a line of nothing
            // but blanks shrinks to empty and is skipped below.
            while (line.endsWith(u'\r') || line.endsWith(u' ') || line.endsWith(u'\t'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            // The index n also counts skipped lines, so n + 1 in the message is the line's real
            // place in its source file.
            if (const QString problem = readingLineProblem(line); !problem.isEmpty()) {
                *error = u"%1:%2: %3"_s.arg(path).arg(n + 1).arg(problem);
                return false;
            }
            plain.append(line);
        }
    }
    return true;
}

} // namespace

// All input is read and checked before the writer is called, so bad input ends the run before the
// output path is used.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Enciphers the readable readings and celebrity sources into a readings file."_s);
    parser.addHelpOption();
    const QCommandLineOption outOption(u"out"_s, u"The readings file to write."_s, u"FILE"_s);
    const QCommandLineOption celebritiesOption(u"celebrities"_s, u"A celebrity source file (repeatable)."_s, u"FILE"_s);
    parser.addOption(outOption);
    parser.addOption(celebritiesOption);
    parser.addPositionalArgument(u"readings"_s, u"Readable readings sources (#IIIKK headers and lines)."_s,
                                 u"READINGS_FILE..."_s);
    parser.process(app);
    const QString outPath = parser.value(outOption);
    if (outPath.isEmpty())
        return fail(u"--out FILE is required; see --help"_s);

    QStringList plain;
    QString error;
    if (!readSources(parser.positionalArguments(), plain, &error))
        return fail(error);

    // Success is judged by the error text, not the list, which may rightly be empty. This works
    // because readSources sets error only when it returns false, so it is still empty here.
    const QList<CelebritySource> celebrities = readCelebritySources(parser.values(celebritiesOption), &error);
    if (!error.isEmpty())
        return fail(error);
    // Records go into two blocks of 100 entries; record 200 would wrap to entry 0 of the second
    // block and collide with record 100.
    if (celebrities.size() > 200)
        return fail(u"%1 celebrity records; at most 200 fit the file"_s.arg(celebrities.size()));
    for (int i = 0; i < int(celebrities.size()); ++i) {
        const CelebritySource &c = celebrities.at(i);
        const std::pair<const char *, QString> fields[] = {{"name", c.name},
                                                           {"about", c.description},
                                                           {"lifepath", c.lifePathText},
                                                           {"birthday", c.birthdayText},
                                                           {"expression", c.expressionText}};
        for (const auto &[key, text] : fields) {
            if (const QString problem = readingLineProblem(text); !problem.isEmpty())
                return fail(u"celebrity %1 (%2), %3: %4"_s.arg(i).arg(c.name, QLatin1StringView(key), problem));
        }
        plain += celebrityRecordLines(i, celebrityRecordOf(c));
        // Record 137, for example, takes the second block and entry 37. Its three texts go to
        // consecutive sections from textSection on, so the order of texts must match the order of
        // those sections.
        const int textSection = i < 100 ? CelebrityLifePathReadings : SecondCelebrityLifePathReadings;
        const QString texts[3] = {c.lifePathText, c.birthdayText, c.expressionText};
        for (int t = 0; t < 3; ++t)
            plain << readingHeader(textSection + t, i % 100) << texts[t];
    }

    if (!writeReadingsFile(outPath, plain, &error))
        return fail(error);
    return 0;
}
