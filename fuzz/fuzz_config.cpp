// The configuration file: any content, as the current and as the previous version's
// file. What was read must be written and read back unchanged.

#include "app/core/configfile.h"
#include "fuzzinput.h"

#include <QBuffer>

// Feeds the input bytes to readConfig twice, once per value of its flag, and aborts through
// fuzz::fail when a rule is broken. Only the pass with the flag true goes on to write the record
// to memory and read it again.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool current : {true, false}) {
        // A new buffer for each pass starts at position 0, so both passes read the whole input.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const ConfigRecord config = readConfig(buffer, current);
        // Whatever the bytes hold, this pass must end with default options.
        if (!current && config.options != CalcOptions::defaults())
            fuzz::fail("the previous version's options were taken");
        if (!current)
            continue;

        QByteArray written;
        {
            // The inner scope ends the writing buffer before the same array is opened for reading.
            QBuffer out(&written);
            out.open(QIODevice::WriteOnly);
            if (!writeConfig(out, config))
                fuzz::fail("a configuration could not be written to memory");
        }
        QBuffer in(&written);
        in.open(QIODevice::ReadOnly);
        const ConfigRecord back = readConfig(in, true);
        if (back.options != config.options)
            fuzz::fail("the options changed on their way through the file");
        // Validity is compared too, so an invalid time must come back invalid.
        if (back.lastUpdateCheck != config.lastUpdateCheck
            || back.lastUpdateCheck.isValid() != config.lastUpdateCheck.isValid())
            fuzz::fail("the time of the last update check changed on its way through the file",
                       config.lastUpdateCheck.toString(Qt::ISODateWithMs) + u" -> "
                           + back.lastUpdateCheck.toString(Qt::ISODateWithMs));
    }
    return 0;
}
