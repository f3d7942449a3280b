/*
 * Converts person records to and from lines of comma-separated fields. Reading runs from read()
 * through parse() and splitLine() to currentRecord() or oldRecord(), and the first non-empty line
 * decides the format of the whole content. Writing builds the fields in recordFields(), joins them
 * in line() and hands the bytes to written(). The field order is shared knowledge of
 * recordFields() and currentRecord(), so a change to one needs the same change in the other.
 */
#include "personfile.h"

#include "reports/wholefile.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace PersonFile {

namespace {

const QString dateFormat = u"dd.MM.yyyy"_s;
constexpr int currentFieldCount = 15;
constexpr int oldFieldCount = 10;

// A field never contains the separator, and line breaks inside a name would split the
// record, so both go; simplified() also folds every run of white space into one space.
QString fieldText(const QString &text)
{
    // Commas go first, so the gap they leave is folded as well: "Ann , Lee" becomes "Ann Lee".
    QString t = text;
    t.remove(u',');
    return t.simplified();
}

QString dateText(const QDate &date)
{
    // An invalid date gives an empty field, which parseDate() turns back into an invalid date.
    return date.toString(dateFormat);
}

// Writes one digit per mark. Clamping to 0..9 keeps each mark one character wide, so positions
// still match the letters: 1, 12, -3 becomes "190". A count beyond the list is reduced to its
// size.
QString marksText(const LetterMarks &marks, qsizetype count)
{
    QString text;
    count = qMin(count, marks.size());
    text.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        text += QChar(u'0' + qBound(0, marks.at(i), 9));
    return text;
}

// Save cuts each list after the first entry whose position exceeds the typed name's
// length, which leaves at most that length plus two marks.
qsizetype savedMarksCount(const LetterMarks &marks, const QString &typedName)
{
    // With a typed name of 4 characters, 10 marks are cut to 6, while 3 marks stay 3.
    return qMin(marks.size(), typedName.size() + 2);
}

// Each field is cleaned before joining, so the commas in the result are separators alone and 15
// fields read back as 15.
QString line(const QStringList &fields)
{
    QStringList cleaned;
    cleaned.reserve(fields.size());
    for (const QString &f : fields)
        cleaned << fieldText(f);
    return cleaned.join(u',');
}

// The sex digit and the marks arrive as finished text because the two writers encode and cut them
// differently.
QStringList recordFields(const PersonRecord &r, const QString &sexDigit, const QDate &forecastDate,
                         const QString &fullMarks, const QString &shortMarks, const QString &partnerFullMarks,
                         const QString &partnerShortMarks)
{
    return {dateText(r.birthDate),
            r.fullName,
            r.shortName,
            sexDigit,
            dateText(r.partnerBirthDate),
            r.partnerFullName,
            r.partnerShortName,
            dateText(r.petBirthDate),
            r.petName,
            dateText(forecastDate),
            fullMarks,
            shortMarks,
            partnerFullMarks,
            partnerShortMarks,
            r.chaldean ? u"1"_s : u"0"_s};
}

// Text that is no integer, an empty field included, counts as zero.
bool isNonZeroInteger(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value != 0;
}

QDate parseDate(const QString &field)
{
    return QDate::fromString(field, dateFormat);
}

// A marks field longer than twice its name cannot belong to it and is dropped.
LetterMarks parseMarks(const QString &field, const QString &name)
{
    LetterMarks marks;
    // A name of 3 characters accepts up to 6 marks; a seventh drops the whole list. An empty name
    // accepts just an empty field.
    if (field.size() > 2 * name.size())
        return marks;
    marks.reserve(field.size());
    // A character that is no digit becomes 0 instead of being skipped, so the marks after it keep
    // their positions: "1x2" gives 1, 0, 2.
    for (QChar ch : field)
        marks << (ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0);
    return marks;
}

// Needs all 15 fields, as at() does no fallback; parse() checks the count before each call. Field
// 9, the forecast date, is not read back. A field 3 that is no number reads as male for Automatic
// and as female for Saved.
PersonRecord currentRecord(const QStringList &f, Kind kind)
{
    PersonRecord r;
    r.birthDate = parseDate(f.at(0));
    r.fullName = f.at(1);
    r.shortName = f.at(2);
    // Automatic: field 3 is the female flag; Saved: it is the selector index, 1 = male.
    r.isFemale = kind == Kind::Automatic ? isNonZeroInteger(f.at(3)) : !isNonZeroInteger(f.at(3));
    r.partnerBirthDate = parseDate(f.at(4));
    r.partnerFullName = f.at(5);
    r.partnerShortName = f.at(6);
    r.petBirthDate = parseDate(f.at(7));
    r.petName = f.at(8);
    r.personFullMarks = parseMarks(f.at(10), r.fullName);
    r.personShortMarks = parseMarks(f.at(11), r.shortName);
    r.partnerFullMarks = parseMarks(f.at(12), r.partnerFullName);
    r.partnerShortMarks = parseMarks(f.at(13), r.partnerShortName);
    r.chaldean = isNonZeroInteger(f.at(14));
    return r;
}

// Needs the 10 fields parse() has counted. Field 9 is not read, and the marks and the letter table
// stay as PersonRecord initialises them.
PersonRecord oldRecord(const QStringList &f)
{
    PersonRecord r;
    r.birthDate = parseDate(f.at(0));
    r.fullName = f.at(1);
    r.shortName = f.at(2);
    // The selector index; anything but 0 or 1 falls back to 0 (female).
    r.isFemale = f.at(3).toInt() != 1;
    r.partnerBirthDate = parseDate(f.at(4));
    r.partnerFullName = f.at(5);
    r.partnerShortName = f.at(6);
    r.petBirthDate = parseDate(f.at(7));
    r.petName = f.at(8);
    return r;
}

// The fields of one line, or nothing when the line is not valid UTF-8 or too long to be
// a record.
std::optional<QStringList> splitLine(const QByteArray &bytes)
{
    if (bytes.size() > maximumLineSize)
        return std::nullopt;
    // Stateless makes a character cut off at the end of the line an error, instead of being held
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion runs when its result becomes a QString, so hasError() has a
    // meaning only after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Empty fields are kept, so a record without partner or pet still has its full field count.
    return text.split(u',');
}

Contents failed(Contents::Status status, const QString &reason = {})
{
    Contents c;
    c.status = status;
    c.reason = reason;
    return c;
}

// Returns the fixed message for the user and puts the system's own reason into the optional
// pointer, which stays untouched on success.
QString written(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString error;
    if (writeWholeFile(path, bytes, &error))
        return {};
    if (reason)
        *reason = error;
    return cantCreateMessage();
}

} // namespace

QString Contents::message() const
{
    switch (status) {
    case CantOpen: return cantOpenMessage();
    case WrongFormat: return wrongFormatMessage();
    default: return {};
    }
}

Contents read(const QString &path, Kind kind)
{
    if (path.size() < 2)
        return failed(Contents::NotChosen);
    const WholeFile file = readWholeFile(path, maximumFileSize);
    if (file.status == WholeFile::Unreadable)
        return failed(Contents::CantOpen, file.error);
    // An oversized file shares the status of a malformed one, but keeps its reason for the
    // details.
    if (file.status == WholeFile::TooLarge)
        return failed(Contents::WrongFormat, file.error);
    return parse(file.bytes, kind);
}

Contents parse(QByteArray bytes, Kind kind)
{
    // Left in place, the mark would become part of the first field and the birth date would not
    // parse.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bytes.replace('\r', QByteArray());

    QList<QByteArray> lines = bytes.split('\n');
    // Makes first() the first non-empty line. A line of spaces is not empty and would be judged as
    // the first record.
    lines.removeIf([](const QByteArray &l) { return l.isEmpty(); });
    if (lines.isEmpty())
        return failed(Contents::WrongFormat);

    const std::optional<QStringList> first = splitLine(lines.first());
    if (!first)
        return failed(Contents::WrongFormat);
    Contents contents;
    // Any lines after a 10-field first line are ignored.
    if (first->size() == oldFieldCount) {
        contents.status = Contents::OldRecord;
        contents.records << oldRecord(*first);
        return contents;
    }
    if (first->size() != currentFieldCount)
        return failed(Contents::WrongFormat);

    contents.status = Contents::Records;
    if (kind == Kind::Saved) {
        contents.records << currentRecord(*first, kind);
        return contents;
    }
    // Starts again at the first line, which has already passed both tests, so the list gets at
    // least one record. A later bad line is skipped without failing the file.
    for (const QByteArray &l : std::as_const(lines)) {
        const std::optional<QStringList> fields = splitLine(l);
        if (fields && fields->size() == currentFieldCount)
            contents.records << currentRecord(*fields, kind);
    }
    return contents;
}

PersonRecord openedRecord(const Contents &contents)
{
    // value(0) yields a default record when the list is empty, where first() would not be allowed.
    PersonRecord r = contents.records.value(0);
    // The loop goes over pointers so that it changes the dates inside r, not copies.
    for (QDate *date : {&r.birthDate, &r.partnerBirthDate, &r.petBirthDate}) {
        if (!date->isValid())
            *date = blankDate();
    }
    return r;
}

QByteArray automaticFileBytes(const QList<PersonRecord> &history, const QDate &forecastDate)
{
    QStringList lines;
    lines.reserve(history.size());
    for (const PersonRecord &r : history) {
        // The person's full marks are limited to the name's length, so 6 marks for 4 characters
        // give 4 digits; the other three lists are written whole.
        lines << line(recordFields(r, r.isFemale ? u"1"_s : u"0"_s, forecastDate,
                                   marksText(r.personFullMarks, r.fullName.size()),
                                   marksText(r.personShortMarks, r.personShortMarks.size()),
                                   marksText(r.partnerFullMarks, r.partnerFullMarks.size()),
                                   marksText(r.partnerShortMarks, r.partnerShortMarks.size())));
    }
    // Line feeds stand between records, with none after the last.
    return lines.join(u'\n').toUtf8();
}

QByteArray savedFileBytes(const PersonRecord &inputs, const QDate &forecastDate)
{
    const PersonRecord &r = inputs;
    const auto marks = [](const LetterMarks &m, const QString &name) { return marksText(m, savedMarksCount(m, name)); };
    // The sex digit is the reverse of the automatic file's: female is 0 here and 1 there. Reading
    // a file with the wrong Kind therefore swaps the sex.
    return line(recordFields(r, r.isFemale ? u"0"_s : u"1"_s, forecastDate, marks(r.personFullMarks, r.fullName),
                             marks(r.personShortMarks, r.shortName), marks(r.partnerFullMarks, r.partnerFullName),
                             marks(r.partnerShortMarks, r.partnerShortName)))
        .toUtf8();
}

QString writeAutomatic(const QString &path, const QList<PersonRecord> &history, const QDate &forecastDate,
                       QString *reason)
{
    return written(path, automaticFileBytes(history, forecastDate), reason);
}

QString writeSaved(const QString &path, const PersonRecord &inputs, const QDate &forecastDate, QString *reason)
{
    return written(path, savedFileBytes(inputs, forecastDate), reason);
}

} // namespace PersonFile
