// kalvero-sim: plays a game's mathematics for many rounds and reports its payout; evaluates a
// given screen; prints a game's tables as loaded; computes the exact unregulated line return.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "games/GameMaths.h"
#include "sim/Exact.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

namespace {

std::vector<const games::TGameInfo*> SelectGames(const std::string& which) {
    std::vector<const games::TGameInfo*> list;
    if (which == "all") {
        for (const auto& g : games::Games()) list.push_back(&g);
        return list;
    }
    const games::TGameInfo* game = games::FindGame(which);
    if (game == nullptr)
        throw CLI::ValidationError("--game", "no game '" + which + "' (0..8, a name, or all)");
    list.push_back(game);
    return list;
}

std::string Title(const games::TGameInfo& g) { return "game " + std::to_string(g.Id) + " " + g.Name; }

void ShowProgress(const std::string& label, int64_t done, int64_t total) {
    constexpr int width = 40;
    const double f = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    const int filled = static_cast<int>(f * width);
    std::fprintf(stderr, "\r%-28s [%s%s] %5.1f %%", label.c_str(),
                 std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), '.').c_str(), 100 * f);
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kalvero payout simulator"};
    app.require_subcommand(1);

    std::string game = "all";
    std::string percent = "all";
    sim::TSimOptions options;
    std::string regulation = "on";
    std::string csv_path, svg_path;
    bool quiet = false;
    auto* run = app.add_subcommand("run", "play rounds and report the payout per game and percent setting");
    run->add_option("--game,-g", game, "game id 0..8, name, or all")->capture_default_str();
    run->add_option("--percent,-p", percent, "percent setting 0..4 (cell 10), or all")->capture_default_str();
    run->add_option("--rounds,-n", options.Rounds, "rounds per game and setting (at most 10^10)")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{1}, int64_t{10'000'000'000}));
    run->add_option("--regulation", regulation, "on: as the terminal plays; off: pure chance")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    int32_t lines = 0;
    run->add_option("--lines,-l", lines, "lines played (0: all of the game's lines; more are cut to them)")
        ->capture_default_str()
        ->check(CLI::Range(0, 20));
    run->add_option("--bet,-b", options.Policy.Bet, "bet per line")
        ->capture_default_str()
        ->check(CLI::Range(1, 50));
    run->add_option("--double,-d", options.Policy.DoubleSteps,
                    "risk every win up to k times in the double-up")
        ->capture_default_str()
        ->check(CLI::Range(0, 30));
    run->add_option("--cash-out", options.Policy.CashOutAt,
                    "cash the credit out once it reaches this many total bets (0: never)")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
    run->add_option("--threads,-t", options.Threads, "worker threads (0: one per core)")
        ->capture_default_str()
        ->check(CLI::Range(0, 1024));
    run->add_option("--seed,-s", options.Seed,
                    "base seed (0: from the clock); worker i uses base + i x 0x9E3779B9")
        ->capture_default_str();
    run->add_option("--high-bet-index", options.HighBetIndex, "cell 11: high-bet threshold index")
        ->capture_default_str()
        ->check(CLI::Range(0, 20));
    run->add_option("--credit-limit-index", options.CreditLimitIndex, "cell 8 (7: no limit)")
        ->capture_default_str()
        ->check(CLI::Range(0, 7));
    run->add_option("--double-limit-index", options.DoubleLimitIndex, "cell 9 (7: no limit)")
        ->capture_default_str()
        ->check(CLI::Range(0, 7));
    run->add_option("--csv", csv_path, "write the results as CSV to this file");
    run->add_option("--svg", svg_path, "draw the payout's convergence as an SVG chart in this file");
    run->add_flag("--quiet,-q", quiet, "no progress bar");

    std::vector<std::string> cells;
    int32_t eval_lines = 0, eval_bet = 1;
    auto* eval = app.add_subcommand("eval", "evaluate one screen: 15 symbols row by row, top row first");
    eval->add_option("--game,-g", game, "game id 0..8 or name")->required();
    eval->add_option("--lines,-l", eval_lines, "lines played (default: all of the game's lines)")
        ->check(CLI::Range(0, 20));
    eval->add_option("--bet,-b", eval_bet, "bet per line")->capture_default_str()->check(CLI::Range(1, 50));
    eval->add_option("cells", cells, "the 15 symbols (0..13 or A..D)")->required()->expected(15);

    auto* tables = app.add_subcommand("tables", "print a game's tables as loaded");
    tables->add_option("--game,-g", game, "game id 0..8, name, or all")->capture_default_str();

    auto* exact =
        app.add_subcommand("exact", "exact unregulated line return and bonus-symbol odds from the strips");
    exact->add_option("--game,-g", game, "game id 0..8, name, or all")->capture_default_str();

    CLI11_PARSE(app, argc, argv);

    try {
        if (*tables || *exact) {
            for (const auto* g : SelectGames(game)) {
                auto m = games::CreateMath(g->Id, nullptr, nullptr);
                if (*tables) {
                    sim::PrintTables(std::cout, *m, Title(*g));
                } else {
                    sim::PrintExact(std::cout, *m, sim::ComputeExact(*m), Title(*g));
                }
            }
            return 0;
        }
        if (*eval) {
            const auto list = SelectGames(game);
            if (list.size() != 1) throw CLI::ValidationError("--game", "eval needs one game");
            auto m = games::CreateMath(list[0]->Id, nullptr, nullptr);
            m->FPlayedLines = eval_lines > 0 ? eval_lines : m->FLineCount;
            m->FLineBet = eval_bet;
            TScreen screen{};
            for (size_t i = 0; i < screen.size(); ++i) {
                const int s = sim::ParseSymbol(cells[i]);
                if (s < 0)
                    throw CLI::ValidationError("cells", "'" + cells[i] + "' is no symbol (0..255 or A..D)");
                screen[i] = static_cast<uint8_t>(s);
            }
            TSpinResult result;
            m->Evaluate(screen, result);
            sim::PrintEvaluation(std::cout, *m, result);
            return 0;
        }

        options.Regulation = regulation == "on";
        std::vector<int> percents;
        if (percent == "all") {
            percents = {0, 1, 2, 3, 4};
        } else {
            const int p =
                percent.size() == 1 && percent[0] >= '0' && percent[0] <= '4' ? percent[0] - '0' : -1;
            if (p < 0) throw CLI::ValidationError("--percent", "a setting 0..4 or all");
            percents = {p};
        }
        std::unique_ptr<std::ofstream> csv;
        if (!csv_path.empty()) {
            csv = std::make_unique<std::ofstream>(csv_path);
            if (!*csv) throw std::runtime_error("cannot write " + csv_path);
            sim::WriteCsvHeader(*csv);
        }
        const bool bar = !quiet && isatty(STDERR_FILENO);
        std::vector<std::pair<std::string, sim::TSimResult>> results;
        for (const auto* g : SelectGames(game)) {
            auto m = games::CreateMath(g->Id, nullptr, nullptr);
            for (const int p : percents) {
                sim::TSimOptions o = options;
                o.GameId = g->Id;
                o.PercentIndex = p;
                o.Policy.Lines = lines > 0 ? std::min(lines, m->FLineCount) : m->FLineCount;
                const std::string label = std::string(g->Name) + " %" + std::to_string(p);
                auto progress = [&](int64_t done) {
                    if (bar) ShowProgress(label, done, o.Rounds);
                };
                sim::TSimResult r = sim::Simulate(o, progress);
                if (bar) std::fprintf(stderr, "\n");
                sim::PrintResult(std::cout, g->Name, r);
                if (csv) sim::WriteCsvRow(*csv, g->Name, r);
                results.emplace_back(label, std::move(r));
            }
        }
        if (!svg_path.empty()) {
            std::ofstream svg(svg_path);
            if (!svg) throw std::runtime_error("cannot write " + svg_path);
            std::vector<std::pair<std::string, const sim::TSimResult*>> runs;
            for (const auto& [label, r] : results) runs.emplace_back(label, &r);
            sim::WriteSvg(svg, runs);
        }
    } catch (const CLI::Error& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "kalvero-sim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
