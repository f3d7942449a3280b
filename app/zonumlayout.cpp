// Placement of the main window's children from the window size, the page switch with
// its sliding panels, the input panel's slide and the chart page.

#include "zonum.h"

#include "chart/chartlayout.h"
#include "chart/chartnumerology.h"
#include "engine/textnormalize.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// Where a bottom panel sits on its page and where it waits elsewhere. A y measured
// from the window's bottom edge is given as an offset to H.
struct BottomPlace
{
    int page;
    int dx; ///< added to the left edge of the centred bottom panels
    int visibleY;
    bool visibleFromBottom;
    int parkedY;
    bool parkedFromBottom;
};

constexpr std::array<BottomPlace, 10> bottomPlaces{{
    {CZONum::Numer, 0, -249, true, 751, true},       // name calculation
    {CZONum::Numer, 0, -108, true, 892, true},       // planes of expression
    {CZONum::PMatr, 0, -298, true, 702, true},       // psycho matrix grid
    {CZONum::Forecast, 0, -249, true, 751, true},    // personal numbers calendar
    {CZONum::Forecast, 0, -155, true, 845, true},    // essence and transit
    {CZONum::Comp, 0, -298, true, 702, true},        // compatibility grid
    {CZONum::Pet, 0, -95, true, 905, true},          // pet name calculation
    {CZONum::Analize, 0, 10, false, -1000, false},   // analyzer input box
    {CZONum::Analize, 0, 190, false, -1000, false},  // analyzer name calculation
    {CZONum::Analize, 500, 155, false, -855, false}, // analyzer CALCULATE
}};

QPoint bottomPoint(const BottomPlace &place, QSize size, bool visible)
{
    const int x = CZONum::bottomPanelX(size.width()) + place.dx;
    const int y = visible ? (place.visibleFromBottom ? size.height() : 0) + place.visibleY
                          : (place.parkedFromBottom ? size.height() : 0) + place.parkedY;
    return {x, y};
}

constexpr int groupShownX = 8;
constexpr int groupHiddenX = -300;

// The y of each left panel group's members, in member order.
constexpr std::array<int, 4> numerologyGroupY{10, 152, 294, 404};
constexpr std::array<int, 3> compatibilityGroupY{10, 135, 292};
constexpr std::array<int, 2> petGroupY{10, 190};
constexpr std::array<int, 1> analyzerGroupY{8};

// Highlight position of each page's selector button.
constexpr std::array<int, CZONum::PageCount> highlightY{0, 80, 240, 320, 400, 480, 560, 160};

// The selector is shorter than its eight buttons on a small window: it scrolls so that
// the chosen page's button (and its highlight) can be seen, the least distance needed.
void revealInSelector(QScrollArea *area, const QWidget *button, bool animated)
{
    QScrollBar *bar = area->verticalScrollBar();
    const int view = area->maximumViewportSize().height();
    const int top = button->y();
    const int bottom = button->y() + button->height();
    int target = bar->value();
    if (top < target)
        target = top;
    else if (bottom > target + view)
        target = bottom - view;
    target = qBound(0, target, qMax(0, area->widget()->height() - view));
    auto *slide = bar->findChild<QPropertyAnimation *>(u"selectorScroll"_s);
    if (slide)
        slide->stop();
    if (target == bar->value())
        return;
    if (!animated) {
        bar->setValue(target);
        return;
    }
    if (!slide) {
        slide = new QPropertyAnimation(bar, "value", bar);
        slide->setObjectName(u"selectorScroll"_s);
        slide->setDuration(300);
        slide->setEasingCurve(QEasingCurve::OutCubic);
    }
    slide->setEndValue(target);
    slide->start();
}

} // namespace

QRect CZONum::reportRect(int page, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    switch (page) {
    case PMatr:
    case Comp: return {216, 10, w - 415, h - 314};
    case Cel: return {216, 10, w - 415, h - 20};
    case Pet: return {216, 10, w - 415, h - 110};
    case Chart: return {10, 10, w - 209, h - 70};
    case Analize: return {216, 280, w - 415, h - 285};
    case Numer:
    case Forecast:
    default: return {216, 10, w - 415, h - 265};
    }
}

void CZONum::createPageAnimations()
{
    reportAreaAnimation = new QPropertyAnimation(reportArea, "geometry", this);
    reportAreaAnimation->setDuration(300);
    reportAreaAnimation->setEasingCurve(QEasingCurve::Linear);

    const std::array<QWidget *, BottomCount> bottomWidgets{
        namePanel,       planesPanel,  matrixPanel, calendarPanel,     essencePanel,
        compMatrixPanel, petNamePanel, analyzerBox, analyzerNamePanel, analyzerCalcButton};
    for (int i = 0; i < BottomCount; ++i) {
        QWidget *widget = bottomWidgets[size_t(i)];
        m_bottom[size_t(i)] = {widget, {}, {}, new QPropertyAnimation(widget, "pos", this)};
        widget->move(bottomPoint(bottomPlaces[size_t(i)], size(), false));
    }

    const auto makeGroup = [this](Group which, const QList<QWidget *> &members, const auto &ys) {
        PanelGroup &group = m_groups[size_t(which)];
        group.members = members;
        group.in = new QParallelAnimationGroup(this);
        group.out = new QParallelAnimationGroup(this);
        for (int i = 0; i < members.size(); ++i) {
            const int y = ys[size_t(i)];
            members.at(i)->move(groupHiddenX, y);
            auto *in = new QPropertyAnimation(members.at(i), "pos", group.in);
            in->setDuration(500);
            in->setEasingCurve(QEasingCurve::OutBack);
            in->setEndValue(QPoint(groupShownX, y));
            auto *out = new QPropertyAnimation(members.at(i), "pos", group.out);
            out->setDuration(166);
            out->setEasingCurve(QEasingCurve::InBack);
            out->setEndValue(QPoint(groupHiddenX, y));
        }
    };
    makeGroup(NumerologyGroup, {mainFeaturesPanel, additionalFeaturesPanel, lifeCyclesPanel, bridgesPanel},
              numerologyGroupY);
    makeGroup(CompatibilityGroup, {compatibilityPanel, familyStabilityPanel, compDetailsPanel}, compatibilityGroupY);
    makeGroup(PetGroup, {petBox, petFeaturesPanel}, petGroupY);
    makeGroup(AnalyzerGroup, {analyzerFeaturesPanel}, analyzerGroupY);

    connect(reportAreaAnimation, &QPropertyAnimation::finished, this, &CZONum::slotResizeChart);
}

void CZONum::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeWidgets(event->size());
}

void CZONum::placeWidgets(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    selectorArea->setGeometry(w - 190, 10, 180, h - 160);
    revealInSelector(selectorArea, pageButtons[size_t(currentPage)], false);

    const QRect r = reportRect(currentPage, size);
    reportArea->setGeometry(r);
    for (QWebEngineView *view : webViews())
        view->move(1, 1);
    if (QWebEngineView *view = viewOfPage(currentPage))
        view->resize(r.width() - 2, r.height() - 2);

    nameButton->move(8, h - nameButton->height() - 8);
    inputPanel->setGeometry(inputPanelShown ? 0 : -w, 0, w, h);

    for (int i = 0; i < BottomCount; ++i) {
        const BottomPlace &place = bottomPlaces[size_t(i)];
        const bool analyzerPart = place.page == Analize;
        // Off the analyzer page only its input box is put away; the name grid and the
        // button stay where their last slide left them.
        if (analyzerPart && currentPage != Analize && i != AnalyzerBoxBottom)
            continue;
        m_bottom[size_t(i)].widget->move(bottomPoint(place, size, place.page == currentPage));
    }

    if (currentPage == Chart)
        placeChartPage(r.size() - QSize(2, 2));

    const int toolY = h - 140;
    saveReportButton->move(w - 190, toolY);
    printButton->move(w - 160, toolY);
    newButton->move(w - 120, toolY);
    menuButton->move(w - 70, toolY);
    aboutButton->move(w - 30, toolY);

    todayBox->move(w - 190, h - 110);
    calendarPopout->anchorX = w - calendarPopout->width() - 177;
    calendarPopout->anchorY = h - 107;
    calendarPopout->move(calendarPopout->anchorX, calendarPopout->anchorY);
}

void CZONum::placeChartPage(QSize reportSize)
{
    chooseLayoutLabel->move(250, reportSize.height() - 18);
    chooseLayoutLabel->adjustSize();
    layoutBox->move(380, reportSize.height() - 23);
    chartLabel->resize(reportSize.width(), reportSize.height() - 35);
    showChart();
}

void CZONum::stopPageAnimations()
{
    highlightAnimation->stop();
    reportAreaAnimation->stop();
    for (const SlidingWidget &bottom : m_bottom)
        bottom.animation->stop();
    for (const PanelGroup &group : m_groups) {
        group.in->stop();
        group.out->stop();
    }
}

void CZONum::startBottom(Bottom which, bool in)
{
    SlidingWidget &bottom = m_bottom[size_t(which)];
    bottom.animation->stop();
    if (in) {
        QEasingCurve curve(QEasingCurve::OutBack);
        curve.setOvershoot(0.5);
        bottom.animation->setDuration(700);
        bottom.animation->setEasingCurve(curve);
    } else {
        bottom.animation->setDuration(300);
        bottom.animation->setEasingCurve(QEasingCurve::Linear);
    }
    bottom.animation->setEndValue(bottomPoint(bottomPlaces[size_t(which)], size(), in));
    bottom.animation->start();
}

void CZONum::startGroup(Group which, bool in)
{
    const PanelGroup &group = m_groups[size_t(which)];
    (in ? group.in : group.out)->start();
}

void CZONum::switchPage(int index)
{
    if (inputPanelShown || index < 0 || index >= PageCount)
        return;
    currentPage = index;
    stopPageAnimations();

    const QRect r = reportRect(index, size());
    const QSize inner = r.size() - QSize(2, 2);
    const auto showView = [&](QWebEngineView *view, bool shown) {
        if (shown) {
            view->resize(inner);
            view->show();
        } else {
            view->hide();
        }
    };

    const bool numerologyReport = index == Numer || index == Forecast;
    showView(numerologyView, numerologyReport);
    if (numerologyReport)
        startGroup(NumerologyGroup, true);
    else if (index != Cel)
        startGroup(NumerologyGroup, false);

    startBottom(NameBottom, index == Numer);
    startBottom(PlanesBottom, index == Numer);

    showView(matrixView, index == PMatr);
    startBottom(MatrixBottom, index == PMatr);

    startBottom(CalendarBottom, index == Forecast);
    startBottom(EssenceBottom, index == Forecast);

    showView(compView, index == Comp);
    startBottom(CompMatrixBottom, index == Comp);
    startGroup(CompatibilityGroup, index == Comp);

    showView(celebView, index == Cel);
    if (index == Cel)
        startGroup(NumerologyGroup, true);

    showView(petView, index == Pet);
    startBottom(PetNameBottom, index == Pet);
    startGroup(PetGroup, index == Pet);

    const bool chartPage = index == Chart;
    if (chartPage)
        placeChartPage(inner);
    chartLabel->setVisible(chartPage);
    chooseLayoutLabel->setVisible(chartPage);
    layoutBox->setVisible(chartPage);

    showView(analyzerView, index == Analize);
    startBottom(AnalyzerBoxBottom, index == Analize);
    startBottom(AnalyzerNameBottom, index == Analize);
    startBottom(AnalyzerCalcBottom, index == Analize);
    startGroup(AnalyzerGroup, index == Analize);

    reportAreaAnimation->setEndValue(r);
    reportAreaAnimation->start();
    highlightAnimation->setEndValue(QRect(0, highlightY[size_t(index)], 165, 80));
    highlightAnimation->start();
    revealInSelector(selectorArea, pageButtons[size_t(index)], true);
}

void CZONum::OnNameSel()
{
    inputPanelShown = !inputPanelShown;
    inputPanelAnimation->stop();
    if (inputPanelShown) {
        inputPanelAnimation->setEasingCurve(QEasingCurve::InOutExpo);
        inputPanelAnimation->setEndValue(QPoint(0, 0));
        nameButtonCaption = u"APPLY"_s;
        slotPNC(forecastDate->date());
    } else {
        inputPanelAnimation->setEasingCurve(QEasingCurve::OutExpo);
        inputPanelAnimation->setEndValue(QPoint(-width(), 0));
        OnCalcNum();
        // A name of nothing but spaces and commas is no name either: the button must
        // not keep saying "APPLY" once the panel is closed.
        if (normalizeText(personFullName->text()).isEmpty())
            nameButtonCaption = u"ENTER YOUR NAME"_s;
        slotPNC(forecastDate->date());
    }
    // The caption changes only after the slide; the rest of the window stays live.
    QEventLoop loop;
    connect(inputPanelAnimation, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
    inputPanelAnimation->start();
    if (inputPanelAnimation->state() == QAbstractAnimation::Running)
        loop.exec();
    showNameCaption();
}

void CZONum::slotGChart(int index)
{
    if (index < 0 || index > 11)
        return;
    layoutIndex = index;
    layoutPicture = QPixmap(imagesDir + u'/' + chartLayoutFile(index));
    chartEngine->setChartBackground(layoutPicture.toImage());
    if (chartReady)
        chartEngine->renderChart(*personEngine, *partnerEngine, *personMatrix, *partnerMatrix, true, layoutIndex);
    showChart();
}

void CZONum::showChart()
{
    const QSize target = chartLabel->size();
    const QImage &chart = chartEngine->chartImage;
    if (chart.isNull() || target.isEmpty()) {
        chartLabel->clear();
        return;
    }
    // Scaled for the screen's pixels, so that the chart stays sharp on dense screens.
    const qreal ratio = chartLabel->devicePixelRatioF();
    QPixmap scaled = QPixmap::fromImage(chart).scaled(target * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    chartLabel->setPixmap(scaled);
}
