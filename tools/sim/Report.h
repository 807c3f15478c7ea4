// What the simulator prints and writes: a game's tables as loaded, one evaluated screen, a run's
// report, its CSV rows and its convergence chart.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "math/BaseMath.h"
#include "sim/Exact.h"
#include "sim/Simulation.h"

namespace sim {

// Symbol 0..13 as written on the strips (A..D for 10..13).
char SymbolChar(int symbol);
// Reads a symbol written as a number or as A..D; -1 when the text is none.
int ParseSymbol(const std::string& text);

// The tables loaded into a game's mathematics object.
void PrintTables(std::ostream& out, const TBaseMath& math, const std::string& title);
// The evaluation of a screen with the object's current lines and bet.
void PrintEvaluation(std::ostream& out, const TBaseMath& math, const TSpinResult& result);
void PrintExact(std::ostream& out, const TBaseMath& math, const TExactResult& exact,
                const std::string& title);

// One run's report as text lines.
void PrintResult(std::ostream& out, const std::string& game, const TSimResult& r);
void WriteCsvHeader(std::ostream& out);
void WriteCsvRow(std::ostream& out, const std::string& game, const TSimResult& r);
// The payout over the rounds, one line per run, as an SVG chart.
void WriteSvg(std::ostream& out, const std::vector<std::pair<std::string, const TSimResult*>>& runs);

}  // namespace sim
