// The pages of the main window: the page table, the selector with one button per page,
// the page slots and the page switch with its sliding panels.
//
// Adding a page:
//   1. its value in CZONum::Page, before PageCount;
//   2. its row in pageTable() below (button, icon, slot, place in the selector, report
//      rectangle, left panel group);
//   3. a create function in the constructor that builds its widgets, sets
//      m_pageContent[page] to what it shows in the report area, and registers any
//      panels that slide in below the report with addBottomPanel (left panels with
//      addPanelGroup and a Group of their own).
// The selector, the highlight, the report area and the slides then follow by themselves.

#include "zonum.h"

#include "chartview.h"

#include <QComboBox>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

constexpr int selectorButtonHeight = 80;

// The selector is shorter than its buttons on a small window: it scrolls so that the
// chosen page's button (and its highlight) can be seen, the least distance needed.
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

const std::array<CZONum::PageInfo, CZONum::PageCount> &CZONum::pageTable()
{
    // By page index. The buttons stand in the selector in the order of their y, which
    // is not the order of the indexes: Forecast comes third.
    static const std::array<PageInfo, PageCount> table{{
        {u"Numerology"_s, u"numer-but.png"_s, &CZONum::OnCtrlButNumer, 0, 216, 10, 415, 265, NumerologyGroup},
        {u"Psycho Matrix"_s, u"matr-but.png"_s, &CZONum::OnCtrlButPMatr, 80, 216, 10, 415, 314, NoGroup},
        {u"Love\r\nCompatibility"_s, u"love-but.png"_s, &CZONum::OnCtrlButComp, 240, 216, 10, 415, 314,
         CompatibilityGroup},
        {u"Celebrities"_s, u"cel-but.png"_s, &CZONum::OnCtrlButCel, 320, 216, 10, 415, 20, NumerologyGroup},
        {u"Pet"_s, u"pet-but.png"_s, &CZONum::OnCtrlButPet, 400, 216, 10, 415, 110, PetGroup},
        {u"Graphic\r\nChart"_s, u"chart-but.png"_s, &CZONum::OnCtrlButChart, 480, 10, 10, 209, 70, NoGroup},
        {u"Analyzer"_s, u"an-but.png"_s, &CZONum::OnCtrlButAnalize, 560, 216, 280, 415, 285, AnalyzerGroup},
        {u"Forecast"_s, u"fore-but.png"_s, &CZONum::OnCtrlButForecast, 160, 216, 10, 415, 265, NumerologyGroup},
        {u"Name\r\nStudio"_s, u"studio-but.png"_s, &CZONum::OnCtrlButStudio, 640, 10, 10, 209, 100, NoGroup},
    }};
    return table;
}

QRect CZONum::reportRect(int page, QSize size)
{
    const PageInfo &info = pageTable()[size_t(page)];
    return {info.left, info.top, size.width() - info.right, size.height() - info.bottom};
}

void CZONum::createSelector()
{
    Selector &s = m_selector;
    s.area = new QScrollArea(this);
    s.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    s.area->setStyleSheet(styles.selectorArea);
    s.content = new QWidget;
    s.content->setStyleSheet(styles.transparent);
    s.highlight = new QLabel(s.content);
    s.highlight->setGeometry(0, 0, 165, selectorButtonHeight);
    s.highlight->setStyleSheet(styles.highlight);
    int lowest = 0;
    for (int page = 0; page < PageCount; ++page) {
        const PageInfo &info = pageTable()[size_t(page)];
        auto *button = new QPushButton(info.buttonText, s.content);
        button->setObjectName(u"pageButton%1"_s.arg(page));
        button->setIcon(QIcon(imagesDir + info.icon));
        button->setIconSize(QSize(64, 60));
        button->setGeometry(0, info.selectorY, 165, selectorButtonHeight);
        button->setStyleSheet(styles.selectorButton);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, info.slot);
        s.buttons[size_t(page)] = button;
        lowest = std::max(lowest, info.selectorY);
    }
    // Room below the last button, as much as the scroll bar's margin.
    s.content->resize(170, lowest + selectorButtonHeight + 10);
    s.area->setWidget(s.content);
}

void CZONum::OnCtrlButNumer()
{
    switchPage(Numer);
}

void CZONum::OnCtrlButPMatr()
{
    switchPage(PMatr);
}

void CZONum::OnCtrlButComp()
{
    switchPage(Comp);
}

void CZONum::OnCtrlButCel()
{
    switchPage(Cel);
}

void CZONum::OnCtrlButPet()
{
    switchPage(Pet);
}

void CZONum::OnCtrlButChart()
{
    switchPage(Chart);
}

void CZONum::OnCtrlButAnalize()
{
    switchPage(Analize);
}

void CZONum::OnCtrlButForecast()
{
    switchPage(Forecast);
}

QWebEngineView *CZONum::viewOfPage(int page)
{
    for (int view = 0; view < ViewCount; ++view) {
        if (pageOfView(View(view)) == page)
            return reportView(View(view));
    }
    return nullptr;
}

QList<QWebEngineView *> CZONum::webViews()
{
    QList<QWebEngineView *> views;
    for (int view = 0; view < ViewCount; ++view)
        views << reportView(View(view));
    return views;
}

void CZONum::switchPage(int index)
{
    if (inputPanelShown || index < 0 || index >= PageCount)
        return;
    currentPage = index;
    stopPageAnimations();
    // A page switched to before its view was made, or its chart was read, gets them now.
    viewOfPage(index);
    if (index == Chart)
        ensureChartLayout();

    const QRect r = reportRect(index, size());
    const QSize inner = r.size() - QSize(2, 2);
    QWidget *shown = m_pageContent[size_t(index)];
    for (QWidget *content : m_pageContent) {
        if (content && content != shown)
            content->hide();
    }
    if (shown) {
        shown->resize(inner);
        shown->show();
    }

    const Group group = pageTable()[size_t(index)].group;
    for (int g = 0; g < GroupCount; ++g)
        startGroup(Group(g), g == group);
    for (BottomPanel &bottom : m_bottoms)
        startBottom(bottom, bottom.place.page == index);

    const bool chartPage = index == Chart;
    if (chartPage)
        placeChartPage(inner);
    m_report.chartView->setVisible(chartPage);
    m_report.chooseLayout->setVisible(chartPage);
    m_report.layoutBox->setVisible(chartPage);

    if (index == Studio)
        OnStudioChanged();

    reportAreaAnimation->setEndValue(r);
    reportAreaAnimation->start();
    highlightAnimation->setEndValue(QRect(0, pageTable()[size_t(index)].selectorY, 165, selectorButtonHeight));
    highlightAnimation->start();
    revealInSelector(m_selector.area, m_selector.buttons[size_t(index)], true);
}

void CZONum::placeSelector(QSize size)
{
    m_selector.area->setGeometry(size.width() - 190, 10, 180, size.height() - 160);
    revealInSelector(m_selector.area, m_selector.buttons[size_t(currentPage)], false);
}
