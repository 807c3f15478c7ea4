// kalvero-controller: the network controller emulator with its attendant console on standard input.
#include <INIReader.h>
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "Console.h"
#include "Emulator.h"
#include "LineEditor.h"
#include "WebDesk.h"
#include "link/LinkSettings.h"
#include "platform/CommandLine.h"
#include "platform/WebServer.h"

namespace {

constexpr const char* program = "kalvero-controller";

// The handler does nothing but set this flag, whose type may be written from a signal handler. The
// loop in Run tests it at the top of each pass, so shutdown takes the normal way out.
volatile std::sig_atomic_t stop_requested = 0;
void OnSignal(int) { stop_requested = 1; }

// Splits at commas and converts piece by piece: "1,0x10,255" gives 1, 16, 255. An empty text gives
// no bytes, while "1,,2" is refused for its empty piece. Errors are CLI::ValidationError so that
// Run can report them like any other bad option.
std::vector<uint8_t> ParseBytes(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        unsigned value = 0;
        // std::from_chars does not accept a 0x prefix, so it is skipped here. A bare "0x" is too
        // short to count as hexadecimal and then fails as decimal, because parsing stops at the x.
        const bool hex = item.size() > 2 && item[0] == '0' && (item[1] == 'x' || item[1] == 'X');
        const char* first = item.data() + (hex ? 2 : 0);
        const auto [end, ec] = std::from_chars(first, item.data() + item.size(), value, hex ? 16 : 10);
        // from_chars stops quietly at the first character it cannot use, so the end must be
        // compared too; otherwise "12a" would pass as 12.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size() || value > 255) {
            throw CLI::ValidationError(
                "--info-bytes", "takes bytes 0..255 (decimal or 0x hexadecimal) separated by commas; \"" +
                                    item + "\" is none");
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    if (bytes.size() > 32)
        throw CLI::ValidationError("--info-bytes",
                                   "takes at most 32 bytes, not " + std::to_string(bytes.size()));
    return bytes;
}

// The folder scripts/run keeps the emulator's state in: $KALVERO_STATE, else $XDG_STATE_HOME/kalvero,
// else ~/.local/state/kalvero; empty when none of these can be named.
std::string StateFolder() {
    // A variable that is set but empty counts as unset, so the search goes on to the next one.
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0' ? std::string(v) : std::string();
    };
    if (std::string dir = set("KALVERO_STATE"); !dir.empty()) return dir;
    if (std::string dir = set("XDG_STATE_HOME"); !dir.empty()) return dir + "/kalvero";
    if (std::string home = set("HOME"); !home.empty()) return home + "/.local/state/kalvero";
    return {};
}

// The constants of the INI file given with --ini: a file that cannot be read or is no INI file is
// refused rather than silently replaced by the defaults.
udplink::TLinkConstants ReadConstants(const std::string& path) {
    const INIReader reader(path);
    // ParseError is negative when the file cannot be opened and otherwise the number of the first
    // bad line, with 0 for success. Hence the two different messages.
    if (reader.ParseError() < 0) throw std::runtime_error("--ini: cannot read " + path);
    if (reader.ParseError() > 0)
        throw std::runtime_error("--ini: " + path + " line " + std::to_string(reader.ParseError()) +
                                 " is not INI syntax (a [section], key=value, or a ; comment)");
    return udplink::ReadLinkSettings(path).constants;
}

// Returns the exit status of the process. Option errors are caught by the first try block, and
// failures while starting or serving by the second.
int Run(int argc, char** argv) {
    CLI::App app{
        "Network controller emulator for Kalvero terminals, with an attendant console on standard input"};
    controller::EmulatorOptions options;
    const std::string state = StateFolder();
    // Must be set before the options are declared, because capture_default_str copies the value at
    // that moment into the help text. Without a state folder the database lands in the current
    // directory.
    options.database = state.empty() ? "controller.db" : state + "/controller.db";
    std::string ini, raw = "auto", info_bytes = "1,0,0,0";
    double ping_seconds = 30;
    bool exit_at_eof = false;
    std::string greeting;
    app.add_option("--listen", options.listen_address, "address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "UDP port to listen on (0: one the system picks)")
        ->check(cmdline::Between(int64_t{0}, int64_t{65535}))
        ->capture_default_str();
    app.add_option("--db", options.database,
                   "SQLite database of memories and journal (by default in $KALVERO_STATE, else "
                   "$XDG_STATE_HOME/kalvero, else ~/.local/state/kalvero, as scripts/run keeps it)")
        ->capture_default_str();
    app.add_option("--ini", ini, "an INI file whose section Link gives the checksum and scramble constants");
    app.add_option("--raw", raw, "receive datagrams sent to any port through a raw socket: auto, on or off")
        ->check(CLI::IsMember({"auto", "on", "off"}))
        ->capture_default_str();
    app.add_option("--info-text1", options.info_text1, "answer to info request 3")->capture_default_str();
    app.add_option("--info-text2", options.info_text2, "answer to info request 5")->capture_default_str();
    app.add_option("--info-bytes", info_bytes, "answer to info request 15, comma-separated bytes")
        ->capture_default_str();
    app.add_option("--ping-interval", ping_seconds, "seconds between pings to idle terminals (0: none)")
        ->check(cmdline::Between(0.0, 86400.0))
        ->capture_default_str();
    app.add_flag("--exit-at-eof", exit_at_eof, "end when standard input ends (else serve until interrupted)");
    app.add_option("--greeting", greeting, "text to show once, when the first terminal is online");
    web::WebOptions web;
    web::AddWebOptions(app, web, "the attendant's desk as a web page");
    cmdline::AddVersion(app, program);
    try {
        app.parse(argc, argv);
        options.info_bytes = ParseBytes(info_bytes);
        web::CheckWebOptions(web);
    } catch (const CLI::Error& e) {
        // CLI11 also signals --help by throwing a CLI::Error, so not every exception that arrives
        // here is a mistake by the user.
        return cmdline::ParseFailure(app, program, e);
    }

    try {
        if (!ini.empty()) options.constants = ReadConstants(ini);
        // The folder is created just for the default database; a path given with --db leaves it
        // alone.
        if (!app.get_option("--db")->count() && !state.empty()) std::filesystem::create_directories(state);
        options.raw = raw == "on"    ? controller::RawMode::On
                      : raw == "off" ? controller::RawMode::Off
                                     : controller::RawMode::Auto;
        // The option's upper limit of 86400 seconds gives 86,400,000 ms, which fits in 32 bits;
        // 0.5 seconds becomes 500.
        options.ping_interval_ms = static_cast<uint32_t>(ping_seconds * 1000);
        // Declared before the console and the desk, which are built on it, so that it is destroyed
        // after them.
        controller::Emulator emulator(options);
        controller::Console console(emulator);
        std::unique_ptr<controller::WebDesk> desk;
        if (web.Wanted()) desk = std::make_unique<controller::WebDesk>(emulator, web.endpoint, web.token);
        // On a terminal the console edits lines (history, Tab completion); from a pipe or a file it
        // reads plain lines.
        const bool interactive = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
        std::unique_ptr<controller::LineEditor> editor;
        // Captures editor by reference: while it is null, text goes straight to the stream, and
        // once the editor exists the same function, and OnEvent through it, prints by way of the
        // editor. The flush matters when the output is a pipe, which would otherwise hold lines
        // back.
        auto say = [&](FILE* out, const std::string& text) {
            if (editor) {
                editor->Print(out, text);
            } else {
                std::fputs((text + "\n").c_str(), out);
                std::fflush(out);
            }
        };
        emulator.OnEvent = [&](const std::string& line) { say(stdout, "* " + line); };

        say(stdout, "kalvero-controller listening on " + emulator.ListenAddress() + ":" +
                        std::to_string(emulator.Port()) + "; memory and journal in " + options.database);
        if (emulator.RawActive()) {
            say(stdout, "receiving datagrams sent to any destination port (raw socket)");
        } else {
            say(stdout, "receiving only datagrams sent to port " + std::to_string(emulator.Port()) + " (" +
                            (emulator.RawUnavailableReason().empty() ? std::string("raw socket not wanted")
                                                                     : emulator.RawUnavailableReason()) +
                            "); terminals need DestinationPort=header in section Link of Game.ini");
        }
        if (desk) {
            say(stdout, web::WebAddressLine("the attendant's desk", desk->Url(), web));
        }
        say(stdout, "type help for the commands");

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        if (interactive) {
            const std::string history = state.empty() ? std::string() : state + "/console_history";
            // Created after the startup lines, which are therefore written plainly.
            editor = std::make_unique<controller::LineEditor>("> ", controller::Console::Commands(),
                                                              controller::Console::Settings(), history);
        }
        bool input_open = true;
        std::string pending;
        // In microseconds, on the clock of emulator.Now(). Zero lets the first command run at
        // once.
        uint64_t wait_until = 0;
        while (!stop_requested) {
            // Commands already read run one by one, each after the previous one's wait.
            const uint64_t now = emulator.Now();
            if (now >= wait_until) {
                std::string line;
                bool got = false;
                if (editor) {
                    got = editor->Next(line);
                } else if (const size_t eol = pending.find('\n'); eol != std::string::npos) {
                    line = pending.substr(0, eol);
                    pending.erase(0, eol + 1);
                    got = true;
                }
                if (got) {
                    const controller::ConsoleResult r = console.Execute(line);
                    if (!r.text.empty()) say(r.error ? stderr : stdout, r.text);
                    if (r.quit) break;
                    // Milliseconds to microseconds, in 64 bits so that a long wait cannot wrap:
                    // 2000 becomes 2,000,000. With no wait the next line already read follows at
                    // once, without a poll between.
                    wait_until = emulator.Now() + uint64_t{r.wait_ms} * 1000;
                    continue;
                }
                // Reached when no complete line is left and the last wait is over, so piped
                // commands all run before the program ends.
                if (!input_open && exit_at_eof) break;
            }
            std::vector<pollfd> fds;
            for (int fd : emulator.Fds()) fds.push_back({fd, POLLIN, 0});
            if (desk) fds.push_back({desk->Fd(), POLLIN, 0});
            // Input is left out during a wait. Unread input would otherwise make poll return at
            // once each time and turn the wait into a busy loop.
            const bool read_input = input_open && now >= wait_until;
            // Must stay the last descriptor added, since the test after poll looks at fds.back().
            if (read_input) fds.push_back({STDIN_FILENO, POLLIN, 0});
            // The nearer of the emulator's next deadline and the end of the wait. A wait already
            // over is not counted, as it would hold the timeout at zero.
            uint64_t due = std::min(emulator.NextDueUs(), wait_until > now ? wait_until : UINT64_MAX);
            // The added 1 rounds up, so that poll does not wake before the deadline: 2500 us gives
            // 3 ms, and 500 us gives 1 ms instead of a spinning 0. With nothing due, poll wakes
            // once a second.
            const int timeout = due == UINT64_MAX ? 1000
                                : due <= now      ? 0
                                                  : static_cast<int>((due - now) / 1000 + 1);
            // A signal ends poll with EINTR. The pass then goes on with no events marked and
            // returns to the test of stop_requested.
            if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
            emulator.Service();
            if (desk) desk->Service();
            if (!greeting.empty()) {
                for (const controller::TerminalInfo& t : emulator.Terminals()) {
                    if (!t.online) continue;
                    say(stdout, greeting);
                    // Clearing the text is what makes the greeting appear once; the break keeps
                    // further online terminals from printing it again, now empty.
                    greeting.clear();
                    break;
                }
            }
            // The order of the tests matters: fds.back() is standard input just when read_input
            // holds. POLLHUP is included because a closed pipe may report it without POLLIN, and
            // the read is what discovers the end.
            if (!read_input || !(fds.back().revents & (POLLIN | POLLHUP))) continue;
            if (editor) {
                editor->ReadAvailable();
                if (editor->Ended()) input_open = false;
            } else {
                char buffer[4096];
                const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
                if (n > 0) {
                    // A read may end in the middle of a line; the rest waits in pending until its
                    // newline arrives.
                    pending.append(buffer, static_cast<size_t>(n));
                } else if (n == 0) {
                    input_open = false;
                    // Gives a last line without a newline its terminator, so that it still runs as
                    // a command.
                    if (!pending.empty() && pending.back() != '\n') pending += '\n';
                }
            }
            // Input is no longer polled once it has ended, so this is said a single time.
            if (!input_open && !exit_at_eof) say(stdout, "input ended; serving until interrupted");
        }
        // Taken down by hand so that the closing line is written after the editor and the desk are
        // gone.
        editor.reset();
        desk.reset();
        std::cout << "kalvero-controller ends" << std::endl;
        return cmdline::exit_success;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << std::endl;
        return cmdline::exit_failure;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Run catches most failures itself; the handler below covers those raised outside its try
        // blocks, such as while the options are declared.
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << std::endl;
        return cmdline::exit_failure;
    }
}
