#pragma once

#include <QDialog>
#include <QPixmap>

class QPushButton;

/// The About dialog: the logo, the product name and version, "Visit Orlith" (accepts:
/// the caller opens the home page) and "Close" (rejects).
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    /// \a dialogStyle is the program's common dialog style sheet.
    explicit CAboutDlg(const QPixmap &logo, QWidget *parent = nullptr, const QString &dialogStyle = {});
    ~CAboutDlg() override;

    /// Centres the dialog over \a window; a coordinate that would be negative becomes 0.
    void placeOver(const QWidget *window);
    /// The position placeOver uses, from the window's position and size.
    static QPoint positionOver(const QPoint &windowPos, const QSize &windowSize, const QSize &dialogSize);

    QPixmap logo;
    QPushButton *visitButton;
    QPushButton *closeButton;

public slots:
    void OnVisit();
    void OnOk();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
