// Construction of the main window: pictures, calculators, every page with its panels,
// the input panel, tool buttons, menu and start screen. The order matters: each step
// uses what the earlier ones made, and the start screen is made last so it lies on top.

#include "zonum.h"

#include "app/core/calculatorset.h"
#include "chart/chartlayout.h"
#include "chart/chartnumerology.h"
#include "panels/expandwidget.h"
#include "panels/infocalendarwidget.h"
#include "panels/infocompmatrwidget.h"
#include "panels/infoessencewidget.h"
#include "panels/infoexprplanwidget.h"
#include "panels/infomatrwidget.h"
#include "panels/infonamewidget.h"
#include "panels/infotodaywidget.h"
#include "panels/panelfill.h"
#include "panels/panelpicture.h"
#include "reports/readings.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

struct PageButton
{
    QString text;
    QString icon;
    void (CZONum::*slot)();
    int y;
};

// By page index; y is the button's place in the selector, top to bottom.
const std::array<PageButton, CZONum::PageCount> &pageButtonTable()
{
    static const std::array<PageButton, CZONum::PageCount> table{{
        {u"Numerology"_s, u"numer-but.png"_s, &CZONum::OnCtrlButNumer, 0},
        {u"Psycho Matrix"_s, u"matr-but.png"_s, &CZONum::OnCtrlButPMatr, 80},
        {u"Love\r\nCompatibility"_s, u"love-but.png"_s, &CZONum::OnCtrlButComp, 240},
        {u"Celebrities"_s, u"cel-but.png"_s, &CZONum::OnCtrlButCel, 320},
        {u"Pet"_s, u"pet-but.png"_s, &CZONum::OnCtrlButPet, 400},
        {u"Graphic\r\nChart"_s, u"chart-but.png"_s, &CZONum::OnCtrlButChart, 480},
        {u"Analyzer"_s, u"an-but.png"_s, &CZONum::OnCtrlButAnalize, 560},
        {u"Forecast"_s, u"fore-but.png"_s, &CZONum::OnCtrlButForecast, 160},
    }};
    return table;
}

} // namespace

QString emptyReportPage()
{
    return u"<html><body><p>&nbsp;</p></body></html>"_s;
}

CZONum::CZONum(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      imagesDir(QCoreApplication::applicationDirPath() + u"/images/"_s),
      styles(imagesDir),
      links(WebLinks::load())
{
    networkManager = new QNetworkAccessManager(this);
    connect(networkManager, &QNetworkAccessManager::finished, this, &CZONum::replyFinished);

    setWindowTitle(u"Orlith Numerology 6"_s);
    inputPanelShown = false;
    loadPictures();
    // The loader adds to the tables; a second window in one process (tests) must not
    // double every reading.
    clearReadings();
    loadReadings();

    createCalculators();

    setStyleSheet(styles.window);
    dialogStyle = styles.dialog;

    createSelector();

    highlightAnimation = new QPropertyAnimation(selectorHighlight, "geometry", this);
    highlightAnimation->setDuration(300);
    highlightAnimation->setEasingCurve(QEasingCurve::OutBack);
    createNumerologyPanels();
    createReportArea();
    startTimer = new QTimer(this);
    startTimer->setSingleShot(true);
    startTimer->setInterval(2600);
    connect(startTimer, &QTimer::timeout, this, &CZONum::OnFinishedSU);

    createSpecialPages();
    createAnalyzerPage();
    createPageAnimations();
    createToolButtons();
    createTodayBox();
    createInputPanel();

    refreshRecentButtons();
    createMenu();

    OnResData();
    currentPage = Numer;
    setMinimumSize(1015, 570);
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(std::min(available.width(), 1100), std::min(available.height(), 700));
    // A hidden window gets its resize event only when shown; the children are placed now.
    placeWidgets(size());
    switchPage(Numer);
    slotPNC(forecastDate->date());

    createStartScreen();
    startTimer->start();
}

void CZONum::loadPictures()
{
    const qreal ratio = qApp->devicePixelRatio();
    const auto picture = [&](const QString &name) { return loadPanelPicture(imagesDir + name, ratio); };
    listPanelPicture = picture(u"tbar.png"_s);
    widePanelPicture = picture(u"tbar2.png"_s);
    matrixPicture = picture(u"psq.png"_s);
    todayPicture = picture(u"todaywidg.png"_s);
    startPicture = QPixmap::fromImage(picture(u"logoh.png"_s));
    logoPicture = QPixmap::fromImage(picture(u"logo.png"_s));
}

void CZONum::createCalculators()
{
    calculatorSet = new CCalculatorSet(imagesDir, this);
    personEngine = &calculatorSet->personEngine;
    personMatrix = &calculatorSet->personMatrix;
    petEngine = &calculatorSet->petEngine;
    partnerEngine = &calculatorSet->partnerEngine;
    partnerMatrix = &calculatorSet->partnerMatrix;
    compEngine = &calculatorSet->compEngine;
    chartEngine = new CChartNumerology(this);
    analyzerEngine = &calculatorSet->analyzerEngine;
    celebEngine = &calculatorSet->celebEngine;
}

void CZONum::createSelector()
{
    selectorArea = new QScrollArea(this);
    selectorArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selectorArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    selectorArea->setStyleSheet(styles.selectorArea);
    selectorContent = new QWidget;
    selectorContent->resize(170, 650);
    selectorContent->setStyleSheet(styles.transparent);
    selectorHighlight = new QLabel(selectorContent);
    selectorHighlight->setGeometry(0, 0, 165, 80);
    selectorHighlight->setStyleSheet(styles.highlight);
    const auto &table = pageButtonTable();
    for (int page = 0; page < PageCount; ++page) {
        const PageButton &entry = table[size_t(page)];
        auto *button = new QPushButton(entry.text, selectorContent);
        button->setObjectName(u"pageButton%1"_s.arg(page));
        button->setIcon(QIcon(imagesDir + entry.icon));
        button->setIconSize(QSize(64, 60));
        button->setGeometry(0, entry.y, 165, 80);
        button->setStyleSheet(styles.selectorButton);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, entry.slot);
        pageButtons[size_t(page)] = button;
    }
    selectorArea->setWidget(selectorContent);
}

CInfoWidget *CZONum::listPanel(const QString &title, const QStringList &rows, QWidget *parent)
{
    auto *panel = new CInfoWidget(listPanelPicture, parent ? parent : this);
    panel->titleLabel->setText(title);
    panel->rowLabels = rows;
    clearPanel(*panel);
    return panel;
}

CInfoNameWidget *CZONum::nameGridPanel(QWidget *parent)
{
    auto *panel = new CInfoNameWidget(widePanelPicture, parent ? parent : this);
    panel->titleLabel->setText(u"Name calculation"_s);
    return panel;
}

void CZONum::createNumerologyPanels()
{
    mainFeaturesPanel = listPanel(u"Main Features"_s, panelRows::mainFeatures());
    additionalFeaturesPanel = listPanel(u"Additional Features"_s, panelRows::additionalFeatures());
    lifeCyclesPanel = listPanel(u"Life Cycles"_s, panelRows::lifeCycles());
    lifeCyclesPanel->plainValues = true;
    bridgesPanel = listPanel(u"Bridges"_s, panelRows::bridges());
    bridgesPanel->plainValues = true;
    const QSize listSize(mainFeaturesPanel->width(), 300);
    mainFeaturesPanel->resize(listSize);
    additionalFeaturesPanel->resize(listSize);

    namePanel = nameGridPanel();
    planesPanel = new CInfoExprPlanWidget(widePanelPicture, this);
    planesPanel->titleLabel->setText(u"Planes of Expression"_s);
    planesPanel->rowLabels = panelRows::planes();
    essencePanel = new CInfoEssenceWidget(widePanelPicture, this);
    essencePanel->titleLabel->setText(u"Essence and Transit"_s);
    essencePanel->rowLabels = panelRows::planes();
    calendarPanel = new CInfoCalendarWidget(widePanelPicture, this);
    calendarPanel->titleLabel->setText(u"Personal numbers calendar"_s);
    calendarPanel->rowLabels = panelRows::calendar();
}

void CZONum::createReportArea()
{
    reportArea = new QWidget(this);
    for (QWebEngineView **view : {&numerologyView, &matrixView, &compView, &celebView, &petView, &analyzerView}) {
        *view = new QWebEngineView(reportArea);
        (*view)->move(1, 1);
    }
    // The reports are laid out for the view's width; a horizontal scroll bar would only
    // ever show a few pixels of margin.
    QWebEngineScript noHorizontalScroll;
    noHorizontalScroll.setName(u"noHorizontalScroll"_s);
    noHorizontalScroll.setInjectionPoint(QWebEngineScript::DocumentReady);
    noHorizontalScroll.setWorldId(QWebEngineScript::ApplicationWorld);
    noHorizontalScroll.setSourceCode(u"document.documentElement.style.overflowX = 'hidden';"_s);
    for (QWebEngineView *view : {numerologyView, matrixView, compView, celebView, petView})
        view->page()->scripts().insert(noHorizontalScroll);
    numerologyView->setObjectName(u"numerologyView"_s);
    matrixView->setObjectName(u"matrixView"_s);
    compView->setObjectName(u"compView"_s);
    celebView->setObjectName(u"celebView"_s);
    petView->setObjectName(u"petView"_s);
    analyzerView->setObjectName(u"analyzerView"_s);
}

void CZONum::createSpecialPages()
{
    matrixPanel = new CInfoMatrWidget(matrixPicture, this);
    matrixPanel->titleLabel->setText(u"Psycho Matrix"_s);
    compMatrixPanel = new CInfoCompMatrWidget(matrixPicture, this);
    compMatrixPanel->titleLabel->setText(u"Psycho Matrix"_s);
    const QSize listSize(mainFeaturesPanel->width(), 300);
    compatibilityPanel = listPanel(u"Compatibility"_s, panelRows::compatibility());
    compatibilityPanel->resize(listSize);
    familyStabilityPanel = listPanel(u"Family stability"_s, panelRows::familyStability());
    familyStabilityPanel->resize(listSize);
    compDetailsPanel = listPanel(u"Compatibility details"_s, panelRows::compatibilityDetails());
    for (CInfoWidget *panel : {compatibilityPanel, familyStabilityPanel, compDetailsPanel})
        panel->plainValues = true;

    petFeaturesPanel = listPanel(u"Main Features"_s, {u"Pet Number"_s, u"Birthday Code"_s, u"Day Code"_s});
    petFeaturesPanel->resize(listSize);
    petNamePanel = nameGridPanel();
    petNamePanel->resize(petNamePanel->width(), 90);

    petBox = new QWidget(this);
    petBox->resize(200, 170);
    petBox->setStyleSheet(styles.box);
    captionLabel(u"Pet Name"_s, petBox, QRect(0, 0, 200, 25));
    petName = new QLineEdit(petBox);
    petName->setGeometry(20, 25, 160, 25);
    petName->setStyleSheet(styles.edit);
    captionLabel(u"Birth Date"_s, petBox, QRect(0, 60, 200, 25));
    petBirthDate = dateEdit(petBox);
    petBirthDate->setGeometry(20, 85, 160, 25);
    petCalcButton = new QPushButton(u"CALCULATE"_s, petBox);
    petCalcButton->setGeometry(20, 130, 160, 25);
    petCalcButton->setStyleSheet(styles.button);

    chartLabel = new QLabel(reportArea);
    chartLabel->setAlignment(Qt::AlignCenter);
    chartLabel->setStyleSheet(u"QWidget, QLabel { background:none; border:none; }"_s);
    chartLabel->setStyleSheet(styles.chartLabel);
    chartLabel->resize(width() + 163, height() - 20);
    chooseLayoutLabel = new QLabel(u"Choose Layout"_s, reportArea);
    chooseLayoutLabel->setStyleSheet(styles.chooseLayout);
    layoutBox = new QComboBox(reportArea);
    layoutBox->resize(150, 25);
    layoutBox->setStyleSheet(styles.combo);
    for (int i = 0; i < chartLayoutCount; ++i)
        layoutBox->addItem(chartLayoutName(i));

    layoutPicture = QPixmap(imagesDir + u"/numl1.jpg"_s);
    layoutIndex = 0;
    chartEngine->setChartBackground(layoutPicture.toImage());
    slotGChart(0);
    connect(layoutBox, &QComboBox::currentIndexChanged, this, &CZONum::slotGChart);
}

void CZONum::createAnalyzerPage()
{
    analyzerFeaturesPanel = listPanel(
        u"Main Features"_s, {u"Date Summary"_s, u"Name Summary"_s, u"Vowels"_s, u"Consonants"_s, u"Missed"_s});
    analyzerFeaturesPanel->resize(mainFeaturesPanel->width(), 300);
    analyzerNamePanel = nameGridPanel();
    analyzerNamePanel->resize(analyzerNamePanel->width(), 100);

    analyzerBox = new QWidget(this);
    analyzerBox->resize(petNamePanel->width(), 140);
    analyzerBox->setStyleSheet(styles.box);
    captionLabel(u"Express Numerology Analyzer"_s, analyzerBox, QRect(0, 0, 580, 25));
    captionLabel(u"Name / Title"_s, analyzerBox, QRect(0, 23, 580, 25));
    analyzerText = new QLineEdit(analyzerBox);
    analyzerText->setGeometry(20, 48, 560, 22);
    analyzerText->setStyleSheet(styles.edit);
    captionLabel(u"Date (Optional)"_s, analyzerBox, QRect(0, 70, 580, 25));
    analyzerDate = dateEdit(analyzerBox);
    analyzerDate->setGeometry(20, 96, 560, 22);

    analyzerCalcButton = new QPushButton(u"CALCULATE"_s, this);
    analyzerCalcButton->resize(100, 25);
    analyzerCalcButton->setStyleSheet(styles.button);
    connect(analyzerCalcButton, &QPushButton::clicked, this, &CZONum::OnCalcAnNum);
    connect(petCalcButton, &QPushButton::clicked, this, &CZONum::OnCalcPetNum);
}

QPushButton *CZONum::pictureButton(const QString &picture, const QString &hover, QWidget *parent, bool small)
{
    auto *button = new QPushButton(parent);
    button->setStyleSheet(small ? styles.smallButton(picture, hover) : styles.toolButton(picture, hover));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void CZONum::createToolButtons()
{
    saveReportButton = pictureButton(u"savebut.png"_s, u"savebuth.png"_s, this, false);
    saveReportButton->setToolTip(u"Save Report"_s);
    printButton = pictureButton(u"printbut.png"_s, u"printbuth.png"_s, this, false);
    printButton->setToolTip(u"Print"_s);
    newButton = pictureButton(u"resbut.png"_s, u"resbuth.png"_s, this, false);
    newButton->setToolTip(u"New"_s);
    menuButton = pictureButton(u"menubut.png"_s, u"menubuth.png"_s, this, false);
    menuButton->setToolTip(u"Menu"_s);
    aboutButton = pictureButton(u"infobut.png"_s, u"infobuth.png"_s, this, false);
    aboutButton->setToolTip(u"About"_s);
    for (QPushButton *button : {saveReportButton, printButton, newButton, menuButton, aboutButton})
        button->resize(20, 20);
    connect(saveReportButton, &QPushButton::clicked, this, &CZONum::OnExportRTF);
    connect(printButton, &QPushButton::clicked, this, &CZONum::OnPrintPreview);
    connect(newButton, &QPushButton::clicked, this, &CZONum::OnResData);
    connect(menuButton, &QPushButton::clicked, this, &CZONum::OnMenu);
    connect(aboutButton, &QPushButton::clicked, this, &CZONum::OnAbout);
}

void CZONum::createTodayBox()
{
    calendarPopout = new CExpandWidget(this, 600, 200);
    todayBox = new CInfoTodayWidget(todayPicture, this);
    todayBox->rowLabels = panelRows::today();
    connect(todayBox, &CInfoTodayWidget::clicked, calendarPopout, &CExpandWidget::slotExpand);
    forecastDate = dateEdit(todayBox);
    forecastDate->setGeometry(30, 70, 135, 28);
    forecastDate->setToolTip(u"Forecast date"_s);
    forecastDate->setDate(QDate::currentDate());
    connect(forecastDate, &QDateEdit::dateChanged, this, &CZONum::slotPNC);
}

QDateEdit *CZONum::dateEdit(QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"MM/dd/yyyy"_s);
    edit->setStyleSheet(styles.combo);
    return edit;
}

QLabel *CZONum::captionLabel(const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(styles.caption);
    return label;
}

QWidget *CZONum::createPersonBox(bool partner)
{
    auto *box = new QWidget(inputContent);
    box->setStyleSheet(styles.box);
    captionLabel(partner ? u"Partner (Full Name, Short Name, Birth Date)"_s
                         : u"Personal (Full Name, Short Name, Birth Date)"_s,
                 box, QRect(0, 0, 820, 25));
    auto *fullName = new QLineEdit(box);
    fullName->setGeometry(5, 30, 250, 25);
    fullName->setToolTip(u"Full Name"_s);
    fullName->setStyleSheet(styles.edit);
    auto *shortName = new QLineEdit(box);
    shortName->setGeometry(270, 30, 215, 25);
    shortName->setToolTip(u"Short Name"_s);
    shortName->setStyleSheet(styles.edit);
    QDateEdit *birthDate = dateEdit(box);
    birthDate->setGeometry(495, 30, 120, 25);
    birthDate->setToolTip(u"Birth Date"_s);

    CInfoWidget *features = listPanel(u"Main Features"_s, panelRows::personFeatures(), box);
    features->move(610, 70);
    features->resize(mainFeaturesPanel->width(), 300);
    CInfoNameWidget *names = nameGridPanel(box);
    names->move(5, 70);
    names->interactive = true;

    if (partner) {
        box->setGeometry(8, 260, 820, 210);
        partnerFullName = fullName;
        partnerShortName = shortName;
        partnerBirthDate = birthDate;
        partnerFeaturesPanel = features;
        partnerNamePanel = names;
        connect(fullName, &QLineEdit::textChanged, this, &CZONum::OnPTextChanged);
        connect(shortName, &QLineEdit::textChanged, this, &CZONum::OnPTextChanged);
        connect(names, &CInfoNameWidget::symbolCliked, this, &CZONum::OnNamePVWChanged);
    } else {
        box->setGeometry(8, 10, 820, 240);
        personFullName = fullName;
        personShortName = shortName;
        personBirthDate = birthDate;
        personFeaturesPanel = features;
        personNamePanel = names;
        personSex = new QComboBox(box);
        personSex->addItems({u"Female"_s, u"Male"_s});
        personSex->setGeometry(625, 30, 95, 25);
        personSex->setStyleSheet(styles.combo);
        personSaveButton = pictureButton(u"savebbut.png"_s, u"savebbuth.png"_s, box, true);
        personSaveButton->setGeometry(730, 30, 24, 24);
        personSaveButton->setToolTip(u"Save"_s);
        personOpenButton = pictureButton(u"openbbut.png"_s, u"openbbuth.png"_s, box, true);
        personOpenButton->setGeometry(761, 30, 24, 24);
        personOpenButton->setToolTip(u"Open"_s);
        personNewButton = pictureButton(u"newbbut.png"_s, u"newbbuth.png"_s, box, true);
        personNewButton->setGeometry(790, 30, 24, 24);
        personNewButton->setToolTip(u"New"_s);
        chaldeanCheck = new QCheckBox(u"Use Chaldean calculator"_s, box);
        chaldeanCheck->move(5, 215);
        chaldeanCheck->adjustSize();
        chaldeanCheck->setStyleSheet(styles.check);
        connect(fullName, &QLineEdit::textChanged, this, &CZONum::OnTextChanged);
        connect(shortName, &QLineEdit::textChanged, this, &CZONum::OnTextChanged);
        connect(names, &CInfoNameWidget::symbolCliked, this, &CZONum::OnNameVWChanged);
        connect(personSaveButton, &QPushButton::clicked, this, [this] { OnSaveFile(false); });
        connect(personOpenButton, &QPushButton::clicked, this, [this] { OnOpenFile(false); });
        connect(personNewButton, &QPushButton::clicked, this, &CZONum::OnResDataI);
        connect(chaldeanCheck, &QCheckBox::stateChanged, this, &CZONum::OnParsChanged);
    }
    connect(birthDate, &QDateEdit::dateChanged, this, &CZONum::OnDateChanged);
    return box;
}

void CZONum::createInputPanel()
{
    inputPanel = new QWidget(this);
    inputPanel->setObjectName(u"inputPanel"_s);
    inputPanel->setStyleSheet(styles.panel);
    // Its background is opaque: marked so, the pages beneath it are not painted again on
    // every keystroke and every frame of its slide.
    inputPanel->setAutoFillBackground(true);
    inputContent = new QWidget(inputPanel);
    inputContent->setGeometry(0, 0, 1016, 570);
    inputContent->setStyleSheet(styles.framedPanel);
    personBox = createPersonBox(false);
    partnerBox = createPersonBox(true);
    for (int i = 0; i < int(recentButtons.size()); ++i) {
        auto *button = new QPushButton(inputContent);
        button->setGeometry(835, 10 + 62 * i, 170, 52);
        button->setStyleSheet(styles.button);
        button->hide();
        connect(button, &QPushButton::clicked, this, &CZONum::OnRecentClicked);
        recentButtons[size_t(i)] = button;
    }
    inputPanelAnimation = new QPropertyAnimation(inputPanel, "pos", this);
    inputPanelAnimation->setDuration(500);

    clearRecentButton = new QPushButton(u"Clear"_s, inputContent);
    clearRecentButton->setGeometry(900, 530, 100, 30);
    clearRecentButton->setStyleSheet(styles.button);
    connect(clearRecentButton, &QPushButton::clicked, this, &CZONum::OnClearRecent);

    nameButton = new QPushButton(this);
    nameButton->setObjectName(u"nameButton"_s);
    nameButton->resize(200, 80);
    nameButton->setStyleSheet(styles.nameButton);
    nameButton->setCursor(Qt::PointingHandCursor);
    nameButtonCaption = u"ENTER YOUR NAME"_s;
    showNameCaption();
    connect(nameButton, &QPushButton::clicked, this, &CZONum::OnNameSel);
}

void CZONum::createMenu()
{
    mainMenu = new QMenu(u"Numerology"_s, this);
    mainMenu->setStyleSheet(styles.menu);
    const QIcon infoIcon(imagesDir + u"infobuth.png"_s);
    const QIcon printIcon(imagesDir + u"printbuth.png"_s);
    const QIcon saveIcon(imagesDir + u"savebuth.png"_s);
    settingsAction = mainMenu->addAction(u"Calculator Settings"_s, this, &CZONum::OnSettings);
    mainMenu->addSeparator();
    aboutAction = mainMenu->addAction(infoIcon, u"About"_s, this, &CZONum::OnAbout);
    helpAction = mainMenu->addAction(infoIcon, u"Help"_s, this, &CZONum::OnHelp);
    supportAction = mainMenu->addAction(u"Support"_s, this, &CZONum::OnSupport);
    mainMenu->addSeparator();
    printAction = mainMenu->addAction(printIcon, u"Print"_s, this, &CZONum::OnPrintPreview);
    printAction->setShortcut(QKeySequence(u"Ctrl+P"_s));
    // The shortcut works with the menu closed too.
    addAction(printAction);
    printAllAction = mainMenu->addAction(printIcon, u"Print All"_s, this, &CZONum::OnPrintPreviewAll);
    pdfAction = mainMenu->addAction(saveIcon, u"Save to PDF"_s, this, &CZONum::OnExportPDF);
    pdfAllAction = mainMenu->addAction(saveIcon, u"Save All to PDF"_s, this, &CZONum::OnExportPDFAll);
    saveReportAction = mainMenu->addAction(saveIcon, u"Save Report"_s, this, &CZONum::OnExportRTF);
}

void CZONum::createStartScreen()
{
    startScreen = new QWidget(this);
    startScreen->setObjectName(u"startScreen"_s);
    startScreen->setGeometry(0, 0, width(), height());
    startScreen->setStyleSheet(styles.framedPanel);
    const QSize pictureSize = startPicture.deviceIndependentSize().toSize();
    auto *logo = new QLabel(startScreen);
    logo->setStyleSheet(u"background:none; border: none;"_s);
    logo->setPixmap(startPicture);
    logo->setGeometry((width() - pictureSize.width()) / 2, (height() - pictureSize.height()) / 2, pictureSize.width(),
                      pictureSize.height());
    auto *text = new QLabel(u"Loading...\r\n\r\n\r\nThank You for using Orlith Numerology,\r\nThe world's most "
                            "advanced numerology application!"_s,
                            startScreen);
    text->setGeometry(0, logo->geometry().bottom() + 1 + 20, width(), 200);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    text->setStyleSheet(styles.startText);
    startScreen->show();
    startScreen->raise();
}

void CZONum::OnMenu()
{
    mainMenu->popup(menuButton->mapToGlobal(QPoint(0, 0)) + QPoint(0, 20));
}

void CZONum::slotResizeChart() {}

void CZONum::OnCtrlButNumer()
{
    switchPage(Numer);
}

void CZONum::OnCtrlButPMatr()
{
    switchPage(PMatr);
}

void CZONum::OnCtrlButComp()
{
    switchPage(Comp);
}

void CZONum::OnCtrlButCel()
{
    switchPage(Cel);
}

void CZONum::OnCtrlButPet()
{
    switchPage(Pet);
}

void CZONum::OnCtrlButChart()
{
    switchPage(Chart);
}

void CZONum::OnCtrlButAnalize()
{
    switchPage(Analize);
}

void CZONum::OnCtrlButForecast()
{
    switchPage(Forecast);
}

QWebEngineView *CZONum::viewOfPage(int page) const
{
    switch (page) {
    case Numer:
    case Forecast: return numerologyView;
    case PMatr: return matrixView;
    case Comp: return compView;
    case Cel: return celebView;
    case Pet: return petView;
    case Analize: return analyzerView;
    default: return nullptr;
    }
}

QList<QWebEngineView *> CZONum::webViews() const
{
    return {numerologyView, matrixView, compView, celebView, petView, analyzerView};
}
