#pragma once

#include "documents/reportprinter.h"
#include "documents/weblinks.h"
#include "engine/numerology.h"
#include "engine/personrecord.h"
#include "windowstyles.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QUrl>
#include <array>
#include <functional>

class CCalculatorSet;
class CChartNumerology;
class CCompNumerology;
class CExpandWidget;
class CInfoCalendarWidget;
class CInfoCompMatrWidget;
class CInfoEssenceWidget;
class CInfoExprPlanWidget;
class CInfoMatrWidget;
class CInfoNameWidget;
class CInfoTodayWidget;
class CInfoWidget;
class CNumerologyPMatrix;
class QAbstractAnimation;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;
class QWebEngineView;

/// The main window: eight pages of reports and panels, the sliding input panel for
/// person and partner, the page selector, tool buttons and menu. It owns the nine
/// calculators for the whole run and drives them from its slots.
class CZONum : public QMainWindow
{
    Q_OBJECT

public:
    enum Page { Numer, PMatr, Comp, Cel, Pet, Chart, Analize, Forecast, PageCount };

    explicit CZONum(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CZONum() override;

    // --- paths, pictures, looks ----------------------------------------------------------
    QString imagesDir;
    WindowStyles styles;
    QImage listPanelPicture; ///< "tbar.png"
    QImage widePanelPicture; ///< "tbar2.png"
    QImage matrixPicture;    ///< "psq.png"
    QImage todayPicture;     ///< "todaywidg.png"
    QPixmap startPicture;    ///< "logoh.png"
    QPixmap layoutPicture;   ///< the current chart layout
    QPixmap logoPicture;     ///< "logo.png", shown by the About dialog
    QString dialogStyle;

    // --- calculators ---------------------------------------------------------------------
    /// Owns every calculator below but the chart renderer.
    CCalculatorSet *calculatorSet = nullptr;
    CNumerology *personEngine = nullptr;
    CNumerologyPMatrix *personMatrix = nullptr;
    CNumerology *petEngine = nullptr;
    CNumerology *partnerEngine = nullptr;
    CNumerologyPMatrix *partnerMatrix = nullptr;
    CCompNumerology *compEngine = nullptr;
    CChartNumerology *chartEngine = nullptr;
    CNumerology *analyzerEngine = nullptr;
    CNumerology *celebEngine = nullptr;

    // --- state ---------------------------------------------------------------------------
    int currentPage = Numer;
    bool inputPanelShown = false;
    QString nameButtonCaption;
    bool chartReady = false;
    int layoutIndex = 0;
    bool applyFirstRecent = false;
    bool printBusy = false;
    QDateTime lastUpdateCheck;
    QList<PersonRecord> personHistory;
    LetterMarks personFullMarks, personShortMarks, partnerFullMarks, partnerShortMarks;
    /// Read the configuration and the recent persons at the end of the start screen and
    /// write them back when the window closes. Off for runs that must leave the user's
    /// files alone (screenshots, tests).
    bool useUserFiles = true;

    // --- the outside world -----------------------------------------------------------------
    /// What a file dialog asks for.
    struct FileRequest
    {
        bool save = false;
        QString caption;
        QString folder;
        QString filter;
    };
    /// Asks the user for a file name; an empty answer means cancelled. The platform's
    /// file dialogs unless replaced (tests answer without a dialog).
    std::function<QString(const FileRequest &)> fileNameProvider;
    /// Hands an address to the desktop's handler (browser, mail program) unless replaced.
    std::function<bool(const QUrl &)> urlOpener;
    /// Home, help and product pages, support address and update service.
    WebLinks links;

    // --- page selector -------------------------------------------------------------------
    QScrollArea *selectorArea = nullptr;
    QWidget *selectorContent = nullptr;
    QLabel *selectorHighlight = nullptr;
    std::array<QPushButton *, PageCount> pageButtons{}; ///< by page index

    // --- report area ---------------------------------------------------------------------
    QWidget *reportArea = nullptr;
    QWebEngineView *numerologyView = nullptr;
    QWebEngineView *matrixView = nullptr;
    QWebEngineView *compView = nullptr;
    QWebEngineView *celebView = nullptr;
    QWebEngineView *petView = nullptr;
    QWebEngineView *analyzerView = nullptr;
    QLabel *chartLabel = nullptr;
    QLabel *chooseLayoutLabel = nullptr;
    QComboBox *layoutBox = nullptr;

    // --- info panels ---------------------------------------------------------------------
    CInfoWidget *mainFeaturesPanel = nullptr;
    CInfoWidget *additionalFeaturesPanel = nullptr;
    CInfoWidget *lifeCyclesPanel = nullptr;
    CInfoWidget *bridgesPanel = nullptr;
    CInfoNameWidget *namePanel = nullptr;
    CInfoExprPlanWidget *planesPanel = nullptr;
    CInfoEssenceWidget *essencePanel = nullptr;
    CInfoCalendarWidget *calendarPanel = nullptr;
    CInfoMatrWidget *matrixPanel = nullptr;
    CInfoCompMatrWidget *compMatrixPanel = nullptr;
    CInfoWidget *compatibilityPanel = nullptr;
    CInfoWidget *familyStabilityPanel = nullptr;
    CInfoWidget *compDetailsPanel = nullptr;
    CInfoWidget *petFeaturesPanel = nullptr;
    CInfoNameWidget *petNamePanel = nullptr;
    CInfoWidget *analyzerFeaturesPanel = nullptr;
    CInfoNameWidget *analyzerNamePanel = nullptr;
    CInfoWidget *personFeaturesPanel = nullptr;
    CInfoNameWidget *personNamePanel = nullptr;
    CInfoWidget *partnerFeaturesPanel = nullptr;
    CInfoNameWidget *partnerNamePanel = nullptr;
    CInfoTodayWidget *todayBox = nullptr;
    CExpandWidget *calendarPopout = nullptr;

    // --- pet and analyzer inputs -----------------------------------------------------------
    QWidget *petBox = nullptr;
    QLineEdit *petName = nullptr;
    QDateEdit *petBirthDate = nullptr;
    QPushButton *petCalcButton = nullptr;
    QWidget *analyzerBox = nullptr;
    QLineEdit *analyzerText = nullptr;
    QDateEdit *analyzerDate = nullptr;
    QPushButton *analyzerCalcButton = nullptr;

    // --- tool buttons, menu, forecast date ---------------------------------------------------
    QPushButton *saveReportButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *newButton = nullptr;
    QPushButton *menuButton = nullptr;
    QPushButton *aboutButton = nullptr;
    QMenu *mainMenu = nullptr;
    QAction *settingsAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *supportAction = nullptr;
    QAction *printAction = nullptr;
    QAction *printAllAction = nullptr;
    QAction *pdfAction = nullptr;
    QAction *pdfAllAction = nullptr;
    QAction *saveReportAction = nullptr;
    QDateEdit *forecastDate = nullptr;

    // --- input panel ---------------------------------------------------------------------
    QWidget *inputPanel = nullptr;
    QWidget *inputContent = nullptr;
    QWidget *personBox = nullptr;
    QLineEdit *personFullName = nullptr;
    QLineEdit *personShortName = nullptr;
    QDateEdit *personBirthDate = nullptr;
    QComboBox *personSex = nullptr;
    QCheckBox *chaldeanCheck = nullptr;
    QPushButton *personSaveButton = nullptr;
    QPushButton *personOpenButton = nullptr;
    QPushButton *personNewButton = nullptr;
    QWidget *partnerBox = nullptr;
    QLineEdit *partnerFullName = nullptr;
    QLineEdit *partnerShortName = nullptr;
    QDateEdit *partnerBirthDate = nullptr;
    std::array<QPushButton *, 8> recentButtons{};
    QPushButton *clearRecentButton = nullptr;
    QPushButton *nameButton = nullptr;

    // --- start screen ----------------------------------------------------------------------
    QWidget *startScreen = nullptr;
    QTimer *startTimer = nullptr;
    QNetworkAccessManager *networkManager = nullptr;

    // --- animations ------------------------------------------------------------------------
    QPropertyAnimation *highlightAnimation = nullptr;
    QPropertyAnimation *reportAreaAnimation = nullptr;
    QPropertyAnimation *inputPanelAnimation = nullptr;

    /// The report rectangle of a page for a window of \a size.
    static QRect reportRect(int page, QSize size);
    /// Left edge of the centred bottom panels.
    static int bottomPanelX(int windowWidth) { return (windowWidth - 1024) / 2 + 220; }
    /// The web view a page shows (null on the chart page).
    QWebEngineView *viewOfPage(int page) const;
    /// Every web view, in the order numerology, psychomatrix, compatibility, celebrities,
    /// pet, analyzer.
    QList<QWebEngineView *> webViews() const;

    void switchPage(int index);
    /// Opens a person file as Open does (\a openProg false) or as the start-up restore
    /// of the recent persons does (true). A user's file that arrives while the start
    /// screen shows is opened once the recent persons have been restored.
    void openPersonFile(const QString &path, bool openProg = false);
    void refreshRecentButtons();
    /// Reads "zonum6.cfg" (or "zonum5.cfg") into the options and the last update check.
    void loadConfig();
    /// Writes the options and the last update check; false when it cannot be written.
    bool saveConfig();
    /// Asks the update service for the newest version (the answer arrives in
    /// replyFinished) and records the time of the check.
    void checkForUpdates();

    /// The report the page shows, as its calculator holds it (empty for the chart page).
    QString reportOfPage(int page) const;
    /// Every report for the "all" documents.
    AllReports allReports() const;
    /// Prints the current page on a prepared printer: the chart painted onto the page,
    /// any other page's report laid out for the printer's paper.
    CReportPrinter::Result printPreview(QPrinter *printer);
    /// Prints every report and then the chart in one job.
    CReportPrinter::Result printPreviewAll(QPrinter *printer);

public slots:
    void OnCtrlButNumer();
    void OnCtrlButPMatr();
    void OnCtrlButComp();
    void OnCtrlButCel();
    void OnCtrlButPet();
    void OnCtrlButChart();
    void OnCtrlButAnalize();
    void OnCtrlButForecast();

    void OnNameSel();
    void OnMenu();
    void OnSettings();

    void OnCalcNum();
    void OnPreCalcNum();
    void OnPreCalcNumP();
    void OnTextChanged(const QString &text);
    void OnPTextChanged(const QString &text);
    void OnDateChanged(const QDate &date);
    void OnParsChanged(int state);
    void OnNameVWChanged(int row, int index);
    void OnNamePVWChanged(int row, int index);
    void OnCalcPetNum();
    void OnCalcAnNum();
    void slotPNC(const QDate &date);
    void OnResData();
    void OnResDataI();
    void OnFinishedSU();

    void slotGChart(int index);
    void slotResizeChart();

    void OnRecentClicked();
    void OnClearRecent();

    // Person files, printing and export, about, help, support, update check.
    void OnSaveFile(bool closeProg = false);
    void OnOpenFile(bool openProg = false);
    void OnExportRTF();
    void OnPrintPreview();
    void OnPrintPreviewAll();
    void OnExportPDF();
    void OnExportPDFAll();
    void OnAbout();
    void OnHelp();
    void OnSupport();
    void replyFinished(QNetworkReply *reply);

signals:
    /// The start screen is gone and the restored person has been calculated.
    void startFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SlidingWidget
    {
        QWidget *widget;
        QPoint visible;
        QPoint parked;
        QPropertyAnimation *animation;
    };
    struct PanelGroup
    {
        QList<QWidget *> members;
        QParallelAnimationGroup *in;
        QParallelAnimationGroup *out;
    };
    enum Group { NumerologyGroup, CompatibilityGroup, PetGroup, AnalyzerGroup, GroupCount };
    enum Bottom {
        NameBottom,
        PlanesBottom,
        MatrixBottom,
        CalendarBottom,
        EssenceBottom,
        CompMatrixBottom,
        PetNameBottom,
        AnalyzerBoxBottom,
        AnalyzerNameBottom,
        AnalyzerCalcBottom,
        BottomCount
    };

    void loadPictures();
    void createCalculators();
    void createSelector();
    void createNumerologyPanels();
    void createReportArea();
    void createPageAnimations();
    void createSpecialPages();
    void createAnalyzerPage();
    void createToolButtons();
    void createTodayBox();
    void createInputPanel();
    QWidget *createPersonBox(bool partner);
    void createMenu();
    void createStartScreen();

    CInfoWidget *listPanel(const QString &title, const QStringList &rows, QWidget *parent = nullptr);
    CInfoNameWidget *nameGridPanel(QWidget *parent = nullptr);
    QDateEdit *dateEdit(QWidget *parent);
    QLabel *captionLabel(const QString &text, QWidget *parent, const QRect &geometry);
    QPushButton *pictureButton(const QString &picture, const QString &hover, QWidget *parent, bool small);

    void placeWidgets(QSize size);
    /// Bottom panel positions of the current page for a window of \a size.
    void updateBottomPositions(QSize size);
    void startBottom(Bottom which, bool in);
    void startGroup(Group which, bool in);
    void showChart();
    void placeChartPage(QSize reportSize);
    void stopPageAnimations();

    PersonRecord typedRecord() const;
    /// Puts a stored person into the input fields (the pet only when \a withPet; the
    /// letter table and the four marks lists only when \a withMarks).
    void putIntoInputs(const PersonRecord &record, bool withPet, bool withMarks);
    /// The calculators of one full calculation, the chart excepted.
    void fillPersonPanels(CInfoWidget *features, CInfoNameWidget *names, const CNumerology &engine,
                          const QString &fullName, const QString &shortName);
    void fillPanels(const PersonRecord &record, bool petOk, bool compOk);
    void fillPetPanels(const QString &name);
    void clearPanels();
    void loadReport(QWebEngineView *view, const QString &html, bool ok);
    void rebuildMarks(const CNumerology &engine, LetterMarks &fullMarks, LetterMarks &shortMarks);
    void showNameCaption();

    QString askFileName(bool save, const QString &caption, const QString &filter);
    void openUrl(const QUrl &url);
    /// The print dialog, then \a print on the chosen printer.
    void printWithDialog(CReportPrinter::Result (CZONum::*print)(QPrinter *));
    /// Writes a PDF to the file name it is given.
    using PdfWriter = std::function<CReportPrinter::Result(const CReportPrinter &, const QString &)>;
    /// The save dialog, then the PDF that \a write makes.
    void exportPdf(const PdfWriter &write);

    std::array<SlidingWidget, BottomCount> m_bottom{};
    QString m_pendingFile;
    /// The recent-persons file was there at the start but could not be read: an exit
    /// with nothing recorded leaves it as it is instead of replacing it by an empty list.
    bool m_keepAutomaticFile = false;
    std::array<PanelGroup, GroupCount> m_groups{};
};

/// The blank page every report view shows while it has no report.
QString emptyReportPage();
