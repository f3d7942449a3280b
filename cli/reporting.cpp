#include "reporting.h"

using namespace Qt::StringLiterals;

namespace cli {

QMap<QString, ReportBuilder> &reportKinds()
{
    static QMap<QString, ReportBuilder> kinds;
    return kinds;
}

QList<Flag> reportFlags()
{
    QList<Flag> flags{
        {u"kind"_s, true, u"numerology, analyzer, psychomatrix, compatibility, celebrities or pet"_s},
        {u"out"_s, true, u"the HTML file to write"_s},
        {u"data"_s, true, u"path of eng.dat (default: the one beside the tool)"_s},
    };
    flags += personFlags();
    flags += personFlags(u"partner-"_s);
    flags << Flag{u"forecast"_s, true, u"forecast date YYYY-MM-DD (default: today)"_s}
          << Flag{u"chaldean"_s, false, u"use the Chaldean letter values"_s}
          << Flag{u"options"_s, true, u"five 0/1 switches LP1 LP2 LP3 NameWD NameDD (default 11011)"_s}
          << Flag{u"female"_s, false, u"the person is a woman (default)"_s}
          << Flag{u"male"_s, false, u"the person is a man"_s}
          << Flag{u"text"_s, true, u"analyzer: the text"_s}
          << Flag{u"date"_s, true, u"analyzer: the date"_s}
          << Flag{u"name"_s, true, u"pet: the pet's name"_s};
    return flags;
}

QString reportImagesDir()
{
    return appDir() + u"/images/doc/"_s;
}

QString celebrityImagesDir()
{
    return appDir() + u"/images/doc2/"_s;
}

} // namespace cli
