#include "commandtext.h"

#include <QCommandLineParser>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QDate> dateFromText(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

std::optional<LetterMarks> marksFromText(const QString &digits)
{
    LetterMarks marks;
    marks.reserve(digits.size());
    for (const QChar c : digits) {
        if (c < u'0' || c > u'2')
            return std::nullopt;
        marks.append(c.unicode() - u'0');
    }
    return marks;
}

std::optional<CalcOptions> optionsFromText(const QString &bits)
{
    if (bits.size() != 5 || !std::all_of(bits.begin(), bits.end(), [](QChar c) { return c == u'0' || c == u'1'; }))
        return std::nullopt;
    const auto bit = [&bits](int i) { return quint8(bits.at(i) == u'1'); };
    return CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
}

QDate dateOption(const QCommandLineParser &parser, const QString &name, const QDate &fallback)
{
    if (!parser.isSet(name))
        return fallback;
    const std::optional<QDate> date = dateFromText(parser.value(name));
    if (!date)
        throw UsageError{u"--%1: '%2' is not a date (YYYY-MM-DD)"_s.arg(name, parser.value(name))};
    return *date;
}

LetterMarks marksOption(const QCommandLineParser &parser, const QString &name)
{
    const std::optional<LetterMarks> marks = marksFromText(parser.value(name));
    if (!marks)
        throw UsageError{u"--%1: '%2' is not a string of 0/1/2 digits"_s.arg(name, parser.value(name))};
    return *marks;
}

CalcOptions optionsOption(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"options"_s))
        return CalcOptions::defaults();
    const std::optional<CalcOptions> options = optionsFromText(parser.value(u"options"_s));
    if (!options)
        throw UsageError{u"--options: '%1' is not five 0/1 characters (LP1 LP2 LP3 NameWD NameDD)"_s.arg(
            parser.value(u"options"_s))};
    return *options;
}
