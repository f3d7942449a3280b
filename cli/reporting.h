#pragma once

// The kinds of `orlith-cli report`: each source file registers the reports it builds.

#include "cli.h"
#include "special/calculationflow.h"

#include <QMap>

namespace cli {

/// Builds one report's HTML from the flags; sets error (the engine's message) when the
/// input is rejected.
using ReportBuilder = std::function<QString(const Params &, QString &error)>;

QMap<QString, ReportBuilder> &reportKinds();
struct ReportKindRegistrar
{
    ReportKindRegistrar(const QString &kind, ReportBuilder builder) { reportKinds().insert(kind, std::move(builder)); }
};

/// Every flag any report kind reads.
QList<Flag> reportFlags();

/// Picture folders beside the tool, as the window gives them to its calculators.
QString reportImagesDir();    ///< images/doc/
QString celebrityImagesDir(); ///< images/doc2/

/// The calculators of the full calculation, one set per thread, with the picture folders
/// the window gives them.
Calculators &reportCalculators();

/// Writes a report as one self-contained HTML file (pictures embedded). Throws
/// OutputError when the file cannot be written.
void writeReportFile(const QString &path, const QString &html);

} // namespace cli
