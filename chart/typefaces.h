#pragma once

// The typefaces the program draws with. Families such as "Arial" or "Courier" are only
// aliases that the system resolves to whichever metric-compatible font it ranks first, and
// that ranking changes with every font package installed beside the program (a printer
// driver brings other "Courier" fonts). So the panels, the chart and the window ask for
// the families of the font files the program depends on, by their own names, after
// registering those files with the font database.

#include <QFont>
#include <QString>
#include <QStringList>

namespace typefaces {

enum class Face {
    Sans,      ///< the proportional face of numbers and texts ("Arial" in the artwork)
    Mono,      ///< the letter face of the panels' names and sums ("Courier")
    Letters,   ///< the chart's wider letter face of names (a typewriter face)
    Interface, ///< buttons, captions and the psychomatrix ("Tahoma")
};

/// The family of \a face, registering the program's font files on the first call (a
/// QGuiApplication must exist).
QString family(Face face);

/// The face a classic family name of the artwork stands for: "Courier" and other
/// typewriter names give Mono, "Tahoma" Interface, anything else Sans.
Face faceOf(const QString &classicFamily);

/// \a face at \a pointSize, bold or not, never left to the system's substitution.
QFont font(Face face, int pointSize, bool bold = false);

/// The font files that could not be registered (empty when all were): the program still
/// draws, with the system's nearest fonts.
QStringList missingFontFiles();

/// Makes the interface face the application's default font, at the size the platform
/// chose; call once after the application object exists.
void useInterfaceFontForApplication();

} // namespace typefaces
