// The readings file: any content goes through the loader (line decoding, section
// headers, celebrity records); each line of the input, taken as plain text, must
// survive enciphering and deciphering.

#include "fuzzinput.h"
#include "reports/readings.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    clearReadings();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    loadReadingsFrom(buffer);

    for (const QByteArray &line : bytes.split('\n')) {
        const QString plain = QString::fromLatin1(line);
        QString coded = encodeLine(plain);
        if (!plain.isEmpty()) {
            if (!decodeLine(coded) || coded != plain)
                fuzz::fail("a line did not come back from the cipher", plain);
        }
        readingLineProblem(plain);
    }
    return 0;
}
