#pragma once

#include "reports/reportframe.h"

#include <QObject>
#include <QString>
#include <array>

class CNumerology;
class CNumerologyPMatrix;

/// Love compatibility of a person and a partner, from their two engines and two
/// psychomatrices after those have been calculated.
class CCompNumerology : public QObject, public CReportFrame
{
    Q_OBJECT

public:
    explicit CCompNumerology(QObject *parent = nullptr);

    // --- the fixed rules, on reduced numbers 1..9 ----------------------------------------
    /// Percentage of the first life-path class whose list holds the partner's number;
    /// 50 when none does.
    static int lifePathPercentOf(int personLifePath, int partnerLifePath);
    static int birthdayPercentOf(int birthdayCode);
    static int namePercentOf(int personExpression, int partnerExpression);
    /// Smaller number times 10 plus the larger one.
    static int pairCode(int a, int b);
    static int stabilityOf(int personProduct, int partnerProduct);
    /// Home plus spiritual stability; equal values count once.
    static int marriageTermOf(int homeStability, int spiritualStability);
    static int familyPercentOf(int marriageTerm);
    /// From the two 3-5-7 counts.
    static int carnalPercentOf(int personCount, int partnerCount);

    // --- results of the last calculation ------------------------------------------------
    int lifePathPercent = 0;
    int personLifePath = 0;  ///< reduced to a digit
    int partnerLifePath = 0; ///< reduced to a digit
    int lifePathCode = 0;
    int personHomeProduct = 0, partnerHomeProduct = 0;
    int personSpiritualProduct = 0, partnerSpiritualProduct = 0;
    int homeStability = 0, spiritualStability = 0;
    int marriageTerm = 0;
    int nameCode = 0;
    int namePercent = 0;
    int carnalPercent = 0;

    /// The short results the compatibility page lists: products 0-3, stabilities 4-5,
    /// term 6, life path 7-8, birthday 9-10, family 11, carnal 12, name 13-14, overall 15.
    std::array<QString, 16> compatibilityTexts;

    void resetCompatibility();
    /// isFemale is accepted for the window's sake; no rule depends on it. Always true.
    bool calculateCompatibility(const CNumerology &personEngine, const CNumerology &partnerEngine,
                                const CNumerologyPMatrix &personMatrix, const CNumerologyPMatrix &partnerMatrix,
                                bool isFemale);

private:
    void buildReport(const CNumerology &person, const CNumerology &partner, const CNumerologyPMatrix &personMatrix,
                     const CNumerologyPMatrix &partnerMatrix, int birthdayCode, int lifePathPair,
                     int birthdayPair, int namePair);
};
