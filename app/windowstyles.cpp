/*
 * Builds the style sheets as plain strings, once, in the constructor, and makes button sheets on
 * request from a pair of pictures. Sheets are assembled by copying: scrollBar goes into
 * selectorArea and combo, and check into dialog, so the parts must be assigned before the sheets
 * that use them. Changing a part afterwards leaves the sheets that contain it as they were.
 * Picture paths pass through url, which needs m_imagesDir, set before the constructor's body runs.
 */
#include "windowstyles.h"

using namespace Qt::StringLiterals;

WindowStyles::WindowStyles(const QString &imagesDir) : m_imagesDir(imagesDir)
{
    window = u"QMainWindow { background-color: #1e1917; } QToolTip { background-color: #1e1917; color: #9cb62d; "
             "font: bold 12px; }"_s;
    // Only vertical bars are covered. The arrow buttons get zero size, which leaves the length of
    // the bar to the handle.
    scrollBar = u"QScrollBar:vertical { border: 0px; border-left: 1px solid #403935; background: "
                "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2c2420, stop:0.5 #352b27 stop:1 #312824); margin: "
                "0px 0px 0px 0px; } "
                "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #44372f, "
                "stop:1 #4b3d34); border: none; min-height: 20px; border-radius: 4px; margin: 3px; } "
                "QScrollBar::handle:vertical:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
                "#5b4a3f, stop:1 #5e4c41); } "
                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { border: none; background: "
                "transparent; width: 0px; height: 0px; subcontrol-position: top; subcontrol-origin: margin; } "
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; } "_s;
    selectorArea = u"QScrollArea { background: #2c2420; border: 1px solid #403935; } "_s + scrollBar;
    // QWidget as a selector also matches its subclasses, so child widgets are affected too, unless
    // a sheet of their own says otherwise.
    transparent = u"QWidget { background: transparent; border: none; }"_s;
    highlight = u"QLabel { background: #44372f; border: none; }"_s;
    selectorButton = u"QWidget { color: #eddbb2; font-size: 12px; background: transparent; border: none; "
                     "text-align: left; margin: 5px 5px 5px 10px; }"_s;
    // Passing both pictures to one arg call replaces %1 and %2 in a single pass; chained calls
    // would misread a folder whose name contains a marker such as %2.
    nameButton = u"QPushButton, QPushButton:pressed { border-image: url(%1); color: #eddbb2; padding-right: 50px; "
                 "font-size: 14px; } QPushButton:hover { border-image: url(%2); }"_s.arg(url(u"pselbut.png"_s),
                                                                                         url(u"pselbuth.png"_s));
    // The arg call binds tighter than +, so the pictures are filled in before scrollBar is
    // appended. The list that drops down can scroll, and takes the bar's look from this same
    // sheet.
    combo = u"QComboBox QAbstractItemView, QDateEdit QAbstractItemView { background: #2c2420; border: 1px solid "
            "#5c524c; color: #eddbb2; selection-background-color: #54443a; } "
            "QComboBox, QDateEdit { background: #2c2420; border: 1px solid #5c524c; color: #eddbb2; padding-left: "
            "10px; } "
            "QComboBox::drop-down, QDateEdit::drop-down { border: none; } "
            "QComboBox::down-arrow, QDateEdit::down-arrow { image: url(%1); } "
            "QComboBox::down-arrow:hover, QDateEdit::down-arrow:hover { image: url(%2); } "
            "QComboBox QListView { background: #44372f; border: 1px solid #5c524c; color: #eddbb2; "
            "selection-background-color: #54443a; padding: 5px; } "_s.arg(url(u"darr.png"_s), url(u"darrh.png"_s))
            + scrollBar;
    edit = u"QWidget { background-color: #2c2420; border: 1px solid #5c524c; color: #eddbb2;}"_s;
    check = u"QCheckBox { background: none; color: #eddbb2; border: none; } "
            "QCheckBox::indicator:unchecked { background: #2c2420; border: 1px solid #594f49; width: 12px; height: "
            "12px; } "
            "QCheckBox::indicator:checked { image: url(%1); background: #2c2420; border: 1px solid #594f49; width: "
            "12px; height: 12px; } "_s.arg(url(u"cbc.png"_s));
    menu = u"QMenu { background: #2c2420; border: 1px solid #5c524c; color: #eddbb2; selection-background-color: "
           "#54443a; }"_s;
    button = u"QPushButton { background: #44372f; border: 0px; border-radius: 6px; color: #eddbb2;} "
             "QPushButton:pressed { background: #2d241f; } QPushButton:hover { background: #54443a; }"_s;
    panel = u"QWidget { background: #2c2420; border: none; }"_s;
    framedPanel = u"QWidget { background: #2c2420; border: 1px solid #3e3733; }"_s;
    // Declarations without a selector apply to the widget and its children. Rules in braces cannot
    // simply be appended to this string.
    box = u"background-color: rgb(30, 25, 23); border: 1px solid #5c524c;"_s;
    caption = u"QLabel { background: none; border: none; color: #9cb62d; font: bold 12px; }"_s;
    chartLabel = u"QWidget, QLabel { background:transparent; border: none; }"_s;
    chooseLayout = u"color: #9cb62d; font: bold 12px;"_s;
    startText = u"QLabel { background: none; border: none; color: #eddbb2; font: 24px; }"_s;
    // One sheet for a whole dialog: its rules reach the buttons, check boxes, labels and text
    // fields inside by their type. The copied check already holds its finished picture path, so no
    // arg call follows here.
    dialog = u"QPushButton { background: #44372f; border: none; border-radius: 6px; color: #eddbb2; min-width: "
             "80px; min-height: 25px; } QPushButton:pressed { background: #2d241f; } QPushButton:hover { "
             "background: #54443a; } "_s
             + check
             + u"QDialog { background: #2c2420; } QLabel { color: #9cb62d; } "
               "QLineEdit { background: #2c2420; border: 1px solid #5c524c; color: #eddbb2; } "
               "QTextEdit { background: #2c2420; border: 1px solid #5c524c; color: #eddbb2; }"_s;
}

// For example, the folder /app/images/ and darr.png give /app/images//darr.png.
QString WindowStyles::url(const QString &file) const
{
    // The folder already ends in a slash; the doubled slash is harmless.
    return m_imagesDir + u'/' + file;
}

QString WindowStyles::toolButton(const QString &picture, const QString &hover) const
{
    // A border image is stretched to the button's size, so the picture need not match it exactly.
    return u"QPushButton, QPushButton:pressed { background: none; border-image: url(%1); } QPushButton:hover { "
           "border-image: url(%2); }"_s.arg(url(picture), url(hover));
}

QString WindowStyles::smallButton(const QString &picture, const QString &hover) const
{
    // Unlike the border image of toolButton, a background image is not scaled, so the picture has
    // to suit the button's size.
    return u"QPushButton, QPushButton:pressed { border: none; background-image: url(%1); } QPushButton:hover { "
           "background-image: url(%2); }"_s.arg(url(picture), url(hover));
}
