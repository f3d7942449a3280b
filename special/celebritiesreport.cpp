// The celebrities report: famous people sharing the person's life path, day of birth
// or expression number.

#include "celebritiesreport.h"

#include "engine/numerology.h"
#include "reports/readings.h"
#include "reports/reportframe.h"

using namespace Qt::StringLiterals;

namespace {

// Only the first records of the database take part in the search.
constexpr int celebrityRecordsShown = 200;

QString portraitFile(int record)
{
    return u"%1.jpg"_s.arg(record, 3, 10, QChar(u'0'));
}

QString celebrityHeading(const CelebrityRecord &r)
{
    return r.firstText + u", "_s + QString::number(r.packedDate / 256 % 256) + u'/'
           + QString::number(r.packedDate % 256) + u'/' + QString::number(r.packedDate / 65536);
}

class CelebritiesReport
{
public:
    explicit CelebritiesReport(const CNumerology &engine) : e(engine) { frame.imagesBase = engine.imagesBase; }

    QString build()
    {
        frame.beginReport(u"Orlith Numerology Celebrities Report"_s);
        addHeaderSection();
        // The life-path heading sits in the header block, so it shows even with no
        // match; the other two lists are headed only when they have a member.
        addList(e.lifePathCelebrities, QString(), CelebrityLifePathReadings);
        addSpacer();
        addList(e.birthDayCelebrities, u"Celebrities with same Birth day"_s, CelebrityBirthdayReadings);
        addSpacer();
        addList(e.expressionCelebrities, u"Celebrities with same Expression number"_s, CelebrityExpressionReadings);
        frame.endReport();
        return std::move(frame.reportHtml);
    }

private:
    void addHeaderSection()
    {
        frame.openBlock();
        frame.addHeading(u"Celebrities Report for"_s);
        frame.addHeading(htmlEscape(e.fullNameUpper) + u", "_s + e.birthDate.toString(u"MM/dd/yyyy"_s));
        frame.addParagraph(u"Date Number "_s + e.lifePathText + u" (your Life Path)<br />Name Number "_s
                           + e.expressionText + u" (your Expression, every word of the name reduced before adding)"_s);
        frame.addParagraph(QString());
        frame.addHeading(u"Celebrities with same Life Path"_s);
        frame.closeBlock();
    }

    // One block per record; a record's texts of the three lists share its index.
    void addList(const QList<int> &records, const QString &title, int section)
    {
        for (qsizetype n = 0; n < records.size(); ++n) {
            const int i = records.at(n);
            frame.openBlock();
            if (n == 0 && !title.isEmpty())
                frame.addHeading(title);
            frame.setSectionImage(portraitFile(i));
            frame.addHeading(celebrityHeading(celebrityRecord(i)));
            frame.addParagraph(u"<br />"_s + reading(section, i));
            frame.closeBlock();
        }
    }

    void addSpacer()
    {
        frame.openBlock();
        frame.addParagraph(u"<br />"_s);
        frame.closeBlock();
    }

    const CNumerology &e;
    CReportFrame frame;
};

} // namespace

void buildCelebritiesReport(CNumerology &engine)
{
    engine.reportHtml = CelebritiesReport(engine).build();
}

bool CNumerology::calculateCelebrities(const QString &fullName, const QDate &birth, bool chaldeanSystem)
{
    return calculateCelebrities(fullName, birth, chaldeanSystem, calcOptions());
}

bool CNumerology::calculateCelebrities(const QString &fullName, const QDate &birth, bool chaldeanSystem,
                                       const CalcOptions &calculationOptions)
{
    // The life path and birthday come from the main calculation itself, so they follow
    // the life-path options exactly as on the numerology page. Nothing is validated here:
    // the caller only asks for celebrities after the person's names were accepted.
    calculateChart(fullName, fullName, {}, {}, chaldeanSystem, birth, birth, true, calculationOptions);

    // The expression number always adds reduced words: the stored celebrity numbers are
    // made that way, whatever NameWD says.
    reducedWordsExpression();
    findCelebrities();
    buildCelebritiesReport(*this);
    return true;
}

void CNumerology::findCelebrities()
{
    lifePathCelebrities.clear();
    birthDayCelebrities.clear();
    expressionCelebrities.clear();
    const int day = birthDate.day();
    for (int i = 0; i < celebrityRecordsShown; ++i) {
        const CelebrityRecord &r = celebrityRecord(i);
        if (r.firstNumber == lifePath)
            lifePathCelebrities.append(i);
        if (r.packedDate % 256 == day && r.secondNumber > 0)
            birthDayCelebrities.append(i);
        if (r.thirdNumber == expression)
            expressionCelebrities.append(i);
    }
}
