/*
 * Drops at most one old entry, then prepends the new record.
 */
#include "personrecord.h"

#include <algorithm>

void recordInHistory(QList<PersonRecord> &history, const PersonRecord &record)
{
    const auto same = std::find_if(history.begin(), history.end(),
                                   [&record](const PersonRecord &entry) { return entry.samePerson(record); });
    if (same != history.end())
        history.erase(same);
    else if (history.size() >= personHistoryLimit)
        history.removeLast();
    // The whole new record goes in, so changed marks or pet data replace the old.
    history.prepend(record);
}
