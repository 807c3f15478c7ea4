/*
 * Turns the simulator's data into output: plain text tables, CSV rows and an SVG chart grid.
 * MakeRunReport comes first for a simulated run: it joins the result with the target, the bank's
 * aim and the line-win bound read from the game's mathematics, and the run printers then work from
 * that bundle alone. OffTarget is the shared verdict, so the text, the summary, the CSV and the
 * chart agree on which runs miss. The table, evaluation and exact printers read the mathematics
 * object directly instead. All of them write to a caller's stream, whose number format can carry
 * over from one call to the next.
 */
#include "sim/Report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace sim {

// One character per symbol keeps the strips and the screen in columns: 7 gives '7', 13 gives 'A' +
// 3 = 'D'. Anything outside 0 to 35 shows as '?', so such symbols can't be told apart in the
// output.
char SymbolChar(int symbol) {
    if (symbol >= 0 && symbol <= 9) return static_cast<char>('0' + symbol);
    if (symbol >= 10 && symbol <= 35) return static_cast<char>('A' + symbol - 10);
    return '?';
}

// Reads a symbol as a number from 0 to 255 or as one of the letters A to D in either case, so
// "13", "D" and "d" all give 13. Everything else gives -1: the empty string, a sign, "256", and
// also "E", so symbol 14 has to be typed as a number.
int ParseSymbol(const std::string& text) {
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'D') return text[0] - 'A' + 10;
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'd') return text[0] - 'a' + 10;
    // The limit of three digits comes before stoi, so the conversion gets digits only and at most
    // 999; it can neither throw nor overflow.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return -1;
    const int v = std::stoi(text);
    return v <= 255 ? v : -1;
}

namespace {

// The getter is passed as a member pointer so that one loop serves all three prize lists. `count`
// has to be the count that belongs to that getter, as it is the only bound on the index. An empty
// list still prints its name with (0).
void PrintList(std::ostream& out, const char* name, const TBaseMath& m, int count,
               int (TBaseMath::*get)(int) const) {
    out << name << " (" << count << "):";
    for (int i = 0; i < count; ++i) out << (i ? ", " : " ") << (m.*get)(i);
    out << "\n";
}

// A negative symbol number means that the game doesn't use the role.
std::string Role(int32_t symbol) { return symbol < 0 ? std::string("off") : std::to_string(symbol); }

}  // namespace

// Dumps the game's fixed data for comparing by eye. Lines and reels are numbered from 1, while
// rows, pay entries and strip positions keep the indexes the code uses.
void PrintTables(std::ostream& out, const TBaseMath& m, const std::string& title) {
    out << title << "\n";
    out << "symbols " << m.FSymbolCount << "; wild " << Role(m.FWild) << " stands in for";
    // Walks the whole symbol range rather than FSymbolCount, so a wild substitution set for a
    // number beyond the game's symbols shows up too.
    for (int s = 0; s < 256; ++s) {
        if (m.FWildFor[static_cast<size_t>(s)]) out << " " << s;
    }
    out << "; bonus symbol " << Role(m.FBonusSymbol) << "; feature B " << Role(m.FFeatureSymbolB)
        << "; feature C " << Role(m.FFeatureSymbolC) << "\n";
    out << "lines (" << m.FLineCount << "):\n";
    for (int l = 0; l < m.FLineCount; ++l) {
        const auto shape = m.LineShape(l);
        out << "  line " << std::setw(2) << l + 1 << ":";
        // The braces turn the uint8_t into an int; streamed as it is, it would come out as a raw
        // character.
        for (const uint8_t row : shape) out << " " << int{row};
        out << "\n";
    }
    out << "pay table (" << m.FPayCount << "), symbol, count, multiplier:\n";
    // Six entries to a text line, each line led by its index range. The min calls cut the last
    // line short: with 8 entries the ranges read 0-5 and 6-7.
    for (int i = 0; i < m.FPayCount; i += 6) {
        out << "  " << i << "-" << std::min(i + 5, m.FPayCount - 1) << ":";
        for (int k = i; k < std::min(i + 6, m.FPayCount); ++k) {
            const auto e = m.PayEntry(k);
            out << (k > i ? "; " : " ") << e.Symbol << ", " << e.Count << ", " << e.Multiplier;
        }
        out << "\n";
    }
    PrintList(out, "super prizes", m, m.FSuperCount, &TBaseMath::SuperPrize);
    PrintList(out, "extra prizes", m, m.FExtraCount, &TBaseMath::ExtraPrize);
    PrintList(out, "bonus prizes", m, m.FBonusCount, &TBaseMath::BonusPrize);
    out << "strips (positions 0 to 224; A..D are 10..13):\n";
    for (int reel = 0; reel < math::reel_count; ++reel) {
        out << "  reel " << reel + 1 << ":";
        for (int pos = 0; pos < math::strip_length; ++pos) {
            // The gaps make a position countable: a space before each group of 3 symbols and a
            // slash before each group of 15, so the first symbol after the second slash is
            // position 30.
            if (pos % 15 == 0 && pos > 0) out << " /";
            if (pos % 3 == 0) out << " ";
            out << SymbolChar(m.StripSymbol(reel, pos));
        }
        out << "\n";
    }
}

// Shows one spin's evaluation. `m` must be the mathematics that produced `r`, with the same played
// lines and bet still set: those two are printed from `m`, and the win entries are indexes into
// its pay table.
void PrintEvaluation(std::ostream& out, const TBaseMath& m, const TSpinResult& r) {
    out << "screen and win cells (*):\n";
    for (int row = 0; row < math::row_count; ++row) {
        out << " ";
        for (int reel = 0; reel < math::reel_count; ++reel) {
            const size_t c = math::Cell(row, reel);
            out << " " << std::setw(2) << SymbolChar(r.Screen[c]) << (r.WinCells[c] ? '*' : ' ');
        }
        out << "\n";
    }
    out << "win " << r.Win << " (" << m.FPlayedLines << " lines at " << m.FLineBet << ")\n";
    out << "wins " << int{r.WinCount} << ":\n";
    // WinCount alone says how many slots of WinEntries and WinLines are filled, so the loop must
    // not run over the arrays' full size.
    for (int i = 0; i < r.WinCount; ++i) {
        const int entry = r.WinEntries[static_cast<size_t>(i)];
        const auto e = m.PayEntry(entry);
        // The line appears twice on purpose: counted from 1, as PrintTables numbers it, and as the
        // index from 0 used in the code.
        out << "  line " << r.WinLines[static_cast<size_t>(i)] + 1 << " (index "
            << int{r.WinLines[static_cast<size_t>(i)]} << "): entry " << entry << " = " << e.Count
            << " x symbol " << e.Symbol << " pays " << e.Multiplier << "\n";
    }
    out << "flags: line win " << (r.Win > 0) << ", bonus " << r.Bonus << ", feature B " << r.FeatureB
        << ", two bonus " << r.TwoBonus << ", feature C " << r.FeatureC << "\n";
}

void PrintExact(std::ostream& out, const TBaseMath& m, const TExactResult& x, const std::string& title) {
    out << title << "\n" << std::fixed << std::setprecision(4);
    // Comparing doubles with == is right here, because ComputeExact fills the vector with copies
    // of a single value. On an empty vector all_of is true without calling front(), which is why
    // the next test also asks for a non-empty one.
    const bool same = std::all_of(x.LineReturn.begin(), x.LineReturn.end(),
                                  [&](double v) { return v == x.LineReturn.front(); });
    if (same && !x.LineReturn.empty()) {
        out << "line-win return (unregulated, % of the stake): " << 100 * x.LineReturn.front() << " with 1 to "
            << x.LineReturn.size() << " lines played\n";
    } else {
        out << "line-win return (unregulated, % of the stake) by played lines:\n";
        for (size_t l = 0; l < x.LineReturn.size(); ++l)
            out << "  " << l + 1 << ": " << 100 * x.LineReturn[l] << "\n";
    }
    out << "bonus symbol " << m.FBonusSymbol << " on the screen (probability by count):\n" << std::setprecision(8);
    for (size_t c = 0; c < x.BonusSymbols.size(); ++c) {
        // Counts that can't occur are left out, so a gap in the list means a probability of
        // exactly zero.
        if (x.BonusSymbols[c] > 0) out << "  " << c << ": " << x.BonusSymbols[c] << "\n";
    }
    // These are still plain probabilities at the 8 decimals set above, not percentages like the
    // returns.
    out << "probability of 3 or more feature B: " << x.FeatureB << "; of 3 or more feature C: " << x.FeatureC
        << "\n";
    out << "line return by combination (one line; pays x the bet per line; return in % of the line's "
           "stake):\n";
    out << "  symbol  count     pays    probability   return %\n";
    // Summed again from the rows as a cross-check: times 100 it should match the line-win return
    // at the top, up to rounding.
    double total = 0;
    for (const TLineCombination& c : x.Combinations) {
        total += c.Return;
        // setw holds for the next item only and is repeated for each column, while setprecision
        // stays in force, so each row switches to 8 decimals for the probability and back to 4 for
        // the return.
        out << "  " << std::setw(6) << SymbolChar(c.Symbol) << std::setw(7) << c.Count << std::setw(9)
            << c.Multiplier << std::setw(15) << std::setprecision(8) << c.Probability << std::setw(11)
            << std::setprecision(4) << 100 * c.Return << "\n";
    }
    out << "  all combinations" << std::setw(37) << 100 * total << "\n";
    // Drops the fixed notation, or the targets that the run printers stream directly would get
    // trailing zeros. The precision is not put back.
    out.unsetf(std::ios::floatfield);
}

namespace {

// "12,345,678": long counts read at a glance.
std::string Grouped(int64_t v) {
    // The sign is taken off first so that it can't count as a digit: -123456 becomes "123,456" and
    // only then "-123,456".
    std::string digits = std::to_string(v < 0 ? -v : v);
    // Works from the right end to the left, so an inserted comma never shifts a place still to
    // come. For 1234567 the commas go in at 4 and then at 1, giving "1,234,567"; three digits or
    // fewer skip the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return (v < 0 ? "-" : "") + digits;
}

// Formats in a stream of its own, so callers can mix decimals within one line without touching the
// format of the output stream.
std::string Fixed(double v, int decimals) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << v;
    return out.str();
}

// "250k", "1M", "1.5M": axis ticks and labels of round counts.
std::string RoundsLabel(int64_t rounds) {
    // One decimal, dropped when it is zero: 1.5 stays "1.5" and 250.0 becomes "250".
    const auto trim = [](double v) {
        std::string t = Fixed(v, 1);
        if (t.size() > 2 && t.substr(t.size() - 2) == ".0") t.resize(t.size() - 2);
        return t;
    };
    // The unit is chosen before rounding, so 999999 is still in the thousands and reads "1000k",
    // not "1M".
    if (rounds >= 1000000) return trim(static_cast<double>(rounds) / 1e6) + "M";
    if (rounds >= 1000) return trim(static_cast<double>(rounds) / 1e3) + "k";
    return std::to_string(rounds);
}

// Band 0 is a round without a win, band 1 lies below the first edge, and the last band starts at
// the last edge. A band between runs from edge band - 2 up to, but not including, edge band - 1;
// with first edges 1 and 2, band 2 is "1 to under 2". That makes two more bands than edges, and a
// larger `band` would read past the array. Edges are written without decimals.
std::string BandLabel(size_t band) {
    if (band == 0) return "no win";
    if (band == 1) return "under " + Fixed(win_band_edges[0], 0);
    if (band - 1 == win_band_edges.size()) return Fixed(win_band_edges.back(), 0) + " and more";
    return Fixed(win_band_edges[band - 2], 0) + " to under " + Fixed(win_band_edges[band - 1], 0);
}

// The CSV column name of a band: no_win, under_1, 1_to_2, ..., 500_up.
std::string BandKey(size_t band) {
    // The cases must stay in step with BandLabel, since both name the same band indexes.
    if (band == 0) return "no_win";
    if (band == 1) return "under_" + Fixed(win_band_edges[0], 0);
    if (band - 1 == win_band_edges.size()) return Fixed(win_band_edges.back(), 0) + "_up";
    return Fixed(win_band_edges[band - 2], 0) + "_to_" + Fixed(win_band_edges[band - 1], 0);
}

// A percentage that is 0 when there is nothing to divide by, so a run without rounds, stakes or
// wins still prints a full table.
double Share(int64_t part, int64_t whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// Points of the payout above (positive) or below the target.
double Miss(const TRunReport& run) { return run.Result.Percent() - run.TargetPercent; }

}  // namespace

// An upper bound on the line wins of one spin: the best multiplier the strips could show, taken on
// every played line. Each reel is checked on its own, without asking whether all lines can show
// that combination at once, so the bound may be higher than any real spin.
int64_t MaxLineWin(const TBaseMath& m, int32_t lines, int32_t bet) {
    // Whether reel `reel` can show symbol s in some cell: s itself or a wild standing in for it.
    const auto shows = [&](int reel, int32_t s) {
        // Scanning the strip once covers every cell, because the three-row window can stop
        // anywhere on the strip and wraps round its end.
        for (int pos = 0; pos < math::strip_length; ++pos) {
            const int32_t on = m.StripSymbol(reel, pos);
            // FWild is negative when the game has no wild, and `s` is checked against the table's
            // 256 entries before it is used as an index.
            if (on == s ||
                (on == m.FWild && m.FWild >= 0 && s >= 0 && s < 256 && m.FWildFor[static_cast<size_t>(s)]))
                return true;
        }
        return false;
    };
    int32_t best = 0;
    for (int i = 0; i < m.FPayCount; ++i) {
        const math::TPayEntry e = m.PayEntry(i);
        // Starting from 0, this skips entries that pay nothing or no more than the best so far.
        // The count check matters as well: a count of 0 would pass the loop below untested and
        // look reachable, and one above the reel count would ask for a reel that doesn't exist.
        if (e.Multiplier <= best || e.Count < 1 || e.Count > math::reel_count) continue;
        bool left = true, right = true;
        // A run may start at either end. For a count of 3 the left run needs reels 0, 1 and 2 and
        // the right run reels 4, 3 and 2, so a symbol absent from reel 4 can still pay from the
        // left.
        for (int k = 0; k < e.Count; ++k) {
            left = left && shows(k, e.Symbol);
            right = right && shows(math::reel_count - 1 - k, e.Symbol);
        }
        if (left || right) best = e.Multiplier;
    }
    // Widening the first factor makes the whole product 64-bit.
    return int64_t{best} * lines * bet;
}

// Takes the result by value, so a caller can move a long convergence record in. `m` must be the
// mathematics of the game that was simulated.
TRunReport MakeRunReport(const std::string& game, TSimResult result, TBaseMath& m) {
    TRunReport run;
    run.Game = game;
    // The target and the bank's aim are asked for under the run's own percent setting, so the
    // index is switched for the two calls and then put back; the caller's object ends up as it
    // was.
    const int32_t was = m.FPercentIndex;
    m.FPercentIndex = result.Options.PercentIndex;
    run.TargetPercent = m.TargetPercent();
    run.BankPercent = m.BankPercent();
    m.FPercentIndex = was;
    run.MaxLineWin = MaxLineWin(m, result.Options.Policy.Lines, result.Options.Policy.Bet);
    // The move has to come after the last use of result.Options above.
    run.Result = std::move(result);
    return run;
}

// Strictly more than the interval, in either direction. With a target of 90 and a payout of 92.5,
// an interval of 2 makes the run miss and one of 2.5 or more lets it pass.
bool OffTarget(const TRunReport& run) { return std::abs(Miss(run)) > run.Result.Confidence95(); }

void PrintResult(std::ostream& out, const TRunReport& run) {
    const TSimResult& r = run.Result;
    const auto& o = r.Options;
    // The total bet of one round, which is the unit for the multiples printed below.
    const int64_t stake = int64_t{o.Policy.Lines} * o.Policy.Bet;
    // Turns credits into multiples of the total bet, giving 0 when the stake is zero.
    const auto times = [&](int64_t credits) {
        return Fixed(stake > 0 ? static_cast<double>(credits) / static_cast<double>(stake) : 0.0, 1);
    };
    const double ci = r.Confidence95();
    out << run.Game << ", percent setting " << o.PercentIndex << " (target " << run.TargetPercent
        << " %, regulation " << (o.Regulation ? "on" : "off: pure chance") << "): " << Grouped(r.Total.Rounds)
        << " rounds of " << o.Policy.Lines << " lines x " << o.Policy.Bet << " credit"
        << (o.Policy.Bet == 1 ? "" : "s") << " = " << stake << " credits a round, ";
    if (o.Policy.DoubleSteps > 0) {
        out << "every win risked up to " << o.Policy.DoubleSteps << " times in the double-up, ";
    } else {
        out << "no double-up, ";
    }
    if (o.Policy.CashOutAt > 0) {
        out << "cashed out at " << o.Policy.CashOutAt << " total bets\n";
    } else {
        out << "never cashed out\n";
    }
    out << "  payout          " << Fixed(r.Percent(), 2) << " % of the stakes, 95 % interval +- "
        << Fixed(ci, 2) << " (" << Fixed(r.Percent() - ci, 2) << " to " << Fixed(r.Percent() + ci, 2)
        << " %); target " << run.TargetPercent << " %\n";
    if (OffTarget(run)) {
        out << "  WARNING         the payout is " << Fixed(std::abs(Miss(run)), 2) << " points "
            << (Miss(run) > 0 ? "above" : "below") << " the target of " << run.TargetPercent
            << " %, more than its 95 % interval: the game does not meet this setting\n";
    }
    out << "  made of         line wins " << Fixed(r.LinePercent(), 2) << " %, bonus games "
        << Fixed(r.BonusPercent(), 2) << " %, double-up " << Fixed(r.DoublePercent(), 2)
        << " % of the stakes\n";
    if (r.Total.DoubleWon < 0) {
        out << "                  (the double-up's share is negative: of the wins risked in it, more was "
               "lost "
               "than won)\n";
    }
    out << "  hit frequency   " << Fixed(100 * r.HitFrequency(), 2) << " % of the rounds win something\n";
    // The frequency is a fraction: 0.004 prints as 0.400 % and 1 in 250.0. Without any bonus game
    // the second figure prints as 0.0 instead of dividing by zero.
    out << "  bonus games     " << Fixed(100 * r.BonusFrequency(), 3) << " % of the rounds (1 in "
        << Fixed(r.BonusFrequency() > 0 ? 1 / r.BonusFrequency() : 0, 1) << ")\n";
    out << "  volatility      " << Fixed(r.StdDevPerRound(), 2)
        << " (standard deviation of a round's win, in total bets)\n";
    out << "  largest win     " << Grouped(r.Total.MaxWin) << " credits = " << times(r.Total.MaxWin)
        << " x the total bet (the largest in this run)\n";
    out << "  line-win bound  " << Grouped(run.MaxLineWin) << " credits = " << times(run.MaxLineWin)
        << " x the total bet (every line at the best combination the strips hold; bonus games and the "
           "double-up come on top)\n";
    // The heading's spacing is matched by hand to the setw widths in the loop, so change them
    // together.
    out << "  win size (x the total bet)   rounds %   returned % of the stakes   share of all wins %\n";
    for (size_t b = 0; b < win_band_count; ++b) {
        // left and right stay in force once set, so the label's left alignment must be undone
        // before the numbers. The last two columns divide the same credits, first by all stakes
        // and then by all wins.
        out << "    " << std::left << std::setw(26) << BandLabel(b) << std::right << std::setw(9)
            << Fixed(Share(r.Total.BandRounds[b], r.Total.Rounds), 3) << std::setw(27)
            << Fixed(Share(r.Total.BandWon[b], r.Total.Bet), 3) << std::setw(22)
            << Fixed(Share(r.Total.BandWon[b], r.Total.Won), 2) << "\n";
    }
    // The mean is rounded to whole credits because Grouped takes an integer.
    out << "  bank            mean " << Grouped(static_cast<int64_t>(std::llround(r.MeanBank())))
        << " credits; money in " << Grouped(r.Total.MoneyIn) << " credits, cashed out "
        << Grouped(r.Total.MoneyOut) << " credits (" << Fixed(r.OutPercentOfIn(), 1)
        << " % of the money in; the bank aims at " << run.BankPercent << " %)\n";
    out << "  seeds          ";
    for (const uint32_t s : r.Seeds) out << " " << s;
    out << " (base " << o.Seed << "), " << Fixed(r.Seconds, 1) << " s\n";
}

// One row per run, in the order given, judged by the same test as the warning in PrintResult.
void PrintSummary(std::ostream& out, const std::vector<TRunReport>& runs) {
    out << "summary: payout against the target (% of the stakes; +- the 95 % interval)\n";
    out << "  " << std::left << std::setw(10) << "game" << std::right << std::setw(8) << "setting"
        << std::setw(9) << "target" << std::setw(10) << "payout" << std::setw(8) << "+-"
        << "   verdict\n";
    int off = 0;
    for (const TRunReport& run : runs) {
        const bool miss = OffTarget(run);
        off += miss ? 1 : 0;
        out << "  " << std::left << std::setw(10) << run.Game << std::right << std::setw(8)
            << run.Result.Options.PercentIndex << std::setw(9) << run.TargetPercent << std::setw(10)
            << Fixed(run.Result.Percent(), 2) << std::setw(8) << Fixed(run.Result.Confidence95(), 2) << "   "
            << (miss ? "WARNING: " + Fixed(std::abs(Miss(run)), 2) + " points " +
                           (Miss(run) > 0 ? "above" : "below")
                     : std::string("meets the target"))
            << "\n";
    }
    out << "  " << off << " of " << runs.size() << " runs miss their target by more than the interval\n";
}

// The names must keep the exact order in which WriteCsvRow writes its values, and a new column has
// to go into both at the same place.
void WriteCsvHeader(std::ostream& out) {
    out << "game,percent_index,regulation,rounds,lines,bet,double_steps,payout_percent,ci95,line_percent,"
           "bonus_percent,double_percent,hit_frequency,bonus_frequency,stddev_per_round,largest_win,seed,"
           "cash_out_at,mean_bank,money_in,money_out,target_percent,off_target,line_win_bound";
    // All the round shares come first and then all the return shares, not in pairs; the row's two
    // loops follow the same order.
    for (size_t b = 0; b < win_band_count; ++b) out << ",rounds_percent_" << BandKey(b);
    for (size_t b = 0; b < win_band_count; ++b) out << ",return_percent_" << BandKey(b);
    out << "\n";
}

// The columns with "percent" in their names hold percentages, whereas hit_frequency and
// bonus_frequency stay fractions, which PrintResult multiplies by 100. The precision of 10 remains
// set on the stream.
void WriteCsvRow(std::ostream& out, const TRunReport& run) {
    const TSimResult& r = run.Result;
    const auto& o = r.Options;
    out << std::setprecision(10) << run.Game << "," << o.PercentIndex << "," << (o.Regulation ? "on" : "off")
        << "," << r.Total.Rounds << "," << o.Policy.Lines << "," << o.Policy.Bet << ","
        << o.Policy.DoubleSteps << "," << r.Percent() << "," << r.Confidence95() << "," << r.LinePercent()
        << "," << r.BonusPercent() << "," << r.DoublePercent() << "," << r.HitFrequency() << ","
        << r.BonusFrequency() << "," << r.StdDevPerRound() << "," << r.Total.MaxWin << "," << o.Seed << ","
        << o.Policy.CashOutAt << "," << r.MeanBank() << "," << r.Total.MoneyIn << "," << r.Total.MoneyOut
        << "," << run.TargetPercent << "," << (OffTarget(run) ? 1 : 0) << "," << run.MaxLineWin;
    for (size_t b = 0; b < win_band_count; ++b) out << "," << Share(r.Total.BandRounds[b], r.Total.Rounds);
    for (size_t b = 0; b < win_band_count; ++b) out << "," << Share(r.Total.BandWon[b], r.Total.Bet);
    out << "\n";
}

void WriteSvg(std::ostream& out, const std::vector<TRunReport>& runs) {
    // A grid: one row per game, one column per percent setting.
    std::vector<std::string> games;
    std::vector<int> settings;
    for (const TRunReport& run : runs) {
        // Games keep the order in which they first appear, while the settings are sorted below, so
        // the columns rise from left to right whatever the order of the runs.
        if (std::find(games.begin(), games.end(), run.Game) == games.end()) games.push_back(run.Game);
        const int p = run.Result.Options.PercentIndex;
        if (std::find(settings.begin(), settings.end(), p) == settings.end()) settings.push_back(p);
    }
    std::sort(settings.begin(), settings.end());
    constexpr double cell_w = 300, cell_h = 190, left = 52, right = 12, top = 34, bottom = 34, head = 40;
    // The minimum width leaves room for the two heading lines when there are few columns: two
    // settings need only 600 but get 640.
    const double width = std::max(640.0, cell_w * static_cast<double>(settings.size()));
    // Counts at least one row, so an empty list still gives a valid page, 40 + 190 + 24 = 254
    // high.
    const double height = head + cell_h * static_cast<double>(std::max<size_t>(games.size(), 1)) + 24;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"white\"/>\n";
    out << "<text x=\"10\" y=\"20\" font-size=\"15\">Payout (% of the stakes) over the rounds played, by "
           "game and "
           "percent setting</text>\n";
    out << "<text x=\"10\" y=\"34\">blue: measured payout; dashed green: the setting's target; shaded: the "
           "final "
           "95 % interval; a red title marks a payout that misses its target</text>\n";
    for (size_t k = 0; k < runs.size(); ++k) {
        const TRunReport& run = runs[k];
        const TSimResult& r = run.Result;
        // The searches always succeed, as both lists were built from these runs. A pair of game
        // and setting with no run leaves its cell blank, and two runs with the same pair are drawn
        // over each other.
        const auto col = static_cast<double>(
            std::find(settings.begin(), settings.end(), r.Options.PercentIndex) - settings.begin());
        const auto row = static_cast<double>(std::find(games.begin(), games.end(), run.Game) - games.begin());
        // The top left corner of the plot area inside the cell: column 1, row 0 gives x0 = 352 and
        // y0 = 74. The area itself is 236 by 122.
        const double x0 = col * cell_w + left, y0 = head + row * cell_h + top;
        const double pw = cell_w - left - right, ph = cell_h - top - bottom;
        // The vertical range: the target, the final interval and the record past its first twentieth,
        // whose early swings would flatten the rest (they are clipped).
        double lo = run.TargetPercent, hi = run.TargetPercent;
        lo = std::min(lo, r.Percent() - r.Confidence95());
        hi = std::max(hi, r.Percent() + r.Confidence95());
        // Integer division: a record of 200 points skips the first 10, and one of fewer than 20
        // points skips none.
        for (size_t i = r.Convergence.size() / 20; i < r.Convergence.size(); ++i) {
            lo = std::min(lo, r.Convergence[i].Percent);
            hi = std::max(hi, r.Convergence[i].Percent);
        }
        // At least one point, so that a flat record neither gives log10 a zero nor has tiny
        // changes blown up to the full height.
        const double span = std::max(hi - lo, 1.0);
        // Picks a round grid step that splits the span into about four parts. A span of 6 gives a
        // raw step of 1.5 and a magnitude of 1, and the first factor large enough is 2.
        const double raw_step = span / 4;
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw_step)));
        double step = magnitude;
        for (const double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
            if (f * magnitude >= raw_step) {
                step = f * magnitude;
                break;
            }
        }
        // A margin keeps the target line and the interval off the frame.
        lo = std::floor((lo - span * 0.05) / step) * step;
        // Both ends are pushed out to multiples of the step, so the grid labels fall on round
        // values. With a step of 2, a range of 88 to 94 widens to 87.7 and 94.3 and then to 86 and
        // 96.
        hi = std::ceil((hi + span * 0.05) / step) * step;
        // y() divides by hi - lo, so the range must never collapse.
        if (hi - lo < step) hi = lo + step;
        // At least 1, because x() divides by it.
        const int64_t most = std::max<int64_t>(r.Total.Rounds, 1);
        const auto x = [&](int64_t rounds) {
            return x0 + pw * static_cast<double>(rounds) / static_cast<double>(most);
        };
        // SVG's y axis points down, so `hi` maps to the top edge y0 and `lo` to the bottom edge y0
        // + ph.
        const auto y = [&](double percent) { return y0 + ph * (hi - percent) / (hi - lo); };
        const bool miss = OffTarget(run);
        out << "<g>\n<text x=\"" << x0 - left + 8 << "\" y=\"" << y0 - 8 << "\" font-weight=\"bold\" fill=\""
            << (miss ? "#c00000" : "black") << "\">" << run.Game << ", setting " << r.Options.PercentIndex
            << ": " << Fixed(r.Percent(), 1) << " % (target " << run.TargetPercent << " %)</text>\n";
        // Ids are shared by the whole SVG document, so the run's index goes into the name;
        // otherwise the plots could not each refer to their own rectangle.
        out << "<clipPath id=\"c" << k << "\"><rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << pw
            << "\" height=\"" << ph << "\"/></clipPath>\n";
        const int decimals = step < 1 ? (step < 0.1 ? 2 : 1) : 0;
        // Adding the step repeatedly gathers rounding error, and the extra half step keeps the top
        // grid line from being lost to it.
        for (double v = lo; v <= hi + step / 2; v += step) {
            out << "<line x1=\"" << x0 << "\" x2=\"" << x0 + pw << "\" y1=\"" << y(v) << "\" y2=\"" << y(v)
                << "\" stroke=\"#e4e4e4\"/><text x=\"" << x0 - 4 << "\" y=\"" << y(v) + 4
                << "\" text-anchor=\"end\">" << Fixed(v, decimals) << "</text>\n";
        }
        for (int i = 0; i <= 4; ++i) {
            // Multiplying before dividing keeps the ticks near the true quarters: 10 rounds give
            // 0, 2, 5, 7 and 10, so the last tick is always the run's end.
            const int64_t rounds = most * i / 4;
            out << "<text x=\"" << x(rounds) << "\" y=\"" << y0 + ph + 14 << "\" text-anchor=\"middle\">"
                << RoundsLabel(rounds) << "</text>\n";
        }
        out << "<text x=\"" << x0 + pw / 2 << "\" y=\"" << y0 + ph + 27
            << "\" text-anchor=\"middle\" fill=\"#555\">"
            << "rounds</text>\n";
        // Only the band, the target line and the curve are clipped; the labels outside the plot
        // area would vanish if they were in this group.
        out << "<g clip-path=\"url(#c" << k << ")\">\n";
        // The upper limit has the smaller y, so the height is the lower limit's y minus the upper
        // one's and doesn't turn negative.
        out << "<rect x=\"" << x0 << "\" width=\"" << pw << "\" y=\"" << y(r.Percent() + r.Confidence95())
            << "\" height=\"" << y(r.Percent() - r.Confidence95()) - y(r.Percent() + r.Confidence95())
            << "\" fill=\"#1f77b4\" fill-opacity=\"0.12\"/>\n";
        out << "<line x1=\"" << x0 << "\" x2=\"" << x0 + pw << "\" y1=\"" << y(run.TargetPercent)
            << "\" y2=\"" << y(run.TargetPercent)
            << "\" stroke=\"#2ca02c\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>\n";
        out << "<polyline fill=\"none\" stroke-width=\"1.3\" stroke=\"#1f77b4\" points=\"";
        for (const auto& p : r.Convergence) out << x(p.Rounds) << "," << y(p.Percent) << " ";
        // Closes the clipped group before drawing the frame, so the frame's outline is not cut in
        // half at the clip edge and lies over the curve. The last tag closes the run's own group.
        out << "\"/>\n</g>\n<rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << pw << "\" height=\""
            << ph << "\" fill=\"none\" stroke=\"#333\"/>\n</g>\n";
    }
    out << "</svg>\n";
}

}  // namespace sim
