/*
 * Shows the agreement in a read-only view above two buttons and records the answer twice: as the
 * dialog's own return code and in the public result field. Accept sets result to 0 and ends the
 * dialog through accept(). Reject ends it through reject() and leaves result at -1, as does
 * closing the window with Escape, so a caller can take anything but 0 as a refusal.
 */
#include "euladlg.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

CEulaDlg::CEulaDlg(QWidget *parent) : QDialog(parent)
{
    // Equal minimum and maximum sizes fix the window. The child positions below are worked out
    // once from width() and height(), with no layout to move them later, so they rely on this.
    setMinimumSize(400, 400);
    setMaximumSize(400, 400);
    resize(400, 400);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The virtual size spans the whole desktop, not one screen: 1920 by 1080 puts the corner
        // at (760, 340). Without a screen the placement is left to the window system.
        const QSize desktop = screen->virtualSize();
        move((desktop.width() - 400) / 2, (desktop.height() - 400) / 2);
    }

    acceptButton = new QPushButton(u"Accept"_s, this);
    rejectButton = new QPushButton(u"Reject"_s, this);
    textView = new QPlainTextEdit(this);
    textView->setReadOnly(true);
    textView->setPlainText(agreementText());
    // The text ends at y = 360 and the buttons take 370 to 390. Accept spans x = 110 to 190 and
    // Reject 210 to 290, evenly about the middle.
    textView->setGeometry(10, 10, width() - 20, height() - 50);
    acceptButton->setGeometry(width() / 2 - 90, height() - 30, 80, 20);
    rejectButton->setGeometry(width() / 2 + 10, height() - 30, 80, 20);
    connect(acceptButton, &QPushButton::clicked, this, &CEulaDlg::OnOk);
    connect(rejectButton, &QPushButton::clicked, this, &CEulaDlg::OnCancel);
}

void CEulaDlg::OnOk()
{
    // Set before accept(), which emits the dialog's signals: a slot connected to them already
    // finds 0 here.
    result = 0;
    accept();
}

void CEulaDlg::OnCancel()
{
    reject();
}

// Static, so the text can be had without building a dialog. The literals join into one string in
// which each paragraph is a single line, left for the view to wrap.
QString CEulaDlg::agreementText()
{
    return u"ORLITH NUMEROLOGY - LICENCE AGREEMENT\n\n"
           "Please read this before you use the program. Press \"Accept\" to go on, or \"Reject\" to close "
           "the program.\n\n"
           "1. The program. Orlith Numerology is free software: you can redistribute it and/or modify it "
           "under the terms of the GNU General Public License as published by the Free Software Foundation, "
           "either version 3 of the License, or (at your option) any later version "
           "(GPL-3.0-or-later, https://www.gnu.org/licenses/gpl-3.0.html).\n\n"
           "2. The readings and pictures. The readings, the celebrity records, the name lists and the pictures "
           "that come with the program are licensed under the Creative Commons Attribution-ShareAlike 4.0 "
           "International licence (CC-BY-SA-4.0, https://creativecommons.org/licenses/by-sa/4.0/): you may "
           "share and adapt them, also commercially, if you credit Orlith and share your adaptations under the "
           "same licence. The reports you make contain readings; print and save them freely for yourself, and "
           "share them on these terms.\n\n"
           "3. What the readings are. Numerology is a hobby and a way of reflecting on your life, not a "
           "science. The numbers and readings are offered for interest and entertainment. They are not "
           "medical, legal, financial or psychological advice, and no important decision should rest on "
           "them alone.\n\n"
           "4. No warranty. The program is distributed in the hope that it will be useful, but WITHOUT ANY "
           "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR "
           "PURPOSE. See the GNU General Public License for more details. The readings and pictures are "
           "offered as they are, with the disclaimer of section 5 of their licence.\n\n"
           "5. Your data. The names and dates you enter stay on your computer, in small files in your own "
           "user folder. The program sends none of them anywhere.\n\n"
           "The full texts of both licences, and which files each covers, are in "
           "/usr/share/doc/orlith-numerology/copyright.\n\n"
           "Copyright (C) 2026 Orlith. Thank you for choosing Orlith Numerology."_s;
}
