#pragma once

#include <QString>

/// The style sheets of the main window and its dialogs. Pictures are referred to inside
/// the images folder, so the sheets are built once the folder is known.
struct WindowStyles
{
    explicit WindowStyles(const QString &imagesDir);

    QString window;
    QString scrollBar;
    QString selectorArea;
    QString transparent;
    QString highlight;
    QString selectorButton;
    QString nameButton;
    QString combo;
    QString edit;
    QString check;
    QString menu;
    QString button;
    QString panel;
    QString framedPanel;
    QString box;
    QString caption;
    QString chartLabel;
    QString chooseLayout;
    QString startText;
    QString dialog;

    /// A 20 x 20 tool button drawn as its border image, switching to \a hover under the mouse.
    QString toolButton(const QString &picture, const QString &hover) const;
    /// A small button of the input panel with its picture as background.
    QString smallButton(const QString &picture, const QString &hover) const;

private:
    QString url(const QString &file) const;
    QString m_imagesDir;
};
