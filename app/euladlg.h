#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

/// The licence agreement shown until the program has once been closed normally.
class CEulaDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CEulaDlg(QWidget *parent = nullptr);

    QPushButton *acceptButton;
    QPushButton *rejectButton;
    QPlainTextEdit *textView;
    int result = -1; ///< 0 once the user accepted

    static QString agreementText();

public slots:
    void OnOk();
    void OnCancel();
};
