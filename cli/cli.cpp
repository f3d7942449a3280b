#include "cli.h"

#include "documents/personfile.h"
#include "reports/readings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace cli {

void Params::insert(const QString &name, const QString &value)
{
    for (auto &entry : m_values) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    m_values.append({name, value});
}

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
    const QString *v = find(name);
    return v ? *v : QString();
}

void Params::addDefaults(const Params &defaults)
{
    for (const auto &entry : defaults.m_values) {
        if (!has(entry.first))
            m_values.append(entry);
    }
}

void Params::setPersonFromFile(const PersonRecord &record, bool withPartner)
{
    m_fromFile = record;
    m_partnerFromFile = withPartner;
}

QList<Command> &commands()
{
    static QList<Command> all;
    return all;
}

QDate today()
{
    static const QDate date = QDate::currentDate();
    return date;
}

QDate parseDate(QStringView text, bool *ok)
{
    *ok = false;
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const char16_t c = text.at(starts[p] + i).unicode();
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    const QDate date(parts[0], parts[1], parts[2]);
    *ok = date.isValid();
    return date;
}

QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback)
{
    const QString *text = params.find(flag);
    if (!text) {
        if (required)
            throw UsageError{u"missing --%1 YYYY-MM-DD"_s.arg(flag)};
        return fallback;
    }
    bool ok = false;
    const QDate date = parseDate(*text, &ok);
    if (!ok)
        throw UsageError{u"--%1: '%2' is not a date (YYYY-MM-DD)"_s.arg(flag, *text)};
    return date;
}

QString textValue(const Params &params, const QString &flag)
{
    return params.value(flag);
}

bool hasFlag(const Params &params, const QString &flag)
{
    return params.has(flag);
}

CalcOptions optionsValue(const Params &params)
{
    const QString *bits = params.find(u"options");
    if (!bits)
        return CalcOptions::defaults();
    if (bits->size() != 5 || !std::all_of(bits->begin(), bits->end(), [](QChar c) { return c == u'0' || c == u'1'; }))
        throw UsageError{u"--options: '%1' is not five 0/1 characters (LP1 LP2 LP3 NameWD NameDD)"_s.arg(*bits)};
    const auto bit = [bits](int i) { return quint8(bits->at(i) == u'1'); };
    return CalcOptions{bit(0), bit(1), bit(2), bit(3), bit(4)};
}

LetterMarks marksValue(const Params &params, const QString &flag)
{
    LetterMarks marks;
    const QString *digits = params.find(flag);
    if (!digits)
        return marks;
    marks.reserve(digits->size());
    for (const QChar c : *digits) {
        if (c < u'0' || c > u'2')
            throw UsageError{u"--%1: '%2' is not a string of 0/1/2 digits"_s.arg(flag, *digits)};
        marks.append(c.unicode() - u'0');
    }
    return marks;
}

QDate forecastValue(const Params &params)
{
    return dateValue(params, u"forecast"_s, false, today());
}

const Flag &forecastFlag()
{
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

const Flag &dataFlag()
{
    static const Flag flag{u"data"_s, true, u"path of eng.dat (default: the one beside the tool)"_s};
    return flag;
}

const Flag &personFileFlag()
{
    static const Flag flag{u"person-file"_s, true,
                           u"a saved person file (.num): its first record instead of the person's flags"_s};
    return flag;
}

QList<Flag> personFlags(const QString &prefix)
{
    QList<Flag> flags{
        {prefix + u"full"_s, true, u"full name"_s},
        {prefix + u"short"_s, true, u"short (everyday) name; default: derived from the full name"_s},
        {prefix + u"birth"_s, true, u"birth date YYYY-MM-DD"_s},
        {prefix + u"marks-full"_s, true, u"vowel/consonant marks of the full name, one digit 0/1/2 per character"_s},
        {prefix + u"marks-short"_s, true, u"marks of the short name"_s},
    };
    if (prefix.isEmpty())
        flags.append(personFileFlag());
    return flags;
}

QList<Flag> sexFlags()
{
    return {{u"female"_s, false, u"the person is a woman (default)"_s}, {u"male"_s, false, u"the person is a man"_s}};
}

PersonRecord personRecord(const Params &params, bool withPartner)
{
    const auto required = [&params](const QString &flag) {
        if (!params.has(flag))
            throw UsageError{u"missing --%1 TEXT"_s.arg(flag)};
        return params.value(flag);
    };
    PersonRecord r;
    if (const PersonRecord *file = params.personFromFile()) {
        // Taken as the file holds it, not through the flags, whose stricter readers
        // would refuse what Open takes (letter marks beyond 2, for instance).
        r.fullName = file->fullName;
        r.shortName = file->shortName;
        r.birthDate = file->birthDate;
        r.personFullMarks = file->personFullMarks;
        r.personShortMarks = file->personShortMarks;
        r.isFemale = file->isFemale;
        r.chaldean = file->chaldean || params.has(u"chaldean");
        if (withPartner && params.partnerFromFile()) {
            r.partnerFullName = file->partnerFullName;
            r.partnerShortName = file->partnerShortName;
            r.partnerBirthDate = file->partnerBirthDate;
            r.partnerFullMarks = file->partnerFullMarks;
            r.partnerShortMarks = file->partnerShortMarks;
            return r;
        }
    } else {
        r.fullName = required(u"full"_s);
        r.shortName = params.value(u"short");
        r.birthDate = dateValue(params, u"birth"_s, true);
        r.personFullMarks = marksValue(params, u"marks-full"_s);
        r.personShortMarks = marksValue(params, u"marks-short"_s);
        r.chaldean = params.has(u"chaldean");
        if (params.has(u"female") && params.has(u"male"))
            throw UsageError{u"--female and --male exclude each other"_s};
        r.isFemale = !params.has(u"male");
    }
    if (withPartner) {
        r.partnerFullName = required(u"partner-full"_s);
        r.partnerShortName = params.value(u"partner-short");
        r.partnerBirthDate = dateValue(params, u"partner-birth"_s, true);
        r.partnerFullMarks = marksValue(params, u"partner-marks-full"_s);
        r.partnerShortMarks = marksValue(params, u"partner-marks-short"_s);
    }
    return r;
}

namespace {

// Puts a name or a date into the flags, leaving out what the file left empty.
void insertText(Params &params, const QString &flag, const QString &text)
{
    if (!text.isEmpty())
        params.insert(flag, text);
}

void insertDate(Params &params, const QString &flag, const QDate &date)
{
    if (date.isValid())
        params.insert(flag, date.toString(u"yyyy-MM-dd"_s));
}

} // namespace

Params withPersonFile(const Params &params)
{
    const QString *path = params.find(u"person-file");
    if (!path)
        return params;
    for (const QString &flag :
         {u"full"_s, u"short"_s, u"birth"_s, u"marks-full"_s, u"marks-short"_s, u"female"_s, u"male"_s}) {
        if (params.has(flag))
            throw UsageError{u"--person-file and --%1 exclude each other"_s.arg(flag)};
    }
    const PersonFile::Contents file = PersonFile::read(*path, PersonFile::Kind::Saved);
    if (file.status == PersonFile::Contents::NotChosen || file.status == PersonFile::Contents::CantOpen)
        throw UsageError{u"--person-file: "_s + (file.reason.isEmpty() ? u"cannot read "_s + *path : file.reason)};
    if (file.status == PersonFile::Contents::WrongFormat)
        throw UsageError{u"--person-file: %1 is not a person file (Wrong file format!)"_s.arg(*path)};
    const PersonRecord r = PersonFile::openedRecord(file);
    if (r.fullName.trimmed().isEmpty())
        throw UsageError{u"--person-file: %1 holds no person's name"_s.arg(*path)};

    // The person itself is taken from the record (personRecord); the flags stand for it
    // where a command only asks whether they are there.
    Params out = params;
    insertText(out, u"full"_s, r.fullName);
    insertText(out, u"short"_s, r.shortName);
    insertDate(out, u"birth"_s, r.birthDate);
    out.insert(r.isFemale ? u"female"_s : u"male"_s, QString());
    if (r.chaldean)
        out.insert(u"chaldean"_s, QString());
    const QStringList partnerFlags{u"partner-full"_s, u"partner-short"_s, u"partner-birth"_s, u"partner-marks-full"_s,
                                   u"partner-marks-short"_s};
    const bool partnerGiven = std::any_of(partnerFlags.cbegin(), partnerFlags.cend(),
                                          [&params](const QString &f) { return params.has(f); });
    const bool partnerFromFile = !partnerGiven && !r.partnerFullName.trimmed().isEmpty();
    if (partnerFromFile) {
        insertText(out, u"partner-full"_s, r.partnerFullName);
        insertText(out, u"partner-short"_s, r.partnerShortName);
        insertDate(out, u"partner-birth"_s, r.partnerBirthDate);
    }
    if (!params.has(u"pet-name") && !params.has(u"pet-birth") && !r.petName.trimmed().isEmpty()) {
        insertText(out, u"pet-name"_s, r.petName);
        insertDate(out, u"pet-birth"_s, r.petBirthDate);
    }
    out.setPersonFromFile(r, partnerFromFile);
    return out;
}

QJsonObject invalid(const QString &error)
{
    return QJsonObject{{u"valid"_s, false}, {u"error"_s, error}};
}

QJsonObject nameTexts(const CNumerology &e)
{
    return QJsonObject{
        {u"expressionText"_s, e.expressionText},   {u"expressionWordsText"_s, e.expressionWordsText},
        {u"heartDesireText"_s, e.heartDesireText}, {u"heartDesireWordsText"_s, e.heartDesireWordsText},
        {u"personalityText"_s, e.personalityText}, {u"personalityWordsText"_s, e.personalityWordsText},
        {u"vowelValuesLine"_s, e.vowelValuesLine}, {u"consonantValuesLine"_s, e.consonantValuesLine},
    };
}

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

void loadReadingsFor(const Params &params)
{
    static QString loaded;
    const QString path = params.has(u"data") ? params.value(u"data") : appDir() + u"/eng.dat"_s;
    if (path == loaded)
        return;
    // A file that cannot be read leaves no half-loaded tables for the next request.
    loaded.clear();
    clearReadings();
    if (const QString error = loadReadingsFrom(path); !error.isEmpty())
        throw UsageError{u"the readings file: "_s + error};
    loaded = path;
}

} // namespace cli
