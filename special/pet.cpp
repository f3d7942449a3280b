// The pet report: a name number, a birthday code and a forecast code for one day.

#include "engine/numerology.h"
#include "engine/textnormalize.h"
#include "reports/readings.h"

using namespace Qt::StringLiterals;

namespace {

struct PetNumber
{
    int number = 0; ///< always a single digit: a pet has no master numbers
    QString text;
    QString wordsText;
};

// Like the person's name numbers, but the word total is reduced to a single digit, so
// a total of 11 becomes 2 while a word of 11 still shows as 11.
PetNumber petNumber(CNumerology &engine, const QList<int> &sums)
{
    PetNumber p;
    int total = 0;
    QString words = u"="_s;
    for (qsizetype i = 0; i < sums.size(); ++i) {
        const int raw = sums.at(i);
        const int reduced = engine.reduceCounting(raw);
        total += reduced;
        if (i)
            words += u'+';
        words += numberWithTotal(reduced, raw);
    }
    p.number = CNumerology::reduceToDigit(total);
    words += u'=' + QString::number(total);
    if (p.number != total)
        words += u'=' + QString::number(p.number);
    p.text = numberWithTotal(p.number, total);
    p.wordsText = words;
    return p;
}

int dateCode(const QDate &date)
{
    return CNumerology::reduceToDigit(CNumerology::reduceToDigit(date.year())
                                      + CNumerology::reduceToDigit(date.month())
                                      + CNumerology::reduceToDigit(date.day()));
}

} // namespace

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
    fullNameUpper = cutText(petName).toUpper();
    resetChart();
    errorMessage.clear();
    // A rejected name must not show the forecast code of an earlier pet.
    personalYearText.clear();
    birthDate = petBirthDate;
    forecastDate = forecast;

    const int birthCode = dateCode(petBirthDate);
    const int forecastCode = dateCode(forecast);
    birthdayText = QString::number(birthCode);

    passCounts.fill(0);
    wordSumsFull = wordSums(fullNameUpper);
    const PetNumber pet = petNumber(*this, wordSumsFull);
    expressionText = pet.text;
    expressionWordsText = pet.wordsText;
    const PetNumber heart = petNumber(*this, wordSumsOfKind(fullNameUpper, true));
    heartDesireText = heart.text;
    heartDesireWordsText = heart.wordsText;
    const PetNumber pers = petNumber(*this, wordSumsOfKind(fullNameUpper, false));
    personalityText = pers.text;
    personalityWordsText = pers.wordsText;
    valueLines(fullNameUpper, {}, vowelValuesLine, consonantValuesLine);

    // The window shows the message; the engine only leaves it here.
    if (pet.number == 0) {
        errorMessage = u"Error! Incorrect pet name!"_s;
        return false;
    }

    const int dayCode = reduceToDigit(pet.number + forecastCode + birthCode);
    personalYearText = QString::number(dayCode);

    beginReport(u"Orlith Pet Numerology Report"_s);
    openBlock();
    addHeading(u"Pet Numerology Chart"_s);
    addParagraph(u"Pet number "_s + expressionText + u"<br />\r\n"_s + u"Pet Birthday Code "_s + birthdayText
                 + u"<br />\r\n"_s + u"Forecast Day Code "_s + personalYearText + u"<br />\r\n"_s);
    addParagraph(QString());
    closeBlock();

    openBlock();
    addHeading(u"Pet number "_s + expressionText);
    addParagraph(reading(301, 0) + u"<br /><br />"_s + reading(301, pet.number));
    closeBlock();

    openBlock();
    addHeading(u"Day Forecast for "_s + forecast.toString(Qt::TextDate));
    addParagraph(reading(302, dayCode));
    closeBlock();
    endReport();
    return true;
}
