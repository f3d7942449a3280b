/*
 * Gives hand-painted panels a tree that accessibility tools can read. A factory wraps a panel in
 * an interface whose children are its real controls followed by one text object per painted row.
 * Row texts and rectangles come from callbacks into the panel at the moment of the question, not
 * from a stored copy. Changes are found by an event filter that, at a paint and while a tool
 * listens, compares the texts with those it last saw. Row objects are created on demand,
 * registered with Qt and deleted by the panel interface that holds their ids.
 */
#include "panelaccessible.h"

#include "infocompmatrwidget.h"
#include "infomatrwidget.h"
#include "infowidget.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

#include <functional>

using namespace Qt::StringLiterals;

QString panelRowText(const QString &label, const QString &value)
{
    // Trimming keeps layout spaces out of the speech: the label "Years " with the value "5"
    // becomes "Years: 5".
    const QString l = label.trimmed();
    const QString v = value.trimmed();
    if (v.isEmpty())
        return l;
    return l.isEmpty() ? v : l + u": "_s + v;
}

namespace {

// A painted panel: its caption is its name; its children are the real controls on it
// (the essence panel's "< Age >") and then one static text per painted row. The rows
// are asked for afresh each time, so a tool reads what the panel paints now.
class PanelAccessible : public QAccessibleWidget
{
public:
    PanelAccessible(QWidget *panel, std::function<QString()> caption, std::function<PanelRows()> rows);
    ~PanelAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    PanelRows rows() const { return m_rows(); }
    QString caption() const { return m_caption(); }
    QAccessibleInterface *rowInterface(int row) const;

private:
    // The caption label is the panel's name already, and the other labels (the name
    // grid's hover highlight) are decoration; a hidden control (the name grid's scroll
    // bar while the names fit) is not there for the reader either.
    QList<QWidget *> controls() const;

    // Callbacks rather than a base class pointer, so that one class serves both CInfoWidget panels
    // and the matrix panels, which are cast separately in panelInterface.
    std::function<QString()> m_caption;
    std::function<PanelRows()> m_rows;
    // The id at position i belongs to the object of row i. The list grows inside const methods,
    // hence mutable, and does not shrink when rows disappear, so a row keeps the same object if it
    // comes back.
    mutable QList<QAccessible::Id> m_rowIds;
};

// A painted row as a child without a widget of its own. It stores just the panel and a row number
// and looks up the rest on request. The panel pointer is not owned; the panel interface deletes
// its row objects in its destructor.
class PanelRowAccessible : public QAccessibleInterface
{
public:
    PanelRowAccessible(const PanelAccessible *panel, int row) : m_panel(panel), m_row(row) {}

    // The object outlives its row when the panel's list gets shorter; it is invalid until the list
    // is long enough again.
    bool isValid() const override { return m_panel->isValid() && m_row < m_panel->rows().size(); }
    // The null object is also how PanelAccessible::indexOfChild tells a row from a real control.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_panel->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return const_cast<PanelAccessible *>(m_panel); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        const PanelRows rows = m_panel->rows();
        return m_row < rows.size() ? rows.at(m_row).text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const PanelRows rows = m_panel->rows();
        const auto *panel = static_cast<const QWidget *>(m_panel->object());
        if (m_row >= rows.size() || !panel)
            return QRect();
        const QRect r = rows.at(m_row).rect;
        // Row rectangles are in the panel's pixels, while accessibility tools expect screen
        // coordinates; the size needs no mapping.
        return QRect(panel->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        const auto *panel = static_cast<const QWidget *>(m_panel->object());
        s.invisible = !panel || !panel->isVisible();
        return s;
    }

private:
    const PanelAccessible *m_panel;
    int m_row;
};

// The caption takes index 0, so row i stands at index i + 1; announceChanges relies on this shift.
QStringList shownTexts(const PanelAccessible &accessible)
{
    QStringList texts{accessible.caption()};
    for (const PanelRow &row : accessible.rows())
        texts << row.text;
    return texts;
}

// Whether an accessibility tool runs: without one, no paint pays for the texts. The
// platform says so through isActive, and it (or a test standing in for a tool) tells
// the observers when that changes.
class Activation : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

Activation &activation()
{
    static Activation observer;
    return observer;
}

bool toolsListen()
{
    // Either source is enough: the platform's own state, or the last change sent to the registered
    // observer.
    return QAccessible::isActive() || activation().active();
}

// The window fills a panel's lists and asks for a repaint; the paint is when the new
// texts show, so that is when tools hear which rows changed.
class RowWatcher : public QObject
{
public:
    // The panel is the parent, so the watcher is deleted with it. The list passed in is the
    // starting point for the first comparison.
    RowWatcher(QWidget *panel, const QStringList &shown) : QObject(panel), m_panel(panel), m_last(shown) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter runs before the widget handles the event, so the comparison sees the
        // lists that this paint is about to draw.
        if (watched == m_panel && event->type() == QEvent::Paint && toolsListen())
            announceChanges();
        // False passes the event on; true would swallow it and the panel would not be painted.
        return false;
    }

private:
    PanelAccessible *accessible() const
    {
        return dynamic_cast<PanelAccessible *>(QAccessible::queryAccessibleInterface(m_panel));
    }

    void announceChanges()
    {
        PanelAccessible *a = accessible();
        if (!a)
            return;
        const QStringList now = shownTexts(*a);
        // Many paints change no text, for example after a window is uncovered; they end here
        // without an event. While no tool listens m_last keeps its old state, so the first paint
        // after one starts reports the difference since then.
        if (now == m_last)
            return;
        if (now.value(0) != m_last.value(0)) {
            QAccessibleEvent named(a, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        // A changed number of rows is reported once for the whole panel. The loop below still
        // compares the rows both lists have: from caption, A, B to caption, A, C, D it sends the
        // reorder and then a name change for row 1.
        if (now.size() != m_last.size()) {
            QAccessibleEvent reordered(a, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        }
        for (qsizetype i = 1; i < qMin(now.size(), m_last.size()); ++i) {
            if (now.at(i) != m_last.at(i)) {
                QAccessibleEvent changed(a->rowInterface(int(i - 1)), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
        }
        // Stored after the events, so that the same change is not announced again at the next
        // paint.
        m_last = now;
    }

    QWidget *m_panel;
    QStringList m_last;
};

PanelAccessible::PanelAccessible(QWidget *panel, std::function<QString()> caption, std::function<PanelRows()> rows)
    : QAccessibleWidget(panel, QAccessible::Grouping), m_caption(std::move(caption)), m_rows(std::move(rows))
{
    // shownTexts calls both callbacks, which works here because the initialiser list has already
    // set them.
    panel->installEventFilter(new RowWatcher(panel, shownTexts(*this)));
}

PanelAccessible::~PanelAccessible()
{
    // registerAccessibleInterface handed the row objects to Qt's cache, so they are deleted
    // through their ids and not with delete.
    for (const QAccessible::Id id : std::as_const(m_rowIds))
        QAccessible::deleteAccessibleInterface(id);
}

QString PanelAccessible::text(QAccessible::Text t) const
{
    // A name the panel gives itself (the month view's month and numbers) says more
    // than the caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return m_caption();
    return QAccessibleWidget::text(t);
}

QList<QWidget *> PanelAccessible::controls() const
{
    // isHidden asks whether the control itself was hidden, so a control still counts while the
    // panel around it is not on screen. Child windows such as pop-outs are left out by isWindow.
    QList<QWidget *> list;
    for (QObject *o : widget()->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !w->isHidden() && !qobject_cast<QLabel *>(w))
            list << w;
    }
    return list;
}

QAccessibleInterface *PanelAccessible::rowInterface(int row) const
{
    // Fills up to the wanted row so that position and row number stay equal: asking for row 3
    // first creates rows 0 to 3.
    while (m_rowIds.size() <= row)
        m_rowIds << QAccessible::registerAccessibleInterface(new PanelRowAccessible(this, int(m_rowIds.size())));
    return QAccessible::accessibleInterface(m_rowIds.at(row));
}

int PanelAccessible::childCount() const
{
    return int(controls().size() + rows().size());
}

QAccessibleInterface *PanelAccessible::child(int index) const
{
    const QList<QWidget *> c = controls();
    if (index < 0 || index >= c.size() + rows().size())
        return nullptr;
    if (index < c.size())
        return QAccessible::queryAccessibleInterface(c.at(index));
    // Controls take the first indexes: with 2 controls, index 3 is row 1. childCount, indexOfChild
    // and this method must keep the same order.
    return rowInterface(index - int(c.size()));
}

int PanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QList<QWidget *> c = controls();
    if (child->object())
        return int(c.indexOf(qobject_cast<QWidget *>(child->object())));
    // Looks through the row objects created so far and stops at the present row count, so the
    // object of a vanished row gives -1.
    for (qsizetype row = 0; row < m_rowIds.size() && row < rows().size(); ++row) {
        if (QAccessible::accessibleInterface(m_rowIds.at(row)) == child)
            return int(c.size() + row);
    }
    return -1;
}

QAccessibleInterface *PanelAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const QList<QWidget *> c = controls();
    // Controls are tried before rows because they lie on top of the painted surface.
    for (QWidget *w : c) {
        if (w->isVisible() && w->geometry().contains(local))
            return QAccessible::queryAccessibleInterface(w);
    }
    const PanelRows r = rows();
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r.at(i).rect.contains(local))
            return rowInterface(int(i));
    }
    return nullptr;
}

// Returning null for other objects leaves them to Qt's remaining factories and its defaults.
QAccessibleInterface *panelInterface(const QString &, QObject *object)
{
    if (auto *panel = qobject_cast<CInfoWidget *>(object)) {
        // The calls are virtual, so a derived panel such as the today box answers with its own
        // caption and rows.
        return new PanelAccessible(
            panel, [panel] { return panel->accessibleCaption(); }, [panel] { return panel->accessibleRows(); });
    }
    if (auto *matrix = qobject_cast<CInfoMatrWidget *>(object)) {
        return new PanelAccessible(
            matrix, [matrix] { return matrix->titleLabel->text(); }, [matrix] { return matrix->accessibleRows(); });
    }
    if (auto *matrix = qobject_cast<CInfoCompMatrWidget *>(object)) {
        return new PanelAccessible(
            matrix, [matrix] { return matrix->titleLabel->text(); }, [matrix] { return matrix->accessibleRows(); });
    }
    return nullptr;
}

} // namespace

void installPanelAccessibility()
{
    // The static makes the lambda run at the first panel's construction and not again; a second
    // run would register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&panelInterface);
        QAccessible::installActivationObserver(&activation());
        return true;
    }();
    Q_UNUSED(installed);
}
