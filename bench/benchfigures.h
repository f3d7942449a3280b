#pragma once

// What every benchmark shares: timing a body many times and printing a figure.
// A figure prints as one line for the reader (median, 90th percentile, maximum), and
// with --raw as one machine line instead,
//   @figure KEY UNIT VALUE VALUE ...
// which bench/run pools over several runs of the program into its table.

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline bool &rawOutput()
{
    static bool raw = false;
    return raw;
}

/// Takes --raw out of the arguments; the rest stay for the benchmark.
inline QStringList takeRawFlag(QStringList arguments)
{
    rawOutput() = arguments.removeAll(QStringLiteral("--raw")) > 0;
    return arguments;
}

/// \a body(i) run \a warmUp times unmeasured (caches, first allocations), then \a runs
/// times; the durations in nanoseconds.
template <typename F> std::vector<double> sample(int runs, int warmUp, F &&body)
{
    for (int i = 0; i < warmUp; ++i)
        body(i);
    std::vector<double> ns;
    ns.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        body(i);
        ns.push_back(double(timer.nsecsElapsed()));
    }
    return ns;
}

/// Prints one figure. \a values are in \a unit after division by \a scale (1000 turns
/// nanoseconds into microseconds, 1e6 into milliseconds).
inline void print(const char *key, const char *label, std::vector<double> values, const char *unit, double scale = 1.0)
{
    if (values.empty())
        return;
    for (double &v : values)
        v /= scale;
    if (rawOutput()) {
        std::printf("@figure %s %s", key, unit);
        for (const double v : values)
            std::printf(" %.6g", v);
        std::printf("\n");
        std::fflush(stdout);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%-56s median %9.2f %s   p90 %9.2f %s   max %9.2f %s   (%zu runs)\n", label, values[values.size() / 2],
                unit, values[values.size() * 9 / 10], unit, values.back(), unit, values.size());
    std::fflush(stdout);
}

/// One value of /proc/PID/status or /proc/PID/smaps_rollup, in kB ("VmRSS", "Pss").
inline double procKilobytes(const QString &file, const QByteArray &field)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

} // namespace bench
