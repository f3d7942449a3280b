#include "numerology.h"

#include "personalcalendar.h"
#include "reports/numerologyreport.h"
#include "textnormalize.h"

#include <QVarLengthArray>
#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isMaster(int n)
{
    return n == 11 || n == 22 || n == 33;
}

bool isAsciiLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isVowelLetter(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// Names arrive upper-cased, so the ASCII case is the common one; other characters go
// through the full mapping (a dotless i becomes I).
QChar upper(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - (u'a' - u'A')));
    return u < 0x80 ? c : c.toUpper();
}

// Chaldean values of A..Z. No letter is worth 9.
constexpr int chaldeanValues[26] = {1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, 5, 7, 8, 1, 2, 2, 4, 6, 6, 6, 6, 1, 1};

// Pythagorean values of A..Z: the alphabet position reduced to a digit.
constexpr int pythagoreanValues[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};

// Planes-of-expression cell (row * 4 + plane) of A..Z.
constexpr int planeCells[26] = {0, 6, 11, 9, 1, 7, 8, 4, 2, 4, 3, 8, 9, 4, 2, 4, 7, 2, 6, 6, 7, 11, 5, 6, 7, 2};

// The parts of a date, read once: QDate works each of them out from the day number on
// every call.
struct DateParts
{
    int day, month, year;
    explicit DateParts(const QDate &date) { date.getDate(&year, &month, &day); }
};

// Writes a display text on the stack and stores it in one go: appending piece by piece
// to a QString costs more than the whole calculation of a number.
class TextBuilder
{
public:
    TextBuilder &add(char16_t c)
    {
        m_text.append(c);
        return *this;
    }
    TextBuilder &add(QStringView text)
    {
        m_text.append(text.utf16(), text.size());
        return *this;
    }
    TextBuilder &number(int n)
    {
        char16_t digits[12];
        const int count = writeDecimal(digits, n);
        for (int i = 0; i < count; ++i)
            m_text.append(digits[i]);
        return *this;
    }
    TextBuilder &numberWithTotal(int number, int total)
    {
        this->number(number);
        if (number != total)
            add(u'/').number(total);
        return *this;
    }
    TextBuilder &list(const int *numbers, qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i) {
            if (i)
                add(u',').add(u' ');
            number(numbers[i]);
        }
        return *this;
    }
    /// Replaces \a out by the text, keeping the buffer of \a out when it can.
    void storeIn(QString &out) const
    {
        out.setUnicode(reinterpret_cast<const QChar *>(m_text.constData()), m_text.size());
    }
    TextBuilder &clear()
    {
        m_text.clear();
        return *this;
    }
    bool isEmpty() const { return m_text.isEmpty(); }
    QStringView view() const { return QStringView(m_text.constData(), m_text.size()); }

private:
    QVarLengthArray<char16_t, 256> m_text;
};

} // namespace

int writeDecimal(char16_t *out, int n)
{
    // Nearly every number of a chart has one or two digits.
    if (n >= 0 && n < 10) {
        out[0] = char16_t(u'0' + n);
        return 1;
    }
    if (n >= 10 && n < 100) {
        out[0] = char16_t(u'0' + n / 10);
        out[1] = char16_t(u'0' + n % 10);
        return 2;
    }
    char16_t reversed[10];
    int count = 0;
    unsigned int u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        reversed[count++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    int written = 0;
    if (n < 0)
        out[written++] = u'-';
    while (count > 0)
        out[written++] = reversed[--count];
    return written;
}

void appendNumber(QString &out, int n)
{
    out += TextBuilder().number(n).view();
}

void setNumber(QString &out, int n)
{
    TextBuilder().number(n).storeIn(out);
}

void appendNumberWithTotal(QString &out, int number, int total)
{
    out += TextBuilder().numberWithTotal(number, total).view();
}

QString numberText(int n)
{
    return TextBuilder().number(n).view().toString();
}

QString numberWithTotal(int number, int total)
{
    return TextBuilder().numberWithTotal(number, total).view().toString();
}

CNumerology::CNumerology(QObject *parent) : QObject(parent) {}

// --- letter values and reductions -----------------------------------------------------

int CNumerology::letterValue(QChar ch) const
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u < u'A' || u > u'Z')
        return 0;
    const int index = u - u'A';
    if (chaldean)
        return chaldeanValues[index];
    // K and V keep their master values 11 and 22 unless reduced to a digit.
    if ((index == 10 || index == 21) && !options.NameDD)
        return index + 1;
    return pythagoreanValues[index];
}

int CNumerology::letterSum(QStringView text) const
{
    // Calculations keep at most maxTextLength characters of a name, far below the int
    // range; a longer text given here directly saturates instead of overflowing.
    qint64 sum = 0;
    for (const QChar ch : text)
        sum += letterValue(ch);
    return int(std::min<qint64>(sum, std::numeric_limits<int>::max()));
}

int CNumerology::digitSum(int n)
{
    if ((n >= 0 && n <= 9) || isMaster(n))
        return n;
    // Every digit counts: the raw date sum of a birth year near 10000 has five digits.
    int sum = 0;
    for (; n != 0; n /= 10)
        sum += n % 10;
    return sum;
}

namespace {

// The reduction of every small sum with the values it passes that are tallied: most
// sums of a calculation are small, and a table lookup saves the digit loop.
struct CountedReduction
{
    int result = 0;
    int tallied[4] = {};
    int count = 0;
};

constexpr int countedTableSize = 128;

constexpr std::array<CountedReduction, countedTableSize> makeCountedReductions()
{
    std::array<CountedReduction, countedTableSize> t{};
    for (int start = 0; start < countedTableSize; ++start) {
        CountedReduction &r = t[std::size_t(start)];
        for (int n = start;;) {
            const bool final = (n >= 0 && n <= 9) || n == 11 || n == 22 || n == 33;
            if (final || n == 13 || n == 14 || n == 16 || n == 19)
                r.tallied[r.count++] = n;
            if (final) {
                r.result = n;
                break;
            }
            int sum = 0;
            for (; n != 0; n /= 10)
                sum += n % 10;
            n = sum;
        }
    }
    return t;
}

constexpr std::array<CountedReduction, countedTableSize> countedReductions = makeCountedReductions();

} // namespace

int CNumerology::reduceKeepMaster(int n)
{
    // Most sums are small: their reduction is in the table.
    if (n >= 0 && n < countedTableSize)
        return countedReductions[std::size_t(n)].result;
    while (!((n >= 0 && n <= 9) || isMaster(n))) {
        n = digitSum(n);
        if (n <= 0)
            return 0;
    }
    return n;
}

int CNumerology::reduceToDigit(int n)
{
    for (;;) {
        if (isMaster(n))
            return n / 10 + n % 10;
        if (n >= 0 && n <= 9)
            return n;
        n = digitSum(n);
        if (n <= 0)
            return 0;
    }
}

int CNumerology::reduceCounting(int n)
{
    // Sums are never negative; a negative input would never reach a single digit.
    if (n < 0)
        return 0;
    if (n < countedTableSize) {
        const CountedReduction &r = countedReductions[std::size_t(n)];
        for (int i = 0; i < r.count; ++i)
            ++passCounts[std::size_t(r.tallied[i])];
        return r.result;
    }
    for (;;) {
        const bool final = (n >= 0 && n <= 9) || isMaster(n);
        if (final || n == 13 || n == 14 || n == 16 || n == 19)
            ++passCounts[n];
        if (final)
            return n;
        n = digitSum(n);
    }
}

int CNumerology::letterKind(QStringView word, qsizetype i)
{
    const QChar c = upper(word.at(i));
    const bool last = i == word.size() - 1;
    const QChar prev = i > 0 ? upper(word.at(i - 1)) : QChar();
    const QChar next = !last ? upper(word.at(i + 1)) : QChar();
    const bool prevIsLetter = i > 0 && isAsciiLetter(prev);
    const bool nextIsLetter = !last && isAsciiLetter(next);

    if (isVowelLetter(c))
        return 1;
    if (c == u'W') {
        if (i == 0 || !prevIsLetter)
            return -1;
        if (last || !nextIsLetter)
            return 1;
        return (isVowelLetter(next) || next == u'Y' || next == u'H') ? -1 : 1;
    }
    if (c == u'Y') {
        if (last || !nextIsLetter) {
            if (i == 0)
                return 1;
            return isVowelLetter(prev) ? -1 : 1;
        }
        if (i == 0 || !prevIsLetter)
            return isVowelLetter(next) ? -1 : 1;
        return (isVowelLetter(prev) || prev == u'Y') ? -1 : 1;
    }
    if (isAsciiLetter(c))
        return -1;
    return 0;
}

int CNumerology::planeCell(QChar ch)
{
    const QChar c = upper(ch);
    return isAsciiLetter(c) ? planeCells[c.unicode() - u'A'] : -1;
}

QList<int> CNumerology::wordSums(const QString &name) const
{
    QList<int> sums;
    sums.reserve(name.count(u' ') + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype space = name.indexOf(u' ', start);
        const qsizetype end = space < 0 ? name.size() : space;
        sums.append(letterSum(QStringView(name).mid(start, end - start)));
        if (space < 0)
            return sums;
        start = space + 1;
    }
}

QList<int> CNumerology::wordSumsOfKind(const QString &name, bool vowels, const LetterMarks &letterMarks) const
{
    QList<int> sums;
    sums.reserve(name.count(u' ') + 1);
    qsizetype g = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype space = name.indexOf(u' ', start);
        const qsizetype end = space < 0 ? name.size() : space;
        const QStringView word = QStringView(name).mid(start, end - start);
        int sum = 0;
        for (qsizetype j = 0; j < word.size(); ++j, ++g) {
            int kind = letterKind(word, j);
            if (g < letterMarks.size()) {
                if (letterMarks.at(g) == 1)
                    kind = 1;
                else if (letterMarks.at(g) == 2)
                    kind = -1;
            }
            if ((vowels && kind > 0) || (!vowels && kind < 0))
                sum += letterValue(word.at(j));
            if (isSurrogatePairAt(word, j))
                ++j; // one position for the whole character
        }
        sums.append(sum);
        ++g; // the separator
        if (space < 0)
            return sums;
        start = space + 1;
    }
}

// --- the main calculation -------------------------------------------------------------

int CNumerology::familyTotal(std::span<const int> sums, bool reduceWords)
{
    int total = 0;
    for (const int raw : sums) {
        const int reduced = reduceCounting(raw);
        total += reduceWords ? reduced : raw;
    }
    return total;
}

int CNumerology::nameFamily(const QList<int> &sums, bool reduceWords, QString &text, QString &wordsText,
                            bool singleDigit)
{
    const int total = familyTotal(std::span<const int>(sums.constData(), std::size_t(sums.size())), reduceWords);
    TextBuilder words;
    words.add(u'=');
    for (qsizetype i = 0; i < sums.size(); ++i) {
        const int raw = sums.at(i);
        if (i)
            words.add(u'+');
        // The same value familyTotal reduced the word to, without tallying it again.
        words.numberWithTotal(reduceKeepMaster(raw), raw);
    }
    // A pet's word total of 11 becomes 2, while a word of 11 still shows as 11.
    const int number = singleDigit ? reduceToDigit(total) : reduceCounting(total);
    words.add(u'=').number(total);
    if (number != total)
        words.add(u'=').number(number);
    words.storeIn(wordsText);
    TextBuilder().numberWithTotal(number, total).storeIn(text);
    return number;
}

void CNumerology::valueLines(const QString &name, const LetterMarks &marks, QString &vowels, QString &consonants) const
{
    vowels.resize(name.size());
    consonants.resize(name.size());
    QChar *v = vowels.data();
    QChar *c = consonants.data();
    qsizetype position = 0;
    for (qsizetype k = 0; k < name.size(); ++k, ++position) {
        int kind;
        const int mark = position < marks.size() ? marks.at(position) : 0;
        if (mark == 1)
            kind = 1;
        else if (mark == 2)
            kind = -1;
        else
            kind = letterKind(name, k);
        const QChar digit = QChar(char16_t(u'0' + reduceToDigit(letterValue(name.at(k)))));
        v[position] = kind > 0 ? digit : QChar(u' ');
        c[position] = kind < 0 ? digit : QChar(u' ');
        if (isSurrogatePairAt(name, k))
            ++k;
    }
    vowels.truncate(position);
    consonants.truncate(position);
}

void CNumerology::resetChart()
{
    // Texts are emptied without giving their buffers back; the next calculation writes
    // into them again.
    passCounts.fill(0);
    lifePath = -1;
    reportHtml.truncate(0);
    planeCounts.fill(0);
    letterCounts.fill(0);
    for (auto &s : planesLetters)
        s.truncate(0);
    for (auto &s : planesGrid)
        s.truncate(0);
    transitPhysical.truncate(0);
    transitMental.truncate(0);
    transitSpiritual.truncate(0);
    essenceSum.fill(0);
    essence.fill(0);
}

bool CNumerology::calculateChart(const QString &fullName, const QString &shortName, const LetterMarks &fullMarks,
                                 const LetterMarks &shortMarks, bool chaldeanSystem, const QDate &birth,
                                 const QDate &forecast, bool computeOnly)
{
    return calculateChart(fullName, shortName, fullMarks, shortMarks, chaldeanSystem, birth, forecast, computeOnly,
                          calcOptions());
}

bool CNumerology::calculateChart(const QString &fullName, const QString &shortName, const LetterMarks &fullMarks,
                                 const LetterMarks &shortMarks, bool chaldeanSystem, const QDate &birth,
                                 const QDate &forecast, bool computeOnly, const CalcOptions &calculationOptions)
{
    // 1. inputs
    options = calculationOptions;
    chaldean = chaldeanSystem;
    // Names are cut as typing cuts them, so no sum below can leave the int range.
    fullNameUpper = upperCased(cutText(fullName));
    shortNameUpper = upperCased(cutText(shortName));
    resetChart();
    errorMessage.clear();
    birthDate = birth;
    forecastDate = forecast;
    targetYear = forecast.year();

    // 2.-5. birth components, life path, karmic debts
    calculateLifePath();

    // 6. cycles, personal numbers, age
    calculateCycles();
    passCounts.fill(0);

    // 7. full-name numbers
    wordSumsFull = wordSums(fullNameUpper);
    const bool reduceWords = options.NameWD;
    expression = nameFamily(wordSumsFull, reduceWords, expressionText, expressionWordsText);
    heartDesire = nameFamily(wordSumsOfKind(fullNameUpper, true, fullMarks), reduceWords, heartDesireText,
                             heartDesireWordsText);
    personality = nameFamily(wordSumsOfKind(fullNameUpper, false, fullMarks), reduceWords, personalityText,
                             personalityWordsText);

    // 8. karmic lessons, hidden passion, subconscious confidence
    countDigits();

    // 9. value lines of the full name
    valueLines(fullNameUpper, fullMarks, vowelValuesLine, consonantValuesLine);

    // 10. planes of expression
    calculatePlanes();
    passCounts.fill(0);

    // 11. short-name numbers
    minorExpression = nameFamily(wordSums(shortNameUpper), reduceWords, minorExpressionText, minorExpressionWordsText);
    minorHeartDesire = nameFamily(wordSumsOfKind(shortNameUpper, true, shortMarks), reduceWords, minorHeartDesireText,
                                  minorHeartDesireWordsText);
    minorPersonality = nameFamily(wordSumsOfKind(shortNameUpper, false, shortMarks), reduceWords, minorPersonalityText,
                                  minorPersonalityWordsText);
    valueLines(shortNameUpper, shortMarks, minorVowelValuesLine, minorConsonantValuesLine);

    // 12. validation: every checked family needs letters of its kind
    if (!computeOnly
        && (expression == 0 || heartDesire == 0 || personality == 0 || minorExpression == 0 || minorHeartDesire == 0)) {
        errorMessage = u"Error! Incorrect full or short name!"_s;
        return false;
    }

    // 13.-16. maturity, rational thought, bridges, balance
    maturity = reduceCounting(expression + lifePath);
    TextBuilder().numberWithTotal(maturity, expression + lifePath).storeIn(maturityText);
    const int rationalTotal = wordSumsFull.value(0) + birthdayNumber;
    rationalThought = reduceToDigit(rationalTotal);
    TextBuilder().numberWithTotal(rationalThought, rationalTotal).storeIn(rationalThoughtText);
    bridgeLifeExpression = std::abs(reduceToDigit(lifePath) - reduceToDigit(expression));
    bridgeHeartPersonality = std::abs(reduceToDigit(heartDesire) - reduceToDigit(personality));
    setNumber(bridgeLifeExpressionText, bridgeLifeExpression);
    setNumber(bridgeHeartPersonalityText, bridgeHeartPersonality);
    int balanceRaw = 0;
    for (qsizetype i = 0; i < fullNameUpper.size(); ++i) {
        if (fullNameUpper.at(i) != u' ' && (i == 0 || fullNameUpper.at(i - 1) == u' '))
            balanceRaw += reduceToDigit(letterValue(fullNameUpper.at(i)));
    }
    balance = reduceToDigit(balanceRaw);
    TextBuilder().numberWithTotal(balance, balanceRaw).storeIn(balanceText);

    // 17. transits and essences
    calculateTransits();

    // 18. the report
    if (!computeOnly && reportWanted)
        buildNumerologyReport(*this);
    return true;
}

void CNumerology::calculateLifePath()
{
    // 2. birth components
    const DateParts b(birthDate);
    dayNumber = reduceCounting(b.day);
    monthNumber = reduceCounting(b.month);
    yearNumber = reduceCounting(b.year);
    birthdayNumber = dayNumber;

    // 3. life path candidates; one that is not computed counts as 0
    int s1 = 0, s2 = 0, s3 = 0, c1 = 0, c2 = 0, c3 = 0;
    if (options.LP3) {
        s3 = b.day / 10 + b.day % 10 + b.month / 10 + b.month % 10 + b.year % 10 + b.year / 10 % 10 + b.year / 100 % 10
             + b.year / 1000 % 10;
        c3 = reduceCounting(s3);
    }
    if (options.LP2) {
        s2 = b.day + b.month + b.year;
        c2 = reduceCounting(s2);
    }
    if (options.LP1 || (!options.LP2 && !options.LP3)) {
        s1 = yearNumber + monthNumber + dayNumber;
        c1 = reduceCounting(s1);
    }

    // 4. the first non-zero candidate, then a master number of any method
    const int candidates[3] = {c1, c2, c3};
    const int sums[3] = {s1, s2, s3};
    lifePath = 0;
    lifePathSum = 0;
    lifePathMethod = 0;
    // c1..c3 are the methods LP1, LP2, LP3.
    for (int i = 0; i < 3; ++i) {
        if (candidates[i] != 0) {
            lifePath = candidates[i];
            lifePathSum = sums[i];
            lifePathMethod = i + 1;
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (isMaster(candidates[i]) && !isMaster(lifePath)) {
            lifePath = candidates[i];
            lifePathSum = sums[i];
            lifePathMethod = i + 1;
        }
    }
    TextBuilder text;
    if (lifePathSum == s1)
        text.number(dayNumber).add(u'+').number(monthNumber).add(u'+').number(yearNumber).add(u'=');
    text.number(lifePathSum);
    if (lifePath != lifePathSum)
        text.add(u'=').number(lifePath);
    text.storeIn(lifePathText);
    text.clear().number(b.day);
    if (b.day != birthdayNumber)
        text.add(u' ').add(u'(').number(birthdayNumber).add(u')');
    text.storeIn(birthdayText);

    // 5. karmic debts met so far
    karmicDebts.clear();
    for (int debt : {13, 14, 16, 19}) {
        if (passCounts[debt])
            karmicDebts.append(debt);
    }
    text.clear();
    if (karmicDebts.isEmpty())
        text.add(u'-');
    else
        text.list(karmicDebts.constData(), karmicDebts.size());
    text.storeIn(karmicDebtsText);
}

void CNumerology::reducedWordsExpression()
{
    passCounts.fill(0);
    wordSumsFull = wordSums(fullNameUpper);
    expression = nameFamily(wordSumsFull, true, expressionText, expressionWordsText);
}

void CNumerology::countDigits()
{
    int count[10] = {};
    for (const QChar ch : std::as_const(fullNameUpper))
        ++count[reduceToDigit(letterValue(ch))];
    karmicLessons.clear();
    hiddenPassion.clear();
    int present = 0, most = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (count[digit] == 0)
            karmicLessons.append(digit);
        else
            ++present;
        most = std::max(most, count[digit]);
    }
    for (int digit = 1; digit <= 9; ++digit) {
        if (count[digit] == most)
            hiddenPassion.append(digit);
    }
    subconsciousConfidence = present;
    TextBuilder text;
    if (karmicLessons.isEmpty())
        text.add(u'-');
    else
        text.list(karmicLessons.constData(), karmicLessons.size());
    text.storeIn(karmicLessonsText);
    text.clear().list(hiddenPassion.constData(), hiddenPassion.size()).storeIn(hiddenPassionText);
    setNumber(subconsciousConfidenceText, subconsciousConfidence);
}

void CNumerology::calculateCycles()
{
    const int dd = reduceToDigit(dayNumber), md = reduceToDigit(monthNumber), yd = reduceToDigit(yearNumber);
    challenge1 = std::abs(dd - md);
    challenge2 = std::abs(dd - yd);
    challenge3 = std::abs(challenge1 - challenge2);
    challenge4 = std::abs(yd - md);
    const int challenges[4] = {challenge1, challenge2, challenge3, challenge4};
    TextBuilder().list(challenges, 4).storeIn(challengesText);

    pinnacle1 = reduceCounting(monthNumber + dayNumber);
    pinnacle2 = reduceCounting(dayNumber + yearNumber);
    pinnacle3 = reduceCounting(pinnacle1 + pinnacle2);
    pinnacle4 = reduceCounting(yearNumber + monthNumber);
    const int pinnacles[4] = {pinnacle1, pinnacle2, pinnacle3, pinnacle4};
    TextBuilder().list(pinnacles, 4).storeIn(pinnaclesText);

    const int l = reduceToDigit(lifePath);
    TextBuilder().add(u"0-").number(36 - l).add(u'-').number(45 - l).add(u'-').number(54 - l).add(u"-E").storeIn(
        ageSpansText);

    personalYearBase = personalYearBaseOf(birthDate);
    const PersonalNumbers forecast = personalNumbersOf(personalYearBase, forecastDate);
    personalYear = forecast.year;
    personalMonth = forecast.month;
    personalDay = forecast.day;
    setNumber(personalYearText, personalYear);

    age = ageOn(birthDate, forecastDate);
}

int ageOn(const QDate &birth, const QDate &date)
{
    const DateParts f(date), b(birth);
    int years = f.year - b.year - 1;
    if (f.month > b.month || (f.month == b.month && f.day >= b.day))
        ++years;
    return years;
}

void CNumerology::calculatePlanes()
{
    for (const QChar ch : std::as_const(fullNameUpper)) {
        const int slot = ch.unicode() - u'A';
        if (slot >= 0 && slot < 64)
            ++letterCounts[std::size_t(slot)];
        // Names are upper-cased: only A..Z have a cell.
        if (slot >= 0 && slot < 26)
            ++planeCounts[std::size_t(planeCells[slot])];
    }

    int cellCount[20] = {}, cellSum[20] = {}, planeCount[5] = {}, rowCount[4] = {};
    TextBuilder cellLetters[20];
    for (int slot = 0; slot < 26; ++slot) {
        const int k = letterCounts[std::size_t(slot)];
        if (k <= 0)
            continue;
        const QChar letter(char16_t(u'A' + slot));
        const int cell = planeCells[slot];
        const int row = cell / 4, plane = cell % 4, index = 5 * row + plane;
        cellLetters[index].add(letter.unicode()).number(k);
        cellCount[index] += k;
        cellSum[index] += reduceToDigit(letterValue(letter)) * k;
        planeCount[plane] += k;
        rowCount[row] += k;
    }

    int rowTotal[4] = {}, colTotal[5] = {};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int g = reduceKeepMaster(cellSum[5 * r + c]);
            rowTotal[r] += g;
            colTotal[c] += g;
        }
    }
    // "letters=reduced/sum, count", or without the letters for the totals.
    const auto total = [](TextBuilder &text, int sum, int count) -> TextBuilder & {
        return text.numberWithTotal(reduceKeepMaster(sum), sum).add(u',').add(u' ').number(count);
    };
    for (int i = 0; i < 20; ++i) {
        cellLetters[i].storeIn(planesLetters[std::size_t(i)]);
        if (!cellLetters[i].isEmpty())
            total(cellLetters[i].add(u'='), cellSum[i], cellCount[i]).storeIn(planesGrid[std::size_t(i)]);
    }
    for (int r = 0; r < 3; ++r) {
        TextBuilder text;
        total(text, rowTotal[r], rowCount[r]).storeIn(planesGrid[std::size_t(5 * r + 4)]);
    }
    for (int p = 0; p < 4; ++p) {
        TextBuilder text;
        total(text, colTotal[p], planeCount[p]).storeIn(planesGrid[std::size_t(15 + p)]);
    }
}

void CNumerology::transitString(QStringView source, QString &out, std::array<int, 128> &values) const
{
    // The letters of the part with their values, worked out once.
    QChar letters[maxTextLength];
    int letterValues[maxTextLength];
    qsizetype count = 0;
    int sum = 0;
    for (const QChar ch : source) {
        if (count < maxTextLength && ch.isLetter()) {
            letters[count] = upper(ch);
            letterValues[count] = letterValue(letters[count]);
            sum += letterValues[count];
            ++count;
        }
    }
    // A part without letters is read as X. So is a part whose letters are all worth
    // 0 (letters outside A..Z): it would never fill the 128 years, and X keeps the
    // strip as readable as for an empty part.
    if (count == 0 || sum == 0) {
        letters[0] = QChar(u'X');
        letterValues[0] = letterValue(letters[0]);
        count = 1;
    }

    out.resize(128);
    QChar *data = out.data();
    qsizetype filled = 0;
    for (qsizetype p = 0; filled < 128; p = p + 1 == count ? 0 : p + 1) {
        const qsizetype n = std::min<qsizetype>(letterValues[p], 128 - filled);
        std::fill_n(data + filled, n, letters[p]);
        std::fill_n(values.begin() + filled, n, letterValues[p]);
        filled += n;
    }
}

void CNumerology::calculateTransits()
{
    // First part, last part, and everything between them (the last part again for
    // names of one or two parts); spaces carry no letters, so the middle can be taken
    // as one stretch of the name.
    const qsizetype firstSpace = fullNameUpper.indexOf(u' ');
    const qsizetype lastSpace = fullNameUpper.lastIndexOf(u' ');
    const QStringView name(fullNameUpper);
    const QStringView first = firstSpace < 0 ? name : name.left(firstSpace);
    const QStringView last = lastSpace < 0 ? name : name.mid(lastSpace + 1);
    const QStringView middle = firstSpace == lastSpace ? last : name.mid(firstSpace + 1, lastSpace - firstSpace - 1);

    std::array<int, 128> physical, mental, spiritual;
    transitString(first, transitPhysical, physical);
    transitString(middle, transitMental, mental);
    transitString(last, transitSpiritual, spiritual);
    for (std::size_t a = 0; a < 128; ++a) {
        const int sum = spiritual[a] + mental[a] + physical[a];
        essenceSum[a] = sum;
        essence[a] = (sum == 16 || sum == 19) ? sum : reduceCounting(sum);
    }
}
