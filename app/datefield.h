#pragma once

#include <QDateEdit>

/// A date field that takes typed digits as the user means them. A click selects the
/// section under it, so digits typed next replace that section instead of going after
/// its last digit. A whole date typed digit by digit (month, day, year) that does not
/// exist, such as 02/30/1990, is refused visibly: the field keeps the date it had before
/// the typing, is framed in red and says why in its tool tip, where the toolkit would
/// have moved the digits into other sections and shown another date.
class CDateField : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateField(QWidget *parent = nullptr);

    /// The digits typed since the typing began, when they make no date; empty otherwise.
    QString refusedText() const { return m_refused; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startTyping();
    void setRefused(const QString &typed);

    QString m_typed;
    bool m_tracking = false;
    QDate m_before;
    QString m_refused;
    QString m_plainStyle;
    QString m_plainToolTip;
};
