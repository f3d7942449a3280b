#pragma once

#include "documents/printdocument.h"
#include "engine/numerology.h"
#include "special/compnumerology.h"
#include "special/psychomatrix.h"

#include <QObject>
#include <QString>

/// The calculators of the program, each with one role and the picture folder its report
/// names, and what "Save All" prints of them. The window keeps one set for its whole
/// run (with the chart renderer beside it); the command-line tool keeps one per thread;
/// the benchmarks and the fuzzer build theirs the same way.
class CCalculatorSet : public QObject
{
public:
    /// Report pictures come from \a imagesDir + "doc/", the celebrities' portraits from
    /// \a imagesDir + "doc2/"; the pet report shows none.
    explicit CCalculatorSet(const QString &imagesDir, QObject *parent = nullptr);

    CNumerology personEngine;
    CNumerology partnerEngine;
    CNumerology petEngine;
    CNumerology analyzerEngine;
    CNumerology celebEngine;
    CNumerologyPMatrix personMatrix;
    CNumerologyPMatrix partnerMatrix;
    CCompNumerology compEngine;

    /// The reports of "Save All", in print order: numerology, psychomatrix,
    /// compatibility, celebrities, pet, analyzer (the chart page follows them).
    AllReports printedReports() const;
};
