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

// An upper bound of one round's line wins in credits with `lines` lines at `bet` credits each:
// every line showing the best-paying combination whose symbols (or a wild standing in for them)
// the reels' strips hold. Bonus games and the double-up are not in it.
int64_t MaxLineWin(const TBaseMath& math, int32_t lines, int32_t bet);

// One run as reported: the game's name, the result, and what the game says of the run's setting.
struct TRunReport {
    std::string Game;
    TSimResult Result;
    int32_t TargetPercent = 0;  // the regulation's target at the run's percent setting
    int32_t BankPercent = 0;    // the bank's aim (money paid out per money put in) at that setting
    int64_t MaxLineWin = 0;     // MaxLineWin for the run's lines and bet, in credits
};
// Takes the target and the bank's aim for the run's percent setting and the line-win bound from math (whose
// percent setting it leaves as it found it).
TRunReport MakeRunReport(const std::string& game, TSimResult result, TBaseMath& math);
// True when the measured payout lies further from the target than its 95 % interval.
bool OffTarget(const TRunReport& run);

// One run's report as text lines: every figure with its unit, the target beside the payout and a
// warning when the payout misses it, the win-size distribution and the volatility.
void PrintResult(std::ostream& out, const TRunReport& run);
// One line per run: setting, target, payout and interval, and whether the payout meets the target.
void PrintSummary(std::ostream& out, const std::vector<TRunReport>& runs);
void WriteCsvHeader(std::ostream& out);
void WriteCsvRow(std::ostream& out, const TRunReport& run);
// The payout over the rounds as an SVG picture: one chart per game and setting (a row per game),
// each with its target as a line and rounds marked in thousands or millions.
void WriteSvg(std::ostream& out, const std::vector<TRunReport>& runs);

}  // namespace sim
