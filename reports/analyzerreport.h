#pragma once

class CNumerology;

/// Writes the analyzer report of an engine after calculateAnalyzer.
void buildAnalyzerReport(CNumerology &engine);
