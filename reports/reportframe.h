#pragma once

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
    void setSectionImage(const QString &file);
    void openBlock();
    void closeBlock();
    void endReport();

private:
    Variant m_variant;
};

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
