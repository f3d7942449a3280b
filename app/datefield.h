#pragma once

#include <QDateEdit>
#include <QPointer>
#include <QValidator>

/// A date field that takes typed digits as the user means them, for numeric formats such
/// as MM/dd/yyyy. A click selects the section under it, so digits typed next replace that
/// section instead of going after its last digit. Digits fill the sections as typed, one
/// after another: the toolkit would cut a day of 30 typed in February to 03 and move the
/// rest into the year, or change 02/31 into 02/28 without a word. A date that does not
/// exist, whether typed whole or into one section, is refused visibly when the typing
/// ends (last section filled, another key, a click, leaving the field): the field keeps
/// the date it had before the typing, is framed in red and says why in its tool tip. A
/// section that no later digits can mend (day 30 in February) is marked as it is typed.
class CDateField : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateField(QWidget *parent = nullptr);

    /// The typed date that was refused, or that cannot exist as typed so far; empty otherwise.
    QString refusedText() const { return m_refused; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A section of the display format (its letter, e.g. 'M') or a separator (letter 0).
    struct Part
    {
        QChar letter;
        qsizetype width = 0;
        QString text;
    };

    bool startTyping();
    void typeDigit(QChar digit);
    void closeSection();
    void nextSection();
    void finishTyping();
    void showTyped();
    QString typedText() const;
    bool mendable() const;
    void setRefused(const QString &typed, const QString &why = QString());

    QList<Part> m_parts;
    qsizetype m_section = -1; // the part taking digits; -1 while nothing is being typed
    QString m_digits;         // digits typed into it so far
    QString m_shownBefore;    // its text before them
    QDate m_before;
    bool m_writing = false;
    QPointer<const QValidator> m_validator;
    QString m_refused;
    QString m_plainStyle;
    QString m_plainToolTip;
};
