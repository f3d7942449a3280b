// Construction of the main window: pictures, calculators, every page with its panels,
// the input panel, tool buttons, menu and start screen. The order matters: each step
// uses what the earlier ones made, and the start screen is made last so it lies on top.

#include "zonum.h"

#include "chartview.h"
#include "forecastpage.h"

#include "app/core/calculatorset.h"
#include "app/datefield.h"
#include "chart/chartlayout.h"
#include "chart/chartnumerology.h"
#include "documents/updatecheck.h"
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
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

// Builds the main window in one pass and leaves the slow parts until after it shows. Each create
// step stores its widgets in member structs such as m_panels, m_report and m_input, and later
// steps read sizes, parents and signal senders from there. Only the first web view is made during
// construction; reportView makes the others, either on demand or one per event-loop turn through
// createWaitingViews. Member initialisation has an order too: styles is built from imagesDir, so
// imagesDir must stay declared before it in the class.
CZONum::CZONum(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      links(WebLinks::load()),
      imagesDir(QCoreApplication::applicationDirPath() + u"/images/"_s),
      styles(imagesDir)
{
    updateChecker = new CUpdateChecker(this);
    connect(updateChecker, &CUpdateChecker::newerVersionAvailable, this, &CZONum::OnNewerVersion);

    setWindowTitle(u"Orlith Numerology 6"_s);
    inputPanelShown = false;
    loadPictures();
    // The loader adds to the tables; a second window in one process (tests) must not
    // double every reading.
    clearReadings();
    loadReadings();

    createCalculators();

    setStyleSheet(styles.window);
    dialogStyle = styles.dialog;

    createSelector();

    // The animation takes its target here, so createSelector must already have set
    // m_selector.highlight.
    highlightAnimation = new QPropertyAnimation(m_selector.highlight, "geometry", this);
    highlightAnimation->setDuration(300);
    highlightAnimation->setEasingCurve(QEasingCurve::OutBack);
    createNumerologyPanels();
    createReportArea();
    // Created here but started only at the end of the constructor, so the 2.6 seconds count from
    // the finished window and not from the start of its construction.
    startTimer = new QTimer(this);
    startTimer->setSingleShot(true);
    startTimer->setInterval(2600);
    connect(startTimer, &QTimer::timeout, this, &CZONum::OnFinishedSU);

    // These steps lean on one another: createSpecialPages takes its panel width from mainFeatures
    // and its parent from the report area, and createAnalyzerPage then reads petNames and the pet
    // inputs. Swapped, they would dereference null pointers.
    createSpecialPages();
    createAnalyzerPage();
    createStudioPage();
    createPageAnimations();
    createToolButtons();
    createTodayBox();
    createInputPanel();

    refreshRecentButtons();
    createMenu();
    createPageShortcuts();
    setTabOrderByScreen();
    // Installed on the application, the filter sees events of objects outside this window as well,
    // dialogs included. It comes after the widgets are made, so eventFilter never runs while these
    // pointers are still null.
    qApp->installEventFilter(this);

    OnResData();
    currentPage = Numer;
    setMinimumSize(1015, 570);
    // The available geometry leaves out task bars and docks. A screen with 1366 x 728 available
    // gives a window of 1100 x 700, and one with 1024 x 600 gives 1024 x 600. Below the minimum
    // size Qt enlarges the request again, so 1000 x 560 ends as 1015 x 570.
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(std::min(available.width(), 1100), std::min(available.height(), 700));
    // A hidden window gets its resize event only when shown; the children are placed now.
    placeWidgets(size());
    switchPage(Numer);
    // Called by hand because createTodayBox sets the date before it connects dateChanged, so the
    // initial date has not reached this slot.
    slotPNC(m_today.forecastDate->date());

    createStartScreen();
    startTimer->start();
    // Set only now because the view made in createReportArea is already covered by the
    // setTabOrderByScreen call above; from here on reportView has to renew the order itself.
    constructed = true;
    // The other report views are made once the window has shown: it appears sooner, and
    // the start screen covers them meanwhile.
    QTimer::singleShot(0, this, &CZONum::createWaitingViews);
}

// Panel pictures stay QImage, while the two shown as plain pictures become QPixmap. The ratio is
// the application's, which is the highest among the connected screens. The chart layout picture is
// left out here on purpose and stays null until ensureChartLayout asks for it.
void CZONum::loadPictures()
{
    const qreal ratio = qApp->devicePixelRatio();
    const auto picture = [&](const QString &name) { return loadPanelPicture(imagesDir + name, ratio); };
    listPanelPicture = picture(u"tbar.png"_s);
    widePanelPicture = picture(u"tbar2.png"_s);
    matrixPicture = picture(u"psq.png"_s);
    todayPicture = picture(u"todaywidg.png"_s);
    startPicture = QPixmap::fromImage(picture(u"logoh.png"_s));
    logoPicture = QPixmap::fromImage(picture(u"logo.png"_s));
}

// The two sides only borrow their engines: the pointers lead into calculatorSet and are valid no
// longer than it lives, so a side must never delete its engine. createPersonBox fills in the rest
// of each side later and leaves this pointer alone.
void CZONum::createCalculators()
{
    calculatorSet = new CCalculatorSet(imagesDir, this);
    m_person.engine = &calculatorSet->personEngine;
    m_partner.engine = &calculatorSet->partnerEngine;
    chartEngine = new CChartNumerology(this);
}

// With no parent given, the panel sits directly on the window, where page code can move it on its
// own. createPersonBox passes its box instead, so that the panel moves and hides together with the
// box and is clipped to it.
CInfoWidget *CZONum::listPanel(const QString &title, const QStringList &rows, QWidget *parent)
{
    auto *panel = new CInfoWidget(listPanelPicture, parent ? parent : this);
    panel->titleLabel->setText(title);
    panel->rowLabels = rows;
    clearPanel(*panel);
    return panel;
}

// Serves the numerology, pet and analyzer pages and both person boxes. The grid is made without
// the interactive flag; createPersonBox sets it, since only there are clicks on letters connected
// to a slot.
CInfoNameWidget *CZONum::nameGridPanel(QWidget *parent)
{
    auto *panel = new CInfoNameWidget(widePanelPicture, parent ? parent : this);
    panel->titleLabel->setText(u"Name calculation"_s);
    return panel;
}

void CZONum::createNumerologyPanels()
{
    Panels &p = m_panels;
    p.mainFeatures = listPanel(u"Main Features"_s, panelRows::mainFeatures());
    p.additionalFeatures = listPanel(u"Additional Features"_s, panelRows::additionalFeatures());
    p.lifeCycles = listPanel(u"Life Cycles"_s, panelRows::lifeCycles());
    p.lifeCycles->plainValues = true;
    p.bridges = listPanel(u"Bridges"_s, panelRows::bridges());
    p.bridges->plainValues = true;
    // Only the height is chosen here; the width is the one the panel was constructed with.
    // createSpecialPages, createAnalyzerPage and createPersonBox read the same width later, so
    // changing it here changes their panels as well.
    const QSize listSize(p.mainFeatures->width(), 300);
    p.mainFeatures->resize(listSize);
    p.additionalFeatures->resize(listSize);

    p.names = nameGridPanel();
    p.planes = new CInfoExprPlanWidget(widePanelPicture, this);
    p.planes->titleLabel->setText(u"Planes of Expression"_s);
    p.planes->rowLabels = panelRows::planes();
    p.essence = new CInfoEssenceWidget(widePanelPicture, this);
    p.essence->titleLabel->setText(u"Essence and Transit"_s);
    p.essence->rowLabels = panelRows::planes();
    p.calendar = new CInfoCalendarWidget(widePanelPicture, this);
    p.calendar->titleLabel->setText(u"Personal numbers calendar"_s);
    p.calendar->rowLabels = panelRows::calendar();
}

// Makes the parent of the web views, the forecast page and the chart widgets. It must run before
// createSpecialPages, which puts the chart view and the layout box into the same area. Content is
// registered in m_pageContent under its page index, not its view index.
void CZONum::createReportArea()
{
    ReportArea &r = m_report;
    r.area = new QWidget(this);
    // The others follow after the window has shown (createWaitingViews), or at once when
    // something needs them before.
    reportView(NumerologyView);
    r.forecast = new CForecastPage(styles, widePanelPicture, r.area);
    r.forecast->move(1, 1);
    r.forecast->hide();
    connect(r.forecast, &CForecastPage::forecastDateChosen, this, &CZONum::setForecastDate);
    connect(r.forecast, &CForecastPage::exportRequested, this, &CZONum::OnExportCalendar);
    m_pageContent[Forecast] = r.forecast;
}

// The table follows the order of the View enum, and the two numberings drift apart after the pet
// page: AnalyzerView is 5 but its page Analize is 6, because Chart has no web view. A new view
// needs its entry at the same position; a missing one would silently become 0, the Numer page.
// ViewCount itself is not a valid argument.
int CZONum::pageOfView(View view)
{
    static constexpr std::array<int, ViewCount> pages{Numer, PMatr, Comp, Cel, Pet, Analize};
    return pages[size_t(view)];
}

// Returns the existing view or makes it, so callers need not know whether construction, the event
// loop or a user action came first. A new view is made hidden, registered, given its script and
// size, and then loaded with whatever was kept for it.
QWebEngineView *CZONum::reportView(View which)
{
    ReportArea &r = m_report;
    if (QWebEngineView *made = r.views[size_t(which)])
        return made;
    static const std::array<QString, ViewCount> names{u"numerologyView"_s, u"matrixView"_s, u"compView"_s,
                                                      u"celebView"_s,      u"petView"_s,    u"analyzerView"_s};
    const int page = pageOfView(which);
    auto *view = new QWebEngineView(r.area);
    view->hide();
    // Leaves one pixel of the area free on each side: the view starts at (1, 1) and is sized two
    // pixels smaller than the report rectangle, so a rectangle of 800 x 600 gets a view of 798 x
    // 598.
    view->move(1, 1);
    view->setObjectName(names[size_t(which)]);
    // Must be stored before loadReport is called below. That method keeps the report waiting for a
    // view that is not made yet, so an unregistered view would send its own report back into the
    // waiting list.
    r.views[size_t(which)] = view;
    m_pageContent[size_t(page)] = view;
    // The reports are laid out for the view's width; a horizontal scroll bar would only
    // ever show a few pixels of margin.
    if (which != AnalyzerView) {
        // The script belongs to the page's collection and therefore runs again on each load, not
        // just the first. It has to be inserted before loadReport, or the first document could
        // miss it. ApplicationWorld keeps it apart from the page's own scripts while it still
        // reaches the same document.
        QWebEngineScript noHorizontalScroll;
        noHorizontalScroll.setName(u"noHorizontalScroll"_s);
        noHorizontalScroll.setInjectionPoint(QWebEngineScript::DocumentReady);
        noHorizontalScroll.setWorldId(QWebEngineScript::ApplicationWorld);
        noHorizontalScroll.setSourceCode(u"document.documentElement.style.overflowX = 'hidden';"_s);
        view->page()->scripts().insert(noHorizontalScroll);
    }
    // Laid out for the size it will show at, not loaded again when it first shows.
    if (!view->isVisible())
        view->resize(reportRect(page, size()).size() - QSize(2, 2));
    // Takes the kept report and leaves an empty entry, so the text is not held twice. If nothing
    // was kept, html is empty and ok is false, which makes loadReport show the view's hint.
    const ReportArea::Waiting waiting = std::exchange(r.waiting[size_t(which)], {});
    // Loaded before the window first shows, a page gives the window the drawing surface
    // the web engine needs at once; a window shown without one is made again when its
    // first page loads, disappearing for a moment.
    loadReport(which, waiting.html, waiting.ok);
    // During construction many widgets the Tab order needs are still null, and the constructor
    // sets the order itself once they exist.
    if (constructed)
        setTabOrderByScreen();
    return view;
}

// Each turn searches again from the start, so a view that was made on demand in between is simply
// skipped. With only the first view present, five turns make one view each and the sixth finds
// none missing, reads the chart layout and schedules no further turn.
void CZONum::createWaitingViews()
{
    const auto missing = std::find(m_report.views.cbegin(), m_report.views.cend(), nullptr);
    if (missing == m_report.views.cend()) {
        ensureChartLayout();
        return;
    }
    // The position in the array is the View value, because views is indexed by that enum.
    reportView(View(missing - m_report.views.cbegin()));
    QTimer::singleShot(0, this, &CZONum::createWaitingViews);
}

// A null layoutPicture is the only sign that nothing has been read. Once it is set, further calls
// do nothing; while it stays null, each call goes to slotGChart again with the current index.
void CZONum::ensureChartLayout()
{
    // A picture of 2100 x 2970 pixels: reading it would hold up the window's first
    // appearance, and most starts show the chart only after a calculation, if at all.
    if (layoutPicture.isNull())
        slotGChart(layoutIndex);
}

// Makes the widgets of the matrix, compatibility, pet and chart pages. The pet inputs are only
// built here; createAnalyzerPage connects them together with its own.
void CZONum::createSpecialPages()
{
    Panels &p = m_panels;
    p.matrix = new CInfoMatrWidget(matrixPicture, this);
    p.matrix->titleLabel->setText(u"Psycho Matrix"_s);
    p.compMatrix = new CInfoCompMatrWidget(matrixPicture, this);
    p.compMatrix->titleLabel->setText(u"Psycho Matrix"_s);
    const QSize listSize(p.mainFeatures->width(), 300);
    p.compatibility = listPanel(u"Compatibility"_s, panelRows::compatibility());
    p.compatibility->resize(listSize);
    p.familyStability = listPanel(u"Family stability"_s, panelRows::familyStability());
    p.familyStability->resize(listSize);
    p.compDetails = listPanel(u"Compatibility details"_s, panelRows::compatibilityDetails());
    for (CInfoWidget *panel : {p.compatibility, p.familyStability, p.compDetails})
        panel->plainValues = true;

    p.petFeatures = listPanel(u"Main Features"_s, {u"Pet Number"_s, u"Birthday Code"_s, u"Day Code"_s});
    p.petFeatures->resize(listSize);
    p.petNames = nameGridPanel();
    p.petNames->resize(p.petNames->width(), 90);

    PageInputs &pet = m_pet;
    pet.box = new QWidget(this);
    pet.box->resize(200, 170);
    pet.box->setStyleSheet(styles.box);
    captionLabel(u"Pet Name"_s, pet.box, QRect(0, 0, 200, 25));
    pet.text = new QLineEdit(pet.box);
    pet.text->setGeometry(20, 25, 160, 25);
    pet.text->setStyleSheet(styles.edit);
    captionLabel(u"Birth Date"_s, pet.box, QRect(0, 60, 200, 25));
    pet.date = dateEdit(pet.box);
    pet.date->setGeometry(20, 85, 160, 25);
    pet.calculate = new QPushButton(u"CALCULATE"_s, pet.box);
    pet.calculate->setGeometry(20, 130, 160, 25);
    pet.calculate->setStyleSheet(styles.button);

    ReportArea &r = m_report;
    r.chartView = new CChartView(r.area);
    r.chartLabel = r.chartView->label();
    r.chartLabel->setStyleSheet(styles.chartLabel);
    // A provisional size: the constructor has not yet resized the window, so width() and height()
    // are not the final ones.
    r.chartView->resize(width() + 163, height() - 20);
    r.chooseLayout = new QLabel(u"Choose Layout"_s, r.area);
    r.chooseLayout->setStyleSheet(styles.chooseLayout);
    r.layoutBox = new QComboBox(r.area);
    r.layoutBox->resize(150, 25);
    r.layoutBox->setStyleSheet(styles.combo);
    for (int i = 0; i < chartLayoutCount; ++i)
        r.layoutBox->addItem(chartLayoutName(i));

    // Its picture is read when the chart is first needed (ensureChartLayout).
    layoutIndex = 0;
    // Connected only after the items are in. Adding the first item moves the current index from -1
    // to 0 and emits this signal, which would read the large layout picture during construction.
    connect(r.layoutBox, &QComboBox::currentIndexChanged, this, &CZONum::slotGChart);
}

// Depends on createSpecialPages twice: the box takes its width from petNames, and the pet page's
// button and text field get their connections here.
void CZONum::createAnalyzerPage()
{
    Panels &p = m_panels;
    p.analyzerFeatures = listPanel(u"Main Features"_s,
                                   {u"Date Summary"_s, u"Name Summary"_s, u"Vowels"_s, u"Consonants"_s, u"Missed"_s});
    p.analyzerFeatures->resize(p.mainFeatures->width(), 300);
    p.analyzerNames = nameGridPanel();
    p.analyzerNames->resize(p.analyzerNames->width(), 100);

    PageInputs &a = m_analyzer;
    a.box = new QWidget(this);
    a.box->resize(p.petNames->width(), 140);
    a.box->setStyleSheet(styles.box);
    captionLabel(u"Express Numerology Analyzer"_s, a.box, QRect(0, 0, 580, 25));
    captionLabel(u"Name / Title"_s, a.box, QRect(0, 23, 580, 25));
    a.text = new QLineEdit(a.box);
    a.text->setGeometry(20, 48, 560, 22);
    a.text->setStyleSheet(styles.edit);
    captionLabel(u"Date (Optional)"_s, a.box, QRect(0, 70, 580, 25));
    a.date = dateEdit(a.box);
    a.date->setGeometry(20, 96, 560, 22);

    // Unlike the pet page's button, this one is a child of the window and not of the box, so it
    // does not move or hide with the box and has to be placed and shown separately.
    a.calculate = new QPushButton(u"CALCULATE"_s, this);
    a.calculate->resize(100, 25);
    a.calculate->setStyleSheet(styles.button);
    connect(a.calculate, &QPushButton::clicked, this, &CZONum::OnCalcAnNum);
    connect(m_pet.calculate, &QPushButton::clicked, this, &CZONum::OnCalcPetNum);
    // Return in the text calculates, as the button next to it does.
    connect(a.text, &QLineEdit::returnPressed, this, &CZONum::OnCalcAnNum);
    connect(m_pet.text, &QLineEdit::returnPressed, this, &CZONum::OnCalcPetNum);
}

// Takes bare file names, since styles was constructed with the image folder. The second picture is
// the one for hovering; small chooses between the style of the input panel's file buttons and that
// of the window's tools.
QPushButton *CZONum::pictureButton(const QString &picture, const QString &hover, QWidget *parent, bool small)
{
    auto *button = new QPushButton(parent);
    button->setStyleSheet(small ? styles.smallButton(picture, hover) : styles.toolButton(picture, hover));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void CZONum::createToolButtons()
{
    Tools &t = m_tools;
    t.saveReport = pictureButton(u"savebut.png"_s, u"savebuth.png"_s, this, false);
    t.saveReport->setToolTip(u"Save Report"_s);
    t.print = pictureButton(u"printbut.png"_s, u"printbuth.png"_s, this, false);
    t.print->setToolTip(u"Print"_s);
    t.newForm = pictureButton(u"resbut.png"_s, u"resbuth.png"_s, this, false);
    t.newForm->setToolTip(u"New"_s);
    t.menuButton = pictureButton(u"menubut.png"_s, u"menubuth.png"_s, this, false);
    t.menuButton->setToolTip(u"Menu"_s);
    t.about = pictureButton(u"infobut.png"_s, u"infobuth.png"_s, this, false);
    t.about->setToolTip(u"About"_s);
    for (QPushButton *button : {t.saveReport, t.print, t.newForm, t.menuButton, t.about})
        button->resize(20, 20);
    connect(t.saveReport, &QPushButton::clicked, this, &CZONum::OnExportRTF);
    connect(t.print, &QPushButton::clicked, this, &CZONum::OnPrintPreview);
    // This button resets through OnResData, whereas the New button on the input panel goes to
    // OnResDataI; the two slots are separate and a change to one does not reach the other.
    connect(t.newForm, &QPushButton::clicked, this, &CZONum::OnResData);
    connect(t.menuButton, &QPushButton::clicked, this, &CZONum::OnMenu);
    connect(t.about, &QPushButton::clicked, this, &CZONum::OnAbout);
}

void CZONum::createTodayBox()
{
    Today &t = m_today;
    t.popout = new CExpandWidget(this, 600, 200);
    t.box = new CInfoTodayWidget(todayPicture, this);
    t.box->rowLabels = panelRows::today();
    connect(t.box, &CInfoTodayWidget::clicked, t.popout, &CExpandWidget::slotExpand);
    t.forecastDate = dateEdit(t.box);
    t.forecastDate->setGeometry(30, 70, 135, 28);
    t.forecastDate->setToolTip(u"Forecast date"_s);
    // Set before the connection below, so that slotPNC does not run while the input panel and the
    // menu are still missing.
    t.forecastDate->setDate(QDate::currentDate());
    connect(t.forecastDate, &QDateEdit::dateChanged, this, &CZONum::slotPNC);
}

// The one source of date fields, so format and look stay the same on the pet and analyzer pages,
// in the today box and in both person boxes. The month comes first: the fifth of March shows as
// 03/05 and the year.
QDateEdit *CZONum::dateEdit(QWidget *parent)
{
    auto *edit = new CDateField(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"MM/dd/yyyy"_s);
    edit->setStyleSheet(styles.combo);
    return edit;
}

QLabel *CZONum::captionLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(styles.caption);
    return label;
}

// Builds the same fields at the same places for either side; only caption, box geometry and name
// slots differ. It needs m_input.content as parent and mainFeatures for the width, so both must
// exist before the call.
void CZONum::createPersonBox(PersonSide &side, bool partner)
{
    side.box = new QWidget(m_input.content);
    side.box->setStyleSheet(styles.box);
    captionLabel(partner ? u"Partner (Full Name, Short Name, Birth Date)"_s
                         : u"Personal (Full Name, Short Name, Birth Date)"_s,
                 side.box, QRect(0, 0, 820, 25));
    side.fullName = new QLineEdit(side.box);
    side.fullName->setGeometry(5, 30, 250, 25);
    side.fullName->setToolTip(u"Full Name"_s);
    side.fullName->setStyleSheet(styles.edit);
    side.shortName = new QLineEdit(side.box);
    side.shortName->setGeometry(270, 30, 215, 25);
    side.shortName->setToolTip(u"Short Name"_s);
    side.shortName->setStyleSheet(styles.edit);
    side.birthDate = dateEdit(side.box);
    side.birthDate->setGeometry(495, 30, 120, 25);
    side.birthDate->setToolTip(u"Birth Date"_s);

    side.features = listPanel(u"Main Features"_s, panelRows::personFeatures(), side.box);
    side.features->move(610, 70);
    // The panel is taller than the space under it and is clipped by its box. Starting at y 70, it
    // shows 170 pixels in the person's box of 240 and 140 in the partner's box of 210.
    side.features->resize(m_panels.mainFeatures->width(), 300);
    side.names = nameGridPanel(side.box);
    side.names->move(5, 70);
    side.names->interactive = true;

    // The person's box covers y 10 to 250 and the partner's 260 to 470, which leaves a gap of 10.
    // The person's extra 30 pixels make room for the Chaldean check box at y 215.
    side.box->setGeometry(8, partner ? 260 : 10, 820, partner ? 210 : 240);
    // textChanged also fires when code sets the text, not only on typing, so filling the fields
    // from a record passes through these slots as well.
    const auto textChanged = partner ? &CZONum::OnPTextChanged : &CZONum::OnTextChanged;
    connect(side.fullName, &QLineEdit::textChanged, this, textChanged);
    connect(side.shortName, &QLineEdit::textChanged, this, textChanged);
    connect(side.names, &CInfoNameWidget::symbolCliked, this,
            partner ? &CZONum::OnNamePVWChanged : &CZONum::OnNameVWChanged);
    // Both sides share this slot, and its argument is only the date, not the side it came from.
    connect(side.birthDate, &QDateEdit::dateChanged, this, &CZONum::OnDateChanged);
}

// Order inside matters: content is the parent of both person boxes, and the person's box is the
// parent of the sex field, file buttons and letter table choice added after it.
void CZONum::createInputPanel()
{
    InputPanel &in = m_input;
    in.panel = new QWidget(this);
    in.panel->setObjectName(u"inputPanel"_s);
    in.panel->setStyleSheet(styles.panel);
    // Its background is opaque: marked so, the pages beneath it are not painted again on
    // every keystroke and every frame of its slide.
    in.panel->setAutoFillBackground(true);
    in.content = new QWidget(in.panel);
    // A fixed size close to the window's minimum of 1015 x 570. The rightmost children, the recent
    // buttons, end at x 1005, so nothing is cut off sideways in the smallest window.
    in.content->setGeometry(0, 0, 1016, 570);
    in.content->setStyleSheet(styles.framedPanel);
    createPersonBox(m_person, false);

    // What only the person has: sex, the file buttons and the letter table.
    QWidget *box = m_person.box;
    in.sex = new QComboBox(box);
    in.sex->addItems({u"Female"_s, u"Male"_s});
    in.sex->setGeometry(625, 30, 95, 25);
    in.sex->setStyleSheet(styles.combo);
    in.saveButton = pictureButton(u"savebbut.png"_s, u"savebbuth.png"_s, box, true);
    in.saveButton->setGeometry(730, 30, 24, 24);
    in.saveButton->setToolTip(u"Save"_s);
    in.openButton = pictureButton(u"openbbut.png"_s, u"openbbuth.png"_s, box, true);
    in.openButton->setGeometry(761, 30, 24, 24);
    in.openButton->setToolTip(u"Open"_s);
    in.newButton = pictureButton(u"newbbut.png"_s, u"newbbuth.png"_s, box, true);
    in.newButton->setGeometry(790, 30, 24, 24);
    in.newButton->setToolTip(u"New"_s);
    in.chaldean = new QCheckBox(u"Use Chaldean calculator"_s, box);
    in.chaldean->move(5, 215);
    in.chaldean->adjustSize();
    in.chaldean->setStyleSheet(styles.check);
    // clicked carries a bool of its own, which a direct connection would hand on as closeProg or
    // openProg. The lambdas pin that argument to false, the case of a user's own save or open.
    connect(in.saveButton, &QPushButton::clicked, this, [this] { OnSaveFile(false); });
    connect(in.openButton, &QPushButton::clicked, this, [this] { OnOpenFile(false); });
    connect(in.newButton, &QPushButton::clicked, this, &CZONum::OnResDataI);
    connect(in.chaldean, &QCheckBox::stateChanged, this, &CZONum::OnParsChanged);

    createPersonBox(m_partner, true);
    for (int i = 0; i < int(in.recentButtons.size()); ++i) {
        auto *button = new QPushButton(in.content);
        // Buttons are 52 high with a gap of 10, so the third (i = 2) sits at y 134. The column
        // holds eight above the Clear button at y 530: the eighth ends at 496, while a ninth would
        // end at 558. personHistoryLimit sets their number.
        button->setGeometry(835, 10 + 62 * i, 170, 52);
        button->setStyleSheet(styles.button);
        button->hide();
        connect(button, &QPushButton::clicked, this, &CZONum::OnRecentClicked);
        in.recentButtons[size_t(i)] = button;
    }
    // Only target and duration are fixed here; start and end positions must be set before each
    // slide.
    inputPanelAnimation = new QPropertyAnimation(in.panel, "pos", this);
    inputPanelAnimation->setDuration(500);

    in.clearRecent = new QPushButton(u"Clear"_s, in.content);
    in.clearRecent->setGeometry(900, 530, 100, 30);
    in.clearRecent->setStyleSheet(styles.button);
    connect(in.clearRecent, &QPushButton::clicked, this, &CZONum::OnClearRecent);
    // Return in a name field applies, as the name button does.
    for (QLineEdit *field : {m_person.fullName, m_person.shortName, m_partner.fullName, m_partner.shortName})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // The name button uses the same slot while the panel is shut, so the check confines
            // Return to an open panel.
            if (inputPanelShown)
                OnNameSel();
        });
    // Shut, the panel is hidden: none of its fields can take the keyboard focus.
    in.panel->hide();

    // A child of the window and not of the panel: it has to stay visible and clickable while the
    // panel is hidden, because it is what opens it.
    in.nameButton = new QPushButton(this);
    in.nameButton->setObjectName(u"nameButton"_s);
    in.nameButton->resize(200, 80);
    in.nameButton->setStyleSheet(styles.nameButton);
    in.nameButton->setCursor(Qt::PointingHandCursor);
    // showNameCaption takes no text, so the caption has to be stored before the call.
    nameButtonCaption = u"ENTER YOUR NAME"_s;
    showNameCaption();
    connect(in.nameButton, &QPushButton::clicked, this, &CZONum::OnNameSel);
}

// About, Print and Save Report lead to the same slots as the tool buttons, so a change in a slot
// affects both ways in. The actions are kept in m_tools for use outside this method.
void CZONum::createMenu()
{
    Tools &t = m_tools;
    t.menu = new QMenu(u"Numerology"_s, this);
    t.menu->setStyleSheet(styles.menu);
    // The menu icons reuse the hover pictures of the tool buttons.
    const QIcon infoIcon(imagesDir + u"infobuth.png"_s);
    const QIcon printIcon(imagesDir + u"printbuth.png"_s);
    const QIcon saveIcon(imagesDir + u"savebuth.png"_s);
    t.settingsAction = t.menu->addAction(u"Calculator Settings"_s, this, &CZONum::OnSettings);
    t.menu->addSeparator();
    t.aboutAction = t.menu->addAction(infoIcon, u"About"_s, this, &CZONum::OnAbout);
    t.helpAction = t.menu->addAction(infoIcon, u"Help"_s, this, &CZONum::OnHelp);
    t.supportAction = t.menu->addAction(u"Support"_s, this, &CZONum::OnSupport);
    t.menu->addSeparator();
    t.printAction = t.menu->addAction(printIcon, u"Print"_s, this, &CZONum::OnPrintPreview);
    t.printAction->setShortcut(QKeySequence(u"Ctrl+P"_s));
    // The shortcut works with the menu closed too.
    addAction(t.printAction);
    t.printAllAction = t.menu->addAction(printIcon, u"Print All"_s, this, &CZONum::OnPrintPreviewAll);
    t.pdfAction = t.menu->addAction(saveIcon, u"Save to PDF"_s, this, &CZONum::OnExportPDF);
    t.pdfAllAction = t.menu->addAction(saveIcon, u"Save All to PDF"_s, this, &CZONum::OnExportPDFAll);
    t.saveReportAction = t.menu->addAction(saveIcon, u"Save Report"_s, this, &CZONum::OnExportRTF);
}

// Takes its geometry from the window as it is at this moment, so the constructor must have resized
// the window first. No layout keeps the screen, picture or text in step with a later resize.
void CZONum::createStartScreen()
{
    startScreen = new QWidget(this);
    startScreen->setObjectName(u"startScreen"_s);
    startScreen->setGeometry(0, 0, width(), height());
    startScreen->setStyleSheet(styles.framedPanel);
    // The size in layout units, not in pixels. A picture of 600 x 400 pixels at ratio 2 counts as
    // 300 x 200, so in a window of 1100 x 700 it is centred at (400, 250); raw pixels would put it
    // off centre.
    const QSize pictureSize = startPicture.deviceIndependentSize().toSize();
    auto *logo = new QLabel(startScreen);
    logo->setStyleSheet(u"background:none; border: none;"_s);
    logo->setPixmap(startPicture);
    logo->setGeometry((width() - pictureSize.width()) / 2, (height() - pictureSize.height()) / 2, pictureSize.width(),
                      pictureSize.height());
    auto *text = new QLabel(u"Loading...\r\n\r\n\r\nThank You for using Orlith Numerology,\r\nThe world's most "
                            "advanced numerology application!"_s,
                            startScreen);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 20. A
    // picture at y 250 with height 200 has its bottom at 449, and the text starts at 470.
    text->setGeometry(0, logo->geometry().bottom() + 1 + 20, width(), 200);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    text->setStyleSheet(styles.startText);
    startScreen->show();
    startScreen->raise();
}

void CZONum::OnMenu()
{
    // The 20 added is the button height set in createToolButtons, so the menu opens right beneath
    // it: a button at screen position (900, 40) gives (900, 60). popup returns at once and does
    // not wait for a choice.
    m_tools.menu->popup(m_tools.menuButton->mapToGlobal(QPoint(0, 0)) + QPoint(0, 20));
}

void CZONum::slotResizeChart() {}
