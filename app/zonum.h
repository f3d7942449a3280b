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
#include <memory>
#include <optional>

class CCalculatorSet;
class CChartNumerology;
class CChartView;
class CCompNumerology;
class CExpandWidget;
class CForecastPage;
class CInfoCalendarWidget;
class CInfoCompMatrWidget;
class CInfoEssenceWidget;
class CInfoExprPlanWidget;
class CInfoMatrWidget;
class CInfoNameWidget;
class CInfoTodayWidget;
class CInfoWidget;
class CNameStudio;
class CNumerologyPMatrix;
class CUpdateChecker;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class QWebEngineView;
class StudioResultsModel;
struct WindowProbe;

/// The main window: eight pages of reports and panels, the sliding input panel for
/// person and partner, the page selector, tool buttons and menu. It owns the nine
/// calculators for the whole run and drives them from its slots.
class CZONum : public QMainWindow
{
    Q_OBJECT

public:
    /// The pages by index. A new page takes the next value before PageCount and one row
    /// in the page table (zonumpages.cpp), which says everything else about it.
    enum Page { Numer, PMatr, Comp, Cel, Pet, Chart, Analize, Forecast, Studio, PageCount };

    explicit CZONum(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CZONum() override;

    // --- the outside world -----------------------------------------------------------------
    /// Read the configuration and the recent persons at the end of the start screen and
    /// write them back when the window closes. Off for runs that must leave the user's
    /// files alone (screenshots, tests).
    bool useUserFiles = true;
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

    // --- operations --------------------------------------------------------------------------
    void switchPage(int index);
    /// Opens a person file as Open does (\a openProg false) or as the start-up restore
    /// of the recent persons does (true). A user's file that arrives while the start
    /// screen shows is opened once the recent persons have been restored.
    bool openPersonFile(const QString &path, bool openProg = false);
    /// A person file handed to the running copy (a later start, the desktop opening a
    /// ".num" file): opened and calculated as at a cold start, once no dialog or print job
    /// is open, with the window brought to the front. A typed person that was never
    /// calculated is kept in the recent persons first.
    void openHandedOver(const QString &path);
    /// Puts a person into the input fields as a saved person file brings it: person,
    /// partner, pet, letter table, and the marks where the record has any.
    void setInputs(const PersonRecord &record);
    void setForecastDate(const QDate &date);
    /// The analyzer page's text and date (not calculated yet).
    void setAnalyzerInput(const QString &text, const QDate &date);
    /// The web view a page shows (null on the chart page), made at once with its report
    /// if the window has not made it yet.
    QWebEngineView *viewOfPage(int page);
    /// Every web view, in the order numerology, psychomatrix, compatibility, celebrities,
    /// pet, analyzer; those not made yet are made at once.
    QList<QWebEngineView *> webViews();
    /// The report the page shows, as its calculator holds it (empty for the chart page).
    QString reportOfPage(int page) const;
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
    void OnCtrlButStudio();
    /// The name studio's results for the targets, sources and list as they are now.
    void OnStudioChanged();
    /// The chosen result of the name studio into the input fields, calculated.
    void OnUseStudioName();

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
    /// Writes the Forecast page's personal days into a calendar file the user names.
    void OnExportCalendar();
    void OnAbout();
    void OnHelp();
    void OnSupport();
    /// The update service named a newer version: offer the product page.
    void OnNewerVersion();

signals:
    /// The start screen is gone and the restored person has been calculated.
    void startFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window tests reach the widgets and the state through it.
    friend struct WindowProbe;

    /// One side of the input panel, the person's or the partner's: the engine that
    /// calculates it, the fields typed into, the live letter marks that go to the engine
    /// as overrides, and the two small panels with the live numbers.
    struct PersonSide
    {
        CNumerology *engine = nullptr;
        QWidget *box = nullptr;
        QLineEdit *fullName = nullptr;
        QLineEdit *shortName = nullptr;
        QDateEdit *birthDate = nullptr;
        LetterMarks fullMarks;
        LetterMarks shortMarks;
        CInfoWidget *features = nullptr;
        CInfoNameWidget *names = nullptr;
    };

    /// The web views of the report area, by role.
    enum View { NumerologyView, MatrixView, CompView, CelebView, PetView, AnalyzerView, ViewCount };

    struct Selector
    {
        QScrollArea *area = nullptr;
        QWidget *content = nullptr;
        QLabel *highlight = nullptr;
        std::array<QPushButton *, PageCount> buttons{}; ///< by page index
    };

    struct ReportArea
    {
        QWidget *area = nullptr;
        /// Null until made: only the first page's view is made before the window shows.
        std::array<QWebEngineView *, ViewCount> views{};
        /// What a view not made yet is to show once it is: a report, or its hint when
        /// not \c ok.
        struct Waiting
        {
            QString html;
            bool ok = false;
        };
        std::array<Waiting, ViewCount> waiting{};
        /// The Forecast page's month view, reading and calendar export.
        CForecastPage *forecast = nullptr;
        /// The chart page's picture, fitted or at full size; chartLabel is its label.
        CChartView *chartView = nullptr;
        QLabel *chartLabel = nullptr;
        QLabel *chooseLayout = nullptr;
        QComboBox *layoutBox = nullptr;
    };

    /// The panels beside the reports (the input panel's own are in PersonSide).
    struct Panels
    {
        CInfoWidget *mainFeatures = nullptr;
        CInfoWidget *additionalFeatures = nullptr;
        CInfoWidget *lifeCycles = nullptr;
        CInfoWidget *bridges = nullptr;
        CInfoNameWidget *names = nullptr;
        CInfoExprPlanWidget *planes = nullptr;
        CInfoEssenceWidget *essence = nullptr;
        CInfoCalendarWidget *calendar = nullptr;
        CInfoMatrWidget *matrix = nullptr;
        CInfoCompMatrWidget *compMatrix = nullptr;
        CInfoWidget *compatibility = nullptr;
        CInfoWidget *familyStability = nullptr;
        CInfoWidget *compDetails = nullptr;
        CInfoWidget *petFeatures = nullptr;
        CInfoNameWidget *petNames = nullptr;
        CInfoWidget *analyzerFeatures = nullptr;
        CInfoNameWidget *analyzerNames = nullptr;
    };

    /// The input box of the pet page or of the analyzer page.
    struct PageInputs
    {
        QWidget *box = nullptr;
        QLineEdit *text = nullptr; ///< the pet's name, the analyzer's text
        QDateEdit *date = nullptr;
        QPushButton *calculate = nullptr;
    };

    struct Tools
    {
        QPushButton *saveReport = nullptr;
        QPushButton *print = nullptr;
        QPushButton *newForm = nullptr;
        QPushButton *menuButton = nullptr;
        QPushButton *about = nullptr;
        QMenu *menu = nullptr;
        QAction *settingsAction = nullptr;
        QAction *aboutAction = nullptr;
        QAction *helpAction = nullptr;
        QAction *supportAction = nullptr;
        QAction *printAction = nullptr;
        QAction *printAllAction = nullptr;
        QAction *pdfAction = nullptr;
        QAction *pdfAllAction = nullptr;
        QAction *saveReportAction = nullptr;
    };

    /// The today box with the forecast date, and the calendar pop-out it opens.
    struct Today
    {
        CInfoTodayWidget *box = nullptr;
        QDateEdit *forecastDate = nullptr;
        CExpandWidget *popout = nullptr;
    };

    /// The input panel (without the two person sides) and the name button that slides it.
    struct InputPanel
    {
        QWidget *panel = nullptr;
        QWidget *content = nullptr;
        QComboBox *sex = nullptr;
        QCheckBox *chaldean = nullptr;
        QPushButton *saveButton = nullptr;
        QPushButton *openButton = nullptr;
        QPushButton *newButton = nullptr;
        std::array<QPushButton *, personHistoryLimit> recentButtons{};
        QPushButton *clearRecent = nullptr;
        QPushButton *nameButton = nullptr;
    };

    /// The name studio page: what is wanted, where the names come from, the ranked names.
    struct StudioPage
    {
        QWidget *page = nullptr;
        QComboBox *chosen = nullptr; ///< short name or full name
        QComboBox *expression = nullptr, *heartDesire = nullptr, *personality = nullptr;
        QComboBox *masters = nullptr;
        QCheckBox *harmony = nullptr, *avoidDebts = nullptr;
        QCheckBox *own = nullptr, *given = nullptr, *variants = nullptr, *list = nullptr;
        QComboBox *givenFor = nullptr;
        QPlainTextEdit *userList = nullptr;
        QTableView *table = nullptr;
        QLabel *summary = nullptr;
        QPushButton *use = nullptr;
        std::shared_ptr<CNameStudio> studio;
        StudioResultsModel *model = nullptr;
        QSortFilterProxyModel *sorted = nullptr;
    };

    /// The left panel groups; a page shows at most one.
    enum Group { NumerologyGroup, CompatibilityGroup, PetGroup, AnalyzerGroup, GroupCount, NoGroup = GroupCount };
    struct PanelGroup
    {
        QList<QWidget *> members;
        QParallelAnimationGroup *in = nullptr;
        QParallelAnimationGroup *out = nullptr;
    };

    /// Where a bottom panel sits on its page and where it waits elsewhere. A y measured
    /// from the window's bottom edge is given as an offset to the window height.
    struct BottomPlace
    {
        int page;
        int dx; ///< added to the left edge of the centred bottom panels
        int visibleY;
        bool visibleFromBottom;
        int parkedY;
        bool parkedFromBottom;
        /// Off its page only a resize that finds it in view puts it away; otherwise it
        /// stays where its last slide left it.
        bool staysAway = false;
    };
    struct BottomPanel
    {
        QWidget *widget;
        BottomPlace place;
        QPropertyAnimation *animation;
    };

    /// What the window knows of a page besides its own widgets. The table of all pages
    /// is pageTable() in zonumpages.cpp.
    struct PageInfo
    {
        QString buttonText;
        QString icon;
        void (CZONum::*slot)();
        int selectorY; ///< the button's place in the selector, top to bottom
        /// The report rectangle for a window of W x H: (left, top, W - right, H - bottom).
        int left, top, right, bottom;
        Group group; ///< the left panels shown with it
    };
    static const std::array<PageInfo, PageCount> &pageTable();
    /// The report rectangle of a page for a window of \a size.
    static QRect reportRect(int page, QSize size);

    // --- construction, in this order (zonum.cpp) -------------------------------------------
    void loadPictures();
    void createCalculators();
    void createSelector();
    void createNumerologyPanels();
    void createReportArea();
    /// The web view of \a view; the one place that makes one, when it is first needed,
    /// loaded with what it is to show.
    QWebEngineView *reportView(View view);
    /// The page that shows \a view.
    static int pageOfView(View view);
    /// The views not made yet, one per turn of the event loop, so that the window
    /// paints in between; then the chart's picture.
    void createWaitingViews();
    /// The chart's layout picture under the chart, read when first needed.
    void ensureChartLayout();
    void createSpecialPages();
    void createAnalyzerPage();
    void createStudioPage();
    void createPageAnimations();
    void createToolButtons();
    void createTodayBox();
    void createInputPanel();
    void createPersonBox(PersonSide &side, bool partner);
    void createMenu();
    void createStartScreen();
    /// Ctrl+1 ... for the pages in the selector's order, Ctrl+PgDown and Ctrl+PgUp for
    /// the next and the previous one.
    void createPageShortcuts();
    /// The Tab order as the screen reads: the left column, the report column, the
    /// selector and the tools on the right; on the input panel, its fields row by row.
    void setTabOrderByScreen();

    CInfoWidget *listPanel(const QString &title, const QStringList &rows, QWidget *parent = nullptr);
    CInfoNameWidget *nameGridPanel(QWidget *parent = nullptr);
    QDateEdit *dateEdit(QWidget *parent);
    QLabel *captionLabel(const QString &text, QWidget *parent, const QRect &geometry);
    QPushButton *pictureButton(const QString &picture, const QString &hover, QWidget *parent, bool small);

    // --- layout and pages (zonumlayout.cpp) ------------------------------------------------
    void placeWidgets(QSize size);
    void placeSelector(QSize size);
    /// A panel that slides in from below (or above) the report area on its page.
    void addBottomPanel(QWidget *widget, const BottomPlace &place);
    /// Left panels shown and hidden together, at the given heights.
    void addPanelGroup(Group which, const QList<QWidget *> &members, const QList<int> &ys);
    QPoint bottomPoint(const BottomPlace &place, QSize size, bool visible) const;
    void startBottom(BottomPanel &bottom, bool in);
    void startGroup(Group which, bool in);
    void showChart();
    void placeChartPage(QSize reportSize);
    void stopPageAnimations();
    /// Slides the input panel open or shut and waits for the slide; a shut panel is hidden
    /// so that none of its fields can take the keyboard focus.
    void slideInputPanel(bool open);
    /// The pages by their place in the selector, top to bottom.
    static QList<int> pagesInSelectorOrder();
    /// Whether Tab may bring the focus to \a widget now.
    bool takesTabFocus(QWidget *widget) const;
    void processHandOvers();

    // --- calculation (zonumcalc.cpp) -------------------------------------------------------
    PersonRecord typedRecord() const;
    /// The full calculation of \a typed for the forecast date shown. From the form it
    /// also records the person in the recent list and names it on the button; a new
    /// forecast date recalculates the person of the last calculation without them.
    void calculateAndShow(const PersonRecord &typed, bool fromForm);
    /// The hint an empty report view shows instead of a blank page.
    static QString emptyViewHint(View view);
    /// Puts a stored person into the input fields (the pet only when \a withPet; the
    /// letter table and the four marks lists only when \a withMarks).
    void putIntoInputs(const PersonRecord &record, bool withPet, bool withMarks);
    /// The live numbers of one side while its names are typed.
    void preCalculateSide(PersonSide &side);
    /// A name of one side changed: its marks are the engine's own decision again.
    void sideTextChanged(PersonSide &side);
    /// A letter of one side's name grid was clicked: vowel and consonant swap.
    void toggleSideLetter(PersonSide &side, int row, int index);
    void fillPanels(const PersonRecord &record, bool petOk, bool compOk);
    void fillPetPanels(const QString &name);
    void clearPanels();
    /// Shows \a html (or the view's hint when not \a ok) in \a view, or keeps it for the
    /// view until it is made.
    void loadReport(View view, const QString &html, bool ok);
    void refreshRecentButtons();
    /// Nothing calculated for what an export or print would write: says so and returns
    /// true. \a all: the "all" documents, which need the person.
    bool refuseEmptyExport(bool all);
    void showNameCaption();
    /// Reads "zonum6.cfg" (or "zonum5.cfg") into the options and the last update check.
    void loadConfig();
    /// Writes the options and the last update check; false when it cannot be written.
    bool saveConfig();

    // --- documents (zonumfiles.cpp) --------------------------------------------------------
    /// Asks the update service for the newest version (a newer one arrives in
    /// OnNewerVersion) and records the time of the check, in the configuration file too.
    void checkForUpdates();
    /// Every report for the "all" documents.
    AllReports allReports() const;
    QString askFileName(bool save, const QString &caption, const QString &filter);
    void openUrl(const QUrl &url);
    /// The print dialog, then \a print on the chosen printer.
    void printWithDialog(CReportPrinter::Result (CZONum::*print)(QPrinter *));
    /// Writes a PDF to the file name it is given.
    using PdfWriter = std::function<CReportPrinter::Result(const CReportPrinter &, const QString &)>;
    /// The save dialog, then the PDF that \a write makes; \a all: the document of every page.
    void exportPdf(const PdfWriter &write, bool all);

    // --- paths, pictures, looks --------------------------------------------------------------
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

    // --- calculators -----------------------------------------------------------------------
    /// Owns every calculator but the chart renderer; the engines of the person and the
    /// partner are those of their sides.
    CCalculatorSet *calculatorSet = nullptr;
    CChartNumerology *chartEngine = nullptr;

    // --- widgets, by where they are ----------------------------------------------------------
    PersonSide m_person;
    PersonSide m_partner;
    Selector m_selector;
    ReportArea m_report;
    Panels m_panels;
    PageInputs m_pet;
    PageInputs m_analyzer;
    StudioPage m_studio;
    Tools m_tools;
    Today m_today;
    InputPanel m_input;
    QWidget *startScreen = nullptr;
    QTimer *startTimer = nullptr;
    /// The update check, with its limits on the answer's size and time.
    CUpdateChecker *updateChecker = nullptr;

    // --- animations --------------------------------------------------------------------------
    QPropertyAnimation *highlightAnimation = nullptr;
    QPropertyAnimation *reportAreaAnimation = nullptr;
    QPropertyAnimation *inputPanelAnimation = nullptr;
    QList<BottomPanel> m_bottoms;
    std::array<PanelGroup, GroupCount> m_groups{};
    /// What each page shows in the report area (a web view; nothing on the chart page,
    /// whose label and layout box are placed by placeChartPage).
    std::array<QWidget *, PageCount> m_pageContent{};

    // --- state -------------------------------------------------------------------------------
    int currentPage = Numer;
    bool inputPanelShown = false;
    QString nameButtonCaption;
    bool chartReady = false;
    int layoutIndex = 0;
    bool applyFirstRecent = false;
    bool printBusy = false;
    /// The constructor has made every widget: a view made from now on joins the Tab order.
    bool constructed = false;
    QDateTime lastUpdateCheck;
    QList<PersonRecord> personHistory;
    /// The input of the last full calculation that succeeded, as typed, and its
    /// forecast date; a new forecast date recalculates it.
    std::optional<PersonRecord> m_calculated;
    QDate m_calculatedForecast;
    QString m_pendingFile;
    /// Files handed over while a dialog was open, in their order.
    QStringList m_handOvers;
    QTimer *m_handOverTimer = nullptr;
    /// The recent-persons file was there at the start but could not be read: an exit
    /// with nothing recorded leaves it as it is instead of replacing it by an empty list.
    bool m_keepAutomaticFile = false;
};
