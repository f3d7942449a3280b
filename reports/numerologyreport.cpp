// The numerology report, written as the last step of the main calculation.

#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "readings.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString &R(int id, int index)
{
    return reading(id, index);
}

QString num(int n)
{
    return numberText(n);
}

QString cell(const QString &content, bool bold)
{
    return bold ? u"<td><b>"_s + content + u"</b></td>"_s : u"<td>"_s + content + u"</td>"_s;
}

// Makes every standalone run of "11", "22" and "33" bold in the text outside tags,
// leaving the document head (with its style sheet) alone.
QString boldMasterNumbers(const QString &html, qsizetype from)
{
    QString out;
    out.reserve(html.size() + 256);
    out += QStringView(html).left(from);
    bool inTag = false;
    const qsizetype n = html.size();
    for (qsizetype i = from; i < n; ++i) {
        const QChar c = html.at(i);
        if (inTag) {
            inTag = c != u'>';
            out += c;
            continue;
        }
        if (c == u'<') {
            inTag = true;
            out += c;
            continue;
        }
        if ((c == u'1' || c == u'2' || c == u'3') && i + 1 < n && html.at(i + 1) == c) {
            out += u"<b>"_s + c + c + u"</b>"_s;
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

void CNumerology::buildNumerologyReport()
{
    const bool masterLetters = !chaldean && !options.NameDD;

    beginReport(u"Orlith Numerology Report"_s);
    const qsizetype headEnd = reportHtml.size();

    // header block and summary
    openBlock();
    addHeading(u"Numerology Chart for"_s);
    addHeading(htmlEscape(fullNameUpper) + u" ("_s + htmlEscape(shortNameUpper) + u"), "_s
               + birthDate.toString(Qt::TextDate));
    QString summary;
    const auto line = [&summary](const QString &text) { summary += text + u"<br />\r\n"_s; };
    line(u"Life path number "_s + lifePathText);
    line(u"Birthday "_s + birthdayText);
    if (!karmicDebts.isEmpty())
        line(u"Karmic Debts "_s + karmicDebtsText);
    line(u"Expression number "_s + expressionText);
    line(u"Minor Expression number "_s + minorExpressionText);
    line(u"Heart Desire number "_s + heartDesireText);
    line(u"Minor Heart Desire number "_s + minorHeartDesireText);
    line(u"Personality number "_s + personalityText);
    line(u"Minor personality number "_s + minorPersonalityText);
    line(u"Maturity number "_s + maturityText);
    line(u"Rational Thought number "_s + rationalThoughtText);
    line(u"Karmic Lessons numbers "_s + karmicLessonsText);
    line(u"Balance number "_s + balanceText);
    line(u"Hidden Passion number "_s + hiddenPassionText);
    line(u"Subconscious Confidence number "_s + subconsciousConfidenceText);
    line(u"Age span periods for challenges and pinnacles "_s + ageSpansText);
    line(u"Challenge numbers: "_s + challengesText);
    line(u"Pinnacle numbers: "_s + pinnaclesText);
    line(u"Life Path - Expression Bridge number "_s + bridgeLifeExpressionText);
    line(u"Heart's Desire - Personality Bridge number "_s + bridgeHeartPersonalityText);
    addParagraph(summary);
    addParagraph(QString());
    closeBlock();

    // the letters of both names with their values
    const auto nameTable = [&](const QString &caption, const QString &name, const QString &vowels,
                               const QString &consonants, const QString &vowelWords, const QString &letterWords,
                               const QString &consonantWords) {
        // One cell per character: a character outside the BMP is one cell, as it is one
        // position of the value lines.
        const QStringList letters = characterCells(name);
        QString t = u"<table border=\"0\" cellspacing=\"3\"><tr><td colspan=\""_s + num(int(letters.size()) + 1)
                    + u"\"><b>"_s + caption + u"</b></td></tr>\r\n"_s;
        const auto valueRow = [&](const QString &values, const QString &words) {
            t += u"<tr>"_s;
            for (qsizetype k = 0; k < values.size(); ++k) {
                const QChar letter = k < letters.size() ? letters.at(k).front() : QChar();
                const bool master = letter == u'K' || letter == u'V';
                QString content(values.at(k));
                // The single-digit line cannot hold the master value the letter keeps.
                if (master && masterLetters && values.at(k).isDigit())
                    content = letter == u'K' ? u"11"_s : u"22"_s;
                t += cell(content, master);
            }
            t += u"<td>"_s + words + u"</td></tr>\r\n"_s;
        };
        valueRow(vowels, vowelWords);
        t += u"<tr>"_s;
        for (const QString &letter : letters)
            t += cell(htmlEscape(letter), letter == u"K"_s || letter == u"V"_s);
        t += u"<td>"_s + letterWords + u"</td></tr>\r\n"_s;
        valueRow(consonants, consonantWords);
        t += u"<tr><td><p></p></td></tr></table><p></p>\r\n"_s;
        addRaw(t);
    };
    nameTable(u"Full name"_s, fullNameUpper, vowelValuesLine, consonantValuesLine, heartDesireWordsText,
              expressionWordsText, personalityWordsText);
    nameTable(u"Short name"_s, shortNameUpper, minorVowelValuesLine, minorConsonantValuesLine,
              minorHeartDesireWordsText, minorExpressionWordsText, minorPersonalityWordsText);

    // planes of expression
    static const QString planeNames[4] = {u"Mental"_s, u"Physical"_s, u"Emotional"_s, u"Intuitive"_s};
    static const QString rowNames[3] = {u"Creative"_s, u"Dual"_s, u"Grounded"_s};
    QString planes = u"<table border=\"0\" cellspacing=\"3\"><tr><td colspan=\"5\"><b>Planes of expression</b>"
                     "</td></tr>\r\n<tr><td width=\"100\"> </td>"_s;
    for (const QString &plane : planeNames)
        planes += u"<td width=\"120\" align=\"center\"><b>"_s + plane + u"</b></td>"_s;
    planes += u"</tr>\r\n"_s;
    for (int r = 0; r < 3; ++r) {
        planes += u"<tr><td align=\"center\"><b>"_s + rowNames[r] + u"</b></td>"_s;
        for (int p = 0; p < 4; ++p)
            planes += u"<td align=\"center\">"_s + planesGrid[5 * r + p] + u"</td>"_s;
        planes += u"</tr>\r\n"_s;
    }
    planes += u"<tr><td><p></p></td></tr></table><p></p>\r\n"_s;
    addRaw(planes);

    reportHtml = boldMasterNumbers(reportHtml, headEnd);

    // personal numbers calendar
    const int pyTarget = personalYearOf(targetYear);
    const QString calendarCell = u"<td width=\"60\" align=\"center\">"_s;
    QString calendar = u"<table border=\"0\" cellspacing=\"3\"><tr><td colspan=\"10\" align=\"left\"><b>Personal "
                       "numbers calendar</b></td></tr>\r\n<tr><td><b>Years</b></td>"_s;
    for (int y = targetYear - 2; y <= targetYear + 6; ++y)
        calendar += calendarCell + num(y) + u" ("_s + num(personalYearOf(y)) + u")</td>"_s;
    calendar += u"</tr>\r\n<tr><td><b>Months</b></td>"_s;
    const QLocale locale;
    for (int i = -2; i <= 6; ++i) {
        const QDate d = forecastDate.addMonths(i);
        calendar += calendarCell + locale.monthName(d.month(), QLocale::ShortFormat) + u" ("_s
                    + num(reduceToDigit(reduceToDigit(d.month()) + pyTarget)) + u")</td>"_s;
    }
    calendar += u"</tr>\r\n<tr><td><b>Days</b></td>"_s;
    for (int i = -2; i <= 6; ++i) {
        const QDate d = forecastDate.addDays(i);
        const int monthNumberOfDay = reduceToDigit(reduceToDigit(d.month()) + pyTarget);
        calendar += calendarCell + num(d.day()) + u" ("_s
                    + num(reduceToDigit(reduceToDigit(d.day()) + monthNumberOfDay)) + u")</td>"_s;
    }
    calendar += u"</tr>\r\n<tr><td><p></p></td></tr></table>\r\n"_s;
    addRaw(calendar);

    // essence and transit cycles for ages 0..99
    QString cycles;
    cycles.reserve(40000);
    cycles += u"<table border=\"0\" cellspacing=\"3\"><tr><td colspan=\"101\" align=\"left\"><b>Essence and Transit "
              "Cycles</b></td></tr>\r\n"_s;
    const QString ageCell = u"<td width=\"18\" align=\"center\">"_s;
    const auto transitAt = [](const QString &transit, int a) {
        return a < transit.size() ? QString(transit.at(a)) : QString();
    };
    for (int band = 0; band < 100; band += 25) {
        const auto row = [&](const QString &label, const auto &content) {
            cycles += u"<tr><td>"_s + label + u"</td>"_s;
            for (int a = band; a < band + 25; ++a)
                cycles += ageCell + content(a) + u"</td>"_s;
            cycles += u"</tr>\r\n"_s;
        };
        row(u"<b>Age</b>"_s, [](int a) { return num(a); });
        row(u"<b>Physical</b>"_s, [&](int a) { return transitAt(transitPhysical, a); });
        row(u"<b>Mental</b>"_s, [&](int a) { return transitAt(transitMental, a); });
        row(u"<b>Spiritual</b>"_s, [&](int a) { return transitAt(transitSpiritual, a); });
        row(QString(), [&](int a) { return num(essenceSum[a]); });
        row(u"<b>Essence</b>"_s, [&](int a) { return num(essence[a]); });
        cycles += u"<tr><td colspan=\"101\" align=\"left\"></td></tr>\r\n"_s;
    }
    cycles += u"<tr><td><p></p></td></tr></table>\r\n"_s;
    addRaw(cycles);

    // one section per number
    const auto section = [this](const QString &image, const QString &heading, int id, int index,
                                bool trailingBreak) {
        openBlock();
        if (!image.isEmpty())
            setSectionImage(image);
        addHeading(heading);
        addParagraph(R(id, 0) + u"<br /><br />"_s + R(id, index) + (trailingBreak ? u"<br />"_s : QString()));
        closeBlock();
    };
    const auto paragraphBlock = [this](const QString &text) {
        openBlock();
        addParagraph(text);
        closeBlock();
    };
    const int day = birthDate.day();
    section(u"res01.png"_s, u"Life Path Number "_s + lifePathText, 101, lifePath, false);
    section(u"res02.png"_s, u"Birthday Number "_s + num(day), 102, day, false);
    section(u"res03.png"_s, u"Expression Number "_s + expressionText, 104, expression, false);
    section(QString(), u"Minor Expression Number "_s + minorExpressionText, 105, minorExpression, true);
    section(u"res04.png"_s, u"Heart Desire Number "_s + heartDesireText, 108, heartDesire, true);
    section(QString(), u"Minor Heart Desire Number "_s + minorHeartDesireText, 111, minorHeartDesire, true);
    section(u"res05.png"_s, u"Personality Number "_s + personalityText, 109, personality, true);
    openBlock();
    addHeading(u"Minor Personality Number "_s + minorPersonalityText);
    addParagraph(R(109, minorPersonality) + u"<br />"_s);
    closeBlock();

    if (!karmicDebts.isEmpty()) {
        openBlock();
        setSectionImage(u"res06.png"_s);
        addHeading(u"Karmic Debts Numbers"_s);
        addParagraph(R(103, 0) + u"<br /><br />"_s);
        closeBlock();
        for (int debt : std::as_const(karmicDebts)) {
            openBlock();
            addHeading(u"Karmic Debt Number: "_s + num(debt));
            addParagraph(R(103, debt) + u"<br />"_s);
            closeBlock();
        }
    }

    section(u"res07.png"_s, u"Maturity Number "_s + maturityText, 117, maturity, true);
    section(u"res08.png"_s, u"Rational Thought Number "_s + rationalThoughtText, 118, rationalThought, true);

    const auto listSection = [&](const QString &image, const QString &heading, int id, const QList<int> &digits) {
        if (digits.isEmpty())
            return;
        openBlock();
        setSectionImage(image);
        addHeading(heading);
        addParagraph(R(id, 0));
        closeBlock();
        for (int digit : digits)
            paragraphBlock(R(id, digit));
    };
    listSection(u"res09.png"_s, u"Karmic Lessons Number "_s + karmicLessonsText, 112, karmicLessons);
    section(u"res10.png"_s, u"Balance Number "_s + balanceText, 114, balance, true);
    listSection(u"res11.png"_s, u"Hidden Passion Number "_s + hiddenPassionText, 110, hiddenPassion);
    section(u"res12.png"_s, u"Subconscious Confidence Number "_s + subconsciousConfidenceText, 113,
            subconsciousConfidence, true);

    openBlock();
    setSectionImage(u"res13.png"_s);
    addHeading(u"Pinnacles Numbers "_s + pinnaclesText);
    addHeading(u"Age span for life cycles "_s + ageSpansText);
    addParagraph(R(116, 0) + u"<br />"_s);
    closeBlock();
    const int pinnacles[4] = {pinnacle1, pinnacle2, pinnacle3, pinnacle4};
    for (int k = 0; k < 4; ++k)
        paragraphBlock(u"Life cycle "_s + num(k + 1) + u". "_s + R(116, pinnacles[k]));

    openBlock();
    setSectionImage(u"res14.png"_s);
    addHeading(u"Challenges Numbers "_s + challengesText);
    addParagraph(R(115, 0) + u"<br />"_s);
    closeBlock();
    const int challenges[4] = {challenge1, challenge2, challenge3, challenge4};
    for (int k = 0; k < 4; ++k)
        paragraphBlock(u"Life cycle "_s + num(k + 1) + u". "_s + R(115, challenges[k] + 1));

    openBlock();
    setSectionImage(u"res15.png"_s);
    addHeading(u"Personal Year Number: "_s + num(pyTarget));
    addParagraph(R(106, 0));
    closeBlock();
    for (int y = targetYear - 2; y <= targetYear + 6; ++y) {
        const int py = personalYearOf(y);
        paragraphBlock(num(y) + u" ("_s + num(py) + u"). "_s + R(106, py));
    }

    openBlock();
    setSectionImage(u"res15.png"_s);
    addHeading(u"Personal Month Number: "_s + num(personalMonth));
    addParagraph(R(107, 0));
    closeBlock();
    for (int i = -2; i <= 6; ++i) {
        const QDate d = forecastDate.addMonths(i);
        const int pm = personalMonthOf(d);
        paragraphBlock(num(d.month()) + u'/' + num(d.year()) + u" ("_s + num(pm) + u"). "_s + R(107, pm));
    }

    openBlock();
    addHeading(u"Personal Day Number: "_s + num(personalDay));
    closeBlock();
    for (int i = -2; i <= 6; ++i) {
        const QDate d = forecastDate.addDays(i);
        const int pd = personalDayOf(d);
        paragraphBlock(num(d.month()) + u'/' + num(d.day()) + u'/' + num(d.year()) + u" ("_s + num(pd) + u"). "_s
                       + R(107, pd));
    }

    // transits and essence of the current age
    if (age >= 0 && age <= 99) {
        openBlock();
        addHeading(u"Transits for age "_s + num(age));
        addParagraph(R(119, 0));
        closeBlock();
        const QString *transits[3] = {&transitPhysical, &transitMental, &transitSpiritual};
        static const QString transitNames[3] = {u"Physical"_s, u"Mental"_s, u"Spiritual"_s};
        for (int t = 0; t < 3; ++t) {
            openBlock();
            addParagraph(transitNames[t]);
            const QChar letter = age < transits[t]->size() ? transits[t]->at(age) : QChar();
            if (letter >= u'A' && letter <= u'Z')
                addParagraph(R(119, letter.unicode() - u'A' + 1));
            closeBlock();
        }
        openBlock();
        addHeading(u"Essence for age "_s + num(age) + u": "_s + num(essence[age]) + u'/' + num(essenceSum[age]));
        addParagraph(R(120, 0));
        closeBlock();
        paragraphBlock(R(120, essence[age]));
    }

    endReport();
}
