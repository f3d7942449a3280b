/*
 * Turns the flags of a request into checked values and handles the input and output that commands
 * share. runRequest first passes the flags through withPersonFile, which merges a saved person
 * file into them and keeps its record; personRecord later prefers that record to the flags. Values
 * that cannot be read end as UsageError, failed writing as OutputError. Standard input and the
 * readings are kept for the whole process, so that many requests of a batch can use them after one
 * reading.
 */
#include "cli.h"

#include "documents/personfile.h"
#include "output.h"
#include "reports/readings.h"
#include "reports/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace cli {

// Fixed at the first call, so a batch running past midnight uses one date for all lines without a
// --forecast.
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

// Without a person file everything comes from the flags. With one, its record is copied, and the
// partner is replaced from the flags only when a partner is wanted and the file did not supply it.
PersonRecord personRecord(const Params &params, bool withPartner)
{
    const PersonRecord *file = params.personFromFile();
    if (!file)
        return valueOrUsageError(readPerson(params, withPartner));
    // Taken as the file holds it, not through the flags, whose stricter readers would
    // refuse what Open takes (letter marks beyond 2, for instance) and name flags the
    // user never typed.
    PersonRecord r = *file;
    // The flag can switch this on for a file that has it off, but cannot switch it off.
    r.chaldean = file->chaldean || params.has(u"chaldean");
    // The file's pet travels as the flags pet-name and pet-birth, set by withPersonFile, not in
    // this record.
    r.petName.clear();
    r.petBirthDate = {};
    if (!withPartner || params.partnerFromFile())
        return r;
    // Only the partner's fields are taken over. The person's own fields in this result come from
    // flags that withPersonFile filled in without the file's letter marks.
    const PersonRecord partner = valueOrUsageError(readPerson(params, true));
    r.partnerFullName = partner.partnerFullName;
    r.partnerShortName = partner.partnerShortName;
    r.partnerBirthDate = partner.partnerBirthDate;
    r.partnerFullMarks = partner.partnerFullMarks;
    r.partnerShortMarks = partner.partnerShortMarks;
    return r;
}

namespace {

// Puts a name or a date into the flags, leaving out what the file left empty.
void insertText(Params &params, const QString &flag, const QString &text)
{
    if (!text.isEmpty())
        params.insert(flag, text);
}

// An invalid date leaves the flag absent, so a command sees it as not given.
void insertDate(Params &params, const QString &flag, const QDate &date)
{
    if (date.isValid())
        params.insert(flag, date.toString(u"yyyy-MM-dd"_s));
}

} // namespace

// Returns a changed copy, or the flags as they are without --person-file. Call it once per
// request: the result still holds person-file beside the inserted flags, so a second pass would
// report them as a conflict.
Params withPersonFile(const Params &params)
{
    const QString *path = params.find(u"person-file");
    if (!path)
        return params;
    // Checked before the record's own values are inserted below. chaldean is not in the list
    // because it may be combined with a file.
    for (const QString &flag :
         {u"full"_s, u"short"_s, u"birth"_s, u"marks-full"_s, u"marks-short"_s, u"female"_s, u"male"_s}) {
        if (params.has(flag))
            throw UsageError{u"--person-file and --%1 exclude each other"_s.arg(flag)};
    }
    PersonFile::Contents file;
    if (*path == u"-"_s) {
        const QByteArray bytes = standardInput(u"--person-file"_s);
        // Set beforehand, so that input over the size limit, which is not parsed, ends in the
        // wrong format message.
        file.status = PersonFile::Contents::WrongFormat;
        // Refused as a larger file is: such a size is no person file.
        if (bytes.size() <= PersonFile::maximumFileSize)
            file = PersonFile::parse(bytes, PersonFile::Kind::Saved);
    } else {
        file = PersonFile::read(*path, PersonFile::Kind::Saved);
    }
    if (file.status == PersonFile::Contents::NotChosen || file.status == PersonFile::Contents::CantOpen)
        throw UsageError{u"--person-file: "_s + (file.reason.isEmpty() ? u"cannot read "_s + *path : file.reason)};
    if (file.status == PersonFile::Contents::WrongFormat)
        throw UsageError{u"--person-file: %1 is not a person file (Wrong file format!)"_s.arg(*path)};
    const PersonRecord r = PersonFile::openedRecord(file);
    // A name of blanks counts as none.
    if (r.fullName.trimmed().isEmpty())
        throw UsageError{u"--person-file: %1 holds no person's name"_s.arg(*path)};

    // The person itself is taken from the record (personRecord); the flags stand for it
    // where a command only asks whether they are there.
    Params out = params;
    insertText(out, u"full"_s, r.fullName);
    insertText(out, u"short"_s, r.shortName);
    insertDate(out, u"birth"_s, r.birthDate);
    // One of the two is set in any case; the value is empty because the flag's presence is what
    // counts.
    out.insert(r.isFemale ? u"female"_s : u"male"_s, QString());
    if (r.chaldean)
        out.insert(u"chaldean"_s, QString());
    const QStringList partnerFlags{u"partner-full"_s, u"partner-short"_s, u"partner-birth"_s, u"partner-marks-full"_s,
                                   u"partner-marks-short"_s};
    // A single partner flag sets the file's partner aside as a whole, so two people are never
    // mixed: --partner-birth alone also drops the partner's name from the file.
    const bool partnerGiven = std::any_of(partnerFlags.cbegin(), partnerFlags.cend(),
                                          [&params](const QString &f) { return params.has(f); });
    const bool partnerFromFile = !partnerGiven && !r.partnerFullName.trimmed().isEmpty();
    if (partnerFromFile) {
        insertText(out, u"partner-full"_s, r.partnerFullName);
        insertText(out, u"partner-short"_s, r.partnerShortName);
        insertDate(out, u"partner-birth"_s, r.partnerBirthDate);
    }
    // The same rule for the pet: either pet flag keeps both of the file's pet values out.
    if (!params.has(u"pet-name") && !params.has(u"pet-birth") && !r.petName.trimmed().isEmpty()) {
        insertText(out, u"pet-name"_s, r.petName);
        insertDate(out, u"pet-birth"_s, r.petBirthDate);
    }
    // Stored last and beside the flags, with the note whether the partner is the file's;
    // personRecord decides by both.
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

// "2/11" gives 2 and "45%" gives 45; text that is no whole number, the empty one included, gives
// null.
QJsonValue typedNumber(const QString &text)
{
    // "2/11" shows a reduced number with the master number it came from.
    const QString shown = text.section(u'/', 0, 0);
    bool ok = false;
    const int number = (shown.endsWith(u'%') ? shown.chopped(1) : shown).toInt(&ok);
    return ok ? QJsonValue(number) : QJsonValue(QJsonValue::Null);
}

// The year stands above the lowest 16 bits, the month in the next 8 and the day in the last 8:
// 132645647 is 2024 * 65536 + 3 * 256 + 15, so 2024-03-15. Zero is no valid date and gives null.
QJsonValue packedDateJson(int packed)
{
    const QDate date(packed / 65536, packed / 256 % 256, packed % 256);
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

namespace {

// The mutex guards all the other fields, as batch lines may be calculated on several threads.
struct StandardInput
{
    std::mutex mutex;
    bool read = false;
    QByteArray bytes;
    QString error;
    QString reservedFor;
};

StandardInput &stdinState()
{
    static StandardInput state;
    return state;
}

// The most a "-" file may hold; the readings file is the largest the tool reads.
constexpr qint64 standardInputLimit = qint64(64) << 20;

} // namespace

// The first call reads standard input to its end and later calls return the same bytes, so more
// than one request can name "-". The lock is held while reading, so other threads wait for the
// complete content.
QByteArray standardInput(const QString &what)
{
    StandardInput &in = stdinState();
    std::lock_guard lock(in.mutex);
    if (!in.reservedFor.isEmpty())
        throw UsageError{u"%1 -: standard input is %2"_s.arg(what, in.reservedFor)};
    if (!in.read) {
        // Set before reading: a failed attempt is not repeated, and later calls report the same
        // stored error.
        in.read = true;
        char block[1 << 16];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
            if (n > 0) {
                in.bytes.append(block, n);
                // Stops an endless input at most one block past the limit; the size test below
                // then refuses it, on later calls too.
                if (in.bytes.size() > standardInputLimit)
                    break;
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                // An interrupted read (EINTR) does not come here; the loop simply reads again.
                in.error = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
        }
    }
    if (!in.error.isEmpty())
        throw UsageError{u"%1 -: cannot read standard input: %2"_s.arg(what, in.error)};
    if (in.bytes.size() > standardInputLimit)
        throw UsageError{u"%1 -: standard input holds more than %2 MiB"_s.arg(what).arg(standardInputLimit >> 20)};
    return in.bytes;
}

// runBatch calls this before its workers start, so a batch line naming "-" is refused instead of
// swallowing the lines that follow. The text completes the message "standard input is ...".
void reserveStandardInput(const QString &what)
{
    StandardInput &in = stdinState();
    std::lock_guard lock(in.mutex);
    in.reservedFor = what;
}

// An explicit --format decides first, then "-" takes the first format, then a known suffix counts,
// and last otherSuffix, if the command gave one.
QString documentFormat(const Params &params, const QStringList &formats, const QString &otherSuffix)
{
    const QString out = params.value(u"out");
    const QString suffix = out == u"-"_s ? QString() : QFileInfo(out).suffix().toLower();
    const auto alias = [](const QString &f) { return f == u"jpeg"_s ? u"jpg"_s : f == u"htm"_s ? u"html"_s : f; };
    if (params.has(u"format")) {
        const QString format = alias(params.value(u"format").toLower());
        if (!formats.contains(format))
            throw UsageError{u"--format: '%1' is not one of %2"_s.arg(params.value(u"format"), formats.join(u", "_s))};
        // Only a suffix this command can write may contradict: where png and jpg are offered,
        // --format png is refused with a.jpg but accepted with a.dat.
        if (formats.contains(alias(suffix)) && alias(suffix) != format)
            throw UsageError{u"--format %1 but --out %2 names another format"_s.arg(format, out)};
        return format;
    }
    if (out == u"-"_s)
        return formats.first();
    if (formats.contains(alias(suffix)))
        return alias(suffix);
    if (otherSuffix.isEmpty())
        throw UsageError{u"--out: '%1' has no suffix of a format this command writes (%2); --format chooses one"_s.arg(
            out, formats.join(u", "_s))};
    return otherSuffix;
}

void writeDocument(const QString &path, const QByteArray &bytes)
{
    if (path == u"-"_s) {
        // The web engine ignores SIGPIPE; a reader that has seen enough (head -c 15)
        // ends the tool as quietly as it does for every other output.
        std::signal(SIGPIPE, SIG_DFL);
        if (!writeOut({bytes.constData(), size_t(bytes.size())}) || !flushOut())
            throw OutputError{outputError()};
        return;
    }
    QString error;
    if (!writeWholeFile(path, bytes, &error))
        throw OutputError{error};
}

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

void loadReadingsFor(const Params &params)
{
    // The path whose tables are in memory. While it stays the same nothing is read again, even if
    // the file has changed on disk.
    static QString loaded;
    const QString path = params.has(u"data") ? params.value(u"data") : appDir() + u"/eng.dat"_s;
    if (path == loaded)
        return;
    if (path == u"-"_s) {
        // Fetched before the tables are cleared: if standard input is refused, the previous
        // readings and their path stay valid together.
        QByteArray bytes = standardInput(u"--data"_s);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        clearReadings();
        loadReadingsFrom(buffer);
        loaded = path;
        return;
    }
    // A file that cannot be read leaves no half-loaded tables for the next request.
    loaded.clear();
    clearReadings();
    if (const QString error = loadReadingsFrom(path); !error.isEmpty())
        throw UsageError{u"the readings file: "_s + error};
    // Remembered only after success, so a path that failed is tried again by the next request.
    loaded = path;
}

} // namespace cli
