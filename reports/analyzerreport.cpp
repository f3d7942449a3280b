// The free-text analyzer: a name number for any text and a date number for any date,
// with their report. The calculation is CNumerology's; it lives beside its report.

#include "analyzerreport.h"

#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "readings.h"
#include "reportframe.h"

using namespace Qt::StringLiterals;

bool CNumerology::calculateAnalyzer(const QString &text, const QDate &date)
{
    return calculateAnalyzer(text, date, calcOptions());
}

bool CNumerology::calculateAnalyzer(const QString &text, const QDate &date, const CalcOptions &calculationOptions)
{
    options = calculationOptions;
    fullNameUpper = upperCased(cutText(text));
    resetChart();
    birthDate = date;

    // Date number: only the reduced day, month and year are added, whatever the options.
    int year, month, day;
    date.getDate(&year, &month, &day);
    dayNumber = reduceCounting(day);
    monthNumber = reduceCounting(month);
    yearNumber = reduceCounting(year);
    const int sum = dayNumber + monthNumber + yearNumber;
    lifePath = reduceCounting(sum);
    lifePathSum = sum;
    lifePathText = numberText(dayNumber) + u'+' + numberText(monthNumber) + u'+' + numberText(yearNumber) + u'='
                   + numberText(sum);
    if (lifePath != sum)
        lifePathText += u'=' + numberText(lifePath);

    // Name number: every word is reduced before adding, whatever NameWD says.
    reducedWordsExpression();
    countDigits();

    // Only the texts of these two are kept.
    nameFamily(wordSumsOfKind(fullNameUpper, true), true, heartDesireText, heartDesireWordsText);
    nameFamily(wordSumsOfKind(fullNameUpper, false), true, personalityText, personalityWordsText);
    valueLines(fullNameUpper, {}, vowelValuesLine, consonantValuesLine);
    calculatePlanes();

    buildAnalyzerReport(*this);
    return true;
}

void buildAnalyzerReport(CNumerology &e)
{
    CReportFrame frame;
    frame.imagesBase = e.imagesBase;
    frame.beginReport(u"Orlith Numerology Report"_s);
    frame.openBlock();
    frame.addHeading(u"Numerology chart for"_s);
    frame.addHeading(htmlEscape(e.fullNameUpper) + u", "_s + e.birthDate.toString(u"MM/dd/yyyy"_s));
    frame.addParagraph(u"Date Number "_s + e.lifePathText
                       + u" (day, month and year of the date, each reduced, then added)<br />Name Number "_s
                       + e.expressionText
                       + u" (the letters of every word added and reduced, then the words added; Pythagorean letter "
                         "values)"_s);
    frame.addParagraph(QString());
    frame.addParagraph(readingParagraphs(reading(AnalyzerReadings, e.lifePath)));
    if (e.lifePath != e.expression) {
        frame.addParagraph(QString());
        frame.addParagraph(readingParagraphs(reading(AnalyzerReadings, e.expression)));
    }
    frame.closeBlock();
    frame.endReport();
    e.reportHtml = std::move(frame.reportHtml);
}
