/*
 * Turns the readable celebrity source into records and works out the numbers stored for each
 * person. The text is read line by line as a repeating cycle of six keys, and one index tells both
 * which key must come next and which field takes its value. Parsing stops at the first error, yet
 * the records completed before it are still returned. Several files go through the same parser one
 * after another until one fails.
 */
#include "celebritysource.h"

#include "engine/numerology.h"
#include "engine/textnormalize.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QStringList recordKeys = {u"name"_s, u"about"_s, u"born"_s, u"lifepath"_s, u"birthday"_s, u"expression"_s};

// The cases follow the order of recordKeys, so the two must change together. Position 2, the birth
// date, never arrives here because the parser converts it itself; it would otherwise land in the
// expression text.
QString &field(CelebritySource &c, qsizetype key)
{
    switch (key) {
    case 0: return c.name;
    case 1: return c.description;
    case 3: return c.lifePathText;
    case 4: return c.birthdayText;
    default: return c.expressionText;
    }
}

} // namespace

QList<CelebritySource> parseCelebritySource(const QString &text, QString *error)
{
    QList<CelebritySource> records;
    CelebritySource current;
    qsizetype nextKey = 0;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Line numbers count from 1 and include blank and comment lines.
        const auto fail = [&](const QString &why) {
            if (error)
                *error = u"line %1: %2"_s.arg(n + 1).arg(why);
            return records;
        };
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return fail(u"expected 'key: value'"_s);
        const QString key = line.left(colon).trimmed();
        // Only the first colon separates, so "about: poet: critic" gives the value "poet: critic".
        const QString value = line.mid(colon + 1).trimmed();
        if (key != recordKeys.at(nextKey))
            return fail(u"expected key '%1', found '%2'"_s.arg(recordKeys.at(nextKey), key));
        if (value.isEmpty())
            return fail(u"empty value for '%1'"_s.arg(key));
        if (nextKey == 2) {
            current.born = QDate::fromString(value, u"dd.MM.yyyy"_s);
            if (!current.born.isValid())
                return fail(u"invalid date '%1' (dd.mm.yyyy)"_s.arg(value));
        } else {
            field(current, nextKey) = value;
        }
        if (++nextKey == recordKeys.size()) {
            records.append(current);
            current = CelebritySource();
            nextKey = 0;
        }
    }
    // A record is appended only with its sixth key, so an unfinished last one is reported but not
    // returned.
    if (nextKey != 0 && error)
        *error = u"last record is incomplete (%1)"_s.arg(current.name);
    return records;
}

CelebrityRecord celebrityRecordOf(const CelebritySource &c)
{
    CNumerology engine;
    const QString name = normalizeText(c.name);
    engine.calculateChart(name, defaultShortName(QString(), name), {}, {}, false, c.born, c.born, true,
                          CalcOptions::defaults());
    CelebrityRecord r;
    r.firstNumber = engine.lifePath;
    r.secondNumber = engine.birthdayNumber;
    r.thirdNumber = engine.expression;
    r.firstText = c.name;
    r.secondText = c.description;
    // One byte each for day and month, with the year above them: 1 February 1950 gives 1950 *
    // 65536 + 2 * 256 + 1 = 127795713, or 0x079E0201.
    r.packedDate = c.born.year() * 65536 + c.born.month() * 256 + c.born.day();
    return r;
}

QList<CelebritySource> readCelebritySources(const QStringList &files, QString *error)
{
    QList<CelebritySource> all;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (error)
                *error = u"cannot open %1"_s.arg(path);
            return all;
        }
        // Fresh for each file: the parser writes it only on failure, so an empty string means
        // success.
        QString fileError;
        all += parseCelebritySource(QString::fromUtf8(file.readAll()), &fileError);
        if (!fileError.isEmpty()) {
            if (error)
                *error = path + u": "_s + fileError;
            return all;
        }
    }
    return all;
}
