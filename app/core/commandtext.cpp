/*
 * Turns command-line words into checked values in two stages. readArguments matches the words
 * against a table of Flag entries and stores name and text pairs in a Params; the read functions
 * then look up their flags there and parse the text, and readPerson chains them into a
 * PersonRecord. A problem travels back as a Failure holding a message, and the first one ends the
 * reading. The names in the flag tables and the names the readers look up have to agree, since
 * nothing but the text connects them.
 */
#include "commandtext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// --- Params ------------------------------------------------------------------------------

void Params::insert(const QString &name, const QString &value)
{
    // A flag given twice keeps its first place and takes the last value. Names therefore stay
    // unique in the list, which lets find and take stop at the first match.
    for (auto &entry : m_values) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    m_values.append({name, value});
}

// The pointer leads into m_values, so do not keep it across a call that changes the list, such as
// insert, take or addDefaults.
const QString *Params::find(QStringView name) const
{
    for (const auto &entry : m_values) {
        if (entry.first == name)
            return &entry.second;
    }
    return nullptr;
}

QString Params::value(QStringView name) const
{
    // An absent flag and a switch that is set both give an empty string; has() tells them apart.
    const QString *v = find(name);
    return v ? *v : QString();
}

std::optional<QString> Params::take(QStringView name)
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).first == name)
            return m_values.takeAt(i).second;
    }
    // Differs from the empty string that a set switch gives.
    return std::nullopt;
}

void Params::addDefaults(const Params &defaults)
{
    for (const auto &entry : defaults.m_values) {
        // Values already set win: with "forecast" on both sides, the one from the defaults is
        // dropped.
        if (!has(entry.first))
            m_values.append(entry);
    }
}

void Params::setPersonFromFile(const PersonRecord &record, bool withPartner)
{
    // Held apart from m_values, so has(), values() and isEmpty() do not reflect the loaded person.
    m_fromFile = record;
    m_partnerFromFile = withPartner;
}

// --- arguments ---------------------------------------------------------------------------

Result<Params> readArguments(const QList<Flag> &flags, const QStringList &arguments, const QString &command)
{
    Params params;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        // A bare "--" is refused as well, and so is anything with a single dash.
        if (!arg.startsWith(u"--"_s) || arg.size() == 2)
            return Failure{u"unexpected argument '%1'"_s.arg(arg)};
        QString value;
        bool hasValue = false;
        // Splits at the first equals sign only: "--full=A=B" gives the name full and the value
        // "A=B". The sign is cut from arg too, so the messages below name the bare flag.
        const qsizetype eq = arg.indexOf(u'=');
        if (eq > 0) {
            value = arg.mid(eq + 1);
            arg.truncate(eq);
            hasValue = true;
        }
        const QString name = arg.mid(2);
        const auto flag = std::find_if(flags.cbegin(), flags.cend(), [&name](const Flag &f) { return f.name == name; });
        if (flag == flags.cend())
            return Failure{command.isEmpty() ? u"unknown flag '%1'"_s.arg(arg)
                                             : u"unknown flag '%1' for %2"_s.arg(arg, command)};
        if (!flag->takesValue) {
            // Even "--chaldean=" with nothing behind the sign is refused.
            if (hasValue)
                return Failure{u"%1 takes no value"_s.arg(arg)};
            params.insert(name, QString());
            continue;
        }
        if (!hasValue) {
            // Only two dashes mark a flag, so a value such as "-5" is accepted here.
            if (i + 1 == arguments.size() || arguments.at(i + 1).startsWith(u"--"_s))
                return Failure{u"%1 needs a value (write %1=VALUE for a value starting with --)"_s.arg(arg)};
            // Steps over the value, or the loop would read it next as an argument of its own.
            value = arguments.at(++i);
        }
        // Catches both "--full=" and an empty quoted argument, so an empty value stored by this
        // function means a switch.
        if (value.isEmpty())
            return Failure{u"%1: empty value"_s.arg(arg)};
        params.insert(name, value);
    }
    return params;
}

QString flagsHelp(const QList<Flag> &flags)
{
    QString text;
    for (const Flag &flag : flags)
        text += u"  --"_s + flag.name + (flag.takesValue ? u" VALUE"_s : QString()) + u"  "_s + flag.help + u'\n';
    return text;
}

// --- values ------------------------------------------------------------------------------

std::optional<QDate> dateFromText(QStringView text)
{
    // The length is tested first, which keeps every at() here and in the loop within the text.
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            // QChar::isDigit would also accept digits of other scripts, for which subtracting '0'
            // gives a wrong number.
            const char16_t c = text.at(starts[p] + i).unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    // Digits alone are not enough: "2024-02-30" parses to 2024, 2 and 30, and isValid refuses it.
    const QDate date(parts[0], parts[1], parts[2]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<LetterMarks> marksFromText(QStringView digits)
{
    LetterMarks marks;
    marks.reserve(digits.size());
    // "012" gives the marks 0, 1, 2; an empty text gives an empty list, not a failure.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'2')
            return std::nullopt;
        marks.append(c.unicode() - u'0');
    }
    return marks;
}

std::optional<CalcOptions> optionsFromText(QStringView bits)
{
    if (bits.size() != 5 || !std::all_of(bits.begin(), bits.end(), [](QChar c) { return c == u'0' || c == u'1'; }))
        return std::nullopt;
    // Relies on the length of five checked above. "11011" switches on all but the third, LP3.
    const auto bit = [&bits](int i) { return quint8(bits.at(i) == u'1'); };
    return CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
}

Result<QDate> readDate(const Params &params, const QString &flag, bool required, const QDate &fallback)
{
    const QString *text = params.find(flag);
    if (!text) {
        if (required)
            return Failure{u"missing --%1 YYYY-MM-DD"_s.arg(flag)};
        return fallback;
    }
    // The fallback stands in for an absent flag only; a malformed date fails even when the flag is
    // optional.
    if (const std::optional<QDate> date = dateFromText(*text))
        return *date;
    return Failure{u"--%1: '%2' is not a date (YYYY-MM-DD)"_s.arg(flag, *text)};
}

Result<LetterMarks> readMarks(const Params &params, const QString &flag)
{
    const QString *digits = params.find(flag);
    if (!digits)
        return LetterMarks();
    // Not const, so that the list can be moved into the result.
    if (std::optional<LetterMarks> marks = marksFromText(*digits))
        return std::move(*marks);
    return Failure{u"--%1: '%2' is not a string of 0/1/2 digits"_s.arg(flag, *digits)};
}

Result<CalcOptions> readOptions(const Params &params)
{
    const QString *bits = params.find(u"options");
    if (!bits)
        return CalcOptions::defaults();
    if (const std::optional<CalcOptions> options = optionsFromText(*bits))
        return *options;
    return Failure{u"--options: '%1' is not five 0/1 characters (LP1 LP2 LP3 NameWD NameDD)"_s.arg(*bits)};
}

Result<QString> readRequiredText(const Params &params, const QString &flag)
{
    if (const QString *text = params.find(flag))
        return *text;
    return Failure{u"missing --%1 TEXT"_s.arg(flag)};
}

Result<bool> readFemale(const Params &params)
{
    if (params.has(u"female") && params.has(u"male"))
        return Failure{u"--female and --male exclude each other"_s};
    return !params.has(u"male");
}

// --- the person's flags ------------------------------------------------------------------

const Flag &forecastFlag()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Flag flag{u"forecast"_s, true, u"forecast date YYYY-MM-DD (default: today)"_s};
    return flag;
}

const Flag &chaldeanFlag()
{
    static const Flag flag{u"chaldean"_s, false, u"use the Chaldean letter values"_s};
    return flag;
}

const Flag &optionsFlag()
{
    static const Flag flag{u"options"_s, true, u"five 0/1 switches LP1 LP2 LP3 NameWD NameDD (default 11011)"_s};
    return flag;
}

QList<Flag> personFlags(const QString &prefix)
{
    // readPerson spells these names out, with "partner-" as the prefix for the partner; rename a
    // flag in both places.
    return {
        {prefix + u"full"_s, true, u"full name"_s},
        {prefix + u"short"_s, true, u"short (everyday) name; default: derived from the full name"_s},
        {prefix + u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
        {prefix + u"marks-full"_s, true, u"vowel/consonant marks of the full name, one digit 0/1/2 per character"_s},
        {prefix + u"marks-short"_s, true, u"marks of the short name"_s},
    };
}

QList<Flag> sexFlags()
{
    return {{u"female"_s, false, u"the person is a woman (default)"_s}, {u"male"_s, false, u"the person is a man"_s}};
}

Result<PersonRecord> readPerson(const Params &params, bool withPartner)
{
    // The first problem in the order of the flags above.
    PersonRecord r;
    const Result<QString> full = readRequiredText(params, u"full"_s);
    // A Result<QString> is not a Result<PersonRecord>, so the message is wrapped in a new Failure.
    if (!full)
        return Failure{full.error()};
    r.fullName = *full;
    // May be empty; normalizedRecord later derives the short name from the full one.
    r.shortName = params.value(u"short");
    const Result<QDate> birth = readDate(params, u"birth"_s, true);
    if (!birth)
        return Failure{birth.error()};
    r.birthDate = *birth;
    const Result<LetterMarks> fullMarks = readMarks(params, u"marks-full"_s);
    const Result<LetterMarks> shortMarks = readMarks(params, u"marks-short"_s);
    // Both were read before this test; when both are wrong, the message for the full name is
    // returned.
    if (!fullMarks || !shortMarks)
        return Failure{!fullMarks ? fullMarks.error() : shortMarks.error()};
    r.personFullMarks = *fullMarks;
    r.personShortMarks = *shortMarks;
    r.chaldean = params.has(u"chaldean");
    const Result<bool> female = readFemale(params);
    if (!female)
        return Failure{female.error()};
    r.isFemale = *female;
    // Partner flags are not looked at in this case, and the partner's fields keep their defaults.
    if (!withPartner)
        return r;

    // Reached only once the person is complete, so a mistake there is reported before one in the
    // partner's flags.
    const Result<QString> partnerFull = readRequiredText(params, u"partner-full"_s);
    if (!partnerFull)
        return Failure{partnerFull.error()};
    r.partnerFullName = *partnerFull;
    r.partnerShortName = params.value(u"partner-short");
    const Result<QDate> partnerBirth = readDate(params, u"partner-birth"_s, true);
    if (!partnerBirth)
        return Failure{partnerBirth.error()};
    r.partnerBirthDate = *partnerBirth;
    const Result<LetterMarks> partnerFullMarks = readMarks(params, u"partner-marks-full"_s);
    const Result<LetterMarks> partnerShortMarks = readMarks(params, u"partner-marks-short"_s);
    if (!partnerFullMarks || !partnerShortMarks)
        return Failure{!partnerFullMarks ? partnerFullMarks.error() : partnerShortMarks.error()};
    r.partnerFullMarks = *partnerFullMarks;
    r.partnerShortMarks = *partnerShortMarks;
    return r;
}
