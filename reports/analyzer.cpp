// The free-text analyzer: a name number for any text and a date number for a date.

#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "readings.h"

using namespace Qt::StringLiterals;

bool CNumerology::calculateAnalyzer(const QString &text, const QDate &date)
{
    return calculateAnalyzer(text, date, calcOptions());
}

bool CNumerology::calculateAnalyzer(const QString &text, const QDate &date, const CalcOptions &calculationOptions)
{
    options = calculationOptions;
    fullNameUpper = cutText(text).toUpper();
    resetChart();
    birthDate = date;

    // Date number: only the reduced day, month and year are added, whatever the options.
    dayNumber = reduceCounting(date.day());
    monthNumber = reduceCounting(date.month());
    yearNumber = reduceCounting(date.year());
    const int sum = dayNumber + monthNumber + yearNumber;
    lifePath = reduceCounting(sum);
    lifePathSum = sum;
    lifePathText = QString::number(dayNumber) + u'+' + QString::number(monthNumber) + u'+'
                   + QString::number(yearNumber) + u'=' + QString::number(sum);
    if (lifePath != sum)
        lifePathText += u'=' + QString::number(lifePath);

    // Name number: every word is reduced before adding, whatever NameWD says.
    reducedWordsExpression();
    countDigits();

    const NameFamily heart = nameFamily(wordSumsOfKind(fullNameUpper, true), true);
    const NameFamily pers = nameFamily(wordSumsOfKind(fullNameUpper, false), true);
    // Only the texts of these two are kept.
    heartDesireText = heart.text;
    heartDesireWordsText = heart.wordsText;
    personalityText = pers.text;
    personalityWordsText = pers.wordsText;
    valueLines(fullNameUpper, {}, vowelValuesLine, consonantValuesLine);
    calculatePlanes();

    beginReport(u"Orlith Numerology Report"_s);
    openBlock();
    addHeading(u"Numerology chart for"_s);
    addHeading(htmlEscape(fullNameUpper) + u", "_s + date.toString(u"MM/dd/yyyy"_s));
    addParagraph(u"Date Number "_s + lifePathText + u"<br />Name Number "_s + expressionText);
    addParagraph(QString());
    addParagraph(reading(501, lifePath) + u"<br />"_s);
    if (lifePath != expression) {
        addParagraph(QString());
        addParagraph(reading(501, expression) + u"<br />"_s);
    }
    closeBlock();
    endReport();
    return true;
}
