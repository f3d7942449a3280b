#include "cli.h"

#include "documents/personfile.h"
#include "reports/readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace cli {

QDate today()
{
    static const QDate date = QDate::currentDate();
    return date;
}

QDate dateValue(const Params &params, const QString &flag, bool required, const QDate &fallback)
{
    return valueOrUsageError(readDate(params, flag, required, fallback));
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
    return valueOrUsageError(readOptions(params));
}

LetterMarks marksValue(const Params &params, const QString &flag)
{
    return valueOrUsageError(readMarks(params, flag));
}

QDate forecastValue(const Params &params)
{
    return dateValue(params, u"forecast"_s, false, today());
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

PersonRecord personRecord(const Params &params, bool withPartner)
{
    return valueOrUsageError(readPerson(params, withPartner));
}

namespace {

QString marksText(const LetterMarks &marks)
{
    QString digits;
    for (const int mark : marks)
        digits += QString::number(mark);
    return digits;
}

// Puts a name, date or marks into the flags, leaving out what the file left empty.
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
        throw UsageError{u"--person-file: cannot read %1"_s.arg(*path)};
    if (file.status == PersonFile::Contents::WrongFormat)
        throw UsageError{u"--person-file: %1 is not a person file (Wrong file format!)"_s.arg(*path)};
    const PersonRecord &r = file.records.first();
    if (r.fullName.trimmed().isEmpty() || !r.birthDate.isValid())
        throw UsageError{u"--person-file: %1 holds no person with a name and a birth date"_s.arg(*path)};

    Params out = params;
    insertText(out, u"full"_s, r.fullName);
    insertText(out, u"short"_s, r.shortName);
    insertDate(out, u"birth"_s, r.birthDate);
    insertText(out, u"marks-full"_s, marksText(r.personFullMarks));
    insertText(out, u"marks-short"_s, marksText(r.personShortMarks));
    out.insert(r.isFemale ? u"female"_s : u"male"_s, QString());
    if (r.chaldean)
        out.insert(u"chaldean"_s, QString());
    const QStringList partnerFlags{u"partner-full"_s, u"partner-short"_s, u"partner-birth"_s, u"partner-marks-full"_s,
                                   u"partner-marks-short"_s};
    const bool partnerGiven = std::any_of(partnerFlags.cbegin(), partnerFlags.cend(),
                                          [&params](const QString &f) { return params.has(f); });
    if (!partnerGiven && !r.partnerFullName.trimmed().isEmpty()) {
        insertText(out, u"partner-full"_s, r.partnerFullName);
        insertText(out, u"partner-short"_s, r.partnerShortName);
        insertDate(out, u"partner-birth"_s, r.partnerBirthDate);
        insertText(out, u"partner-marks-full"_s, marksText(r.partnerFullMarks));
        insertText(out, u"partner-marks-short"_s, marksText(r.partnerShortMarks));
    }
    if (!params.has(u"pet-name") && !params.has(u"pet-birth") && !r.petName.trimmed().isEmpty()) {
        insertText(out, u"pet-name"_s, r.petName);
        insertDate(out, u"pet-birth"_s, r.petBirthDate);
    }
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
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw UsageError{u"cannot read the readings file "_s + path};
    file.close();
    clearReadings();
    loadReadingsFrom(path);
    loaded = path;
}

} // namespace cli
