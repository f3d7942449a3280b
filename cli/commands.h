#pragma once

// The commands of orlith-cli: the table of commands and report kinds (commands.cpp) and
// the functions its rows name. A new command is one function here and one row there.

#include "cli.h"
#include "jsonwriter.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace cli {

/// Every command, in the order --help lists them.
const QList<Command> &commands();

// numbers.cpp
QList<Flag> numbersFlags();
/// Checks --fields beside --batch.
void checkFields(const Params &params);
/// The fields --fields names (all when it is absent), the columns of a table.
QStringList numbersColumns(const Params &params);
QString writeNumbers(const Params &params, JsonWriter &writer);
QJsonObject runAnalyze(const Params &params);
QJsonObject runReport(const Params &params);
QJsonObject runReadings(const Params &params);

// special.cpp
QJsonObject runMatrix(const Params &params);
QList<Flag> compatFlags();
QJsonObject runCompat(const Params &params);
QJsonObject runPet(const Params &params);
QList<Flag> celebritiesFlags();
QJsonObject runCelebrities(const Params &params);

// chart.cpp
QList<Flag> chartFlags();
QJsonObject runChart(const Params &params);

// calendar.cpp
QList<Flag> calendarFlags();
QString writeCalendar(const Params &params, JsonWriter &writer);

// names.cpp
QList<Flag> namesFlags();
QString writeNames(const Params &params, JsonWriter &writer);

// The report kinds' builders: the HTML of one report, or the rejection in error.
QString numerologyReport(const Params &params, QString &error);
QString analyzerReport(const Params &params, QString &error);
QString psychomatrixReport(const Params &params, QString &error);
QString compatibilityReport(const Params &params, QString &error);
QString celebritiesReport(const Params &params, QString &error);
QString petReport(const Params &params, QString &error);

} // namespace cli
