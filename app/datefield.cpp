#include "datefield.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

bool isSectionLetter(QChar c)
{
    return c == u'M' || c == u'd' || c == u'y';
}

bool isPlainDigit(const QString &text)
{
    return text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr;
}

} // namespace

CDateField::CDateField(QWidget *parent) : QDateEdit(parent)
{
    // A date set by the program or by the calendar is a valid one: the mark goes.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_writing && m_section < 0)
            setRefused(QString());
    });
    // Clicks into the text land on the line edit, not on the field itself.
    lineEdit()->installEventFilter(this);
}

bool CDateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        finishTyping();
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // The cursor stands where the click put it, often after a section's last digit,
        // where a typed digit has no room: the whole section is chosen instead, once the
        // line edit has placed the cursor.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (currentSection() != NoSection && !lineEdit()->hasSelectedText())
                    setSelectedSection(currentSection());
            },
            Qt::QueuedConnection);
    }
    return QDateEdit::eventFilter(watched, event);
}

void CDateField::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

void CDateField::wheelEvent(QWheelEvent *event)
{
    finishTyping();
    QDateEdit::wheelEvent(event);
}

bool CDateField::focusNextPrevChild(bool next)
{
    // Tab moves between the sections too, where typed digits have no place to continue.
    finishTyping();
    return QDateEdit::focusNextPrevChild(next);
}

void CDateField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (plain && isPlainDigit(text) && (m_section >= 0 || startTyping())) {
        typeDigit(text.front());
        return;
    }
    if (m_section >= 0) {
        if (plain && event->key() == Qt::Key_Backspace && !m_digits.isEmpty()) {
            m_digits.chop(1);
            m_parts[m_section].text = m_digits.isEmpty() ? m_shownBefore : m_digits;
            showTyped();
            return;
        }
        // A separator closes the section typed so far, as the toolkit's own typing does.
        if (plain && text.size() == 1 && !text.front().isLetterOrNumber() && displayFormat().contains(text)) {
            if (!m_digits.isEmpty())
                nextSection();
            return;
        }
        if (isModifierKey(event->key())) {
            QDateEdit::keyPressEvent(event);
            return;
        }
        // Arrows, deletions, Return and the like act on a date, not on half-typed digits.
        finishTyping();
    }
    QDateEdit::keyPressEvent(event);
}

bool CDateField::startTyping()
{
    const int current = currentSectionIndex();
    if (current < 0)
        return false;
    const QString format = displayFormat();
    QList<Part> parts;
    qsizetype section = -1;
    int sectionIndex = 0;
    for (qsizetype at = 0; at < format.size();) {
        const QChar letter = format.at(at);
        const bool isSection = isSectionLetter(letter);
        qsizetype end = at + 1;
        while (
            end < format.size()
            && (isSection ? format.at(end) == letter : !isSectionLetter(format.at(end)) && !format.at(end).isLetter()))
            ++end;
        const QString run = format.mid(at, end - at);
        if (!isSection) {
            // Month names, times and quoted text are left to the toolkit's own typing.
            if (letter.isLetter() || letter == u'\'')
                return false;
            parts.append({QChar(), run.size(), run});
        } else {
            const bool fixedWidth = run.size() == 2 || (letter == u'y' && run.size() == 4);
            if (!fixedWidth)
                return false;
            if (sectionIndex++ == current)
                section = parts.size();
            parts.append({letter, run.size(), date().toString(run)});
        }
        at = end;
    }
    if (section < 0)
        return false;
    m_parts = parts;
    m_section = section;
    m_digits.clear();
    m_shownBefore = m_parts[section].text;
    m_before = date();
    // An earlier refusal is old news once new digits come.
    setRefused(QString());
    // The toolkit's validator would mend every half-typed text as it goes, moving days it
    // finds too large: it is out of the way while the digits come and back before the
    // date is read.
    m_validator = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
    return true;
}

void CDateField::typeDigit(QChar digit)
{
    Part &part = m_parts[m_section];
    m_digits += digit;
    part.text = m_digits;
    // A month from 2 or a day from 4 on has no second digit to wait for.
    const int largest = part.letter == u'M' ? 12 : 31;
    const bool full = m_digits.size() == part.width
                      || (part.letter != u'y' && m_digits.front().digitValue() * 10 > largest);
    if (full)
        nextSection();
    else
        showTyped();
}

void CDateField::closeSection()
{
    if (!m_digits.isEmpty())
        m_parts[m_section].text = m_digits.rightJustified(m_parts[m_section].width, u'0');
    m_digits.clear();
}

void CDateField::nextSection()
{
    closeSection();
    if (!mendable())
        setRefused(typedText());
    // Each whole section that makes a date shows in the window at once, as typed names do.
    const QDate sofar = QDate::fromString(typedText(), displayFormat());
    if (sofar.isValid() && sofar >= minimumDate() && sofar <= maximumDate()) {
        m_writing = true;
        setDate(sofar);
        m_writing = false;
    }
    qsizetype next = m_section + 1;
    while (next < m_parts.size() && m_parts.at(next).letter.isNull())
        ++next;
    if (next == m_parts.size()) {
        showTyped();
        finishTyping();
        if (!m_refused.isEmpty())
            setSelectedSection(sectionAt(0));
        return;
    }
    m_section = next;
    m_shownBefore = m_parts.at(next).text;
    showTyped();
}

bool CDateField::mendable() const
{
    // The sections still to come can hold any value: a leap year, a month of 31 days, day 1.
    int year = 2000;
    int month = 1;
    int day = 1;
    for (qsizetype i = 0; i <= m_section; ++i) {
        const Part &part = m_parts.at(i);
        const int value = part.text.toInt();
        if (part.letter == u'y')
            year = part.width == 2 ? 1900 + value : value;
        else if (part.letter == u'M')
            month = value;
        else if (part.letter == u'd')
            day = value;
    }
    return QDate(year, month, day).isValid();
}

QString CDateField::typedText() const
{
    QString text;
    for (const Part &part : m_parts)
        text += part.text;
    return text;
}

void CDateField::showTyped()
{
    // Nor would it hear of a date nobody has finished typing.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(typedText());
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_section; ++i)
        start += m_parts.at(i).text.size();
    if (m_digits.isEmpty())
        lineEdit()->setSelection(int(start), int(m_parts.at(m_section).text.size()));
    else
        lineEdit()->setCursorPosition(int(start + m_digits.size()));
}

void CDateField::finishTyping()
{
    if (m_section < 0)
        return;
    // A section left after one digit means that digit: a 3 typed into the day is the 3rd.
    closeSection();
    m_section = -1;
    lineEdit()->setValidator(m_validator);
    const QString typed = typedText();
    const QDate meant = QDate::fromString(typed, displayFormat());
    const bool taken = meant.isValid() && meant >= minimumDate() && meant <= maximumDate();
    m_writing = true;
    setDate(taken ? meant : m_before);
    lineEdit()->setText(date().toString(displayFormat()));
    m_writing = false;
    if (taken)
        setRefused(QString());
    else
        setRefused(typed, meant.isValid() ? u"The field takes dates from %1 to %2, not %3: it keeps %4"_s.arg(
                              minimumDate().toString(displayFormat()), maximumDate().toString(displayFormat()), typed,
                              m_before.toString(displayFormat()))
                                          : QString());
}

void CDateField::setRefused(const QString &typed, const QString &why)
{
    if (typed == m_refused && why.isEmpty())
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
    setToolTip(why.isEmpty()
                   ? u"There is no date %1: the field keeps %2"_s.arg(typed, m_before.toString(displayFormat()))
                   : why);
}
