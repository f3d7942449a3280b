// Placement of the main window's children from the window size, the page switch with
// its sliding panels, the input panel's slide and the chart page.

#include "zonum.h"

#include "app/chartview.h"
#include "app/core/calculatorset.h"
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

#include <algorithm>

#include <QApplication>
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

constexpr int groupShownX = 8;
constexpr int groupHiddenX = -300;

} // namespace

void CZONum::createPageAnimations()
{
    reportAreaAnimation = new QPropertyAnimation(m_report.area, "geometry", this);
    reportAreaAnimation->setDuration(300);
    reportAreaAnimation->setEasingCurve(QEasingCurve::Linear);

    const Panels &p = m_panels;
    addBottomPanel(p.names, {Numer, 0, -249, true, 751, true});
    addBottomPanel(p.planes, {Numer, 0, -108, true, 892, true});
    addBottomPanel(p.matrix, {PMatr, 0, -298, true, 702, true});
    addBottomPanel(p.calendar, {Forecast, 0, -249, true, 751, true});
    addBottomPanel(p.essence, {Forecast, 0, -155, true, 845, true});
    addBottomPanel(p.compMatrix, {Comp, 0, -298, true, 702, true});
    addBottomPanel(p.petNames, {Pet, 0, -95, true, 905, true});
    addBottomPanel(m_analyzer.box, {Analize, 0, 10, false, -1000, false});
    // Off the analyzer page the name grid and the button stay where their last slide
    // left them; only the input box is put away on a resize.
    addBottomPanel(p.analyzerNames, {Analize, 0, 190, false, -1000, false, true});
    addBottomPanel(m_analyzer.calculate, {Analize, 500, 155, false, -855, false, true});

    addPanelGroup(NumerologyGroup, {p.mainFeatures, p.additionalFeatures, p.lifeCycles, p.bridges},
                  {10, 152, 294, 404});
    addPanelGroup(CompatibilityGroup, {p.compatibility, p.familyStability, p.compDetails}, {10, 135, 292});
    addPanelGroup(PetGroup, {m_pet.box, p.petFeatures}, {10, 190});
    addPanelGroup(AnalyzerGroup, {p.analyzerFeatures}, {8});

    connect(reportAreaAnimation, &QPropertyAnimation::finished, this, &CZONum::slotResizeChart);
}

QPoint CZONum::bottomPoint(const BottomPlace &place, QSize size, bool visible) const
{
    // Lined up with the report above them (the panels are as wide as the report at the
    // smallest window), not centred under it: on a wider window a centred panel stands
    // apart from the report's text and from the panels on the left.
    const int x = reportRect(place.page, size).x() + place.dx;
    const int y = visible ? (place.visibleFromBottom ? size.height() : 0) + place.visibleY
                          : (place.parkedFromBottom ? size.height() : 0) + place.parkedY;
    return {x, y};
}

void CZONum::addBottomPanel(QWidget *widget, const BottomPlace &place)
{
    auto *animation = new QPropertyAnimation(widget, "pos", this);
    m_bottoms.append({widget, place, animation});
    widget->move(bottomPoint(place, size(), false));
    // Parked out of sight it is hidden too, so that the keyboard cannot reach its fields.
    widget->hide();
    connect(animation, &QPropertyAnimation::finished, widget, [this, widget] {
        for (const BottomPanel &bottom : std::as_const(m_bottoms)) {
            if (bottom.widget == widget && bottom.place.page != currentPage)
                widget->hide();
        }
    });
}

void CZONum::addPanelGroup(Group which, const QList<QWidget *> &members, const QList<int> &ys)
{
    PanelGroup &group = m_groups[size_t(which)];
    group.members = members;
    group.in = new QParallelAnimationGroup(this);
    group.out = new QParallelAnimationGroup(this);
    for (int i = 0; i < members.size(); ++i) {
        const int y = ys.at(i);
        members.at(i)->move(groupHiddenX, y);
        auto *in = new QPropertyAnimation(members.at(i), "pos", group.in);
        in->setDuration(500);
        in->setEasingCurve(QEasingCurve::OutBack);
        in->setEndValue(QPoint(groupShownX, y));
        auto *out = new QPropertyAnimation(members.at(i), "pos", group.out);
        out->setDuration(166);
        out->setEasingCurve(QEasingCurve::InBack);
        out->setEndValue(QPoint(groupHiddenX, y));
        members.at(i)->hide();
    }
    // Out of sight the members are hidden too, so that the keyboard cannot reach them.
    connect(group.out, &QAbstractAnimation::finished, this, [this, which] {
        if (pageTable()[size_t(currentPage)].group != which) {
            for (QWidget *member : m_groups[size_t(which)].members)
                member->hide();
        }
    });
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
    placeSelector(size);

    const QRect r = reportRect(currentPage, size);
    m_report.area->setGeometry(r);
    for (QWebEngineView *view : m_report.views) {
        if (view)
            view->move(1, 1);
    }
    if (QWidget *content = m_pageContent[size_t(currentPage)])
        content->resize(r.width() - 2, r.height() - 2);

    m_input.nameButton->move(8, h - m_input.nameButton->height() - 8);
    m_input.panel->setGeometry(inputPanelShown ? 0 : -w, 0, w, h);
    // Its frame runs along the window's edges (the right one just outside), not across
    // the empty strip a larger window leaves beside and below the boxes.
    m_input.content->resize(std::max(w + 1, 1016), std::max(h, 570));

    for (const BottomPanel &bottom : std::as_const(m_bottoms)) {
        const bool onPage = bottom.place.page == currentPage;
        if (!onPage && bottom.place.staysAway)
            continue;
        bottom.widget->move(bottomPoint(bottom.place, size, onPage));
        bottom.widget->setVisible(onPage);
    }

    if (currentPage == Chart)
        placeChartPage(r.size() - QSize(2, 2));

    const int toolY = h - 140;
    m_tools.saveReport->move(w - 190, toolY);
    m_tools.print->move(w - 160, toolY);
    m_tools.newForm->move(w - 120, toolY);
    m_tools.menuButton->move(w - 70, toolY);
    m_tools.about->move(w - 30, toolY);

    m_today.box->move(w - 190, h - 110);
    m_today.popout->placeAt(w - CExpandWidget::closedWidth - 177, h - 107);
}

void CZONum::placeChartPage(QSize reportSize)
{
    m_report.chooseLayout->move(250, reportSize.height() - 18);
    m_report.chooseLayout->adjustSize();
    m_report.layoutBox->move(380, reportSize.height() - 23);
    m_report.chartView->resize(reportSize.width(), reportSize.height() - 35);
    showChart();
}

void CZONum::stopPageAnimations()
{
    highlightAnimation->stop();
    reportAreaAnimation->stop();
    for (const BottomPanel &bottom : std::as_const(m_bottoms))
        bottom.animation->stop();
    for (const PanelGroup &group : m_groups) {
        group.in->stop();
        group.out->stop();
    }
}

void CZONum::startBottom(BottomPanel &bottom, bool in)
{
    bottom.animation->stop();
    if (in) {
        bottom.widget->show();
        QEasingCurve curve(QEasingCurve::OutBack);
        curve.setOvershoot(0.5);
        bottom.animation->setDuration(700);
        bottom.animation->setEasingCurve(curve);
    } else {
        bottom.animation->setDuration(300);
        bottom.animation->setEasingCurve(QEasingCurve::Linear);
    }
    bottom.animation->setEndValue(bottomPoint(bottom.place, size(), in));
    bottom.animation->start();
}

void CZONum::startGroup(Group which, bool in)
{
    const PanelGroup &group = m_groups[size_t(which)];
    if (in) {
        for (QWidget *member : group.members)
            member->show();
    }
    (in ? group.in : group.out)->start();
}

void CZONum::OnNameSel()
{
    inputPanelShown = !inputPanelShown;
    inputPanelAnimation->stop();
    if (inputPanelShown) {
        nameButtonCaption = u"APPLY"_s;
        slotPNC(m_today.forecastDate->date());
    } else {
        OnCalcNum();
        // A name of nothing but spaces and commas is no name either: the button must
        // not keep saying "APPLY" once the panel is closed.
        if (normalizeText(m_person.fullName->text()).isEmpty())
            nameButtonCaption = u"ENTER YOUR NAME"_s;
        slotPNC(m_today.forecastDate->date());
    }
    slideInputPanel(inputPanelShown);
    showNameCaption();
}

void CZONum::slideInputPanel(bool open)
{
    inputPanelAnimation->stop();
    if (open) {
        m_input.panel->show();
        inputPanelAnimation->setEasingCurve(QEasingCurve::InOutExpo);
        inputPanelAnimation->setEndValue(QPoint(0, 0));
        // Typing starts in the first field.
        m_person.fullName->setFocus(Qt::OtherFocusReason);
    } else {
        if (m_input.panel->isAncestorOf(QApplication::focusWidget()))
            m_input.nameButton->setFocus(Qt::OtherFocusReason);
        inputPanelAnimation->setEasingCurve(QEasingCurve::OutExpo);
        inputPanelAnimation->setEndValue(QPoint(-width(), 0));
    }
    // The caption changes only after the slide; the rest of the window stays live.
    QEventLoop loop;
    connect(inputPanelAnimation, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
    inputPanelAnimation->start();
    if (inputPanelAnimation->state() == QAbstractAnimation::Running)
        loop.exec();
    // A second click during the slide may have turned it back meanwhile.
    if (!inputPanelShown && inputPanelAnimation->state() != QAbstractAnimation::Running)
        m_input.panel->hide();
}

void CZONum::slotGChart(int index)
{
    if (index < 0 || index > 11)
        return;
    layoutIndex = index;
    layoutPicture = QPixmap(imagesDir + u'/' + chartLayoutFile(index));
    chartEngine->setChartBackground(layoutPicture.toImage());
    if (chartReady)
        chartEngine->renderChart(*m_person.engine, *m_partner.engine, calculatorSet->personMatrix,
                                 calculatorSet->partnerMatrix, true, layoutIndex);
    showChart();
}

void CZONum::showChart()
{
    m_report.chartView->setChart(chartEngine->chartImage);
}
