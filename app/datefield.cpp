#include "datefield.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// MM/dd/yyyy typed without its slashes.
constexpr qsizetype wholeDateDigits = 8;

} // namespace

CDateField::CDateField(QWidget *parent) : QDateEdit(parent)
{
    // A date set by the program or by the calendar is a valid one: the mark goes.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_tracking)
            setRefused(QString());
    });
    // Clicks into the text land on the line edit, not on the field itself.
    lineEdit()->installEventFilter(this);
}

bool CDateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // The cursor stands where the click put it, often after a section's last digit,
        // where a typed digit has no room: the whole section is chosen instead, once the
        // line edit has placed the cursor.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (currentSection() != NoSection && !lineEdit()->hasSelectedText()) {
                    setSelectedSection(currentSection());
                    startTyping();
                }
            },
            Qt::QueuedConnection);
    }
    return QDateEdit::eventFilter(watched, event);
}

void CDateField::startTyping()
{
    m_typed.clear();
    m_before = date();
    // Digits are followed only from the first section on, as a whole date is typed.
    m_tracking = currentSection() == sectionAt(0);
}

void CDateField::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    startTyping();
}

void CDateField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.front().isDigit()
                       && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (!digit) {
        // Arrows, deletions and the like edit single sections: nothing to follow.
        if (!text.isEmpty() || event->key() != Qt::Key_Shift)
            m_tracking = false;
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (!m_tracking) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    m_typed += text;
    QDateEdit::keyPressEvent(event);
    if (m_typed.size() < wholeDateDigits)
        return;
    m_tracking = false;
    const QDate meant = QDate::fromString(m_typed, u"MMddyyyy"_s);
    if (meant.isValid()) {
        setRefused(QString());
        return;
    }
    const QString shown = m_typed.left(2) + u'/' + m_typed.mid(2, 2) + u'/' + m_typed.mid(4);
    setDate(m_before);
    setRefused(shown);
    setSelectedSection(sectionAt(0));
}

void CDateField::setRefused(const QString &typed)
{
    if (typed == m_refused)
        return;
    if (m_refused.isEmpty()) {
        m_plainStyle = styleSheet();
        m_plainToolTip = toolTip();
    }
    m_refused = typed;
    if (typed.isEmpty()) {
        setStyleSheet(m_plainStyle);
        setToolTip(m_plainToolTip);
        return;
    }
    setStyleSheet(m_plainStyle + u" QDateEdit { border: 2px solid #e04a2a; }"_s);
    setToolTip(u"There is no date %1: the field keeps %2"_s.arg(typed, date().toString(displayFormat())));
}
