/*
 * Gives the calculators their picture folders once, at construction, and gathers their finished
 * reports for printing.
 */
#include "calculatorset.h"

using namespace Qt::StringLiterals;

CCalculatorSet::CCalculatorSet(const QString &imagesDir, QObject *parent) : QObject(parent)
{
    // Joined as plain text, so imagesDir must bring its own trailing separator: "img/" becomes
    // "img/doc/".
    const QString reportImages = imagesDir + u"doc/"_s;
    for (QString *base : {&personEngine.imagesBase, &partnerEngine.imagesBase, &analyzerEngine.imagesBase,
                          &personMatrix.imagesBase, &partnerMatrix.imagesBase, &compEngine.imagesBase})
        *base = reportImages;
    celebEngine.imagesBase = imagesDir + u"doc2/"_s;
}

AllReports CCalculatorSet::printedReports() const
{
    return AllReports{personEngine.reportHtml, personMatrix.reportHtml, compEngine.reportHtml,
                      celebEngine.reportHtml,  petEngine.reportHtml,    analyzerEngine.reportHtml};
}
