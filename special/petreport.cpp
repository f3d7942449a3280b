// The pet report: a name number, a birthday code and a forecast code for one day.

#include "petreport.h"

#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "reports/readings.h"
#include "reports/reportframe.h"

using namespace Qt::StringLiterals;

namespace {

// The digit of a date: its reduced year, month and day added and reduced again.
int dateCode(const QDate &date)
{
    return CNumerology::reduceToDigit(CNumerology::reduceToDigit(date.year()) + CNumerology::reduceToDigit(date.month())
                                      + CNumerology::reduceToDigit(date.day()));
}

} // namespace

void buildPetReport(CNumerology &e, int petNumber, int forecastDayCode)
{
    CReportFrame frame;
    frame.imagesBase = e.imagesBase;
    frame.beginReport(u"Orlith Pet Numerology Report"_s);

    frame.openBlock();
    frame.addHeading(u"Pet Numerology Chart"_s);
    // Each figure with where it comes from: the bare codes say nothing to a reader.
    frame.addParagraph(u"Pet number "_s + e.expressionText
                       + u" (the letters of the name, reduced to one digit)<br />\r\n"_s + u"Pet Birthday Code "_s
                       + e.birthdayText
                       + u" (year, month and day of the pet's birth, each reduced, then added and reduced)<br />\r\n"_s
                       + u"Forecast Day Code "_s + e.personalYearText
                       + u" (pet number, birthday code and the code of the forecast date added and reduced; the day "
                         "forecast below reads it)<br />\r\n"_s);
    frame.addParagraph(QString());
    frame.closeBlock();

    frame.openBlock();
    frame.addHeading(u"Pet number "_s + e.expressionText);
    frame.addParagraph(readingParagraphs(reading(PetNumberReadings, 0)) + paragraphBreak
                       + readingParagraphs(reading(PetNumberReadings, petNumber)));
    frame.closeBlock();

    frame.openBlock();
    frame.addHeading(u"Day Forecast for "_s + e.forecastDate.toString(Qt::TextDate));
    frame.addParagraph(readingParagraphs(reading(PetForecastReadings, forecastDayCode)));
    frame.closeBlock();

    frame.endReport();
    e.reportHtml = std::move(frame.reportHtml);
}

bool CNumerology::calculatePet(const QString &petName, const QString &ownerText, const QDate &petBirthDate,
                               const QDate &forecast)
{
    return calculatePet(petName, ownerText, petBirthDate, forecast, calcOptions());
}

bool CNumerology::calculatePet(const QString &petName, const QString &ownerText, const QDate &petBirthDate,
                               const QDate &forecast, const CalcOptions &calculationOptions)
{
    Q_UNUSED(ownerText)
    options = calculationOptions;
    fullNameUpper = upperCased(cutText(petName));
    resetChart();
    errorMessage.clear();
    // A rejected name must not show the forecast code of an earlier pet.
    personalYearText.clear();
    birthDate = petBirthDate;
    forecastDate = forecast;

    const int birthCode = dateCode(petBirthDate);
    const int forecastCode = dateCode(forecast);
    birthdayText = numberText(birthCode);

    passCounts.fill(0);
    wordSumsFull = wordSums(fullNameUpper);
    const int pet = nameFamily(wordSumsFull, true, expressionText, expressionWordsText, true);
    nameFamily(wordSumsOfKind(fullNameUpper, true), true, heartDesireText, heartDesireWordsText, true);
    nameFamily(wordSumsOfKind(fullNameUpper, false), true, personalityText, personalityWordsText, true);
    valueLines(fullNameUpper, {}, vowelValuesLine, consonantValuesLine);

    // The window shows the message; the engine only leaves it here.
    if (pet == 0) {
        errorMessage = u"Error! Incorrect pet name!"_s;
        return false;
    }

    const int dayCode = reduceToDigit(pet + forecastCode + birthCode);
    personalYearText = numberText(dayCode);
    buildPetReport(*this, pet, dayCode);
    return true;
}
