#include "euladlg.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

CEulaDlg::CEulaDlg(QWidget *parent) : QDialog(parent)
{
    setMinimumSize(400, 400);
    setMaximumSize(400, 400);
    resize(400, 400);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualSize();
        move((desktop.width() - 400) / 2, (desktop.height() - 400) / 2);
    }

    acceptButton = new QPushButton(u"Accept"_s, this);
    rejectButton = new QPushButton(u"Reject"_s, this);
    textView = new QPlainTextEdit(this);
    textView->setReadOnly(true);
    textView->setPlainText(agreementText());
    textView->setGeometry(10, 10, width() - 20, height() - 50);
    acceptButton->setGeometry(width() / 2 - 90, height() - 30, 80, 20);
    rejectButton->setGeometry(width() / 2 + 10, height() - 30, 80, 20);
    connect(acceptButton, &QPushButton::clicked, this, &CEulaDlg::OnOk);
    connect(rejectButton, &QPushButton::clicked, this, &CEulaDlg::OnCancel);
}

void CEulaDlg::OnOk()
{
    result = 0;
    accept();
}

void CEulaDlg::OnCancel()
{
    reject();
}

QString CEulaDlg::agreementText()
{
    return u"ORLITH NUMEROLOGY - LICENCE AGREEMENT\n\n"
           "Please read this agreement before you use the program. By pressing \"Accept\" you agree to it; "
           "if you do not agree, press \"Reject\" and the program will close.\n\n"
           "1. What you may do. You may install Orlith Numerology on the computers you use and run it for "
           "your own personal, non-commercial purposes: for yourself, your family and your friends. You may "
           "print and save the reports it makes and share them privately.\n\n"
           "2. What you may not do. You may not sell the program, rent it out, or pass it off as your own. "
           "You may not remove this agreement or the program's name from it.\n\n"
           "3. What the readings are. Numerology is a hobby and a way of reflecting on your life, not a "
           "science. The numbers and readings are offered for interest and entertainment. They are not "
           "medical, legal, financial or psychological advice, and no important decision should rest on "
           "them alone.\n\n"
           "4. No warranty. The program is provided as it is, without any warranty. We take care that its "
           "calculations are exact, but we cannot promise that it is free of errors or suits every purpose.\n\n"
           "5. Limitation. As far as the law allows, the makers are not liable for any loss or damage that "
           "comes from using the program or from relying on its readings.\n\n"
           "6. Your data. The names and dates you enter stay on your computer, in small files in your own "
           "user folder. The program sends none of them anywhere.\n\n"
           "7. Ending the agreement. The agreement lasts until you delete the program. It ends at once if "
           "you break its terms.\n\n"
           "Thank you for choosing Orlith Numerology."_s;
}
