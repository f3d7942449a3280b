// Person files: any content is read both as a user's file and as the recent-persons
// file, and whatever was read must survive being written again.

#include "documents/personfile.h"
#include "fuzzinput.h"

using PersonFile::Contents;
using PersonFile::Kind;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QDate forecast(2026, 12, 15);

    const Contents automatic = PersonFile::parse(bytes, Kind::Automatic);
    if (automatic.status == Contents::Records) {
        // The recent list written at exit must come back whole at the next start.
        const Contents again = PersonFile::parse(PersonFile::automaticFileBytes(automatic.records, forecast),
                                                 Kind::Automatic);
        if (again.records.size() != automatic.records.size())
            fuzz::fail("the recent list lost records when written and read again",
                       QString::number(automatic.records.size()) + u" -> " + QString::number(again.records.size()));
    }

    const Contents saved = PersonFile::parse(bytes, Kind::Saved);
    if (saved.status == Contents::Records || saved.status == Contents::OldRecord) {
        if (saved.records.size() != 1)
            fuzz::fail("a user's file gave other than one record");
        const PersonRecord &r = saved.records.first();
        const Contents again = PersonFile::parse(PersonFile::savedFileBytes(r, forecast), Kind::Saved);
        if (again.status != Contents::Records || again.records.size() != 1)
            fuzz::fail("an opened person saved again cannot be opened");
        const PersonRecord &back = again.records.first();
        if (back.isFemale != r.isFemale || back.chaldean != r.chaldean || back.birthDate != r.birthDate
            || back.partnerBirthDate != r.partnerBirthDate || back.petBirthDate != r.petBirthDate)
            fuzz::fail("an opened person saved again changed its sex, dates or letter table");
    }
    return 0;
}
