#pragma once

#include <QtGlobal>

/// The five calculation switches, one byte each, in the order they are stored in the
/// configuration file: LP1, LP2, LP3, NameWD, NameDD.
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

/// The program's option set: the settings dialog and the configuration file change it.
/// A calculation copies it once at its start (or takes a set from its caller) and never
/// reads it again, so changing it never affects a calculation under way. Only the thread
/// that owns the window may change it.
CalcOptions &calcOptions();
