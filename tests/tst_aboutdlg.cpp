// The About dialog: its fixed layout, its two outcomes, its painting and its position
// over a main window that is partly off the screen.

#include "documents/aboutdlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A solid 100 by 40 picture, so painting() can find its edges by colour. Centred in a dialog 400
// wide it spans x 150 to 249, and from y 30 it spans down to 69. Another size here would move
// every pixel probed there.
QPixmap redLogo()
{
    QPixmap logo(100, 40);
    logo.fill(Qt::red);
    return logo;
}

// Each channel may be up to 29 off the pen's 156, 182, 45, which lets in slightly blended glyph
// edges. The logo's pure red stays out, because its red channel is 99 away.
bool isPenGreen(QRgb c)
{
    return qAbs(qRed(c) - 156) < 30 && qAbs(qGreen(c) - 182) < 30 && qAbs(qBlue(c) - 45) < 30;
}

// Bounding box of the text pixels inside \a area.
QRect greenBox(const QImage &image, const QRect &area)
{
    // A default QRect is null, and uniting it with a pixel gives that pixel's rectangle. If no
    // pixel matches, the box stays invalid, which painting() uses to tell that an area has no
    // text.
    QRect box;
    // bottom() and right() are the last row and column inside the rectangle, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isPenGreen(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        CAboutDlg dialog(redLogo());
        QCOMPARE(dialog.size(), QSize(400, 220));
        // Minimum and maximum equal to the size mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), QSize(400, 220));
        QCOMPARE(dialog.maximumSize(), QSize(400, 220));
        QCOMPARE(dialog.windowTitle(), u"About"_s);
        QCOMPARE(dialog.visitButton->text(), u"Visit Orlith"_s);
        QCOMPARE(dialog.visitButton->geometry(), QRect(65, 180, 120, 30));
        QCOMPARE(dialog.closeButton->text(), u"Close"_s);
        // The two buttons are laid out symmetrically: 65 free on the left, 30 between them (185 to
        // 215), and 65 on the right (335 to 400).
        QCOMPARE(dialog.closeButton->geometry(), QRect(215, 180, 120, 30));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("outcome");
        QTest::newRow("visit") << u"visit"_s << int(QDialog::Accepted);
        QTest::newRow("close") << u"close"_s << int(QDialog::Rejected);
        QTest::newRow("escape") << u"escape"_s << int(QDialog::Rejected);
    }
    void outcomes()
    {
        QFETCH(QString, action);
        QFETCH(int, outcome);
        CAboutDlg dialog(redLogo());
        // exec() blocks until the dialog ends, so the action is queued first and runs inside the
        // dialog's own event loop.
        QTimer::singleShot(0, &dialog, [&] {
            if (action == u"visit")
                QTest::mouseClick(dialog.visitButton, Qt::LeftButton);
            else if (action == u"close")
                QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), outcome);
    }

    void painting()
    {
        CAboutDlg dialog(redLogo());
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(400, 220));
        // The logo centred 30 pixels from the top.
        QCOMPARE(QColor(image.pixel(150, 30)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(249, 69)), QColor(Qt::red));
        // One pixel left of the logo and one above it. Together with the red corners these pin its
        // exact position.
        QVERIFY(QColor(image.pixel(149, 50)) != QColor(Qt::red));
        QVERIFY(QColor(image.pixel(200, 29)) != QColor(Qt::red));
        // The product name above the version, both centred, both in the green pen.
        const QRect name = greenBox(image, QRect(0, 90, 400, 30));
        // The bands meet without overlapping, rows 90 to 119 and 120 to 143, so neither line of
        // text can be counted as the other.
        const QRect version = greenBox(image, QRect(0, 120, 400, 24));
        QVERIFY(name.isValid());
        QVERIFY(version.isValid());
        QVERIFY2(qAbs(name.center().x() - 200) <= 3, qPrintable(QString::number(name.center().x())));
        QVERIFY2(qAbs(version.center().x() - 200) <= 3, qPrintable(QString::number(version.center().x())));
        QVERIFY(name.width() > version.width());
        QVERIFY(!greenBox(image, QRect(0, 0, 400, 90)).isValid());
    }

    void position_data()
    {
        QTest::addColumn<QPoint>("windowPos");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred") << QPoint(100, 100) << QSize(800, 600) << QPoint(300, 290);
        QTest::newRow("odd difference rounds toward zero") << QPoint(0, 0) << QSize(401, 221) << QPoint(0, 0);
        // Horizontally -500 + (600 - 400) / 2 = -400, which is raised to 0. Vertically 50 + (400 -
        // 220) / 2 = 140 stands, so each axis is limited by itself.
        QTest::newRow("off the left") << QPoint(-500, 50) << QSize(600, 400) << QPoint(0, 140);
        QTest::newRow("off the top") << QPoint(40, -300) << QSize(600, 400) << QPoint(140, 0);
        QTest::newRow("off the top-left") << QPoint(-300, -200) << QSize(500, 300) << QPoint(0, 0);
        // The limit applies to the result and not to the window's corner: -50 + 100 = 50 is kept.
        QTest::newRow("partly off, still positive") << QPoint(-50, 10) << QSize(600, 400) << QPoint(50, 100);
    }
    void position()
    {
        QFETCH(QPoint, windowPos);
        QFETCH(QSize, windowSize);
        QFETCH(QPoint, expected);
        QCOMPARE(CAboutDlg::positionOver(windowPos, windowSize, QSize(400, 220)), expected);

        QWidget window;
        window.resize(windowSize);
        window.move(windowPos);
        CAboutDlg dialog(redLogo(), &window);
        dialog.placeOver(&window);
        QCOMPARE(dialog.pos(), expected);
    }
};

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
