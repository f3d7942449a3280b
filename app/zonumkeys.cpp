// The keyboard side of the main window: which widgets Tab may reach and in which order,
// Return on buttons and in the input fields, the page shortcuts; and files handed to the
// running copy by a later start.

#include "zonum.h"

#include "app/core/calculationflow.h"
#include "documents/personfile.h"
#include "engine/textnormalize.h"
#include "panels/expandwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infotodaywidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

QList<int> CZONum::pagesInSelectorOrder()
{
    QList<int> pages;
    for (int page = 0; page < PageCount; ++page)
        pages << page;
    std::stable_sort(pages.begin(), pages.end(),
                     [](int a, int b) { return pageTable()[size_t(a)].selectorY < pageTable()[size_t(b)].selectorY; });
    return pages;
}

void CZONum::createPageShortcuts()
{
    const QList<int> order = pagesInSelectorOrder();
    for (int i = 0; i < order.size(); ++i) {
        const int page = order.at(i);
        QPushButton *button = m_selector.buttons[size_t(page)];
        auto *action = new QAction(this);
        if (i < 9)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connect(action, &QAction::triggered, this, [this, page] { switchPage(page); });
        addAction(action);
        const QString name = QString(pageTable()[size_t(page)].buttonText).replace(u"\r\n"_s, u" "_s);
        button->setToolTip(action->shortcut().isEmpty()
                               ? name
                               : u"%1 (%2)"_s.arg(name, action->shortcut().toString(QKeySequence::NativeText)));
    }
    const auto step = [this, order](int by) {
        const int at = int(order.indexOf(currentPage));
        switchPage(order.at((at + by + int(order.size())) % int(order.size())));
    };
    auto *next = new QAction(this);
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    connect(next, &QAction::triggered, this, [step] { step(1); });
    auto *previous = new QAction(this);
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    connect(previous, &QAction::triggered, this, [step] { step(-1); });
    addActions({next, previous});
    // The scroll area itself has nothing to do with the keyboard; its buttons have.
    m_selector.area->setFocusPolicy(Qt::NoFocus);
}

void CZONum::setTabOrderByScreen()
{
    QList<QWidget *> chain{m_pet.text,      m_pet.date,      m_pet.calculate,     m_input.nameButton,
                           m_analyzer.text, m_analyzer.date, m_analyzer.calculate};
    // A view with a page takes the keyboard through its focus proxy, a child the engine
    // made after the view: the proxy is what must stand here, or Tab meets it where it was
    // made, beside the view's first place.
    for (QWebEngineView *view : m_report.views) {
        if (view)
            chain << (view->focusProxy() ? view->focusProxy() : view);
    }
    chain << m_panels.essence->findChild<QPushButton *>() << m_report.layoutBox;
    for (const int page : pagesInSelectorOrder())
        chain << m_selector.buttons[size_t(page)];
    chain << m_tools.saveReport << m_tools.print << m_tools.newForm << m_tools.menuButton << m_tools.about
          << m_today.forecastDate << m_today.popout->findChild<QPushButton *>();
    for (PersonSide *side : {&m_person, &m_partner}) {
        chain << side->fullName << side->shortName << side->birthDate;
        if (side == &m_person)
            chain << m_input.sex << m_input.saveButton << m_input.openButton << m_input.newButton << m_input.chaldean;
    }
    for (QPushButton *button : m_input.recentButtons)
        chain << button;
    chain << m_input.clearRecent;
    chain.removeAll(nullptr);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

bool CZONum::takesTabFocus(QWidget *widget) const
{
    if (!widget || !widget->isEnabled() || !widget->isVisibleTo(this) || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    if (startScreen)
        return false;
    // The open input panel covers the pages: only its fields and the button that shuts it.
    if (inputPanelShown)
        return widget == m_input.nameButton || m_input.panel->isAncestorOf(widget);
    return !m_input.panel->isAncestorOf(widget);
}

bool CZONum::focusNextPrevChild(bool next)
{
    QWidget *from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from))
        from = m_input.nameButton;
    // The focus proxy of a web view is its own child, outside the chain that was set.
    if (QWidget *owner = from; owner) {
        for (QWebEngineView *view : m_report.views) {
            if (view && view->isAncestorOf(owner))
                from = view;
        }
    }
    QWidget *candidate = from;
    for (int guard = 0; guard < 1000; ++guard) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == from)
            break;
        if (takesTabFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return takesTabFocus(from);
}

bool CZONum::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                       && !(key->modifiers() & ~Qt::KeypadModifier);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!enter || !widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    // A focused button answers Return as it answers Space (outside dialogs the toolkit
    // leaves Return to the default button, and this window has none).
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->animateClick();
        return true;
    }
    // Return in a date field of the input panel applies, as in its name fields.
    if (inputPanelShown && (watched == m_person.birthDate || watched == m_partner.birthDate)) {
        m_person.birthDate->interpretText();
        m_partner.birthDate->interpretText();
        OnNameSel();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CZONum::openHandedOver(const QString &path)
{
    // While the start screen shows, the file waits for the recent persons to be restored
    // and is then opened and calculated by the start itself.
    if (startScreen) {
        openPersonFile(path);
        return;
    }
    m_handOvers << path;
    processHandOvers();
}

void CZONum::processHandOvers()
{
    // A file that holds no person changes nothing on screen: its message is shown at
    // once, and joins the box of an earlier failure that is still open.
    const auto holdsPerson = [](const PersonFile::Contents &contents) {
        return contents.status == PersonFile::Contents::Records || contents.status == PersonFile::Contents::OldRecord;
    };
    for (qsizetype i = 0; i < m_handOvers.size();) {
        if (holdsPerson(PersonFile::read(m_handOvers.at(i), PersonFile::Kind::Saved))) {
            ++i;
            continue;
        }
        openPersonFile(m_handOvers.takeAt(i));
    }
    // A dialog, a menu or a print job has the user's attention: the file waits until it
    // is done, so that nothing changes behind it.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || printBusy) {
        if (!m_handOverTimer) {
            m_handOverTimer = new QTimer(this);
            m_handOverTimer->setInterval(200);
            connect(m_handOverTimer, &QTimer::timeout, this, &CZONum::processHandOvers);
        }
        m_handOverTimer->start();
        return;
    }
    if (m_handOverTimer)
        m_handOverTimer->stop();
    while (!m_handOvers.isEmpty()) {
        const QString path = m_handOvers.takeFirst();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        // Changed or removed since it arrived: the message of the Open button, the form
        // stays as it is.
        if (!holdsPerson(PersonFile::read(path, PersonFile::Kind::Saved))) {
            openPersonFile(path);
            continue;
        }
        // A person typed but never calculated would be overwritten: it is kept as the
        // first of the recent persons.
        const PersonRecord typed = normalizedRecord(typedRecord());
        const bool known = std::any_of(personHistory.cbegin(), personHistory.cend(),
                                       [&typed](const PersonRecord &r) { return r.samePerson(typed); });
        if (!typed.fullName.isEmpty() && !known) {
            recordInHistory(personHistory, typed);
            refreshRecentButtons();
        }
        if (inputPanelShown) {
            inputPanelShown = false;
            slideInputPanel(false);
        }
        if (openPersonFile(path))
            OnCalcNum();
        if (normalizeText(m_person.fullName->text()).isEmpty())
            nameButtonCaption = u"ENTER YOUR NAME"_s;
        showNameCaption();
    }
}
