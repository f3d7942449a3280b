/*
 * Paints the logo and the two text lines by hand in paintEvent() and uses child widgets for the
 * buttons alone. Both slots end the dialog with a result code, which is how the caller learns
 * whether the visit was chosen.
 */
#include "aboutdlg.h"

#include "updatecheck.h"

#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

CAboutDlg::CAboutDlg(const QPixmap &logo, QWidget *parent, const QString &dialogStyle)
    : QDialog(parent, Qt::WindowFlags()), logo(logo)
{
    setStyleSheet(dialogStyle);
    // The size must be set before the buttons are placed, because their geometry is computed from
    // width() and height(): at 400 by 220 they start at x 65 and 215, y 180.
    resize(400, 220);
    setMinimumSize(400, 220);
    setMaximumSize(400, 220);
    setWindowTitle(u"About"_s);

    visitButton = new QPushButton(u"Visit Orlith"_s, this);
    visitButton->setGeometry(width() / 2 - 135, height() - 40, 120, 30);
    connect(visitButton, &QPushButton::clicked, this, &CAboutDlg::OnVisit);
    closeButton = new QPushButton(u"Close"_s, this);
    closeButton->setGeometry(width() / 2 + 15, height() - 40, 120, 30);
    connect(closeButton, &QPushButton::clicked, this, &CAboutDlg::OnOk);
}

CAboutDlg::~CAboutDlg() = default;

QPoint CAboutDlg::positionOver(const QPoint &windowPos, const QSize &windowSize, const QSize &dialogSize)
{
    // A dialog wider than the window sticks out evenly: a window at x 100, 300 wide, with a 400
    // wide dialog gives 100 - 50 = 50.
    return QPoint(qMax(0, windowPos.x() + (windowSize.width() - dialogSize.width()) / 2),
                  qMax(0, windowPos.y() + (windowSize.height() - dialogSize.height()) / 2));
}

void CAboutDlg::placeOver(const QWidget *window)
{
    move(positionOver(window->pos(), window->size(), size()));
}

void CAboutDlg::OnVisit()
{
    done(QDialog::Accepted);
}

void CAboutDlg::OnOk()
{
    done(QDialog::Rejected);
}

// Swallows the release, which the base class would mark as ignored.
void CAboutDlg::mouseReleaseEvent(QMouseEvent *) {}

void CAboutDlg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // In device-independent pixels, so that a high-resolution logo stays centred.
    p.drawPixmap((width() - int(logo.deviceIndependentSize().width())) / 2, 30, logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(156, 182, 45), 2));
    // The application's font: the dialog draws in the program's own face like the window.
    QFont text = font();
    text.setPointSize(11);
    p.setFont(text);
    // This box spans y 120 to 144; the name's box below ends at 120, so the two don't overlap.
    p.drawText(QRect(0, height() - 100, width(), 24), Qt::AlignCenter,
               u"Version "_s + versionText(productVersionCode()));
    text.setPointSize(16);
    p.setFont(text);
    p.drawText(QRect(0, height() - 130, width(), 30), Qt::AlignCenter, u"Orlith Numerology"_s);
}
