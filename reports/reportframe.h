#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// The HTML skeleton shared by every report: an output string built by appending fixed
/// literals, and a pending section picture that the next heading or paragraph carries.
class CReportFrame
{
public:
    /// Variants of the frame: the psychomatrix and compatibility reports lay their
    /// blocks out at full width, and the compatibility report adds its row styles.
    struct Variant
    {
        bool fullWidthBlocks = false;
        QString extraStyleRules; ///< inserted after the h2 rule, each rule ending in CR LF
    };

    CReportFrame() = default;
    explicit CReportFrame(Variant variant) : m_variant(std::move(variant)) {}

    QString reportHtml;  ///< the document being built
    QString imagePrefix; ///< pending image tag for the next heading or paragraph
    QString imagesBase;  ///< folder written in front of every picture file name

    void beginReport(const QString &title);
    void addHeading(const QString &text);
    void addParagraph(const QString &text);
    void addRaw(const QString &text) { reportHtml += text; }
    /// The picture \a file of imagesBase for the next heading or paragraph, with its copy
    /// of twice the pixels (sharpPictureName) for screens at 200 %.
    void setSectionImage(const QString &file);
    void openBlock();
    void closeBlock();
    void endReport();

private:
    Variant m_variant;
};

/// A page in the reports' own look holding one short hint where a report would stand
/// (nothing calculated yet); \a text is escaped.
QString hintPage(const QString &text);

/// Ends one paragraph of a report and starts the next; for text handed to addParagraph.
inline constexpr QStringView paragraphBreak = u"</p>\r\n<p>";
/// A reading laid out for addParagraph: every line of it (the readings file writes one
/// paragraph per line) becomes a paragraph of its own, so all reports space paragraphs
/// alike.
QString readingParagraphs(const QString &reading);

/// The scroll-bar rules of the report style element, built once for the process.
const QString &reportScrollBarStyle();

/// User text (names, the analyzer text, the pet name) made safe for a report: &, <, >
/// and " become character entities.
QString htmlEscape(const QString &text);

/// A picture the frame wrote into a report (setSectionImage): where the text of its
/// path stands inside the src attribute, and the path itself.
struct ReportPicture
{
    qsizetype start = 0;  ///< index of the path's first character in the report
    qsizetype length = 0; ///< length of the path as written (escaped)
    QString path;         ///< the path with the frame's escaping undone
    /// Where the srcset attribute naming its twice-as-sharp copy stands (from the space
    /// before it to its closing quote); length 0 when the tag has none.
    qsizetype sharpStart = 0;
    qsizetype sharpLength = 0;
};

/// The file a picture's copy with twice the pixels is drawn into: "res01.png" becomes
/// "res01@2x.png", as the toolkit names them for dense screens.
QString sharpPictureName(const QString &file);

/// Every picture the frame wrote into \a html, in document order. The frame writes a
/// picture as <img src="PATH" srcset="SHARP 2x" ...> with the path escaped; text typed
/// by the user is escaped too, so nothing else in a report starts that way.
QList<ReportPicture> reportPictures(const QString &html);
