// The numerology report, written as the last step of the main calculation.

#include "numerologyreport.h"

#include "engine/numerology.h"
#include "engine/personalcalendar.h"
#include "engine/textnormalize.h"
#include "readings.h"
#include "reportframe.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <array>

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

// Ordinal of a day of the month: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
QString ordinal(int day)
{
    const int lastTwo = day % 100, last = day % 10;
    const char16_t *suffix = u"th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? u"st" : last == 2 ? u"nd" : last == 3 ? u"rd" : u"th";
    return num(day) + QStringView(suffix);
}

const QString ordinalWords[4] = {u"first"_s, u"second"_s, u"third"_s, u"fourth"_s};

bool isMaster(int n)
{
    return n == 11 || n == 22 || n == 33;
}

// The way of adding the birth date that gave the life path, in words.
QString lifePathMethodText(int method)
{
    switch (method) {
    case 2: return u"day, month and year added as whole numbers, then reduced"_s;
    case 3: return u"every digit of the birth date added, then reduced"_s;
    default: return u"day, month and year each reduced, then added"_s;
    }
}

/// The numerology report; each function writes one part, in the order of the document.
class NumerologyReport
{
public:
    explicit NumerologyReport(const CNumerology &engine) : e(engine) { frame.imagesBase = engine.imagesBase; }

    QString build()
    {
        frame.beginReport(u"Orlith Numerology Report"_s);
        // A whole report holds some 90 000 characters: room for it at once.
        frame.reportHtml.reserve(110000);
        addHeaderSection();
        addOverviewSection();
        const qsizetype tablesStart = frame.reportHtml.size();
        addNameTable(u"Full name"_s, e.fullNameUpper, e.vowelValuesLine, e.consonantValuesLine, e.heartDesireWordsText,
                     e.expressionWordsText, e.personalityWordsText);
        addNameTable(u"Short name"_s, e.shortNameUpper, e.minorVowelValuesLine, e.minorConsonantValuesLine,
                     e.minorHeartDesireWordsText, e.minorExpressionWordsText, e.minorPersonalityWordsText);
        addPlanesTable();
        // The tables show master numbers in bold; the summary bolds its numbers itself.
        frame.reportHtml = boldMasterNumbers(frame.reportHtml, tablesStart);
        frame.reportHtml.reserve(110000);
        addCalendarTable();
        addCyclesTable();

        addLifePathSection();
        addBirthdaySection();
        addNameSections();
        addKarmicDebtSections();
        addNumberSection(u"res07.png"_s, u"Maturity Number "_s + e.maturityText, MaturityReadings, e.maturity);
        addNumberSection(u"res08.png"_s, u"Rational Thought Number "_s + e.rationalThoughtText, RationalThoughtReadings,
                         e.rationalThought);
        addKarmicLessonSections();
        addBalanceSection();
        addHiddenPassionSections();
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

    // A reading once, as paragraphs. When the same reading was printed earlier in the
    // report, a line pointing back to it stands in its place: "The same 2 as your first
    // challenge: see above." \a shown is how the number is named (the digit, or "letter
    // E"), \a where how this place is named for a later reference.
    QString readingOnce(int section, int index, const QString &shown, const QString &where)
    {
        const QString &text = reading(section, index);
        if (text.isEmpty())
            return {};
        const qint64 key = qint64(section) * 1000 + index;
        const auto it = printed.find(key);
        if (it == printed.end()) {
            printed.insert(key, {where, 0});
            return readingParagraphs(text);
        }
        // A number met a third or fourth time is pointed back to in other words.
        switch (++it->references) {
        case 1: return u"The same "_s + shown + u" as "_s + it->where + u": see above."_s;
        case 2: return u"Once more the "_s + shown + u" of "_s + it->where + u", read above."_s;
        default: return u"Again the "_s + shown + u" of "_s + it->where + u"; its reading stands above."_s;
        }
    }
    // The general text of a section, then the text of the number.
    QString generalAndNumber(int section, int index, const QString &where)
    {
        return readingParagraphs(reading(section, 0)) + paragraphBreak + readingOnce(section, index, num(index), where);
    }
    void addNumberSection(const QString &image, const QString &heading, int section, int index)
    {
        block(image, heading, generalAndNumber(section, index, QString()));
    }

    // The figures of the chart, each with what it means where the bare figure would not
    // say it: the letter table, the way the life path was added, the age spans.
    void addHeaderSection()
    {
        frame.openBlock();
        frame.addHeading(u"Numerology Chart for"_s);
        frame.addHeading(htmlEscape(e.fullNameUpper) + u" ("_s + htmlEscape(e.shortNameUpper) + u"), "_s
                         + e.birthDate.toString(Qt::TextDate));
        QString summary;
        const auto line = [&summary](const QString &label, const QString &value, const QString &note = QString()) {
            summary += label + boldMasterNumbers(value, 0) + note + u"<br />\r\n"_s;
        };
        summary += u"Letter values: "_s + (e.chaldean ? u"Chaldean"_s : u"Pythagorean"_s) + u"<br />\r\n"_s;
        line(u"Life path number "_s, e.lifePathText, u" ("_s + lifePathMethodText(e.lifePathMethod) + u')');
        line(u"Birthday "_s, e.birthdayText);
        if (!e.karmicDebts.isEmpty())
            line(u"Karmic Debts "_s, e.karmicDebtsText);
        line(u"Expression number "_s, e.expressionText);
        line(u"Minor Expression number "_s, e.minorExpressionText);
        line(u"Heart Desire number "_s, e.heartDesireText);
        line(u"Minor Heart Desire number "_s, e.minorHeartDesireText);
        line(u"Personality number "_s, e.personalityText);
        line(u"Minor personality number "_s, e.minorPersonalityText);
        line(u"Maturity number "_s, e.maturityText);
        line(u"Rational Thought number "_s, e.rationalThoughtText);
        line(u"Karmic Lessons numbers "_s, e.karmicLessonsText);
        line(u"Balance number "_s, e.balanceText);
        line(u"Hidden Passion number "_s, e.hiddenPassionText);
        line(u"Subconscious Confidence number "_s, e.subconsciousConfidenceText);
        // Ages are no master numbers: an age span of 33 stays plain.
        summary += u"Age span periods for challenges and pinnacles "_s + ageSpans() + u"<br />\r\n"_s;
        line(u"Challenge numbers: "_s, e.challengesText);
        line(u"Pinnacle numbers: "_s, e.pinnaclesText);
        line(u"Life Path - Expression Bridge number "_s, e.bridgeLifeExpressionText);
        line(u"Heart's Desire - Personality Bridge number "_s, e.bridgeHeartPersonalityText);
        summary += u"A bridge number is the distance between two numbers, 0 when they agree; the overview below "
                   "reads both.<br />\r\n"_s;
        frame.addParagraph(summary);
        frame.addParagraph(QString());
        frame.closeBlock();
    }

    // The four life cycles: birth to 36 - L, to 45 - L, to 54 - L, then the rest of life.
    std::array<int, 3> cycleEnds() const
    {
        const int l = CNumerology::reduceToDigit(e.lifePath);
        return {36 - l, 45 - l, 54 - l};
    }
    QString ageSpans() const
    {
        const auto ends = cycleEnds();
        return u"0-"_s + num(ends[0]) + u", "_s + num(ends[0]) + u'-' + num(ends[1]) + u", "_s + num(ends[1]) + u'-'
               + num(ends[2]) + u", "_s + num(ends[2]) + u" onwards"_s;
    }
    QString lifeCycleLabel(int k) const
    {
        const auto ends = cycleEnds();
        QString ages;
        if (k == 0)
            ages = u"age 0-"_s + num(ends[0]);
        else if (k == 3)
            ages = u"age "_s + num(ends[2]) + u" onwards"_s;
        else
            ages = u"age "_s + num(ends[std::size_t(k - 1)]) + u'-' + num(ends[std::size_t(k)]);
        return u"Life cycle "_s + num(k + 1) + u" ("_s + ages + u"). "_s;
    }

    struct CoreNumber
    {
        QString role;
        int number;
    };
    // The numbers the overview ties together, the birthday last.
    std::array<CoreNumber, 5> coreNumbers() const
    {
        return {{{u"Life Path"_s, e.lifePath},
                 {u"Expression"_s, e.expression},
                 {u"Heart Desire"_s, e.heartDesire},
                 {u"Personality"_s, e.personality},
                 {u"Birthday number"_s, e.birthdayNumber}}};
    }

    // The core numbers told as one text: what each stands for, where two of them pull
    // apart, and the strongest master number or karmic feature.
    void addOverviewSection()
    {
        const QString lifePath = u"Life Path "_s + num(e.lifePath);
        QString text = u"At the centre of your chart stands "_s + lifePath + u": "_s
                       + readingInline(LifePathKeynotes, e.lifePath) + u". Your full name, with Expression "_s
                       + num(e.expression) + u", brings "_s + readingInline(ExpressionKeynotes, e.expression) + u". "_s
                       + readingInline(PathTalentReadings, e.bridgeLifeExpression);
        text += paragraphBreak;
        text += u"Inwardly, Heart Desire "_s + num(e.heartDesire) + u" longs for "_s
                + readingInline(HeartDesireKeynotes, e.heartDesire) + u"; outwardly, Personality "_s
                + num(e.personality) + u" shows "_s + readingInline(PersonalityKeynotes, e.personality) + u". "_s
                + readingInline(WishMannerReadings, e.bridgeHeartPersonality);
        text += paragraphBreak;
        text += u"Born on the "_s + ordinal(e.birthDate.day()) + u", you add "_s
                + readingInline(BirthdayKeynotes, e.birthdayNumber) + u'.';
        const auto core = coreNumbers();
        // A master birthday speaks through its keynote; the note is for the larger numbers.
        for (std::size_t k = 0; k + 1 < core.size(); ++k) {
            const auto &[role, number] = core[k];
            if (isMaster(number)) {
                text += u" Your "_s + role + u' ' + num(number) + u" is a master number, kept whole. "_s
                        + readingInline(MasterNumberNotes, number);
                break;
            }
        }
        for (const int debt : e.karmicDebts)
            text += (debt == e.karmicDebts.first()
                         ? u" The karmic debt "_s + num(debt) + u" runs through your birth date. "_s
                         : u" Beside it stands the karmic debt "_s + num(debt) + u". "_s)
                    + readingInline(KarmicDebtNotes, debt);
        if (e.karmicDebts.isEmpty()) {
            if (e.karmicLessons.isEmpty())
                text += u" Every digit from 1 to 9 appears among the letters of your name, so no karmic lesson is "
                        "left open."_s;
            else
                text += u" Your name leaves out "_s + (e.karmicLessons.size() == 1 ? u"the digit "_s : u"the digits "_s)
                        + e.karmicLessonsText
                        + u": the Karmic Lessons below read them as qualities to practise rather than ones handed "
                          "to you."_s;
        }
        block(QString(), u"Your Chart at a Glance"_s, text);
    }

    // The letters of one name with the values of its vowels above and of its consonants
    // below. One cell per character: a character outside the BMP is one cell, as it is
    // one position of the value lines. Every word is a small table of its own, set in
    // the line like a word of text, so a long name wraps at the page's width in the
    // window and in print instead of running past its edge; a word longer than a line
    // could hold is cut into pieces. The word sums of the three lines follow the last
    // word and break between their terms when even they are too long for a line.
    void addNameTable(const QString &caption, const QString &name, const QString &vowels, const QString &consonants,
                      const QString &vowelWords, const QString &letterWords, const QString &consonantWords)
    {
        // 30 cells of a capital and its spacing take about 400 pixels, less than the
        // narrowest page (the window's report view, A4 in print).
        constexpr qsizetype longestPiece = 30;
        const bool masterLetters = !e.chaldean && !e.options.NameDD;
        const QStringList letters = characterCells(name);
        const QString pieceStart =
            u"<table border=\"0\" cellspacing=\"3\" style=\"display: inline-table; vertical-align: top;\">"_s;
        QString t = tableStart + u"<tr><td><b>"_s + caption + u"</b></td></tr></table>\r\n"_s;
        const auto valueRow = [&](const QString &values, qsizetype from, qsizetype to) {
            t += u"<tr>"_s;
            for (qsizetype k = from; k < to; ++k) {
                const QChar letter = letters.at(k).front();
                const bool master = letter == u'K' || letter == u'V';
                const QString value = k < values.size() ? QString(values.at(k)) : u" "_s;
                QString content = value;
                // The single-digit line cannot hold the master value the letter keeps.
                if (master && masterLetters && value.front().isDigit())
                    content = letter == u'K' ? u"11"_s : u"22"_s;
                t += cell(content, master);
            }
            t += u"</tr>\r\n"_s;
        };
        const auto addPiece = [&](qsizetype from, qsizetype to) {
            t += pieceStart;
            valueRow(vowels, from, to);
            t += u"<tr>"_s;
            for (qsizetype k = from; k < to; ++k)
                t += cell(htmlEscape(letters.at(k)), letters.at(k) == u"K"_s || letters.at(k) == u"V"_s);
            t += u"</tr>\r\n"_s;
            valueRow(consonants, from, to);
            t += u"</table>\r\n"_s;
        };
        for (qsizetype k = 0; k < letters.size();) {
            if (letters.at(k) == u" "_s) {
                ++k;
                continue;
            }
            qsizetype end = k;
            while (end < letters.size() && letters.at(end) != u" "_s && end - k < longestPiece)
                ++end;
            addPiece(k, end);
            k = end;
        }
        const QString sumCell = u"<td style=\"overflow-wrap: anywhere;\">"_s;
        t += pieceStart + u"<tr>"_s + sumCell + vowelWords + u"</td></tr>\r\n<tr>"_s + sumCell + letterWords
             + u"</td></tr>\r\n<tr>"_s + sumCell + consonantWords + u"</td></tr>\r\n</table><p></p>\r\n"_s;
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

    void addLifePathSection()
    {
        block(u"res01.png"_s, u"Life Path Number "_s + e.lifePathText,
              generalAndNumber(LifePathReadings, e.lifePath, QString()));
    }

    void addBirthdaySection()
    {
        const int day = e.birthDate.day();
        block(u"res02.png"_s, u"Birthday Number "_s + num(day), generalAndNumber(BirthdayReadings, day, QString()));
    }

    void addNameSections()
    {
        addNumberSection(u"res03.png"_s, u"Expression Number "_s + e.expressionText, ExpressionReadings, e.expression);
        addNumberSection(QString(), u"Minor Expression Number "_s + e.minorExpressionText, MinorExpressionReadings,
                         e.minorExpression);
        addNumberSection(u"res04.png"_s, u"Heart Desire Number "_s + e.heartDesireText, HeartDesireReadings,
                         e.heartDesire);
        addNumberSection(QString(), u"Minor Heart Desire Number "_s + e.minorHeartDesireText, MinorHeartDesireReadings,
                         e.minorHeartDesire);
        block(u"res05.png"_s, u"Personality Number "_s + e.personalityText,
              generalAndNumber(PersonalityReadings, e.personality, u"your Personality"_s));
        // The minor personality shares the personality texts, without their introduction.
        block(QString(), u"Minor Personality Number "_s + e.minorPersonalityText,
              readingOnce(PersonalityReadings, e.minorPersonality, num(e.minorPersonality), QString()));
    }

    void addKarmicDebtSections()
    {
        if (e.karmicDebts.isEmpty())
            return;
        block(u"res06.png"_s, u"Karmic Debts Numbers"_s, readingParagraphs(reading(KarmicDebtReadings, 0)));
        for (const int debt : e.karmicDebts)
            block(QString(), u"Karmic Debt Number: "_s + num(debt),
                  readingParagraphs(reading(KarmicDebtReadings, debt)));
    }

    // A lesson whose digit is also a core number: the quality is there as a total but
    // missing among the letters, which the report says rather than leave two claims
    // side by side.
    void addKarmicLessonSections()
    {
        if (e.karmicLessons.isEmpty())
            return;
        block(u"res09.png"_s, u"Karmic Lessons Number "_s + e.karmicLessonsText,
              readingParagraphs(reading(KarmicLessonReadings, 0)));
        const auto core = coreNumbers();
        for (const int digit : e.karmicLessons) {
            QString text = readingParagraphs(reading(KarmicLessonReadings, digit));
            QStringList roles;
            for (const auto &[role, number] : core) {
                if (number == digit)
                    roles.append(role + u' ' + num(digit));
            }
            if (!roles.isEmpty())
                text += note(u"Karmic Lesson "_s + num(digit) + u" beside your "_s + roles.join(u" and "_s),
                             LessonCoreReadings, digit);
            paragraphBlock(text);
        }
    }

    // The note on two numbers that meet, as a paragraph led by their names; nothing when
    // the pair has no note (the sparse sections hold notes only for pairs that clash).
    static QString note(const QString &lead, int section, int index)
    {
        const QString text = readingInline(section, index);
        return text.isEmpty() ? QString() : paragraphBreak + u"<b>"_s + lead + u".</b> "_s + text;
    }

    void addBalanceSection()
    {
        QString text = generalAndNumber(BalanceReadings, e.balance, QString());
        for (const int lesson : e.karmicLessons)
            text += note(u"Balance "_s + num(e.balance) + u" beside Karmic Lesson "_s + num(lesson),
                         BalanceLessonReadings, e.balance * 10 + lesson);
        block(u"res10.png"_s, u"Balance Number "_s + e.balanceText, text);
    }

    void addHiddenPassionSections()
    {
        if (e.hiddenPassion.isEmpty())
            return;
        block(u"res11.png"_s, u"Hidden Passion Number "_s + e.hiddenPassionText,
              readingParagraphs(reading(HiddenPassionReadings, 0)));
        for (const int digit : e.hiddenPassion) {
            QString text = readingParagraphs(reading(HiddenPassionReadings, digit));
            const QString passion = u"Hidden Passion "_s + num(digit);
            for (const int lesson : e.karmicLessons)
                text += note(passion + u" beside Karmic Lesson "_s + num(lesson), PassionLessonReadings,
                             digit * 10 + lesson);
            for (const int debt : e.karmicDebts)
                text += note(passion + u" beside Karmic Debt "_s + num(debt), DebtPassionReadings,
                             (debt - 10) * 10 + digit);
            paragraphBlock(text);
        }
    }

    void addPinnacleSections()
    {
        frame.openBlock();
        frame.setSectionImage(u"res13.png"_s);
        frame.addHeading(u"Pinnacles Numbers "_s + e.pinnaclesText);
        frame.addHeading(u"Age span for life cycles "_s + ageSpans());
        frame.addParagraph(readingParagraphs(reading(PinnacleReadings, 0)));
        frame.closeBlock();
        const int pinnacles[4] = {e.pinnacle1, e.pinnacle2, e.pinnacle3, e.pinnacle4};
        for (int k = 0; k < 4; ++k)
            paragraphBlock(lifeCycleLabel(k)
                           + readingOnce(PinnacleReadings, pinnacles[k], num(pinnacles[k]),
                                         u"your "_s + ordinalWords[k] + u" pinnacle"_s));
    }

    void addChallengeSections()
    {
        block(u"res14.png"_s, u"Challenges Numbers "_s + e.challengesText,
              readingParagraphs(reading(ChallengeReadings, 0)));
        // A challenge can be 0, which has a text of its own: challenge n reads entry n + 1.
        const int challenges[4] = {e.challenge1, e.challenge2, e.challenge3, e.challenge4};
        for (int k = 0; k < 4; ++k)
            paragraphBlock(lifeCycleLabel(k)
                           + readingOnce(ChallengeReadings, challenges[k] + 1, num(challenges[k]),
                                         u"your "_s + ordinalWords[k] + u" challenge"_s));
    }

    void addPersonalYearSections()
    {
        block(u"res15.png"_s, u"Personal Year Number: "_s + num(personalYearOf(e.personalYearBase, e.targetYear)),
              readingParagraphs(reading(PersonalYearReadings, 0)));
        for (int y = e.targetYear - 2; y <= e.targetYear + 6; ++y) {
            const int py = personalYearOf(e.personalYearBase, y);
            paragraphBlock(num(y) + u" ("_s + num(py) + u"). "_s
                           + readingOnce(PersonalYearReadings, py, num(py), u"the year "_s + num(y)));
        }
    }

    void addPersonalMonthSections()
    {
        block(u"res15.png"_s, u"Personal Month Number: "_s + num(e.personalMonth),
              readingParagraphs(reading(PersonalMonthDayReadings, 0)));
        for (int i = -2; i <= 6; ++i) {
            const QDate d = e.forecastDate.addMonths(i);
            const int pm = personalNumbersOf(e.personalYearBase, d).month;
            const QString label = num(d.month()) + u'/' + num(d.year());
            paragraphBlock(label + u" ("_s + num(pm) + u"). "_s
                           + readingOnce(PersonalMonthDayReadings, pm, num(pm), u"the month "_s + label));
        }
    }

    // The days have short texts of their own, so that a day never repeats a month.
    void addPersonalDaySections()
    {
        frame.openBlock();
        frame.addHeading(u"Personal Day Number: "_s + num(e.personalDay));
        frame.closeBlock();
        for (int i = -2; i <= 6; ++i) {
            const QDate d = e.forecastDate.addDays(i);
            const int pd = personalNumbersOf(e.personalYearBase, d).day;
            const QString label = num(d.month()) + u'/' + num(d.day()) + u'/' + num(d.year());
            paragraphBlock(label + u" ("_s + num(pd) + u"). "_s
                           + readingOnce(PersonalDayReadings, pd, num(pd), u"the day "_s + label));
        }
    }

    // Only for an age the cycles cover.
    void addTransitAndEssenceSections()
    {
        const int age = e.age;
        if (age < 0 || age > 99)
            return;
        block(QString(), u"Transits for age "_s + num(age), readingParagraphs(reading(TransitReadings, 0)));
        const QString *transits[3] = {&e.transitPhysical, &e.transitMental, &e.transitSpiritual};
        static const QString transitNames[3] = {u"Physical"_s, u"Mental"_s, u"Spiritual"_s};
        for (int t = 0; t < 3; ++t) {
            frame.openBlock();
            frame.addParagraph(u"<b>"_s + transitNames[t] + u"</b>"_s);
            const QChar letter = age < transits[t]->size() ? transits[t]->at(age) : QChar();
            if (letter >= u'A' && letter <= u'Z')
                frame.addParagraph(readingOnce(TransitReadings, letter.unicode() - u'A' + 1, u"letter "_s + letter,
                                               u"the "_s + transitNames[t] + u" transit"_s));
            frame.closeBlock();
        }
        const auto a = std::size_t(age);
        block(QString(), u"Essence for age "_s + num(age) + u": "_s + num(e.essence[a]) + u'/' + num(e.essenceSum[a]),
              readingParagraphs(reading(EssenceReadings, 0)));
        paragraphBlock(readingParagraphs(reading(EssenceReadings, e.essence[a])));
    }

    /// Readings already printed, by section * 1000 + index: how their place is named and
    /// how often a later place pointed back to it.
    struct Printed
    {
        QString where;
        int references = 0;
    };
    QHash<qint64, Printed> printed;
    const CNumerology &e;
    CReportFrame frame;
};

} // namespace

void buildNumerologyReport(CNumerology &engine)
{
    engine.reportHtml = NumerologyReport(engine).build();
}
