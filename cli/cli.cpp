#include "cli.h"

#include "engine/textnormalize.h"
#include "reports/preparehtml.h"
#include "reports/readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

QList<Command> &commands()
{
    static QList<Command> all;
    return all;
}

bool hasFlag(const Params &params, const QString &flag)
{
    return params.contains(flag);
}

QString textValue(const Params &params, const QString &flag)
{
    return params.value(flag);
}

QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback)
{
    const auto it = params.constFind(flag);
    if (it == params.constEnd()) {
        if (required)
            throw UsageError{u"missing --%1 YYYY-MM-DD"_s.arg(flag)};
        return fallback;
    }
    const QDate date = QDate::fromString(*it, Qt::ISODate);
    if (!date.isValid() || it->size() != 10)
        throw UsageError{u"--%1: '%2' is not a date (YYYY-MM-DD)"_s.arg(flag, *it)};
    return date;
}

CalcOptions optionsValue(const Params &params, const QString &flag)
{
    const auto it = params.constFind(flag);
    if (it == params.constEnd())
        return CalcOptions::defaults();
    const QString &bits = *it;
    if (bits.size() != 5 || !std::all_of(bits.begin(), bits.end(), [](QChar c) { return c == u'0' || c == u'1'; }))
        throw UsageError{u"--%1: '%2' is not five 0/1 characters (LP1 LP2 LP3 NameWD NameDD)"_s.arg(flag, bits)};
    const auto bit = [&bits](int i) { return quint8(bits.at(i) == u'1'); };
    return CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
}

LetterMarks marksValue(const Params &params, const QString &flag)
{
    LetterMarks marks;
    const QString digits = params.value(flag);
    marks.reserve(digits.size());
    for (const QChar c : digits) {
        if (c < u'0' || c > u'2')
            throw UsageError{u"--%1: '%2' is not a string of 0/1/2 digits"_s.arg(flag, digits)};
        marks.append(c.unicode() - u'0');
    }
    return marks;
}

QList<Flag> personFlags(const QString &prefix)
{
    return {
        {prefix + u"full"_s, true, u"full name"_s},
        {prefix + u"short"_s, true, u"short (everyday) name; default: derived from the full name"_s},
        {prefix + u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
        {prefix + u"marks-full"_s, true, u"vowel/consonant marks of the full name, one digit 0/1/2 per character"_s},
        {prefix + u"marks-short"_s, true, u"marks of the short name"_s},
    };
}

PersonInput personInput(const Params &params, const QString &prefix)
{
    PersonInput p;
    if (!hasFlag(params, prefix + u"full"_s))
        throw UsageError{u"missing --%1full TEXT"_s.arg(prefix)};
    p.fullName = normalizeText(textValue(params, prefix + u"full"_s));
    p.shortName = defaultShortName(normalizeText(textValue(params, prefix + u"short"_s)), p.fullName);
    p.birthDate = dateValue(params, prefix + u"birth"_s, true);
    p.forecastDate = dateValue(params, u"forecast"_s, false, QDate::currentDate());
    p.chaldean = hasFlag(params, u"chaldean"_s);
    p.fullMarks = marksValue(params, prefix + u"marks-full"_s);
    p.shortMarks = marksValue(params, prefix + u"marks-short"_s);
    p.options = optionsValue(params);
    return p;
}

bool calculatePerson(CNumerology &engine, const PersonInput &person, bool computeOnly)
{
    return engine.calculateChart(person.fullName, person.shortName, person.fullMarks, person.shortMarks,
                                 person.chaldean, person.birthDate, person.forecastDate, computeOnly,
                                 person.options);
}

QJsonArray toJsonArray(const QList<int> &values)
{
    return toJsonArrayOf(values);
}

QJsonObject invalid(const QString &error)
{
    return QJsonObject{{u"valid"_s, false}, {u"error"_s, error}};
}

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

void loadReadingsFor(const Params &params)
{
    const QString path = params.value(u"data"_s, appDir() + u"/eng.dat"_s);
    if (!QFile::exists(path))
        throw UsageError{u"readings file not found: "_s + path};
    clearReadings();
    loadReadingsFrom(path);
}

void writeReportFile(const QString &path, const QString &html)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UsageError{u"cannot write "_s + path};
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    writePreparedHtml(html, out);
}

} // namespace cli
