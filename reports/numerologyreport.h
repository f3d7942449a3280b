#pragma once

class CNumerology;

/// Writes the numerology report of a calculated engine into its reportHtml.
void buildNumerologyReport(CNumerology &engine);
