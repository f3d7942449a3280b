// The numerology report, written as the last step of the main calculation.

#include "numerologyreport.h"

#include "engine/numerology.h"
#include "engine/personalcalendar.h"
#include "engine/textnormalize.h"
#include "readings.h"
#include "reportframe.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

QString num(int n)
{
    return numberText(n);
}

QString cell(const QString &content, bool bold)
{
    return bold ? u"<td><b>"_s + content + u"</b></td>"_s : u"<td>"_s + content + u"</td>"_s;
}

const QString tableStart = u"<table border=\"0\" cellspacing=\"3\">"_s;
const QString tableEndWithParagraph = u"<tr><td><p></p></td></tr></table><p></p>\r\n"_s;
const QString tableEnd = u"<tr><td><p></p></td></tr></table>\r\n"_s;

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

/// The numerology report; each function writes one part, in the order of the document.
class NumerologyReport
{
public:
    explicit NumerologyReport(const CNumerology &engine) : e(engine) { frame.imagesBase = engine.imagesBase; }

    QString build()
    {
        frame.beginReport(u"Orlith Numerology Report"_s);
        const qsizetype headEnd = frame.reportHtml.size();
        // A whole report holds some 80 000 characters: room for it at once.
        frame.reportHtml.reserve(100000);
        addHeaderSection();
        addNameTable(u"Full name"_s, e.fullNameUpper, e.vowelValuesLine, e.consonantValuesLine, e.heartDesireWordsText,
                     e.expressionWordsText, e.personalityWordsText);
        addNameTable(u"Short name"_s, e.shortNameUpper, e.minorVowelValuesLine, e.minorConsonantValuesLine,
                     e.minorHeartDesireWordsText, e.minorExpressionWordsText, e.minorPersonalityWordsText);
        addPlanesTable();
        // Only the parts up to here show master numbers in bold.
        frame.reportHtml = boldMasterNumbers(frame.reportHtml, headEnd);
        frame.reportHtml.reserve(100000);
        addCalendarTable();
        addCyclesTable();

        addLifePathSection();
        addBirthdaySection();
        addNameSections();
        addKarmicDebtSections();
        addNumberSection(u"res07.png"_s, u"Maturity Number "_s + e.maturityText, MaturityReadings, e.maturity);
        addNumberSection(u"res08.png"_s, u"Rational Thought Number "_s + e.rationalThoughtText, RationalThoughtReadings,
                         e.rationalThought);
        addDigitListSection(u"res09.png"_s, u"Karmic Lessons Number "_s + e.karmicLessonsText, KarmicLessonReadings,
                            e.karmicLessons);
        addNumberSection(u"res10.png"_s, u"Balance Number "_s + e.balanceText, BalanceReadings, e.balance);
        addDigitListSection(u"res11.png"_s, u"Hidden Passion Number "_s + e.hiddenPassionText, HiddenPassionReadings,
                            e.hiddenPassion);
        addNumberSection(u"res12.png"_s, u"Subconscious Confidence Number "_s + e.subconsciousConfidenceText,
                         SubconsciousConfidenceReadings, e.subconsciousConfidence);
        addPinnacleSections();
        addChallengeSections();
        addPersonalYearSections();
        addPersonalMonthSections();
        addPersonalDaySections();
        addTransitAndEssenceSections();
        frame.endReport();
        return std::move(frame.reportHtml);
    }

private:
    // A block with an optional picture, a heading and one paragraph.
    void block(const QString &image, const QString &heading, const QString &paragraph)
    {
        frame.openBlock();
        if (!image.isEmpty())
            frame.setSectionImage(image);
        frame.addHeading(heading);
        frame.addParagraph(paragraph);
        frame.closeBlock();
    }
    void paragraphBlock(const QString &text)
    {
        frame.openBlock();
        frame.addParagraph(text);
        frame.closeBlock();
    }
    // The general text of a section, a blank line and the text of the number.
    static QString generalAndNumber(int section, int index)
    {
        return reading(section, 0) + u"<br /><br />"_s + reading(section, index);
    }
    void addNumberSection(const QString &image, const QString &heading, int section, int index)
    {
        block(image, heading, generalAndNumber(section, index) + u"<br />"_s);
    }

    void addHeaderSection()
    {
        frame.openBlock();
        frame.addHeading(u"Numerology Chart for"_s);
        frame.addHeading(htmlEscape(e.fullNameUpper) + u" ("_s + htmlEscape(e.shortNameUpper) + u"), "_s
                         + e.birthDate.toString(Qt::TextDate));
        QString summary;
        const auto line = [&summary](const QString &text) { summary += text + u"<br />\r\n"_s; };
        line(u"Life path number "_s + e.lifePathText);
        line(u"Birthday "_s + e.birthdayText);
        if (!e.karmicDebts.isEmpty())
            line(u"Karmic Debts "_s + e.karmicDebtsText);
        line(u"Expression number "_s + e.expressionText);
        line(u"Minor Expression number "_s + e.minorExpressionText);
        line(u"Heart Desire number "_s + e.heartDesireText);
        line(u"Minor Heart Desire number "_s + e.minorHeartDesireText);
        line(u"Personality number "_s + e.personalityText);
        line(u"Minor personality number "_s + e.minorPersonalityText);
        line(u"Maturity number "_s + e.maturityText);
        line(u"Rational Thought number "_s + e.rationalThoughtText);
        line(u"Karmic Lessons numbers "_s + e.karmicLessonsText);
        line(u"Balance number "_s + e.balanceText);
        line(u"Hidden Passion number "_s + e.hiddenPassionText);
        line(u"Subconscious Confidence number "_s + e.subconsciousConfidenceText);
        line(u"Age span periods for challenges and pinnacles "_s + e.ageSpansText);
        line(u"Challenge numbers: "_s + e.challengesText);
        line(u"Pinnacle numbers: "_s + e.pinnaclesText);
        line(u"Life Path - Expression Bridge number "_s + e.bridgeLifeExpressionText);
        line(u"Heart's Desire - Personality Bridge number "_s + e.bridgeHeartPersonalityText);
        frame.addParagraph(summary);
        frame.addParagraph(QString());
        frame.closeBlock();
    }

    // The letters of one name with the values of its vowels above and of its consonants
    // below. One cell per character: a character outside the BMP is one cell, as it is
    // one position of the value lines.
    void addNameTable(const QString &caption, const QString &name, const QString &vowels, const QString &consonants,
                      const QString &vowelWords, const QString &letterWords, const QString &consonantWords)
    {
        const bool masterLetters = !e.chaldean && !e.options.NameDD;
        const QStringList letters = characterCells(name);
        QString t = tableStart + u"<tr><td colspan=\""_s + num(int(letters.size()) + 1) + u"\"><b>"_s + caption
                    + u"</b></td></tr>\r\n"_s;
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
        t += tableEndWithParagraph;
        frame.addRaw(t);
    }

    void addPlanesTable()
    {
        static const QString planeNames[4] = {u"Mental"_s, u"Physical"_s, u"Emotional"_s, u"Intuitive"_s};
        static const QString rowNames[3] = {u"Creative"_s, u"Dual"_s, u"Grounded"_s};
        QString planes =
            tableStart
            + u"<tr><td colspan=\"5\"><b>Planes of expression</b></td></tr>\r\n<tr><td width=\"100\"> </td>"_s;
        for (const QString &plane : planeNames)
            planes += u"<td width=\"120\" align=\"center\"><b>"_s + plane + u"</b></td>"_s;
        planes += u"</tr>\r\n"_s;
        for (int r = 0; r < 3; ++r) {
            planes += u"<tr><td align=\"center\"><b>"_s + rowNames[r] + u"</b></td>"_s;
            for (int p = 0; p < 4; ++p)
                planes += u"<td align=\"center\">"_s + e.planesGrid[std::size_t(5 * r + p)] + u"</td>"_s;
            planes += u"</tr>\r\n"_s;
        }
        planes += tableEndWithParagraph;
        frame.addRaw(planes);
    }

    void addCalendarTable()
    {
        const PersonalCalendar c = personalCalendar(e.personalYearBase, e.forecastDate);
        const QString calendarCell = u"<td width=\"60\" align=\"center\">"_s;
        const auto cellText = [&calendarCell](const QString &label, int number) -> QString {
            return calendarCell + label + u" ("_s + num(number) + u")</td>"_s;
        };
        QString calendar = tableStart
                           + u"<tr><td colspan=\"10\" align=\"left\"><b>Personal numbers calendar</b></td></tr>\r\n"
                             "<tr><td><b>Years</b></td>"_s;
        for (std::size_t k = 0; k < PersonalCalendar::columns; ++k)
            calendar += cellText(num(c.years[k]), c.personalYears[k]);
        calendar += u"</tr>\r\n<tr><td><b>Months</b></td>"_s;
        const QLocale locale;
        for (std::size_t k = 0; k < PersonalCalendar::columns; ++k)
            calendar += cellText(locale.monthName(c.months[k].month(), QLocale::ShortFormat), c.personalMonths[k]);
        calendar += u"</tr>\r\n<tr><td><b>Days</b></td>"_s;
        for (std::size_t k = 0; k < PersonalCalendar::columns; ++k)
            calendar += cellText(num(c.days[k].day()), c.personalDays[k]);
        calendar += u"</tr>\r\n"_s + tableEnd;
        frame.addRaw(calendar);
    }

    // The largest part of the report (600 cells): written straight into the document
    // through a pointer, as appending piece by piece costs more than everything else.
    void addCyclesTable()
    {
        QString &out = frame.reportHtml;
        out += tableStart;
        out += u"<tr><td colspan=\"101\" align=\"left\"><b>Essence and Transit Cycles</b></td></tr>\r\n"_s;
        const qsizetype start = out.size();
        out.resize(start + 48000); // 24 rows of 26 cells of at most 50 characters, and their ends
        char16_t *p = reinterpret_cast<char16_t *>(out.data()) + start;
        const auto put = [&p](QStringView text) {
            std::copy(text.utf16(), text.utf16() + text.size(), p);
            p += text.size();
        };
        const auto putNumber = [&p](int n) { p += writeDecimal(p, n); };
        const auto transitAt = [](const QString &transit, int a) {
            return a < transit.size() ? transit.at(a) : QChar();
        };
        for (int band = 0; band < 100; band += 25) {
            const auto row = [&](QStringView label, const auto &content) {
                put(u"<tr><td>");
                put(label);
                put(u"</td>");
                for (int a = band; a < band + 25; ++a) {
                    put(u"<td width=\"18\" align=\"center\">");
                    content(a);
                    put(u"</td>");
                }
                put(u"</tr>\r\n");
            };
            const auto transitRow = [&](QStringView label, const QString &transit) {
                row(label, [&](int a) {
                    if (const QChar letter = transitAt(transit, a); !letter.isNull())
                        *p++ = letter.unicode();
                });
            };
            row(u"<b>Age</b>", putNumber);
            transitRow(u"<b>Physical</b>", e.transitPhysical);
            transitRow(u"<b>Mental</b>", e.transitMental);
            transitRow(u"<b>Spiritual</b>", e.transitSpiritual);
            row(u"", [&](int a) { putNumber(e.essenceSum[std::size_t(a)]); });
            row(u"<b>Essence</b>", [&](int a) { putNumber(e.essence[std::size_t(a)]); });
            put(u"<tr><td colspan=\"101\" align=\"left\"></td></tr>\r\n");
        }
        out.truncate(p - reinterpret_cast<const char16_t *>(out.constData()));
        out += tableEnd;
    }

    // The first three sections end without the line break the others carry.
    void addLifePathSection()
    {
        block(u"res01.png"_s, u"Life Path Number "_s + e.lifePathText, generalAndNumber(LifePathReadings, e.lifePath));
    }

    void addBirthdaySection()
    {
        const int day = e.birthDate.day();
        block(u"res02.png"_s, u"Birthday Number "_s + num(day), generalAndNumber(BirthdayReadings, day));
    }

    void addNameSections()
    {
        block(u"res03.png"_s, u"Expression Number "_s + e.expressionText,
              generalAndNumber(ExpressionReadings, e.expression));
        addNumberSection(QString(), u"Minor Expression Number "_s + e.minorExpressionText, MinorExpressionReadings,
                         e.minorExpression);
        addNumberSection(u"res04.png"_s, u"Heart Desire Number "_s + e.heartDesireText, HeartDesireReadings,
                         e.heartDesire);
        addNumberSection(QString(), u"Minor Heart Desire Number "_s + e.minorHeartDesireText, MinorHeartDesireReadings,
                         e.minorHeartDesire);
        addNumberSection(u"res05.png"_s, u"Personality Number "_s + e.personalityText, PersonalityReadings,
                         e.personality);
        // The minor personality shares the personality texts, without their introduction.
        block(QString(), u"Minor Personality Number "_s + e.minorPersonalityText,
              reading(PersonalityReadings, e.minorPersonality) + u"<br />"_s);
    }

    void addKarmicDebtSections()
    {
        if (e.karmicDebts.isEmpty())
            return;
        block(u"res06.png"_s, u"Karmic Debts Numbers"_s, reading(KarmicDebtReadings, 0) + u"<br /><br />"_s);
        for (const int debt : e.karmicDebts)
            block(QString(), u"Karmic Debt Number: "_s + num(debt), reading(KarmicDebtReadings, debt) + u"<br />"_s);
    }

    // A general section followed by one block per digit of the list; nothing for an
    // empty list.
    void addDigitListSection(const QString &image, const QString &heading, int section, const QList<int> &digits)
    {
        if (digits.isEmpty())
            return;
        block(image, heading, reading(section, 0));
        for (const int digit : digits)
            paragraphBlock(reading(section, digit));
    }

    void addPinnacleSections()
    {
        frame.openBlock();
        frame.setSectionImage(u"res13.png"_s);
        frame.addHeading(u"Pinnacles Numbers "_s + e.pinnaclesText);
        frame.addHeading(u"Age span for life cycles "_s + e.ageSpansText);
        frame.addParagraph(reading(PinnacleReadings, 0) + u"<br />"_s);
        frame.closeBlock();
        const int pinnacles[4] = {e.pinnacle1, e.pinnacle2, e.pinnacle3, e.pinnacle4};
        for (int k = 0; k < 4; ++k)
            paragraphBlock(u"Life cycle "_s + num(k + 1) + u". "_s + reading(PinnacleReadings, pinnacles[k]));
    }

    void addChallengeSections()
    {
        block(u"res14.png"_s, u"Challenges Numbers "_s + e.challengesText, reading(ChallengeReadings, 0) + u"<br />"_s);
        // A challenge can be 0, which has a text of its own: challenge n reads entry n + 1.
        const int challenges[4] = {e.challenge1, e.challenge2, e.challenge3, e.challenge4};
        for (int k = 0; k < 4; ++k)
            paragraphBlock(u"Life cycle "_s + num(k + 1) + u". "_s + reading(ChallengeReadings, challenges[k] + 1));
    }

    void addPersonalYearSections()
    {
        block(u"res15.png"_s, u"Personal Year Number: "_s + num(personalYearOf(e.personalYearBase, e.targetYear)),
              reading(PersonalYearReadings, 0));
        for (int y = e.targetYear - 2; y <= e.targetYear + 6; ++y) {
            const int py = personalYearOf(e.personalYearBase, y);
            paragraphBlock(num(y) + u" ("_s + num(py) + u"). "_s + reading(PersonalYearReadings, py));
        }
    }

    void addPersonalMonthSections()
    {
        block(u"res15.png"_s, u"Personal Month Number: "_s + num(e.personalMonth),
              reading(PersonalMonthDayReadings, 0));
        for (int i = -2; i <= 6; ++i) {
            const QDate d = e.forecastDate.addMonths(i);
            const int pm = personalNumbersOf(e.personalYearBase, d).month;
            paragraphBlock(num(d.month()) + u'/' + num(d.year()) + u" ("_s + num(pm) + u"). "_s
                           + reading(PersonalMonthDayReadings, pm));
        }
    }

    void addPersonalDaySections()
    {
        frame.openBlock();
        frame.addHeading(u"Personal Day Number: "_s + num(e.personalDay));
        frame.closeBlock();
        for (int i = -2; i <= 6; ++i) {
            const QDate d = e.forecastDate.addDays(i);
            const int pd = personalNumbersOf(e.personalYearBase, d).day;
            paragraphBlock(num(d.month()) + u'/' + num(d.day()) + u'/' + num(d.year()) + u" ("_s + num(pd) + u"). "_s
                           + reading(PersonalMonthDayReadings, pd));
        }
    }

    // Only for an age the cycles cover.
    void addTransitAndEssenceSections()
    {
        const int age = e.age;
        if (age < 0 || age > 99)
            return;
        block(QString(), u"Transits for age "_s + num(age), reading(TransitReadings, 0));
        const QString *transits[3] = {&e.transitPhysical, &e.transitMental, &e.transitSpiritual};
        static const QString transitNames[3] = {u"Physical"_s, u"Mental"_s, u"Spiritual"_s};
        for (int t = 0; t < 3; ++t) {
            frame.openBlock();
            frame.addParagraph(transitNames[t]);
            const QChar letter = age < transits[t]->size() ? transits[t]->at(age) : QChar();
            if (letter >= u'A' && letter <= u'Z')
                frame.addParagraph(reading(TransitReadings, letter.unicode() - u'A' + 1));
            frame.closeBlock();
        }
        const auto a = std::size_t(age);
        block(QString(), u"Essence for age "_s + num(age) + u": "_s + num(e.essence[a]) + u'/' + num(e.essenceSum[a]),
              reading(EssenceReadings, 0));
        paragraphBlock(reading(EssenceReadings, e.essence[a]));
    }

    const CNumerology &e;
    CReportFrame frame;
};

} // namespace

void buildNumerologyReport(CNumerology &engine)
{
    engine.reportHtml = NumerologyReport(engine).build();
}
