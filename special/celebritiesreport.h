#pragma once

class CNumerology;

/// Writes the celebrities report of an engine after calculateCelebrities: the records
/// sharing the person's life path, day of birth or expression number.
void buildCelebritiesReport(CNumerology &engine);
