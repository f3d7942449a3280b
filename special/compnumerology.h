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
    /// The first life-path class (0..3) whose list holds the partner's number; 4 for none.
    static int lifePathClassOf(int personLifePath, int partnerLifePath);
    /// How a code comes from two numbers, master reductions shown: "3+8=11=2",
    /// "4+33=4+6=10=1 (33 counts as 6 here)".
    static QString codeSumText(int a, int b, int code);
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

    /// Indexes of compatibilityTexts.
    enum CompatibilityText {
        HomeProductText,             ///< person's home product
        PartnerHomeProductText,      ///< partner's home product
        SpiritualProductText,        ///< person's spiritual product
        PartnerSpiritualProductText, ///< partner's spiritual product
        HomeStabilityText,
        SpiritualStabilityText,
        MarriageTermText,
        LifePathSumText, ///< "11+2=4": both life paths and the code
        LifePathPercentText,
        BirthDaySumText, ///< both days of birth and the code
        BirthdayPercentText,
        FamilyPercentText,
        CarnalPercentText,
        NameSumText, ///< both expression numbers and the code
        NamePercentText,
        OverallPercentText,
    };

    /// The short results the compatibility page lists, by CompatibilityText.
    std::array<QString, 16> compatibilityTexts;

    void resetCompatibility();
    /// isFemale is accepted for the window's sake; no rule depends on it. Always true.
    bool calculateCompatibility(const CNumerology &personEngine, const CNumerology &partnerEngine,
                                const CNumerologyPMatrix &personMatrix, const CNumerologyPMatrix &partnerMatrix,
                                bool isFemale);

private:
    /// What the report shows beyond the members.
    struct ReportInput
    {
        const CNumerology &person;
        const CNumerology &partner;
        const CNumerologyPMatrix &personMatrix;
        const CNumerologyPMatrix &partnerMatrix;
        int birthdayCode;
        int lifePathPair, birthdayPair, namePair; ///< pair codes of the reduced numbers
        int lifePathClass;                        ///< 0..3, the class that matched; 4 for none
        bool adults;                              ///< both 18 or older at the forecast date
    };
    void buildReport(const ReportInput &in);
    void addSummaryTable(const ReportInput &in);
    void addOverviewSection(const ReportInput &in);
    void addLifePathSection(const ReportInput &in);
    void addBirthdaySection(const ReportInput &in);
    void addNameSection(const ReportInput &in);
    void addMatrixSection(const ReportInput &in);
    void addFamilySection(const ReportInput &in);
    void addCarnalSection(const ReportInput &in);
    QString text(CompatibilityText index) const { return compatibilityTexts[std::size_t(index)]; }
};
