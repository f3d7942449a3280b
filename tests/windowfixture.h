#pragma once

// The main window as the window tests drive it: its widgets and state through a probe,
// past its start screen, off the user's files, and message boxes answered as they come up.

#include "app/core/calculatorset.h"
#include "app/zonum.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The window keeps its widgets and state to itself; its tests (and the window
// benchmark) reach them through this probe, grouped as the window groups them.
struct WindowProbe
{
    explicit WindowProbe(CZONum &window)
        : w(window),
          person(window.m_person),
          partner(window.m_partner),
          selector(window.m_selector),
          report(window.m_report),
          panels(window.m_panels),
          pet(window.m_pet),
          analyzer(window.m_analyzer),
          studio(window.m_studio),
          tools(window.m_tools),
          today(window.m_today),
          input(window.m_input),
          currentPage(window.currentPage),
          inputPanelShown(window.inputPanelShown),
          nameButtonCaption(window.nameButtonCaption),
          chartReady(window.chartReady),
          layoutIndex(window.layoutIndex),
          printBusy(window.printBusy),
          lastUpdateCheck(window.lastUpdateCheck),
          personHistory(window.personHistory),
          imagesDir(window.imagesDir),
          startTimer(window.startTimer),
          personEngine(window.m_person.engine),
          partnerEngine(window.m_partner.engine),
          petEngine(&window.calculatorSet->petEngine),
          analyzerEngine(&window.calculatorSet->analyzerEngine),
          celebEngine(&window.calculatorSet->celebEngine),
          personMatrix(&window.calculatorSet->personMatrix),
          partnerMatrix(&window.calculatorSet->partnerMatrix),
          compEngine(&window.calculatorSet->compEngine),
          chartEngine(window.chartEngine)
    {}
    CZONum *operator->() const { return &w; }

    CZONum &w;
    CZONum::PersonSide &person;
    CZONum::PersonSide &partner;
    CZONum::Selector &selector;
    CZONum::ReportArea &report;
    CZONum::Panels &panels;
    CZONum::PageInputs &pet;
    CZONum::PageInputs &analyzer;
    CZONum::StudioPage &studio;
    CZONum::Tools &tools;
    CZONum::Today &today;
    CZONum::InputPanel &input;

    int &currentPage;
    bool &inputPanelShown;
    QString &nameButtonCaption;
    bool &chartReady;
    int &layoutIndex;
    bool &printBusy;
    QDateTime &lastUpdateCheck;
    QList<PersonRecord> &personHistory;
    const QString &imagesDir;
    QTimer *startTimer;

    CNumerology *personEngine;
    CNumerology *partnerEngine;
    CNumerology *petEngine;
    CNumerology *analyzerEngine;
    CNumerology *celebEngine;
    CNumerologyPMatrix *personMatrix;
    CNumerologyPMatrix *partnerMatrix;
    CCompNumerology *compEngine;
    CChartNumerology *chartEngine;
};

namespace fixture {

using namespace Qt::StringLiterals;

inline bool slidesRunning(const CZONum &window)
{
    const QList<QAbstractAnimation *> all = window.findChildren<QAbstractAnimation *>();
    return std::any_of(all.cbegin(), all.cend(),
                       [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
}

struct OwnedWindow
{
    CZONum owned;
};

// A window past its start screen that never touches the user's files.
struct Window : private OwnedWindow, public WindowProbe
{
    Window() : WindowProbe(owned)
    {
        w.useUserFiles = false;
        w.show();
        w.OnFinishedSU();
        if (!QTest::qWaitFor([this] { return !slidesRunning(w); }, 5000))
            qWarning("the opening slides did not end");
    }
};

struct MessageSeen
{
    QString title = u"(none)"_s;
    QString text;
    QString detail;
};

// Answers the next message box with \a button and records what it said. Polls instead of
// waiting, so that a box shown after a nested event loop (a report being laid out) ends
// is still answered; gives up after \a timeoutMs, leaving \a seen as it was.
inline void answerNextMessage(QObject *context, MessageSeen &seen, QMessageBox::StandardButton button = QMessageBox::Ok,
                              int timeoutMs = 30000)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, context, [poll, clock, &seen, button, timeoutMs] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box && clock.elapsed() < timeoutMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.detail = box->informativeText();
        if (QAbstractButton *answer = box->button(button))
            answer->click();
        else
            box->reject();
    });
    poll->start();
}

} // namespace fixture
