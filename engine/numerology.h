#pragma once

#include "engine/calcoptions.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <span>

/// One mark per character of a name: 0 separator/undecided, 1 force vowel, 2 force consonant.
using LetterMarks = QList<int>;

/// The numerology engine: one object holds the inputs, every number with its display
/// text, the planes grid, transits, essences and the HTML report of one calculation.
/// Results stay in the object until the next reset or calculation; callers read the
/// public fields directly.
class CNumerology : public QObject
{
    Q_OBJECT

public:
    explicit CNumerology(QObject *parent = nullptr);

    // --- letter values and reductions -------------------------------------------------
    int letterValue(QChar ch) const;
    int letterSum(QStringView text) const;
    static int digitSum(int n);
    static int reduceKeepMaster(int n);
    static int reduceToDigit(int n);
    int reduceCounting(int n);
    static int letterKind(QStringView word, qsizetype i);
    static int planeCell(QChar ch);
    QList<int> wordSums(const QString &name) const;
    QList<int> wordSumsOfKind(const QString &name, bool vowels, const LetterMarks &letterMarks) const;
    QList<int> wordSumsOfKind(const QString &name, bool vowels) const { return wordSumsOfKind(name, vowels, {}); }
    /// The unreduced total of one name family from its word sums, added as the main
    /// calculation adds them: every word reduced first when \a reduceWords (NameWD), its
    /// raw sum otherwise. Each word's reduction is tallied in passCounts.
    int familyTotal(std::span<const int> wordSums, bool reduceWords);

    // --- calculations -----------------------------------------------------------------
    // Every calculation comes in two forms: one that copies the program's option set
    // (calcOptions()) at its start, and one that takes the set from its caller. Either
    // way the calculation reads only its own copy, kept in `options`.

    /// The main calculation. Returns false when the names are rejected; the message is
    /// then in errorMessage. With computeOnly the names are not validated and no report
    /// is built.
    bool calculateChart(const QString &fullName, const QString &shortName, const LetterMarks &fullMarks,
                        const LetterMarks &shortMarks, bool chaldean, const QDate &birthDate, const QDate &forecastDate,
                        bool computeOnly);
    bool calculateChart(const QString &fullName, const QString &shortName, const LetterMarks &fullMarks,
                        const LetterMarks &shortMarks, bool chaldean, const QDate &birthDate, const QDate &forecastDate,
                        bool computeOnly, const CalcOptions &calculationOptions);
    void resetChart();

    /// The free-text analyzer: name number of the text, date number of the date, report.
    bool calculateAnalyzer(const QString &text, const QDate &date);
    bool calculateAnalyzer(const QString &text, const QDate &date, const CalcOptions &calculationOptions);
    /// Celebrities sharing the person's life path, birth day or expression number.
    bool calculateCelebrities(const QString &fullName, const QDate &birthDate, bool chaldean);
    bool calculateCelebrities(const QString &fullName, const QDate &birthDate, bool chaldean,
                              const CalcOptions &calculationOptions);
    /// Record indexes of the last celebrities calculation, in database order.
    QList<int> lifePathCelebrities, birthDayCelebrities, expressionCelebrities;
    /// Pet numbers and report. Returns false for a name without any value.
    bool calculatePet(const QString &petName, const QString &ownerText, const QDate &petBirthDate,
                      const QDate &forecastDate);
    bool calculatePet(const QString &petName, const QString &ownerText, const QDate &petBirthDate,
                      const QDate &forecastDate, const CalcOptions &calculationOptions);

    QString errorMessage; ///< the message of the last rejected calculation
    /// When false, calculateChart validates as usual but writes no report: for callers
    /// that only read the numbers of thousands of persons.
    bool reportWanted = true;

    // --- report -----------------------------------------------------------------------
    QString reportHtml; ///< the HTML report of the last calculation; empty after a reset
    QString imagesBase; ///< folder written in front of every picture file name of the report

    // --- inputs -----------------------------------------------------------------------
    /// The option set of the last calculation; letterValue and the report read it.
    CalcOptions options;
    bool chaldean = false;
    QString fullNameUpper;
    QString shortNameUpper;
    QDate birthDate;
    QDate forecastDate;
    int targetYear = 0;

    std::array<int, 64> passCounts{};

    // --- core numbers -----------------------------------------------------------------
    int dayNumber = 0;   ///< reduceCounting of the birth day
    int monthNumber = 0; ///< reduceCounting of the birth month
    int yearNumber = 0;  ///< reduceCounting of the birth year
    int lifePath = -1;
    int lifePathSum = 0;
    /// Which way of adding the birth date gave lifePath: 1 the reduced day, month and
    /// year (LP1), 2 their raw sum (LP2), 3 all digits of the date (LP3); 0 before a
    /// calculation.
    int lifePathMethod = 0;
    int birthdayNumber = 0;
    int expression = 0, minorExpression = 0;
    int heartDesire = 0, minorHeartDesire = 0;
    int personality = 0, minorPersonality = 0;
    int maturity = 0, rationalThought = 0, balance = 0, subconsciousConfidence = 0;
    QList<int> karmicLessons, hiddenPassion, karmicDebts;
    QList<int> wordSumsFull;

    QString lifePathText, birthdayText;
    QString expressionText, heartDesireText, personalityText;
    QString minorExpressionText, minorHeartDesireText, minorPersonalityText;
    QString expressionWordsText, heartDesireWordsText, personalityWordsText;
    QString minorExpressionWordsText, minorHeartDesireWordsText, minorPersonalityWordsText;
    QString maturityText, rationalThoughtText, balanceText, subconsciousConfidenceText;
    QString karmicDebtsText, karmicLessonsText, hiddenPassionText;
    /// One position per character of the name (a character outside the BMP is one
    /// position): the digit of a vowel or consonant, a space elsewhere.
    QString vowelValuesLine, consonantValuesLine, minorVowelValuesLine, minorConsonantValuesLine;

    // --- cycles, bridges, planes ------------------------------------------------------
    int challenge1 = 0, challenge2 = 0, challenge3 = 0, challenge4 = 0;
    int pinnacle1 = 0, pinnacle2 = 0, pinnacle3 = 0, pinnacle4 = 0;
    QString challengesText, pinnaclesText, ageSpansText;
    int bridgeLifeExpression = 0, bridgeHeartPersonality = 0; ///< 0..8
    QString bridgeLifeExpressionText, bridgeHeartPersonalityText;
    std::array<int, 12> planeCounts{};
    std::array<int, 64> letterCounts{};
    std::array<QString, 20> planesLetters;
    std::array<QString, 20> planesGrid;

    // --- forecast ---------------------------------------------------------------------
    int personalYearBase = 0;
    int personalYear = 0, personalMonth = 0, personalDay = 0;
    int age = 0; ///< whole years at the forecast date (ageOn)
    QString personalYearText;
    QString transitPhysical, transitMental, transitSpiritual;
    std::array<int, 128> essenceSum{};
    std::array<int, 128> essence{};

private:
    /// Number, text and per-word text of one name family; returns the number, reduced to
    /// a single digit when \a singleDigit is set (a pet has no master numbers).
    int nameFamily(const QList<int> &wordSums, bool reduceWords, QString &text, QString &wordsText,
                   bool singleDigit = false);
    /// The expression of the full name with every word reduced before adding, whatever
    /// NameWD says (the analyzer and the celebrity comparison count names this way).
    void reducedWordsExpression();
    void valueLines(const QString &name, const LetterMarks &marks, QString &vowels, QString &consonants) const;
    void countDigits();
    void calculateLifePath();
    void calculateCycles();
    void calculatePlanes();
    void calculateTransits();
    void transitString(QStringView source, QString &letters, std::array<int, 128> &values) const;
    void findCelebrities();
};

/// Whole years from \a birth to \a date: the age on that day (negative before birth).
int ageOn(const QDate &birth, const QDate &date);
/// The age from which the reports show the parts written for adults only.
constexpr int adultAge = 18;

/// Writes the decimal digits of n (with a leading '-' when negative) at \a out, which
/// has room for 11 characters; returns how many were written.
int writeDecimal(char16_t *out, int n);
/// Decimal text of a number.
QString numberText(int n);
/// "number" or "number/total" when the two differ.
QString numberWithTotal(int number, int total);
/// Appends the decimal digits of n.
void appendNumber(QString &out, int n);
/// Replaces the text by the decimal digits of n, keeping its buffer.
void setNumber(QString &out, int n);
/// Appends "number" or "number/total" when the two differ.
void appendNumberWithTotal(QString &out, int number, int total);
