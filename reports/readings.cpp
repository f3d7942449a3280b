/*
 * Keeps the reading texts and celebrity records in memory and converts them to and from an
 * enciphered, line-based file. Loading deciphers one line at a time: a header line selects a
 * section and an entry, and the lines after it go there until the next header. The lookups, the
 * plain-text conversion and the section listing then work on what was loaded. The state is one
 * shared database, and loading appends to the ordinary readings, so clearReadings must run first
 * when a file is to replace an earlier one.
 */
#include "readings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QTextStream>
#include <utility>

#include "readingskey.h"
#include "wholefile.h"

using namespace Qt::StringLiterals;

namespace {

// The key is a build setting so that it lives in one place; the build enciphers the
// shipped data file with the same value.
constexpr char lineKey[] = ORLITH_READINGS_KEY;
// sizeof counts the terminating NUL, hence the subtraction. The two cipher calls below pass the
// literal 26, so a key of another length must stop the build.
static_assert(sizeof(lineKey) - 1 == 26, "the readings key has 26 characters");

struct ReadingsDb
{
    QHash<int, QList<QString>> tables; // section id -> entries
    std::array<CelebrityRecord, celebrityCount> celebrities;

    ReadingsDb() { reset(); }

    void reset()
    {
        tables.clear();
        // Both ends of the id range are included. Every entry exists from the start as an empty
        // string, which lets the loader append by index.
        const auto add = [this](int first, int last, int size) {
            for (int id = first; id <= last; ++id)
                tables.insert(id, QList<QString>(size));
        };
        // A header index is at most 99, so 128 entries cover it without a bounds check in the
        // loader. The celebrity tables also take index + 100, up to 199, and so need
        // celebrityCount to be at least 200.
        add(LifePathReadings, PersonalDayReadings, 128);
        add(PurposefulReadings, SexualLifeReadings, 128);
        add(PetNumberReadings, PetForecastReadings, 128);
        add(BirthdayCodeReadings, CoupleOverviewReadings, 128);
        add(AnalyzerReadings, AnalyzerReadings, 128);
        add(CelebrityLifePathReadings, CelebrityExpressionReadings, celebrityCount);
        celebrities.fill(CelebrityRecord());
    }
};

ReadingsDb &db()
{
    static ReadingsDb instance;
    return instance;
}

int leadingNumber(QStringView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// "d.m.y" packed as year * 65536 + month * 256 + day. A part that is not a number or
// does not fit its place (a year beyond 32767 would overflow the packing) leaves the
// date unset.
int packedDateOf(const QString &line)
{
    // Empty parts are dropped before the count, so doubled dots do not matter. "1.2.1990" gives
    // 1990 * 65536 + 2 * 256 + 1 = 130417153.
    const QStringList parts = line.split(u'.', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return 0;
    // With these limits the largest packed value is 2147483647, exactly the maximum of a 32-bit
    // int.
    const int limits[3] = {255, 255, 32767};
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok || values[i] < 0 || values[i] > limits[i])
            return 0;
    }
    return values[2] * 65536 + values[1] * 256 + values[0];
}

// The record itself remembers the progress: each line goes to the first field still unset, in the
// order three numbers, two texts, date. This order must match celebrityRecordLines.
void feedCelebrity(CelebrityRecord &record, const QString &line)
{
    bool ok = false;
    int *numbers[3] = {&record.firstNumber, &record.secondNumber, &record.thirdNumber};
    for (int *number : numbers) {
        if (*number == 0) {
            // Zero means "not filled yet", so a zero or a non-number is stored as -1. Otherwise
            // the next line would land in the same field and shift all that follow.
            const int value = line.toInt(&ok);
            *number = (ok && value != 0) ? value : -1;
            return;
        }
    }
    if (record.firstText.isEmpty()) {
        record.firstText = line;
        return;
    }
    if (record.secondText.isEmpty()) {
        record.secondText = line;
        return;
    }
    // An unreadable date leaves 0, so a later line of the same record gets another try; once a
    // date is set, further lines are ignored.
    if (record.packedDate == 0)
        record.packedDate = packedDateOf(line);
}

// Celebrity records come from the file being loaded only, never from an earlier one.
void clearCelebrities()
{
    ReadingsDb &d = db();
    // fill keeps the length of each list, so the entries stay addressable for the load that
    // follows.
    for (int id = CelebrityLifePathReadings; id <= CelebrityExpressionReadings; ++id)
        d.tables[id].fill(QString());
    d.celebrities.fill(CelebrityRecord());
}

} // namespace

// RC4 in place: the key sets up the permutation, then each byte is XORed with the key stream. The
// same call therefore enciphers and deciphers. The permutation is rebuilt on every call, so each
// line can be decoded on its own. keyLength must not be zero, as it is a divisor.
int rc4Crypt(unsigned char *buffer, int length, const unsigned char *key, int keyLength)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % keyLength]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        buffer[n] ^= s[(s[i] + s[j]) & 0xff];
    }
    return length;
}

// Turns character pairs back into bytes and deciphers them in place. A line under two characters
// is left as it is and gives false; an odd last character is dropped.
bool decodeLine(QString &line)
{
    if (line.size() < 2)
        return false;
    const qsizetype n = line.size() / 2;
    QByteArray bytes(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        // The low half comes first as 'a' + n, the high half second as 'A' + n. The offsets add up
        // to 97 + 16 * 65 = 1137, which is 113 modulo 256. "bE" gives 98 + 1104 - 113 = 1089, and
        // the mask leaves 0x41.
        const int value = line.at(2 * i).unicode() + 16 * line.at(2 * i + 1).unicode() - 113;
        bytes[i] = static_cast<char>(value & 0xff);
    }
    rc4Crypt(reinterpret_cast<unsigned char *>(bytes.data()), int(n), reinterpret_cast<const unsigned char *>(lineKey),
             26);
    line = QString::fromLatin1(bytes);
    return true;
}

// The inverse of decodeLine for Latin-1 text; other characters do not survive. The output uses
// only a-p and A-P, so an enciphered byte can never look like a line end in the file.
QString encodeLine(const QString &plain)
{
    QByteArray bytes = plain.toLatin1();
    rc4Crypt(reinterpret_cast<unsigned char *>(bytes.data()), int(bytes.size()),
             reinterpret_cast<const unsigned char *>(lineKey), 26);
    QString out;
    out.reserve(bytes.size() * 2);
    for (const char c : std::as_const(bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        out += QChar(u'a' + (byte & 0x0f));
        out += QChar(u'A' + (byte >> 4));
    }
    return out;
}

// Section 7, entry 5 gives "#00705". The loader cuts fixed columns, so the id must fit three
// digits and the index two.
QString readingHeader(int id, int index)
{
    return u"#%1%2"_s.arg(id, 3, 10, QLatin1Char('0')).arg(index, 2, 10, QLatin1Char('0'));
}

// Record 137 becomes entry 37 of the second section, and the loader adds the 100 back. Both texts
// must be non-empty: the loader skips empty lines, so the next line would move up into the wrong
// field.
QStringList celebrityRecordLines(int record, const CelebrityRecord &r)
{
    const int section = record < 100 ? CelebrityRecordReadings : SecondCelebrityRecordReadings;
    const int packed = r.packedDate;
    // Undoes packedDateOf: 130417153 becomes "01.02.1990". An unset date is written as
    // "00.00.0000", which packs to 0 again.
    const QString date = u"%1.%2.%3"_s.arg(packed % 256, 2, 10, QLatin1Char('0'))
                             .arg(packed / 256 % 256, 2, 10, QLatin1Char('0'))
                             .arg(packed / 65536, 4, 10, QLatin1Char('0'));
    return {readingHeader(section, record % 100),
            QString::number(r.firstNumber),
            QString::number(r.secondNumber),
            QString::number(r.thirdNumber),
            r.firstText,
            r.secondText,
            date};
}

// Returns the first problem with its column counted from 1, or an empty string when the line is
// acceptable. "a & b" is reported at column 3.
QString readingLineProblem(const QString &line)
{
    static const QRegularExpression reference(u"&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"_s);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c < u' ' || c > u'~')
            return u"column %1: character outside printable ASCII (write it as an HTML entity)"_s.arg(i + 1);
        if (c == u'<')
            return u"column %1: raw '<' (write &lt;)"_s.arg(i + 1);
        // The match is anchored at this '&', so a valid reference further along cannot excuse it.
        // Only the form is checked, not whether the name is known.
        if (c == u'&'
            && !reference.match(line, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
                    .hasMatch())
            return u"column %1: raw '&' (write &amp;)"_s.arg(i + 1);
    }
    return {};
}

// Lines are written as given, without a call to readingLineProblem.
bool writeReadingsFile(const QString &path, const QStringList &plainLines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : plainLines)
        bytes += encodeLine(line).toLatin1() + '\n';
    return writeWholeFile(path, bytes, error);
}

void clearReadings()
{
    db().reset();
}

void loadReadings()
{
    loadReadingsFrom(QCoreApplication::applicationDirPath() + u"/eng.dat"_s);
}

// Returns an empty string on success, otherwise the reason. After a failed read the celebrity data
// is empty, while the other readings keep what they held.
QString loadReadingsFrom(const QString &path)
{
    WholeFile file = readWholeFile(path, maximumReadingsFileSize);
    if (!file.ok()) {
        clearCelebrities();
        return file.error;
    }
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    loadReadingsFrom(buffer);
    return {};
}

void loadReadingsFrom(QIODevice &device)
{
    clearCelebrities();
    ReadingsDb &d = db();
    QTextStream in(&device);
    in.setEncoding(QStringConverter::Latin1);
    int id = 0, index = 0;
    QString line;
    while (in.readLineInto(&line)) {
        // The result can be ignored: a line too short to decode stays unchanged and is handled
        // below like any other.
        decodeLine(line);
        if (line.startsWith(u'#') && line.size() >= 6) {
            id = leadingNumber(QStringView(line).mid(1, 3));
            index = leadingNumber(QStringView(line).mid(4, 2));
            // Two characters can still read as a negative number, such as "-5", which would index
            // before the start of a list.
            if (index < 0 || index > 99)
                id = index = 0;
            continue;
        }
        if (line.isEmpty())
            continue;
        if (id == CelebrityRecordReadings || id == SecondCelebrityRecordReadings) {
            feedCelebrity(d.celebrities[index + (id == SecondCelebrityRecordReadings ? 100 : 0)], line);
            continue;
        }
        int table = id, entry = index;
        // The second celebrity sections share the tables of the first: entry 37 there is stored as
        // entry 137.
        if (id >= SecondCelebrityLifePathReadings && id <= SecondCelebrityExpressionReadings) {
            table = id - (SecondCelebrityLifePathReadings - CelebrityLifePathReadings);
            entry = index + 100;
        }
        // find, unlike operator[], does not create a table for an unknown section; its lines are
        // skipped.
        auto it = d.tables.find(table);
        if (it == d.tables.end())
            continue;
        (*it)[entry] += line + u"<br />"_s;
    }
}

// An unknown section or index gives an empty string. The reference points into the shared tables,
// so it must not be kept across clearReadings.
const QString &reading(int id, int index)
{
    static const QString empty;
    const ReadingsDb &d = db();
    const auto it = d.tables.constFind(id);
    if (it == d.tables.constEnd() || index < 0 || index >= it->size())
        return empty;
    return it->at(index);
}

QString readingInline(int id, int index)
{
    QString text = reading(id, index);
    text.replace(u"<br />"_s, u" "_s);
    return text.trimmed();
}

const CelebrityRecord &celebrityRecord(int index)
{
    static const CelebrityRecord empty;
    if (index < 0 || index >= celebrityCount)
        return empty;
    return db().celebrities[index];
}

QList<int> readingSectionIds()
{
    QList<int> ids = db().tables.keys();
    // QHash returns its keys in no particular order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int readingTableSize(int id)
{
    return int(db().tables.value(id).size());
}

namespace {

// The named references of HTML 4 that the readings' rule admits for the letters of
// Latin-1 and a few typographic marks; the Latin-1 ones in code order from U+00A0.
char16_t namedReference(QStringView name)
{
    static const QHash<QString, char16_t> names = [] {
        static const char *const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
            "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
            "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
            "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
            "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
            "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
            "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
            "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        QHash<QString, char16_t> table;
        // The position in the list is the code: "Agrave" at index 32 becomes U+00C0. Adding or
        // moving a name would shift every later one.
        for (std::size_t i = 0; i < std::size(latin1); ++i)
            table.insert(QString::fromLatin1(latin1[i]), char16_t(0xA0 + i));
        const std::pair<const char *, char16_t> others[] = {
            {"amp", u'&'},        {"lt", u'<'},          {"gt", u'>'},          {"quot", u'"'},
            {"apos", u'\''},      {"ndash", u'\u2013'},  {"mdash", u'\u2014'},  {"lsquo", u'\u2018'},
            {"rsquo", u'\u2019'}, {"ldquo", u'\u201C'},  {"rdquo", u'\u201D'},  {"hellip", u'\u2026'},
            {"bull", u'\u2022'},  {"euro", u'\u20AC'},   {"trade", u'\u2122'},  {"OElig", u'\u0152'},
            {"oelig", u'\u0153'}, {"Scaron", u'\u0160'}, {"scaron", u'\u0161'}, {"Yuml", u'\u0178'}};
        for (const auto &[name, code] : others)
            table.insert(QString::fromLatin1(name), code);
        return table;
    }();
    // Names are case-sensitive, and an unknown one gives 0, which the caller takes as "keep the
    // reference as written".
    return names.value(name.toString(), 0);
}

} // namespace

QString readingPlainText(const QString &reading)
{
    QString text = reading;
    // Break tags are replaced before references are decoded, so a tag spelled with references
    // stays visible text instead of becoming a new line.
    text.replace(u"<br />"_s, u"\n"_s);
    while (text.endsWith(u'\n'))
        text.chop(1);
    static const QRegularExpression reference(u"&(?:([A-Za-z][A-Za-z0-9]*)|#([0-9]+)|#[xX]([0-9A-Fa-f]+));"_s);
    QString plain;
    plain.reserve(text.size());
    // Marks the end of the text already copied. A skipped reference does not move it, so the next
    // copy includes that reference unchanged. Decoded output is not scanned again: "&amp;lt;"
    // becomes "&lt;", not '<'.
    qsizetype done = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        char32_t code = 0;
        bool ok = true;
        if (m.hasCaptured(1))
            code = namedReference(m.capturedView(1));
        else if (m.hasCaptured(2))
            code = m.capturedView(2).toUInt(&ok);
        else
            code = m.capturedView(3).toUInt(&ok, 16);
        // A code point that is no character (a surrogate, beyond U+10FFFF, U+0000) keeps
        // its reference as written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            continue;
        plain += QStringView(text).mid(done, m.capturedStart() - done);
        plain += QString::fromUcs4(&code, 1);
        done = m.capturedEnd();
    }
    plain += QStringView(text).mid(done);
    return plain;
}
