#pragma once

class CNumerology;

/// Writes the pet report of an engine after the pet calculation: the pet number and
/// the forecast day code with their readings.
void buildPetReport(CNumerology &engine, int petNumber, int forecastDayCode);
