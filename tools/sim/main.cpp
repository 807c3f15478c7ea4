// kalvero-sim: plays a game's mathematics for many rounds and reports its payout; evaluates a
// given screen; prints a game's tables as loaded; computes the exact unregulated line return.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "games/GameMaths.h"
#include "platform/CommandLine.h"
#include "sim/Exact.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

namespace {

// Turns a --game argument into the games to work on: "all" gives every entry of the games table in
// table order, anything else exactly one entry or an exception. The list holds pointers into the
// table, not copies. The exception is a CLI::ValidationError, so Run's handler treats an unknown
// game like any other bad command line.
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

// Refuses an output path the run could not write at its end, so that a long run does not fail only
// after it is done: a folder, a file without write permission, or a folder that is missing or not
// writable.
void CheckWritable(const std::string& option, const std::string& path) {
    namespace fs = std::filesystem;
    // The overloads that take an error code answer false instead of throwing when a path cannot be
    // examined, so such a path falls through to the folder checks below, which give a readable
    // reason.
    std::error_code ec;
    const fs::path p(path);
    if (fs::is_directory(p, ec)) throw CLI::ValidationError(option, path + " is a folder, not a file");
    if (fs::exists(p, ec)) {
        // Overwriting an existing file needs write permission on the file alone, so the folder is
        // not looked at in this case.
        if (access(path.c_str(), W_OK) != 0)
            throw CLI::ValidationError(option, "cannot write " + path + ": " + std::strerror(errno));
        return;
    }
    // A bare name such as "out.csv" has an empty parent path, which would not pass as a folder; it
    // stands for the current one.
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
        throw CLI::ValidationError(option,
                                   "cannot write " + path + ": there is no folder " + folder.string());
    // Creating a file takes both write and search permission on its folder.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw CLI::ValidationError(
            option, "cannot write " + path + ": folder " + folder.string() + ": " + std::strerror(errno));
}

std::string Title(const games::TGameInfo& g) { return "game " + std::to_string(g.Id) + " " + g.Name; }

// Redraws one line on stderr: the carriage return goes back to its start and no newline is
// written, so the caller ends the line when the run is over. With 250000 of 1000000 rounds done, f
// is 0.25 and the bar shows 10 '#' and 30 '.'. done must stay within 0..total, because a negative
// fill count would become a huge string length in the casts.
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

// Declares the subcommands, parses, then takes one branch: tables and exact, eval, or the
// simulation. Reports go to stdout, while progress and run-time errors go to stderr, so the output
// can be redirected on its own.
static int Run(int argc, char** argv) {
    constexpr const char* program = "kalvero-sim";
    CLI::App app{"Kalvero payout simulator"};
    app.require_subcommand(1);

    // Shared by all the subcommands: run, tables and exact may leave it at "all", while eval makes
    // the option required.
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
        ->check(cmdline::Between(int64_t{1}, int64_t{10'000'000'000}));
    run->add_option("--regulation", regulation, "on: as the terminal plays; off: pure chance")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    // Kept apart from options.Policy.Lines because 0 and too large values can only be settled once
    // the game's line count is known, in the loop over the games below.
    int32_t lines = 0;
    run->add_option("--lines,-l", lines, "lines played (0: all of the game's lines; more are cut to them)")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{20}));
    run->add_option("--bet,-b", options.Policy.Bet, "bet per line")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{1}, int64_t{50}));
    run->add_option("--double,-d", options.Policy.DoubleSteps,
                    "risk every win up to k times in the double-up")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{30}));
    run->add_option("--cash-out", options.Policy.CashOutAt,
                    "cash the credit out once it reaches this many total bets (0: never)")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{1000000}));
    run->add_option("--threads,-t", options.Threads, "worker threads (0: one per core)")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{1024}));
    run->add_option("--seed,-s", options.Seed,
                    "base seed (0: from the clock); every block of 65536 rounds derives its own from it")
        ->capture_default_str();
    run->add_option("--high-bet-index", options.HighBetIndex, "cell 11: high-bet threshold index")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{20}));
    run->add_option("--credit-limit-index", options.CreditLimitIndex, "cell 8 (7: no limit)")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{7}));
    run->add_option("--double-limit-index", options.DoubleLimitIndex, "cell 9 (7: no limit)")
        ->capture_default_str()
        ->check(cmdline::Between(int64_t{0}, int64_t{7}));
    run->add_option("--csv", csv_path, "write the results as CSV to this file");
    run->add_option("--svg", svg_path, "draw the payout's convergence as an SVG chart in this file");
    run->add_flag("--quiet,-q", quiet, "no progress bar");

    std::vector<std::string> cells;
    int32_t eval_lines = 0, eval_bet = 1;
    auto* eval = app.add_subcommand("eval", "evaluate one screen: 15 symbols row by row, top row first");
    eval->add_option("--game,-g", game, "game id 0..8 or name")->required();
    eval->add_option("--lines,-l", eval_lines, "lines played (default: all of the game's lines)")
        ->check(cmdline::Between(int64_t{0}, int64_t{20}));
    eval->add_option("--bet,-b", eval_bet, "bet per line")->capture_default_str()->check(cmdline::Between(int64_t{1}, int64_t{50}));
    // The parser accepts exactly 15 values, which the loop that fills the screen relies on when it
    // indexes cells.
    eval->add_option("cells", cells, "the 15 symbols (0..13 or A..D)")->required()->expected(15);

    auto* tables = app.add_subcommand("tables", "print a game's tables as loaded");
    tables->add_option("--game,-g", game, "game id 0..8, name, or all")->capture_default_str();

    auto* exact =
        app.add_subcommand("exact", "exact unregulated line return and bonus-symbol odds from the strips");
    exact->add_option("--game,-g", game, "game id 0..8, name, or all")->capture_default_str();

    cmdline::AddVersion(app, program);

    // Parsing and the checks on option values share one try block, so a CLI::ValidationError
    // thrown further down ends the same way as an error found by the parser. A request for help
    // also leaves parse as a CLI::Error.
    try {
        app.parse(argc, argv);
        // A subcommand tests true when it was given on the command line. Exactly one is required,
        // so whatever passes this branch and the eval branch is a run.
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
            // Turns away "all", which SelectGames accepts but which has no meaning for a single
            // screen.
            if (list.size() != 1) throw CLI::ValidationError("--game", "eval needs one game");
            auto m = games::CreateMath(list[0]->Id, nullptr, nullptr);
            m->FPlayedLines = eval_lines > 0 ? eval_lines : m->FLineCount;
            m->FLineBet = eval_bet;
            TScreen screen{};
            for (size_t i = 0; i < screen.size(); ++i) {
                const int s = sim::ParseSymbol(cells[i]);
                // Must come before the narrowing cast, which would turn -1 into the symbol 255.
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
            // The length is tested first, so an empty text is never indexed and "12" is refused
            // instead of being read as 1. "3" gives '3' - '0' = 3.
            const int p =
                percent.size() == 1 && percent[0] >= '0' && percent[0] <= '4' ? percent[0] - '0' : -1;
            if (p < 0) throw CLI::ValidationError("--percent", "a setting 0..4 or all");
            percents = {p};
        }
        const std::vector<const games::TGameInfo*> selected = SelectGames(game);
        // Every argument check comes before the CSV file is opened, since opening empties an
        // existing file and a refused command line should leave it as it was.
        if (!csv_path.empty()) CheckWritable("--csv", csv_path);
        if (!svg_path.empty()) CheckWritable("--svg", svg_path);
        // The chart is written last and would replace the rows already in the file.
        if (!csv_path.empty() && csv_path == svg_path)
            throw CLI::ValidationError("--svg", "names the same file as --csv");
        // A null pointer means that no CSV was asked for; the code below tests it as the flag.
        std::unique_ptr<std::ofstream> csv;
        if (!csv_path.empty()) {
            csv = std::make_unique<std::ofstream>(csv_path);
            if (!*csv) throw std::runtime_error("cannot write " + csv_path);
            sim::WriteCsvHeader(*csv);
        }
        // Carriage returns would clutter a log, so the bar is drawn only when stderr is a
        // terminal.
        const bool bar = !quiet && isatty(STDERR_FILENO);
        std::vector<sim::TRunReport> results;
        {
            const std::time_t now = std::time(nullptr);
            char when[32];
            std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
            std::cout << "payout report of " << cmdline::VersionText(program) << ", " << when << "\n\n";
        }
        for (const auto* g : selected) {
            // This instance serves the exact figures, the line count and the report. Simulate
            // receives only the options and finds the game by its id.
            auto m = games::CreateMath(g->Id, nullptr, nullptr);
            // The game's exact figures first: what the strips and the pay table give by pure chance.
            sim::PrintExact(std::cout, *m, sim::ComputeExact(*m), Title(*g) + ": exact figures from the strips");
            std::cout << "\n";
            for (const int p : percents) {
                // A fresh copy for each setting keeps one pass's game, percent and line count out
                // of the next.
                sim::TSimOptions o = options;
                o.GameId = g->Id;
                o.PercentIndex = p;
                o.Policy.Lines = lines > 0 ? std::min(lines, m->FLineCount) : m->FLineCount;
                const std::string label = std::string(g->Name) + " %" + std::to_string(p);
                // Captures by reference, which holds because Simulate calls it on this thread and
                // only before it returns.
                auto progress = [&](int64_t done) {
                    if (bar) ShowProgress(label, done, o.Rounds);
                };
                sim::TSimResult r = sim::Simulate(o, progress);
                if (bar) std::fprintf(stderr, "\n");
                // r is moved from here, so the printing and the CSV row read the stored report
                // instead.
                results.push_back(sim::MakeRunReport(g->Name, std::move(r), *m));
                sim::PrintResult(std::cout, results.back());
                std::cout << "\n";
                if (csv) sim::WriteCsvRow(*csv, results.back());
            }
        }
        if (results.size() > 1) sim::PrintSummary(std::cout, results);
        if (csv) {
            // Closed by hand because the last buffered rows are written here and the destructor
            // would hide a failure, such as a full disk.
            csv->close();
            if (!*csv) throw std::runtime_error("cannot write " + csv_path);
            std::cout << "CSV written to " << csv_path << "\n";
        }
        if (!svg_path.empty()) {
            // Opened only now because the chart is drawn from all the results together. A failed
            // open also leaves the stream in its failed state, so the one test after close covers
            // opening, writing and flushing.
            std::ofstream svg(svg_path);
            sim::WriteSvg(svg, results);
            svg.close();
            if (!svg) throw std::runtime_error("cannot write " + svg_path);
            std::cout << "chart written to " << svg_path << "\n";
        }
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(app, program, e);
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return cmdline::exit_failure;
    }
    return cmdline::exit_success;
}

// Whatever escapes the program's own handling (an allocation failing) still ends with a message
// and the failure status.
int main(int argc, char** argv) {
    try {
        // Run handles standard exceptions from parsing onwards. What arrives here was thrown while
        // the options were being declared, inside one of Run's handlers, or is not a
        // std::exception at all.
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", "kalvero-sim", e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", "kalvero-sim");
    }
    return cmdline::exit_failure;
}
