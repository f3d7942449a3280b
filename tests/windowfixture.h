#pragma once

// The main window as the window tests drive it: past its start screen, off the user's
// files, and message boxes answered as they come up.

#include "app/zonum.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace fixture {

using namespace Qt::StringLiterals;

inline bool slidesRunning(const CZONum &window)
{
    const QList<QAbstractAnimation *> all = window.findChildren<QAbstractAnimation *>();
    return std::any_of(all.cbegin(), all.cend(),
                       [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
}

// A window past its start screen that never touches the user's files.
struct Window
{
    Window()
    {
        w.useUserFiles = false;
        w.show();
        w.OnFinishedSU();
        if (!QTest::qWaitFor([this] { return !slidesRunning(w); }, 5000))
            qWarning("the opening slides did not end");
    }
    CZONum w;
    CZONum *operator->() { return &w; }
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
