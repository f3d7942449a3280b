#pragma once

// The fixed person the panel tests show: "Anna Viktoria Kovac", short "Anna Kovac",
// born 29 November 1990, as the engine writes her texts.

#include "panels/infoessencewidget.h"
#include "panels/infonamewidget.h"

#include <QString>

namespace fixture {

using namespace Qt::StringLiterals;

inline void fillNames(CInfoNameWidget &panel)
{
    panel.rowLabels = {u"1  1  9  6 91  6 1 "_s, u"Anna Viktoria Kovac"_s, u" 55  4 22 9   2 4 3"_s,
                       u"1  1  6 1 "_s,          u"Anna Kovac"_s,          u" 55  2 4 3"_s};
    panel.rowValues = {u"=2+7/25+7=16=7"_s, u"=3/12+6/42+7/16=16=7"_s, u"=1/10+8/17+9=18=9"_s,
                       u"=2+7=9"_s,         u"=3/12+7/16=10=1"_s,      u"=1/10+9=10=1"_s};
}

/// Transit letters and essence series of a regular pattern (the panel only shows them),
/// under the window's four row labels.
inline void fillEssence(CInfoEssenceWidget &panel)
{
    const QString letters = u"ANNAVIKTORIAKOVAC"_s;
    panel.rowLabels = {QString(), u"Creative"_s, u"Dual"_s, u"Grounded"_s};
    for (int r = 0; r < 3; ++r) {
        QString transit;
        for (int age = 0; age < 128; ++age)
            transit += letters.at((age / (r + 1)) % letters.size());
        panel.rowLabels[r] = transit;
    }
    for (int age = 0; age < 128; ++age) {
        panel.essenceSums[size_t(age)] = 7 + age % 20;
        panel.essenceValues[size_t(age)] = 1 + age % 9;
    }
}

} // namespace fixture
