#pragma once

// The kinds of `orlith-cli report` and what writes them.

#include "app/core/calculationflow.h"
#include "cli.h"

#include <QMap>

namespace cli {

/// Builds one report's HTML from the flags; sets error (the engine's message) when the
/// input is rejected.
using ReportBuilder = std::function<QString(const Params &, QString &error)>;

/// The kinds of `report` that a builder writes (chart and all are printed).
const QMap<QString, ReportBuilder> &reportKinds();

/// Every flag any report kind reads.
QList<Flag> reportFlags();

/// The program's calculators over the pictures beside the tool, one set per thread.
CCalculatorSet &reportCalculators();

/// Writes a report as one self-contained HTML file (pictures embedded), or to standard
/// output for "-". Throws OutputError when it cannot be written.
void writeReportFile(const QString &path, const QString &html);

/// Throws unless this tool can write PDF files now: UsageError when it was built
/// without the web engine, OutputError saying why the web engine cannot start.
void requirePdf();
/// Writes one report as a PDF laid out like the window's "Save to PDF" (to standard
/// output for "-"); throws OutputError when it cannot be written or the report is empty.
void writeReportPdf(const QString &path, const QString &html);
/// The kinds made for paper, written as PDF: "chart", the chart page of the person (and
/// partner), and "all", every report its input allows (the person's numerology,
/// psychomatrix and celebrities; the compatibility with partner flags; the pet with
/// --pet-name; the analyzer with --text), each on new pages, then the chart page.
/// Returns the request's object (an invalid one for rejected input).
QJsonObject writePrintedKind(const QString &kind, const Params &params, const QString &path);

} // namespace cli
