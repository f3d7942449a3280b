#include "infoessencewidget.h"

#include "chart/fittedfont.h"
#include "panelstyle.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int ageColumn = 16;
// Ages are written while their column starts left of this edge: ages 0 to 100.
constexpr int agesEdge = 1616;
constexpr int pageStep = 512; // 32 ages
constexpr int transitRows = 3;
constexpr int sumRowY = 67;
constexpr int essenceRowY = 83;

QImage emptyStrip(qreal devicePixelRatio)
{
    QImage strip(qRound(CInfoEssenceWidget::stripWidth * devicePixelRatio),
                 qRound(CInfoEssenceWidget::stripHeight * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(devicePixelRatio);
    strip.fill(panelColors::rowBackground);
    return strip;
}

} // namespace

CInfoEssenceWidget::CInfoEssenceWidget(const QImage &headerImage, QWidget *parent, Qt::WindowFlags flags)
    : CInfoWidget(headerImage, parent, flags)
{
    resize(600, 133);
    ageButton = new QPushButton(u"< Age >"_s, this);
    // The near-black caption needs a light face under it; the button brings its own
    // picture, so the title bar it shares with the other wide panels stays plain.
    const QString images = QCoreApplication::applicationDirPath() + u"/images/"_s;
    ageButton->setStyleSheet(
        u"QPushButton, QPushButton:pressed { color: #101010; background-color: none; border: none; "
        "border-image: url(%1agebut.png); } "
        "QPushButton:hover { border-image: url(%1agebuth.png); }"_s.arg(images));
    ageButton->setCursor(Qt::PointingHandCursor);
    ageButton->setGeometry(528, 0, 64, headerHeight());
    ageButton->setToolTip(u"Earlier ages on the left half, later ages on the right half"_s);
    // The caption points both ways: where the click lands on it says which way to page.
    ageButton->installEventFilter(this);
    connect(ageButton, &QPushButton::clicked, this, [this] {
        if (m_ageBackwards)
            OnSwitchAgeBack();
        else
            OnSwitchAge();
        m_ageBackwards = false;
    });
    essenceStrip = emptyStrip(devicePixelRatioF());
}

void CInfoEssenceWidget::OnSwitchAge()
{
    ageMode = (ageMode + 1) % 3;
    update();
}

void CInfoEssenceWidget::OnSwitchAgeBack()
{
    ageMode = (ageMode + 2) % 3;
    update();
}

bool CInfoEssenceWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ageButton && event->type() == QEvent::MouseButtonRelease)
        m_ageBackwards = static_cast<QMouseEvent *>(event)->position().x() < ageButton->width() / 2.0;
    return CInfoWidget::eventFilter(watched, event);
}

void CInfoEssenceWidget::renderEssenceStrip()
{
    ageMode = 0;
    drawStrip(devicePixelRatioF());
    update();
}

void CInfoEssenceWidget::drawStrip(qreal devicePixelRatio)
{
    essenceStrip = emptyStrip(devicePixelRatio);
    QPainter painter(&essenceStrip);
    const int height = 16 * shownRows + 5;
    for (int x = ageColumn; x < agesEdge; x += 2 * ageColumn)
        painter.fillRect(QRect(x, 0, ageColumn, height + 1), QColor(78, 64, 55));

    painter.setPen(QPen(panelColors::text, 1));
    const QFont numberFont = panelFont(u"Arial"_s, 9);
    for (int age = 0; ageColumn * age < agesEdge; ++age) {
        // "100" is wider than its column; condensed, it stays clear of its neighbours.
        const QString text = QString::number(age);
        painter.setFont(fittedFont(painter, numberFont, text, ageColumn - 1, 70));
        painter.drawText(QRect(ageColumn * age, 3, ageColumn, 16), Qt::AlignCenter, text);
    }
    painter.setFont(numberFont);
    if (!rowLabels.isEmpty() && !rowLabels.first().isEmpty()) {
        for (int age = 0; ageColumn * age < agesEdge && age < int(essenceSums.size()); ++age) {
            painter.drawText(QRect(ageColumn * age, sumRowY, ageColumn, 16), Qt::AlignCenter,
                             QString::number(essenceSums[age]));
            painter.drawText(QRect(ageColumn * age, essenceRowY, ageColumn, 16), Qt::AlignCenter,
                             QString::number(essenceValues[age]));
        }
    }
    // Only the three transit strings become letter rows. A caption the window may keep
    // in a fourth label would otherwise be written over the essence sums.
    painter.setFont(panelFont(u"Courier"_s, 10));
    for (int r = 0; r < transitRows && r < rowLabels.size(); ++r) {
        const QString &letters = rowLabels.at(r);
        for (int j = 0; j < letters.size() && ageColumn * j < stripWidth; ++j)
            painter.drawText(QRect(ageColumn * j, 16 * r + 19, ageColumn, 16), Qt::AlignCenter, QString(letters.at(j)));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(139, 126, 117), 1));
    for (const int y : {19, sumRowY})
        painter.drawLine(QPoint(0, y), QPoint(stripWidth - 1, y));
}

int CInfoEssenceWidget::firstShownAge() const
{
    return pageStep * ageMode / ageColumn;
}

int CInfoEssenceWidget::shownAges() const
{
    // Whole age columns only (37 of them): the panel's last three pixels would show a
    // sliver of the next age's numbers and letters.
    return (width() - 5) / ageColumn;
}

PanelRows CInfoEssenceWidget::accessibleRows() const
{
    static const QString captions[shownRows] = {u"Ages"_s,      u"Physical"_s,     u"Mental"_s,
                                                u"Spiritual"_s, u"Essence sums"_s, u"Essences"_s};
    const int first = firstShownAge();
    const int last = first + shownAges(); // one past
    const bool essences = !rowLabels.isEmpty() && !rowLabels.first().isEmpty();
    std::array<QStringList, shownRows> entries;
    for (int age = first; age < last; ++age) {
        // The strip writes ages 0 to 100 and the letters as far as it reaches.
        if (ageColumn * age < agesEdge) {
            entries[0] << QString::number(age);
            if (essences && age < int(essenceSums.size())) {
                entries[4] << QString::number(essenceSums[size_t(age)]);
                entries[5] << QString::number(essenceValues[size_t(age)]);
            }
        }
        for (int r = 0; r < transitRows && r < rowLabels.size(); ++r) {
            if (age < rowLabels.at(r).size() && ageColumn * age < stripWidth)
                entries[size_t(r + 1)] << QString(rowLabels.at(r).at(age));
        }
    }
    PanelRows rows;
    for (int r = 0; r < shownRows; ++r)
        rows.append({panelRowText(captions[r], entries[size_t(r)].join(u' ')), rowRect(r)});
    return rows;
}

void CInfoEssenceWidget::paintEvent(QPaintEvent *)
{
    // A window moved to a screen of another density gets a strip drawn for it.
    if (!qFuzzyCompare(essenceStrip.devicePixelRatio(), devicePixelRatioF()))
        drawStrip(devicePixelRatioF());
    QPainter painter(this);
    paintRowBackground(painter, shownRows);
    const qreal dpr = essenceStrip.devicePixelRatio();
    const QRectF shown(ageColumn * firstShownAge(), 0, ageColumn * shownAges(), 16 * shownRows + 6);
    painter.drawImage(QRectF(QPointF(4, headerHeight()), shown.size()), essenceStrip,
                      QRectF(shown.topLeft() * dpr, shown.size() * dpr));
    paintFrameAndHeader(painter, shownRows);
}
