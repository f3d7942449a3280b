#pragma once

#include "cli.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace cli {

/// One member of a batch line's object.
struct JsonMember
{
    enum Kind { String, True, False, Null, Other };
    QString key;
    Kind kind = Null;
    QString text;
};

/// The members of a flat object of strings, true, false and null, read straight from
/// the bytes without building a document: the shape of nearly every batch line. In key
/// order. False (and no members) for anything else, a syntax error, a repeated key or
/// a lone surrogate escape included; readJsonMembers then decides.
bool readFlatMembers(QByteArrayView line, QList<JsonMember> &members);

/// The members of a JSON object as QJsonDocument reads it: in key order, a repeated key
/// once with its last value, numbers, arrays and objects as Other. Returns the error
/// message for a line that is no JSON object. Whatever readFlatMembers takes, this
/// reads the same (fuzz_jsonline holds them to it).
QString readJsonMembers(QByteArrayView line, QList<JsonMember> &members);

/// Reads one batch line, a JSON object whose keys are the command's flag names in
/// camelCase ("marksFull" for --marks-full): strings for flags with a value, true or
/// false for switches, null for "not given". Returns an error message, or an empty
/// string when \a params holds the line's flags.
QString paramsFromJson(const Command &command, QByteArrayView line, Params &params);

} // namespace cli
