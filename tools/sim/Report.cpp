#include "sim/Report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace sim {

char SymbolChar(int symbol) {
    if (symbol >= 0 && symbol <= 9) return static_cast<char>('0' + symbol);
    if (symbol >= 10 && symbol <= 35) return static_cast<char>('A' + symbol - 10);
    return '?';
}

int ParseSymbol(const std::string& text) {
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'D') return text[0] - 'A' + 10;
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'd') return text[0] - 'a' + 10;
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return -1;
    const int v = std::stoi(text);
    return v <= 255 ? v : -1;
}

namespace {

void PrintList(std::ostream& out, const char* name, const TBaseMath& m, int count,
               int (TBaseMath::*get)(int) const) {
    out << name << " (" << count << "):";
    for (int i = 0; i < count; ++i) out << (i ? ", " : " ") << (m.*get)(i);
    out << "\n";
}

std::string Role(int32_t symbol) { return symbol < 0 ? std::string("off") : std::to_string(symbol); }

}  // namespace

void PrintTables(std::ostream& out, const TBaseMath& m, const std::string& title) {
    out << title << "\n";
    out << "symbols " << m.FSymbolCount << "; wild " << Role(m.FWild) << " stands in for";
    for (int s = 0; s < 256; ++s) {
        if (m.FWildFor[static_cast<size_t>(s)]) out << " " << s;
    }
    out << "; bonus symbol " << Role(m.FBonusSymbol) << "; feature B " << Role(m.FFeatureSymbolB)
        << "; feature C " << Role(m.FFeatureSymbolC) << "\n";
    out << "lines (" << m.FLineCount << "):\n";
    for (int l = 0; l < m.FLineCount; ++l) {
        const auto shape = m.LineShape(l);
        out << "  line " << std::setw(2) << l + 1 << ":";
        for (const uint8_t row : shape) out << " " << int{row};
        out << "\n";
    }
    out << "pay table (" << m.FPayCount << "), symbol, count, multiplier:\n";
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
            if (pos % 15 == 0 && pos > 0) out << " /";
            if (pos % 3 == 0) out << " ";
            out << SymbolChar(m.StripSymbol(reel, pos));
        }
        out << "\n";
    }
}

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
    for (int i = 0; i < r.WinCount; ++i) {
        const int entry = r.WinEntries[static_cast<size_t>(i)];
        const auto e = m.PayEntry(entry);
        out << "  line " << r.WinLines[static_cast<size_t>(i)] + 1 << " (index "
            << int{r.WinLines[static_cast<size_t>(i)]} << "): entry " << entry << " = " << e.Count
            << " x symbol " << e.Symbol << " pays " << e.Multiplier << "\n";
    }
    out << "flags: line win " << (r.Win > 0) << ", bonus " << r.Bonus << ", feature B " << r.FeatureB
        << ", two bonus " << r.TwoBonus << ", feature C " << r.FeatureC << "\n";
}

void PrintExact(std::ostream& out, const TBaseMath& m, const TExactResult& x, const std::string& title) {
    out << title << "\n" << std::fixed << std::setprecision(4);
    out << "line-win return (unregulated, % of the stake) by played lines:\n";
    for (size_t l = 0; l < x.LineReturn.size(); ++l)
        out << "  " << l + 1 << ": " << 100 * x.LineReturn[l] << "\n";
    out << "bonus symbol " << m.FBonusSymbol << " on the screen:\n" << std::setprecision(8);
    for (size_t c = 0; c < x.BonusSymbols.size(); ++c) {
        if (x.BonusSymbols[c] > 0) out << "  " << c << ": " << x.BonusSymbols[c] << "\n";
    }
    out << "3 or more feature B: " << x.FeatureB << "; 3 or more feature C: " << x.FeatureC << "\n";
    out.unsetf(std::ios::floatfield);
}

void PrintResult(std::ostream& out, const std::string& game, const TSimResult& r) {
    const auto& o = r.Options;
    out << std::fixed << std::setprecision(3);
    out << game << " percent index " << o.PercentIndex << " (regulation " << (o.Regulation ? "on" : "off")
        << "), " << r.Total.Rounds << " rounds, " << o.Policy.Lines << " lines x " << o.Policy.Bet
        << ", double-up " << o.Policy.DoubleSteps << ", ";
    if (o.Policy.CashOutAt > 0) {
        out << "cash-out at " << o.Policy.CashOutAt << " total bets:\n";
    } else {
        out << "never cashed out:\n";
    }
    out << "  payout " << r.Percent() << " % +- " << r.Confidence95() << " (95 %): lines " << r.LinePercent()
        << ", bonus " << r.BonusPercent() << ", double-up " << r.DoublePercent() << "\n";
    out << "  hit frequency " << 100 * r.HitFrequency() << " %, bonus frequency " << 100 * r.BonusFrequency()
        << " % (1 in " << std::setprecision(1) << (r.BonusFrequency() > 0 ? 1 / r.BonusFrequency() : 0)
        << "), std dev per round " << std::setprecision(3) << r.StdDevPerRound()
        << " total bets, largest win " << r.Total.MaxWin << "\n";
    out << "  mean bank " << std::setprecision(0) << r.MeanBank() << " credits; money in " << r.Total.MoneyIn
        << ", cashed out " << r.Total.MoneyOut << " (" << std::setprecision(1) << r.OutPercentOfIn()
        << " % of in)\n";
    out << "  seeds";
    for (const uint32_t s : r.Seeds) out << " " << s;
    out << " (base " << o.Seed << "), " << std::setprecision(1) << r.Seconds << " s\n";
    out.unsetf(std::ios::floatfield);
}

void WriteCsvHeader(std::ostream& out) {
    out << "game,percent_index,regulation,rounds,lines,bet,double_steps,payout_percent,ci95,line_percent,"
           "bonus_percent,double_percent,hit_frequency,bonus_frequency,stddev_per_round,largest_win,seed,"
           "cash_out_at,mean_bank,money_in,money_out\n";
}

void WriteCsvRow(std::ostream& out, const std::string& game, const TSimResult& r) {
    const auto& o = r.Options;
    out << std::setprecision(10) << game << "," << o.PercentIndex << "," << (o.Regulation ? "on" : "off")
        << "," << r.Total.Rounds << "," << o.Policy.Lines << "," << o.Policy.Bet << ","
        << o.Policy.DoubleSteps << "," << r.Percent() << "," << r.Confidence95() << "," << r.LinePercent()
        << "," << r.BonusPercent() << "," << r.DoublePercent() << "," << r.HitFrequency() << ","
        << r.BonusFrequency() << "," << r.StdDevPerRound() << "," << r.Total.MaxWin << "," << o.Seed << ","
        << o.Policy.CashOutAt << "," << r.MeanBank() << "," << r.Total.MoneyIn << "," << r.Total.MoneyOut
        << "\n";
}

void WriteSvg(std::ostream& out, const std::vector<std::pair<std::string, const TSimResult*>>& runs) {
    constexpr double width = 900, height = 500, left = 70, right = 200, top = 30, bottom = 50;
    double lo = 1e9, hi = -1e9;
    int64_t most = 1;
    for (const auto& [name, r] : runs) {
        for (const auto& p : r->Convergence) {
            lo = std::min(lo, p.Percent);
            hi = std::max(hi, p.Percent);
            most = std::max(most, p.Rounds);
        }
    }
    if (lo > hi) lo = 0, hi = 100;
    lo = std::floor(lo - 1);
    hi = std::ceil(hi + 1);
    const double pw = width - left - right, ph = height - top - bottom;
    const auto x = [&](int64_t rounds) {
        return left + pw * static_cast<double>(rounds) / static_cast<double>(most);
    };
    const auto y = [&](double percent) { return top + ph * (hi - percent) / (hi - lo); };
    static const char* colours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                    "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"white\"/>\n";
    out << "<text x=\"" << left << "\" y=\"18\">Payout (% of stakes) over the rounds played</text>\n";
    const double tick = std::max(1.0, std::ceil((hi - lo) / 10));
    for (double v = lo; v <= hi + 1e-9; v += tick) {
        out << "<line x1=\"" << left << "\" x2=\"" << left + pw << "\" y1=\"" << y(v) << "\" y2=\"" << y(v)
            << "\" stroke=\"#ddd\"/><text x=\"" << left - 8 << "\" y=\"" << y(v) + 4
            << "\" text-anchor=\"end\">" << v << "</text>\n";
    }
    for (int i = 0; i <= 4; ++i) {
        const int64_t rounds = most * i / 4;
        out << "<text x=\"" << x(rounds) << "\" y=\"" << height - bottom + 18 << "\" text-anchor=\"middle\">"
            << rounds << "</text>\n";
    }
    out << "<text x=\"" << left + pw / 2 << "\" y=\"" << height - 10
        << "\" text-anchor=\"middle\">rounds</text>\n";
    out << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << pw << "\" height=\"" << ph
        << "\" fill=\"none\" stroke=\"black\"/>\n";
    for (size_t k = 0; k < runs.size(); ++k) {
        const char* colour = colours[k % 10];
        out << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colour << "\" points=\"";
        for (const auto& p : runs[k].second->Convergence) out << x(p.Rounds) << "," << y(p.Percent) << " ";
        out << "\"/>\n<text x=\"" << left + pw + 10 << "\" y=\"" << top + 14 + 16 * static_cast<double>(k)
            << "\" fill=\"" << colour << "\">" << runs[k].first << "</text>\n";
    }
    out << "</svg>\n";
}

}  // namespace sim
