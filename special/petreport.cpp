// The pet report: a name number, a birthday code and a forecast code for one day.

#include "petreport.h"

#include "engine/numerology.h"
#include "reports/readings.h"
#include "reports/reportframe.h"

using namespace Qt::StringLiterals;

void buildPetReport(CNumerology &e, int petNumber, int forecastDayCode)
{
    CReportFrame frame;
    frame.imagesBase = e.imagesBase;
    frame.beginReport(u"Orlith Pet Numerology Report"_s);

    frame.openBlock();
    frame.addHeading(u"Pet Numerology Chart"_s);
    frame.addParagraph(u"Pet number "_s + e.expressionText + u"<br />\r\n"_s + u"Pet Birthday Code "_s + e.birthdayText
                       + u"<br />\r\n"_s + u"Forecast Day Code "_s + e.personalYearText + u"<br />\r\n"_s);
    frame.addParagraph(QString());
    frame.closeBlock();

    frame.openBlock();
    frame.addHeading(u"Pet number "_s + e.expressionText);
    frame.addParagraph(reading(PetNumberReadings, 0) + u"<br /><br />"_s + reading(PetNumberReadings, petNumber));
    frame.closeBlock();

    frame.openBlock();
    frame.addHeading(u"Day Forecast for "_s + e.forecastDate.toString(Qt::TextDate));
    frame.addParagraph(reading(PetForecastReadings, forecastDayCode));
    frame.closeBlock();

    frame.endReport();
    e.reportHtml = std::move(frame.reportHtml);
}
