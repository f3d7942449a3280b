#pragma once

// Person files that every reader must refuse with "Wrong file format!" and survive.

#include <QByteArray>
#include <QList>

struct BadFile
{
    const char *name;
    QByteArray bytes;
};

inline QList<BadFile> badPersonFiles()
{
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 256);
    return {
        {"binary garbage", garbage},
        {"a 10 MB line", QByteArray(10 * 1024 * 1024, 'x')},
        {"invalid UTF-8 in the first record",
         QByteArray("05.01.1980,Sam \xff\xfe Stone,,1,01.01.2000,,,01.01.2000,,01.01.2000,,,,,0")},
        {"empty file", QByteArray()},
    };
}
