/*
 * Builds a month of personal days as one HTML page and supplies the colour of each personal
 * number. The style sheet joins a fixed layout part with generated rules for the numbers 1 to 9;
 * the markup only names classes such as "mp-n3", which those rules turn into colours. The heading,
 * the week table and the reading of the month are collected in one string, which enters the report
 * frame between its beginning and its end. An empty grid returns early with nothing but the title.
 */
#include "monthpage.h"

#include "readings.h"
#include "reportframe.h"

#include <array>

using namespace Qt::StringLiterals;

namespace MonthPage {

namespace {

// Entry 0 belongs to number 1, so the order of the entries matters.
constexpr std::array<unsigned int, 9> colours{0xE0523F, 0xE8873A, 0xE5BE3E, 0x9CB62D, 0x3DB39E,
                                              0x3E9BD6, 0x6F7FE0, 0xA66DD8, 0xD165A6};
// The panels' text colour (236, 231, 224).
constexpr unsigned int neutral = 0xECE7E0;

QString hex(unsigned int rgb)
{
    // Padding to six digits keeps leading zeros: 0x00FF80 becomes "#00ff80", while "#ff80" would
    // be a different CSS colour.
    return u"#%1"_s.arg(rgb, 6, 16, QLatin1Char('0'));
}

// Each channel moved toward \a target by \a share (0 keeps the colour, 1 gives target).
unsigned int mixed(unsigned int rgb, unsigned int target, double share)
{
    unsigned int out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = (rgb >> shift) & 0xFF;
        const double to = (target >> shift) & 0xFF;
        // Adding 0.5 rounds to the nearest value, as the conversion to unsigned drops the
        // fraction. Red 0xE5 (229) moved 0.8 toward white gives 229 + 26 * 0.8 + 0.5 = 250.3,
        // stored as 250.
        out |= (unsigned(from + (to - from) * share + 0.5) & 0xFF) << shift;
    }
    return out;
}

// On paper a cell is tinted with its number's colour and the number itself written in a
// darker shade of it, so that the pale yellow of 3 still reads on white.
QString cellStyles()
{
    // The header rule added after the loop overrides the tints because its selector, a class plus
    // an element, outranks the single class of a tint rule.
    QString rules;
    for (int n = 1; n <= 9; ++n) {
        const unsigned int c = numberColour(n);
        rules += u".mp-n%1 { background-color: %2; } .mp-n%1 .mp-pd, .mp-head .mp-n%1 { color: %3; }\r\n"_s.arg(n).arg(
            hex(mixed(c, 0xFFFFFF, 0.8)), hex(mixed(c, 0x000000, 0.45)));
    }
    // Numbers in the header sit on white, not on a tint.
    rules += u".mp-head span { background-color: transparent; font-weight: bold; }\r\n"_s;
    return rules;
}

// Sized in millimetres for the smaller of the two papers: Letter less 12 mm margins
// leaves 255 mm of height, A4 less its margins 186 mm of width.
const QString pageStyle =
    u"* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\r\n"
    ".mp-head { margin: 0 0 3mm 0; }\r\n"
    ".mp-title { font-size: 22pt; line-height: 26pt; font-weight: bold; color: #222222; }\r\n"
    ".mp-person { font-size: 12pt; line-height: 16pt; color: #444444; }\r\n"
    ".mp-numbers { font-size: 12pt; line-height: 16pt; color: #222222; }\r\n"
    "table.mp-grid { width: 100%; max-width: 186mm; border-collapse: collapse; table-layout: fixed; "
    "break-inside: avoid; }\r\n"
    ".mp-grid th { font-size: 10pt; height: 7mm; color: #444444; font-weight: bold; "
    "border-bottom: 0.4mm solid #8c8178; }\r\n"
    ".mp-grid td { height: 26mm; border: 0.3mm solid #c8bfb4; vertical-align: top; padding: 1mm 1.5mm; "
    "overflow: hidden; }\r\n"
    ".mp-date { font-size: 10pt; line-height: 12pt; color: #333333; display: block; }\r\n"
    ".mp-pd { font-size: 26pt; line-height: 30pt; font-weight: bold; display: block; text-align: center; }\r\n"
    ".mp-master .mp-pd { font-size: 20pt; }\r\n"
    ".mp-master { border: 0.7mm solid #F06040 !important; }\r\n"
    ".mp-other { opacity: 0.4; }\r\n"
    ".mp-reading { font-size: 10.5pt; line-height: 14pt; margin: 4mm 0 0 0; color: #222222; }\r\n"_s;

} // namespace

unsigned int numberColour(int number)
{
    // The range check guards the array index; 0 or an unreduced 11 falls back to the neutral
    // colour.
    return number >= 1 && number <= 9 ? colours[std::size_t(number - 1)] : neutral;
}

QString html(const PersonalMonthGrid &grid, const QString &personName, const QLocale &locale)
{
    const QString monthName = grid.month >= 1 && grid.month <= 12
                                  ? locale.standaloneMonthName(grid.month, QLocale::LongFormat)
                                  : QString();
    const QString title = grid.isEmpty() ? u"Personal days"_s
                                         : monthName + u' ' + QString::number(grid.year) + u" - Personal days"_s;
    CReportFrame frame(CReportFrame::Variant{false, pageStyle + cellStyles()});
    frame.beginReport(htmlEscape(title));
    if (grid.isEmpty()) {
        frame.endReport();
        return frame.reportHtml;
    }
    const PersonalNumbers &m = grid.monthNumbers;
    // The colour class comes from n alone and the master value goes only to the text, so a 2 with
    // master 11 is coloured as 2.
    auto number = [](int n, int master) {
        return u"<span class=\"mp-n%1\">%2</span>"_s.arg(n).arg(personalNumberText(n, master));
    };
    QString page = u"<div class=\"mp-head\">\r\n<div class=\"mp-title\">"_s + htmlEscape(monthName) + u' '
                   + QString::number(grid.year) + u"</div>\r\n"_s;
    // A name of nothing but spaces counts as no name, so no empty line is left in the heading. The
    // name is escaped because it is plain text going into markup.
    if (!personName.trimmed().isEmpty())
        page += u"<div class=\"mp-person\">"_s + htmlEscape(personName.simplified()) + u"</div>\r\n"_s;
    page += u"<div class=\"mp-numbers\">Personal year "_s + number(m.year, m.yearMaster)
            + u" &middot; Personal month "_s + number(m.month, m.monthMaster) + u"</div>\r\n</div>\r\n"_s;

    page += u"<table class=\"mp-grid\">\r\n<tr>"_s;
    for (const Qt::DayOfWeek day : grid.columnDays)
        page += u"<th>"_s + htmlEscape(locale.standaloneDayName(day, QLocale::ShortFormat)) + u"</th>"_s;
    page += u"</tr>\r\n"_s;
    // The second condition admits a week only when the grid holds all its cells, so a short grid
    // loses its incomplete last row instead of being read past its end.
    for (int week = 0; week < PersonalMonthGrid::weeks && (week + 1) * PersonalMonthGrid::weekdays <= grid.cells.size();
         ++week) {
        page += u"<tr>"_s;
        for (int column = 0; column < PersonalMonthGrid::weekdays; ++column) {
            const PersonalNumbers &n = grid.cell(week, column);
            QString classes = u"mp-n"_s + QString::number(n.day);
            // The master and other-month classes add to the number class, so a master day of a
            // neighbouring month keeps its tint and gets both the thick border and the paler look.
            if (n.dayMaster)
                classes += u" mp-master"_s;
            if (!grid.inMonth(n.date))
                classes += u" mp-other"_s;
            page += u"<td class=\"%1\"><span class=\"mp-date\">%2</span><span class=\"mp-pd\">%3</span></td>"_s.arg(
                classes, QString::number(n.date.day()), personalNumberText(n.day, n.dayMaster));
        }
        page += u"</tr>\r\n"_s;
    }
    page += u"</table>\r\n"_s;

    // Readings are HTML already and go in as they are.
    QString monthReading = reading(PersonalMonthDayReadings, m.month);
    // Breaks at the end would leave blank space under the text. The loop removes a whole run of
    // them, six characters at a time: "text<br /><br />" becomes "text".
    while (monthReading.endsWith(u"<br />"_s))
        monthReading.chop(6);
    // With no reading for the month the paragraph is left out, label included, and the table ends
    // the page.
    if (!monthReading.isEmpty())
        page += u"<p class=\"mp-reading\"><b>Personal month "_s + personalNumberText(m.month, m.monthMaster)
                + u".</b> "_s + monthReading + u"</p>\r\n"_s;
    frame.addRaw(page);
    frame.endReport();
    return frame.reportHtml;
}

} // namespace MonthPage
