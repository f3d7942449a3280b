#include "numerology.h"

#include "calcoptions.h"

#include "textnormalize.h"

#include <QStringList>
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

// Chaldean values of A..Z. No letter is worth 9.
constexpr int chaldeanValues[26] = {1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4,
                                    5, 7, 8, 1, 2, 2, 4, 6, 6, 6, 6, 1, 1};

// Pythagorean values of A..Z: the alphabet position reduced to a digit.
constexpr int pythagoreanValues[26] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4,
                                       5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};

// Planes-of-expression cell (row * 4 + plane) of A..Z.
constexpr int planeCells[26] = {0, 6, 11, 9, 1, 7, 8, 4, 2, 4, 3, 8, 9,
                                4, 2, 4, 7, 2, 6, 6, 7, 11, 5, 6, 7, 2};

QString joinNumbers(const QList<int> &numbers, const QString &separator)
{
    QString out;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i)
            out += separator;
        out += numberText(numbers.at(i));
    }
    return out;
}

} // namespace

QString numberText(int n)
{
    // Every display text is made of small numbers: share one copy of each.
    static const auto cache = [] {
        std::array<QString, 1024> texts;
        for (int i = 0; i < 1024; ++i)
            texts[i] = QString::number(i);
        return texts;
    }();
    return n >= 0 && n < 1024 ? cache[n] : QString::number(n);
}

QString numberWithTotal(int number, int total)
{
    if (number == total)
        return numberText(number);
    return numberText(number) + u'/' + numberText(total);
}

CNumerology::CNumerology(QObject *parent) : QObject(parent) {}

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

int CNumerology::reduceKeepMaster(int n)
{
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
    const QChar c = word.at(i).toUpper();
    const bool last = i == word.size() - 1;
    const QChar prev = i > 0 ? word.at(i - 1).toUpper() : QChar();
    const QChar next = !last ? word.at(i + 1).toUpper() : QChar();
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
    const QChar c = ch.toUpper();
    return isAsciiLetter(c) ? planeCells[c.unicode() - u'A'] : -1;
}

QList<int> CNumerology::wordSums(const QString &name) const
{
    QList<int> sums;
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

CNumerology::NameFamily CNumerology::nameFamily(const QList<int> &sums, bool reduceWords)
{
    NameFamily f;
    QString words = u"="_s;
    for (qsizetype i = 0; i < sums.size(); ++i) {
        const int raw = sums.at(i);
        const int reduced = reduceCounting(raw);
        f.total += reduceWords ? reduced : raw;
        if (i)
            words += u'+';
        words += numberWithTotal(reduced, raw);
    }
    f.number = reduceCounting(f.total);
    words += u'=' + numberText(f.total);
    if (f.number != f.total)
        words += u'=' + numberText(f.number);
    f.text = numberWithTotal(f.number, f.total);
    f.wordsText = words;
    return f;
}

void CNumerology::valueLines(const QString &name, const LetterMarks &marks, QString &vowels,
                             QString &consonants) const
{
    vowels.clear();
    consonants.clear();
    vowels.reserve(name.size());
    consonants.reserve(name.size());
    for (qsizetype k = 0, position = 0; k < name.size(); ++k, ++position) {
        int kind;
        const int mark = position < marks.size() ? marks.at(position) : 0;
        if (mark == 1)
            kind = 1;
        else if (mark == 2)
            kind = -1;
        else
            kind = letterKind(name, k);
        const QChar digit = QChar(u'0' + reduceToDigit(letterValue(name.at(k))));
        vowels += kind > 0 ? digit : QChar(u' ');
        consonants += kind < 0 ? digit : QChar(u' ');
        if (isSurrogatePairAt(name, k))
            ++k;
    }
}

void CNumerology::resetChart()
{
    passCounts.fill(0);
    lifePath = -1;
    reportHtml.clear();
    imagePrefix.clear();
    planeCounts.fill(0);
    letterCounts.fill(0);
    for (auto &s : planesLetters)
        s.clear();
    for (auto &s : planesGrid)
        s.clear();
    transitPhysical.clear();
    transitMental.clear();
    transitSpiritual.clear();
    essenceSum.fill(0);
    essence.fill(0);
}

int CNumerology::personalYearOf(int year) const
{
    return reduceToDigit(reduceToDigit(year) + personalYearBase);
}

int CNumerology::personalMonthOf(const QDate &date) const
{
    return reduceToDigit(reduceToDigit(date.month()) + personalYearOf(date.year()));
}

int CNumerology::personalDayOf(const QDate &date) const
{
    return reduceToDigit(reduceToDigit(date.day()) + personalMonthOf(date));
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
    fullNameUpper = cutText(fullName).toUpper();
    shortNameUpper = cutText(shortName).toUpper();
    resetChart();
    errorMessage.clear();
    birthDate = birth;
    forecastDate = forecast;
    targetYear = forecast.year();

    // 2. birth components
    const int day = birth.day(), month = birth.month(), year = birth.year();
    dayNumber = reduceCounting(day);
    monthNumber = reduceCounting(month);
    yearNumber = reduceCounting(year);
    birthdayNumber = dayNumber;

    // 3. life path candidates; one that is not computed counts as 0
    int s1 = 0, s2 = 0, s3 = 0, c1 = 0, c2 = 0, c3 = 0;
    if (options.LP3) {
        s3 = day / 10 + day % 10 + month / 10 + month % 10 + year % 10 + year / 10 % 10 + year / 100 % 10
             + year / 1000 % 10;
        c3 = reduceCounting(s3);
    }
    if (options.LP2) {
        s2 = day + month + year;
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
    for (int i = 0; i < 3; ++i) {
        if (candidates[i] != 0) {
            lifePath = candidates[i];
            lifePathSum = sums[i];
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (isMaster(candidates[i]) && !isMaster(lifePath)) {
            lifePath = candidates[i];
            lifePathSum = sums[i];
        }
    }
    lifePathText = lifePathSum == s1 ? numberText(dayNumber) + u'+' + numberText(monthNumber) + u'+'
                                           + numberText(yearNumber) + u'=' + numberText(lifePathSum)
                                     : numberText(lifePathSum);
    if (lifePath != lifePathSum)
        lifePathText += u'=' + numberText(lifePath);
    birthdayText = numberText(day);
    if (day != birthdayNumber)
        birthdayText += u" ("_s + numberText(birthdayNumber) + u')';

    // 5. karmic debts met so far
    karmicDebts.clear();
    for (int debt : {13, 14, 16, 19}) {
        if (passCounts[debt])
            karmicDebts.append(debt);
    }
    karmicDebtsText = karmicDebts.isEmpty() ? u"-"_s : joinNumbers(karmicDebts, u", "_s);

    // 6. cycles, personal numbers, age
    calculateCycles();
    passCounts.fill(0);

    // 7. full-name numbers
    wordSumsFull = wordSums(fullNameUpper);
    const bool reduceWords = options.NameWD;
    const NameFamily expr = nameFamily(wordSumsFull, reduceWords);
    const NameFamily heart = nameFamily(wordSumsOfKind(fullNameUpper, true, fullMarks), reduceWords);
    const NameFamily pers = nameFamily(wordSumsOfKind(fullNameUpper, false, fullMarks), reduceWords);
    expr.storeIn(expression, expressionText, expressionWordsText);
    heart.storeIn(heartDesire, heartDesireText, heartDesireWordsText);
    pers.storeIn(personality, personalityText, personalityWordsText);

    // 8. karmic lessons, hidden passion, subconscious confidence
    countDigits();

    // 9. value lines of the full name
    valueLines(fullNameUpper, fullMarks, vowelValuesLine, consonantValuesLine);

    // 10. planes of expression
    calculatePlanes();
    passCounts.fill(0);

    // 11. short-name numbers
    const QList<int> shortSums = wordSums(shortNameUpper);
    const NameFamily minorExpr = nameFamily(shortSums, reduceWords);
    const NameFamily minorHeart = nameFamily(wordSumsOfKind(shortNameUpper, true, shortMarks), reduceWords);
    const NameFamily minorPers = nameFamily(wordSumsOfKind(shortNameUpper, false, shortMarks), reduceWords);
    minorExpr.storeIn(minorExpression, minorExpressionText, minorExpressionWordsText);
    minorHeart.storeIn(minorHeartDesire, minorHeartDesireText, minorHeartDesireWordsText);
    minorPers.storeIn(minorPersonality, minorPersonalityText, minorPersonalityWordsText);
    valueLines(shortNameUpper, shortMarks, minorVowelValuesLine, minorConsonantValuesLine);

    // 12. validation: every checked family needs letters of its kind
    if (!computeOnly
        && (expression == 0 || heartDesire == 0 || personality == 0 || minorExpression == 0
            || minorHeartDesire == 0)) {
        errorMessage = u"Error! Incorrect full or short name!"_s;
        return false;
    }

    // 13.-16. maturity, rational thought, bridges, balance
    maturity = reduceCounting(expression + lifePath);
    maturityText = numberWithTotal(maturity, expression + lifePath);
    const int rationalTotal = wordSumsFull.value(0) + birthdayNumber;
    rationalThought = reduceToDigit(rationalTotal);
    rationalThoughtText = numberWithTotal(rationalThought, rationalTotal);
    bridgeLifeExpressionText = numberText(std::abs(reduceToDigit(lifePath) - reduceToDigit(expression)));
    bridgeHeartPersonalityText =
        numberText(std::abs(reduceToDigit(heartDesire) - reduceToDigit(personality)));
    int balanceRaw = 0;
    for (const auto &word : QStringView(fullNameUpper).split(u' ', Qt::SkipEmptyParts))
        balanceRaw += reduceToDigit(letterValue(word.front()));
    balance = reduceToDigit(balanceRaw);
    balanceText = numberWithTotal(balance, balanceRaw);

    // 17. transits and essences
    calculateTransits();

    // 18. the report
    if (!computeOnly && reportWanted)
        buildNumerologyReport();
    return true;
}

void CNumerology::reducedWordsExpression()
{
    passCounts.fill(0);
    wordSumsFull = wordSums(fullNameUpper);
    nameFamily(wordSumsFull, true).storeIn(expression, expressionText, expressionWordsText);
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
    karmicLessonsText = karmicLessons.isEmpty() ? u"-"_s : joinNumbers(karmicLessons, u", "_s);
    hiddenPassionText = joinNumbers(hiddenPassion, u", "_s);
    subconsciousConfidenceText = numberText(subconsciousConfidence);
}

void CNumerology::calculateCycles()
{
    const int dd = reduceToDigit(dayNumber), md = reduceToDigit(monthNumber), yd = reduceToDigit(yearNumber);
    challenge1 = std::abs(dd - md);
    challenge2 = std::abs(dd - yd);
    challenge3 = std::abs(challenge1 - challenge2);
    challenge4 = std::abs(yd - md);
    challengesText = joinNumbers({challenge1, challenge2, challenge3, challenge4}, u", "_s);

    pinnacle1 = reduceCounting(monthNumber + dayNumber);
    pinnacle2 = reduceCounting(dayNumber + yearNumber);
    pinnacle3 = reduceCounting(pinnacle1 + pinnacle2);
    pinnacle4 = reduceCounting(yearNumber + monthNumber);
    pinnaclesText = joinNumbers({pinnacle1, pinnacle2, pinnacle3, pinnacle4}, u", "_s);

    const int l = reduceToDigit(lifePath);
    ageSpansText = u"0-"_s + numberText(36 - l) + u'-' + numberText(45 - l) + u'-'
                   + numberText(54 - l) + u"-E"_s;

    personalYearBase = reduceToDigit(reduceToDigit(monthNumber) + reduceToDigit(dayNumber));
    personalYear = personalYearOf(targetYear);
    personalMonth = personalMonthOf(forecastDate);
    personalDay = personalDayOf(forecastDate);
    personalYearText = numberText(personalYear);

    age = targetYear - birthDate.year() - 1;
    if (forecastDate.month() > birthDate.month()
        || (forecastDate.month() == birthDate.month() && forecastDate.day() >= birthDate.day()))
        ++age;
}

void CNumerology::calculatePlanes()
{
    for (const QChar ch : std::as_const(fullNameUpper)) {
        const int cell = planeCell(ch);
        if (cell >= 0 && cell <= 11)
            ++planeCounts[cell];
        const int slot = ch.unicode() - u'A';
        if (slot >= 0 && slot < 64)
            ++letterCounts[slot];
    }

    int cellCount[20] = {}, cellSum[20] = {}, planeCount[5] = {}, rowCount[4] = {};
    for (auto &s : planesLetters)
        s.clear();
    for (int slot = 0; slot < 26; ++slot) {
        const int k = letterCounts[slot];
        if (k <= 0)
            continue;
        const QChar letter(u'A' + slot);
        const int cell = planeCell(letter);
        const int row = cell / 4, plane = cell % 4, index = 5 * row + plane;
        planesLetters[index] += letter + numberText(k);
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
    const auto total = [](int sum, int count) -> QString {
        const int g = reduceKeepMaster(sum);
        return numberWithTotal(g, sum) + u", "_s + numberText(count);
    };
    for (int i = 0; i < 20; ++i) {
        if (!planesLetters[i].isEmpty())
            planesGrid[i] = planesLetters[i] + u'=' + total(cellSum[i], cellCount[i]);
    }
    for (int r = 0; r < 3; ++r)
        planesGrid[5 * r + 4] = total(rowTotal[r], rowCount[r]);
    for (int p = 0; p < 4; ++p)
        planesGrid[15 + p] = total(colTotal[p], planeCount[p]);
}

QString CNumerology::transitString(QStringView source) const
{
    QString letters;
    letters.reserve(source.size());
    for (const QChar ch : source) {
        if (ch.isLetter())
            letters += ch.toUpper();
    }
    // A part without letters is read as X. So is a part whose letters are all worth
    // 0 (letters outside A..Z): it would never fill the 128 years, and X keeps the
    // strip as readable as for an empty part.
    if (letters.isEmpty() || letterSum(letters) == 0)
        letters = u"X"_s;

    QString out(128, Qt::Uninitialized);
    QChar *data = out.data();
    qsizetype filled = 0;
    for (qsizetype p = 0; filled < 128; p = (p + 1) % letters.size()) {
        const QChar letter = letters.at(p);
        for (int n = letterValue(letter); n > 0 && filled < 128; --n)
            data[filled++] = letter;
    }
    return out;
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

    transitPhysical = transitString(first);
    transitMental = transitString(middle);
    transitSpiritual = transitString(last);
    for (int a = 0; a < 128; ++a) {
        const int sum = letterValue(transitSpiritual.at(a)) + letterValue(transitMental.at(a))
                        + letterValue(transitPhysical.at(a));
        essenceSum[a] = sum;
        essence[a] = (sum == 16 || sum == 19) ? sum : reduceCounting(sum);
    }
}
