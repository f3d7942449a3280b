// panel-sheet: every info panel filled for one person, painted on one picture.
//
//   panel-sheet --out SHEET.png --full NAME --birth YYYY-MM-DD [--short NAME] [--forecast DATE]
//               [--chaldean] [--options 11011] [--marks-full 0120..] [--marks-short ..]
//               [--partner-full NAME --partner-birth DATE [--partner-short NAME] ...]
//               [--male] [--scale 2] [--images DIR] [--data eng.dat]
//
// It runs on the offscreen platform; --scale paints for a screen of that pixel density
// (the pictures then come from their @2x files).

#include "documents/imagefile.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "panels/panelfill.h"
#include "panels/panelpicture.h"

#include "app/core/commandtext.h"
#include "chart/typefaces.h"
#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "engine/personalcalendar.h"
#include "engine/textnormalize.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    // Messages go to stderr, which leaves stdout to the help text.
    std::fputs(qPrintable(line + u'\n'), stderr);
}

// Gives the exit code for bad arguments, 2, so that callers can return it directly. Failed
// calculations and failed writes return 1 instead.
int usageFailure(const QString &message)
{
    say(u"panel-sheet: "_s + message);
    return 2;
}

// run() keeps a default-constructed one as the partner when none is given, and reads it only under
// withPartner.
struct Person
{
    QString fullName;
    QString shortName;
    QDate birthDate;
    LetterMarks fullMarks;
    LetterMarks shortMarks;
};

// A typed person made ready for calculation, as the window's full calculation does.
Person normalized(const QString &full, const QString &shortName, const QDate &birth, const LetterMarks &fullMarks,
                  const LetterMarks &shortMarks)
{
    Person p;
    p.fullName = normalizeText(full);
    // The full name must be normalized before this line, because the default short name is worked
    // out from it.
    p.shortName = defaultShortName(normalizeText(shortName), p.fullName);
    p.birthDate = birth;
    p.fullMarks = fullMarks;
    p.shortMarks = shortMarks;
    return p;
}

// The person flags are those of orlith-cli numbers, with the partner's for the
// compatibility panels.
QList<Flag> sheetFlags()
{
    // main() uses this list both to parse the arguments and to print the help, so a flag added
    // here appears in both.
    QList<Flag> flags{{u"out"_s, true, u"the sheet to write (PNG)"_s}};
    flags += personFlags();
    flags += personFlags(u"partner-"_s);
    flags << forecastFlag() << chaldeanFlag() << optionsFlag();
    flags += sexFlags();
    flags << Flag{u"scale"_s, true, u"device pixel ratio to paint for (1 to 4, default 1)"_s}
          << Flag{u"images"_s, true, u"folder of the pictures (default: images/ beside the tool)"_s}
          << Flag{u"data"_s, true, u"readings file for the calendar pop-out (default: eng.dat beside the tool)"_s}
          << Flag{u"help"_s, false, u"this help"_s};
    return flags;
}

// The picture the panels are painted on: the window's colour, a caption per page.
class Sheet : public QWidget
{
public:
    Sheet()
    {
        QPalette window = palette();
        window.setColor(QPalette::Window, QColor(0x1e, 0x19, 0x17));
        setPalette(window);
        // Makes Qt fill the sheet with the Window colour of the palette set above before the
        // panels paint over it.
        setAutoFillBackground(true);
    }

    // The label belongs to the sheet and is deleted with it. It is 18 high and callers step down
    // by 22, which leaves 4 free above the panels.
    QLabel *caption(const QString &text, int x, int y)
    {
        auto *label = new QLabel(text, this);
        label->setStyleSheet(u"QLabel { background: none; border: none; color: #9cb62d; font: bold 12px; }"_s);
        label->setGeometry(x, y, 600, 18);
        return label;
    }
};

// margin separates columns and the sheet's edges, while gap separates panels stacked in a column.
constexpr int margin = 16;
constexpr int gap = 10;

// Reads the widget's current geometry, so the widget must already be filled, sized and moved when
// this is called.
int below(const QWidget *widget)
{
    return widget->y() + widget->height() + gap;
}

// List panels show only their rows; on the sheet they take just that height.
int fitHeight(CInfoWidget *panel)
{
    // Each row takes 16 and 6 are left under the last one: ten labels give the header height plus
    // 166. The labels must be set first, since the values are not counted.
    return panel->headerHeight() + 16 * int(panel->rowLabels.size()) + 6;
}

// Loaded once in run() and handed to the panels, several of which share the same picture.
struct Pictures
{
    QImage bar;
    QImage wideBar;
    QImage matrix;
    QImage today;
};

// Builds a panel 200 wide that the sheet owns. The labels are assigned before the geometry because
// fitHeight() counts them.
CInfoWidget *listPanel(QWidget *sheet, const Pictures &pictures, const QString &title, const QStringList &labels,
                       const QStringList &values, bool plain, int x, int y)
{
    auto *panel = new CInfoWidget(pictures.bar, sheet);
    panel->titleLabel->setText(title);
    panel->rowLabels = labels;
    panel->rowValues = values;
    panel->plainValues = plain;
    panel->setGeometry(x, y, 200, fitHeight(panel));
    return panel;
}

void waitFor(QPropertyAnimation *animation)
{
    // An animation that has already stopped will not emit finished again, so entering the loop for
    // it would block forever.
    if (animation->state() != QAbstractAnimation::Running)
        return;
    QEventLoop loop;
    QObject::connect(animation, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

// Paints the sheet of the person of \a params and writes it.
int run(QApplication &app, const Params &params)
{
    // Arguments are checked before anything is calculated, so a bad flag ends with code 2 and no
    // output file.
    if (!params.has(u"out"))
        return usageFailure(u"missing --out FILE.png"_s);
    // The presence of --partner-full alone switches on the partner's chart, the pair grid and the
    // compatibility lists.
    const bool withPartner = params.has(u"partner-full");
    const Result<PersonRecord> typed = readPerson(params, withPartner);
    if (!typed)
        return usageFailure(typed.error());
    const PersonRecord &r = *typed;
    const Person person = normalized(r.fullName, r.shortName, r.birthDate, r.personFullMarks, r.personShortMarks);
    const Person partner = withPartner ? normalized(r.partnerFullName, r.partnerShortName, r.partnerBirthDate,
                                                    r.partnerFullMarks, r.partnerShortMarks)
                                       : Person();
    const Result<QDate> forecastDate = readDate(params, u"forecast"_s, false, QDate::currentDate());
    if (!forecastDate)
        return usageFailure(forecastDate.error());
    const QDate forecast = *forecastDate;
    const bool chaldean = r.chaldean;
    const Result<CalcOptions> options = readOptions(params);
    if (!options)
        return usageFailure(options.error());
    // Written through the returned reference into state outside this function, so it has to happen
    // before the first chart is calculated.
    calcOptions() = *options;

    const QString appDir = QCoreApplication::applicationDirPath();
    const QString imagesDir = params.has(u"images") ? params.value(u"images") : appDir + u"/images"_s;
    const QString dataFile = params.has(u"data") ? params.value(u"data") : appDir + u"/eng.dat"_s;
    // A missing readings file is not an error here; the sheet is still painted. Loading must come
    // before the pop-out asks for its reading.
    if (QFile::exists(dataFile))
        loadReadingsFrom(dataFile);

    CNumerology engine;
    // Set before the calculation, since the sheet uses only the values and no report.
    engine.reportWanted = false;
    if (!engine.calculateChart(person.fullName, person.shortName, person.fullMarks, person.shortMarks, chaldean,
                               person.birthDate, forecast, false)) {
        say(u"panel-sheet: "_s + engine.errorMessage);
        return 1;
    }
    CNumerologyPMatrix matrix;
    matrix.calculateMatrix(person.fullName, person.birthDate);
    CNumerology partnerEngine;
    partnerEngine.reportWanted = false;
    CNumerologyPMatrix partnerMatrix;
    CCompNumerology comp;
    // The compatibility needs both charts and both matrices, so it comes last. Without a partner
    // these objects stay uncalculated and nothing below reads them.
    if (withPartner) {
        if (!partnerEngine.calculateChart(partner.fullName, partner.shortName, partner.fullMarks, partner.shortMarks,
                                          chaldean, partner.birthDate, forecast, false)) {
            say(u"panel-sheet: partner: "_s + partnerEngine.errorMessage);
            return 1;
        }
        partnerMatrix.calculateMatrix(partner.fullName, partner.birthDate);
        comp.calculateCompatibility(engine, partnerEngine, matrix, partnerMatrix, r.isFemale);
    }

    // This ratio reflects the --scale value that main() put in the environment before the
    // application was created.
    const qreal dpr = app.devicePixelRatio();
    const auto picture = [&](const QString &name) { return loadPanelPicture(imagesDir + u'/' + name, dpr); };
    const Pictures pictures{picture(u"tbar.png"_s), picture(u"tbar2.png"_s), picture(u"psq.png"_s),
                            picture(u"todaywidg.png"_s)};

    // The panels are created with new but owned by this stack object, so they need no delete. It
    // is declared after the pictures and engines and is therefore destroyed before them.
    Sheet sheet;
    const int left = margin;
    // Left edge of the second column: 16 + 200 + 16 = 232.
    const int wide = left + 200 + margin;

    // Numerology page: the four list panels, the name grid and the planes.
    int y = margin;
    sheet.caption(u"Numerology"_s, left, y);
    y += 22;
    // The left column advances listY while y stays at 38, so the name grid in the right column
    // starts level with the first list.
    int listY = y;
    // Captures listY by reference, so the order of the calls below is the order of the panels from
    // top to bottom.
    const auto stack = [&](const QString &title, const QStringList &labels, const QStringList &values, bool plain) {
        CInfoWidget *panel = listPanel(&sheet, pictures, title, labels, values, plain, left, listY);
        listY += panel->height() + gap;
    };
    stack(u"Main Features"_s, panelRows::mainFeatures(), mainFeaturesValues(engine), false);
    stack(u"Additional Features"_s, panelRows::additionalFeatures(), additionalFeaturesValues(engine), false);
    stack(u"Life Cycles"_s, panelRows::lifeCycles(), lifeCyclesValues(engine), true);
    stack(u"Bridges"_s, panelRows::bridges(), bridgesValues(engine), true);

    auto *names = new CInfoNameWidget(pictures.wideBar, &sheet);
    names->titleLabel->setText(u"Name calculation"_s);
    names->pythagoreanMarks = !chaldean;
    // Filled before it is moved and measured, because the planes panel is placed from this panel's
    // height by below().
    fillNamePanel(*names, engine, person.fullName, person.shortName);
    names->move(wide, y);
    auto *planes = new CInfoExprPlanWidget(pictures.wideBar, &sheet);
    planes->titleLabel->setText(u"Planes of Expression"_s);
    planes->rowLabels = panelRows::planes();
    fillPlanesPanel(*planes, engine);
    planes->move(wide, below(names));

    // Forecast page: essence and calendar, the today box with its pop-out open.
    auto *essence = new CInfoEssenceWidget(pictures.wideBar, &sheet);
    essence->titleLabel->setText(u"Essence and Transit"_s);
    essence->rowLabels = panelRows::planes();
    fillEssencePanel(*essence, engine);
    // Each panel in this column hangs from the one before it, so a change in height moves
    // everything further down.
    essence->move(wide, below(planes));
    auto *calendar = new CInfoCalendarWidget(pictures.wideBar, &sheet);
    calendar->titleLabel->setText(u"Personal numbers calendar"_s);
    calendar->rowLabels = panelRows::calendar();
    fillCalendarPanel(*calendar, engine);
    calendar->move(wide, below(essence));

    // The longer column decides where the next section starts. Both values already include one
    // gap, so two gaps separate the sections.
    y = qMax(listY, below(calendar)) + gap;
    sheet.caption(u"Today"_s, left, y);
    y += 22;
    auto *popOut = new CExpandWidget(&sheet, 600, 200);
    // The anchor and the position are set before slotExpand(), so the pop-out starts from its
    // anchor.
    popOut->anchorX = left + 600;
    popOut->anchorY = y + 3;
    popOut->move(popOut->anchorX, popOut->anchorY);
    // The day number taken from here picks the pop-out's text, and the same numbers fill the today
    // box, so the two agree.
    const PersonalNumbers todayNumbers = personalNumbersOf(engine.personalYearBase, forecast);
    popOut->setCaption(reading(107, todayNumbers.day));
    // The expansion is only started here. The wait before the grab lets it finish.
    popOut->slotExpand();
    auto *today = new CInfoTodayWidget(pictures.today, &sheet);
    today->rowLabels = panelRows::today();
    today->rowValues = todayValues(todayNumbers);
    // Placed from the fixed anchor and not from the pop-out's current position: 616 + 13 + 10 puts
    // it at x = 639.
    today->move(popOut->anchorX + 13 + gap, y);
    // A fixed height of 104 is reserved for this section; it is not measured from the widgets, so
    // a taller box would run into the next caption.
    y += 104 + gap + gap;

    // Psychomatrix and compatibility pages.
    sheet.caption(withPartner ? u"Psycho Matrix and Compatibility"_s : u"Psycho Matrix"_s, left, y);
    y += 22;
    auto *grid = new CInfoMatrWidget(pictures.matrix, &sheet);
    grid->titleLabel->setText(u"Psycho Matrix"_s);
    fillMatrixPanel(*grid, matrix);
    grid->move(left, y);
    // Right and bottom edges, exclusive.
    int right = grid->x() + grid->width();
    int bottom = grid->y() + grid->height();
    if (withPartner) {
        auto *pair = new CInfoCompMatrWidget(pictures.matrix, &sheet);
        pair->titleLabel->setText(u"Psycho Matrix"_s);
        fillCompMatrixPanel(*pair, matrix, partnerMatrix);
        pair->move(right + margin, y);
        right = pair->x() + pair->width();
        // listY is reused for the compatibility column, which starts level with the two grids.
        listY = y;
        const int x = right + margin;
        const auto column = [&](const QString &title, const QStringList &labels, const QStringList &values) {
            CInfoWidget *panel = listPanel(&sheet, pictures, title, labels, values, true, x, listY);
            listY += panel->height() + gap;
        };
        column(u"Compatibility"_s, panelRows::compatibility(), compatibilityValues(comp));
        column(u"Family stability"_s, panelRows::familyStability(), familyStabilityValues(comp));
        column(u"Compatibility details"_s, panelRows::compatibilityDetails(), compatibilityDetailsValues(comp));
        // 200 is the width listPanel() gives its panels; change both together.
        right = x + 200;
        // The three lists together can reach lower than the grids, so the deeper of the two sets
        // the next section's start.
        bottom = qMax(bottom, listY);
    }
    y = bottom + gap + gap;

    // The input panel's grid, interactive, with the mouse over the short name's first
    // letter.
    sheet.caption(u"Input panel"_s, left, y);
    y += 22;
    // A second name panel rather than the first one reused, because the interactive flag and the
    // hover would alter the one on the Numerology page.
    auto *input = new CInfoNameWidget(pictures.wideBar, &sheet);
    input->titleLabel->setText(u"Name calculation"_s);
    input->interactive = true;
    input->pythagoreanMarks = !chaldean;
    fillNamePanel(*input, engine, person.fullName, person.shortName);
    input->move(left, y);
    // The point is relative to the panel: 7 from its left and 81 below its header. It depends on
    // the grid's layout and has to follow it.
    QMouseEvent hover(QEvent::MouseMove, QPointF(7, input->headerHeight() + 51 + 30), QPointF(), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once to the given widget, with no window shown and no real cursor.
    // It does not take ownership, so an event on the stack is fine.
    QCoreApplication::sendEvent(input, &hover);
    listPanel(&sheet, pictures, u"Main Features"_s, panelRows::personFeatures(), personFeaturesValues(engine), false,
              left + 600 + margin, y);
    // Like the today section, this one reserves a fixed height, here 133, and the margin forms the
    // sheet's bottom edge.
    y += 133 + margin;

    // The sheet must have its final size before grab(), which paints just the widget's own
    // rectangle. It is at least 232 + 600 + 16 = 848 wide, and wider when the compatibility
    // columns reach further.
    sheet.resize(qMax(right, wide + 600) + margin, y);
    // Without this wait the picture would show the pop-out partly open.
    waitFor(popOut->animation);
    const QImage image = sheet.grab().toImage();
    // The format is passed as PNG whatever extension --out has. A failed write is reported and
    // gives exit code 1.
    if (QString error; !writeImageFile(params.value(u"out"), image, &error, "png")) {
        say(u"panel-sheet: "_s + error);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Result<Params> read = readArguments(sheetFlags(), args);
    if (!read)
        return usageFailure(read.error());
    const Params &params = *read;
    // Handled before the scale check and before run() asks for --out, so --help works with no
    // other flag.
    if (params.has(u"help")) {
        const QString help = u"Usage: panel-sheet --out FILE.png --full NAME --birth YYYY-MM-DD [FLAG]...\n"
                             "Paints every info panel filled for one person on one picture.\n\n"_s
                             + flagsHelp(sheetFlags());
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    // The density must be known before the application starts.
    if (params.has(u"scale")) {
        bool ok = false;
        const double scale = params.value(u"scale").toDouble(&ok);
        // Both ends are allowed: 1, 1.5 and 4 pass, while 0.5, 5 and text that is not a number are
        // refused.
        if (!ok || scale < 1 || scale > 4)
            return usageFailure(u"--scale: '%1' is not a ratio from 1 to 4"_s.arg(params.value(u"scale")));
        // Qt reads this variable while QApplication is constructed, so setting it later would have
        // no effect on the sheet.
        qputenv("QT_SCALE_FACTOR", params.value(u"scale").toLatin1());
    }
    // The platform is set only when the environment names none, so a caller can still choose
    // another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the application to exist, and comes before run() so that the panels are created with
    // the interface font in place.
    typefaces::useInterfaceFontForApplication();
    return run(app, params);
}
