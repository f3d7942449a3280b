#include "zonum.h"

#include "engine/calcoptions.h"
#include "engine/configfile.h"
#include "engine/textnormalize.h"
#include "reports/readings.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

const QString emptyPage = u"<html><body><p>&nbsp;</p></body></html>"_s;

const QString editStyle = u"QWidget { background-color: #2c2420; border: 1px solid #5c524c; color: #eddbb2;}"_s;
const QString captionStyle = u"QLabel { background: none; border: none; color: #9cb62d; font: bold 12px; }"_s;
const QString boxStyle = u"background-color: rgb(30, 25, 23); border: 1px solid #5c524c;"_s;

QDateEdit *makeDateEdit(QWidget *parent, const QString &toolTip)
{
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"MM/dd/yyyy"_s);
    edit->setToolTip(toolTip);
    edit->setStyleSheet(editStyle);
    return edit;
}

} // namespace

CZONum::CZONum(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    setWindowTitle(u"Orlith Numerology 6"_s);
    imagesDir = QApplication::applicationDirPath() + u"/images/"_s;
    loadReadings();
    const ConfigRecord config = loadConfig(dataFolder());
    calcOptions() = config.options;

    personEngine = new CNumerology(this);
    personEngine->imagesBase = imagesDir + u"doc/"_s;

    setStyleSheet(u"QMainWindow { background-color: #1e1917; } QToolTip { background-color: #1e1917; color: "
                  "#9cb62d; font: bold 12px; }"_s);

    numerologyView = new QWebEngineView(this);

    nameButton = new QPushButton(this);
    nameButton->setStyleSheet(
        u"QPushButton, QPushButton:pressed { border-image: url(%1/pselbut.png); color: #eddbb2; padding-right: "
        "50px; font-size: 14px; } QPushButton:hover { border-image: url(%1/pselbuth.png); }"_s.arg(imagesDir));
    connect(nameButton, &QPushButton::clicked, this, &CZONum::OnNameSel);

    forecastDate = makeDateEdit(this, u"Forecast date"_s);
    forecastDate->setDate(QDate::currentDate());
    connect(forecastDate, &QDateEdit::dateChanged, this, [this] {
        if (m_calculated)
            OnCalcNum();
    });
    auto *forecastLabel = new QLabel(u"Forecast date"_s, this);
    forecastLabel->setObjectName(u"forecastLabel"_s);
    forecastLabel->setStyleSheet(captionStyle);

    inputPanel = new QWidget(this);
    inputPanel->setStyleSheet(boxStyle);
    auto *caption = new QLabel(u"Personal (Full Name, Short Name, Birth Date)"_s, inputPanel);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(captionStyle);
    caption->setGeometry(0, 0, 820, 25);
    personFullName = new QLineEdit(inputPanel);
    personFullName->setToolTip(u"Full Name"_s);
    personFullName->setStyleSheet(editStyle);
    personFullName->setGeometry(5, 30, 250, 25);
    personShortName = new QLineEdit(inputPanel);
    personShortName->setToolTip(u"Short Name"_s);
    personShortName->setStyleSheet(editStyle);
    personShortName->setGeometry(270, 30, 215, 25);
    personBirthDate = makeDateEdit(inputPanel, u"Birth Date"_s);
    personBirthDate->setGeometry(495, 30, 120, 25);
    personSex = new QComboBox(inputPanel);
    personSex->addItems({u"Female"_s, u"Male"_s});
    personSex->setStyleSheet(editStyle);
    personSex->setGeometry(625, 30, 95, 25);
    chaldeanCheck = new QCheckBox(u"Use Chaldean calculator"_s, inputPanel);
    chaldeanCheck->setStyleSheet(u"QCheckBox { background: none; color: #eddbb2; border: none; }"_s);
    chaldeanCheck->setGeometry(5, 65, 250, 20);
    inputPanel->hide();

    setMinimumSize(1015, 570);
    if (const QScreen *s = screen()) {
        const QRect available = s->availableGeometry();
        resize(std::min(available.width(), 1100), std::min(available.height(), 700));
    }
    OnResData();
}

CZONum::~CZONum()
{
    ConfigRecord config = loadConfig(dataFolder());
    config.options = calcOptions();
    saveConfig(dataFolder(), config);
}

void CZONum::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeWidgets();
}

void CZONum::placeWidgets()
{
    nameButton->setGeometry(8, 8, 200, 80);
    if (auto *label = findChild<QLabel *>(u"forecastLabel"_s))
        label->setGeometry(8, 100, 200, 20);
    forecastDate->setGeometry(8, 122, 200, 28);
    inputPanel->setGeometry(220, 8, 820, 100);
    const int top = inputPanelShown ? 116 : 8;
    numerologyView->setGeometry(220, top, width() - 228, height() - top - 8);
}

void CZONum::OnNameSel()
{
    inputPanelShown = !inputPanelShown;
    inputPanel->setVisible(inputPanelShown);
    placeWidgets();
    if (inputPanelShown) {
        nameButton->setText(u"APPLY"_s);
        personFullName->setFocus();
    } else {
        OnCalcNum();
        nameButton->setText(nameButtonCaption);
    }
}

void CZONum::OnCalcNum()
{
    const bool chaldean = chaldeanCheck->isChecked();
    const QString fullName = normalizeText(personFullName->text());
    const QString shortName = defaultShortName(normalizeText(personShortName->text()), fullName);
    if (fullName.isEmpty())
        return;
    if (!personEngine->calculateChart(fullName, shortName, {}, {}, chaldean, personBirthDate->date(),
                                      forecastDate->date(), false)) {
        QMessageBox::critical(this, QString(), personEngine->errorMessage);
        OnResData();
        return;
    }
    m_calculated = true;
    nameButtonCaption = fullName + u'\n' + personBirthDate->date().toString(u"MM/dd/yyyy"_s);
    if (!inputPanelShown)
        nameButton->setText(nameButtonCaption);
    numerologyView->setHtml(personEngine->reportHtml, QUrl(u"file://localhost/"_s));
}

void CZONum::OnResData()
{
    personFullName->clear();
    personShortName->clear();
    personBirthDate->setDate(QDate(2000, 1, 1));
    personSex->setCurrentIndex(0);
    chaldeanCheck->setChecked(false);
    personEngine->resetChart();
    m_calculated = false;
    showEmptyReport();
    nameButtonCaption = u"ENTER YOUR NAME"_s;
    nameButton->setText(inputPanelShown ? u"APPLY"_s : nameButtonCaption);
}

void CZONum::showEmptyReport()
{
    numerologyView->setHtml(emptyPage);
}
