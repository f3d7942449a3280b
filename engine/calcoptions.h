#pragma once

#include <QtGlobal>

/// The five process-wide calculation switches, one byte each, in the order they are
/// stored in the configuration file: LP1, LP2, LP3, NameWD, NameDD.
struct CalcOptions
{
    quint8 LP1 = 1;    ///< life path from the reduced day, month and year
    quint8 LP2 = 1;    ///< life path from the raw sum of day, month and year
    quint8 LP3 = 0;    ///< life path from the sum of all digits of the date
    quint8 NameWD = 1; ///< reduce every word of a name before adding
    quint8 NameDD = 1; ///< reduce the master letters K and V to digits

    static CalcOptions defaults() { return {}; }
    friend bool operator==(const CalcOptions &, const CalcOptions &) = default;
};

// One set per thread: the program calculates on its GUI thread only, so there it is
// the process-wide set; batch workers of the command-line tool each keep their own.
extern thread_local CalcOptions g_calcOptions;

/// The options every calculation reads.
inline CalcOptions &calcOptions()
{
    return g_calcOptions;
}
