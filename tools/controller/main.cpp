// kalvero-controller: the network controller emulator with its attendant console on standard input.
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "Console.h"
#include "Emulator.h"
#include "link/LinkSettings.h"

namespace {

volatile std::sig_atomic_t stop_requested = 0;
void OnSignal(int) { stop_requested = 1; }

std::vector<uint8_t> ParseBytes(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        size_t used = 0;
        const unsigned long v = std::stoul(item, &used, 0);
        if (used != item.size() || v > 255) throw CLI::ValidationError("--info-bytes", "bytes are 0..255");
        bytes.push_back(static_cast<uint8_t>(v));
    }
    if (bytes.size() > 32) throw CLI::ValidationError("--info-bytes", "at most 32 bytes");
    return bytes;
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    CLI::App app{
        "Network controller emulator for Kalvero terminals, with an attendant console on standard input"};
    controller::EmulatorOptions options;
    std::string ini, raw = "auto", info_bytes = "1,0,0,0";
    double ping_seconds = 30;
    bool exit_at_eof = false;
    app.add_option("--listen", options.listen_address, "address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "UDP port to listen on")->capture_default_str();
    app.add_option("--db", options.database, "SQLite database of memories and journal")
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
        ->check(CLI::Range(0.0, 86400.0))
        ->capture_default_str();
    app.add_flag("--exit-at-eof", exit_at_eof, "end when standard input ends (else serve until interrupted)");
    CLI11_PARSE(app, argc, argv);

    try {
        options.info_bytes = ParseBytes(info_bytes);
        if (!ini.empty()) options.constants = udplink::ReadLinkSettings(ini).constants;
        options.raw = raw == "on"    ? controller::RawMode::On
                      : raw == "off" ? controller::RawMode::Off
                                     : controller::RawMode::Auto;
        options.ping_interval_ms = static_cast<uint32_t>(ping_seconds * 1000);
        controller::Emulator emulator(options);
        emulator.OnEvent = [](const std::string& line) { std::cout << "* " << line << std::endl; };
        controller::Console console(emulator);

        std::cout << "kalvero-controller listening on " << emulator.ListenAddress() << ":" << emulator.Port()
                  << "\n";
        if (emulator.RawActive()) {
            std::cout << "receiving datagrams sent to any destination port (raw socket)\n";
        } else {
            std::cout << "receiving only datagrams sent to port " << emulator.Port() << " ("
                      << (emulator.RawUnavailableReason().empty() ? "raw socket not wanted"
                                                                  : emulator.RawUnavailableReason())
                      << "); terminals need DestinationPort=header in section Link of Game.ini\n";
        }
        std::cout << "type help for the commands" << std::endl;

        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        const bool interactive = isatty(STDIN_FILENO);
        bool input_open = true;
        std::string pending;
        uint64_t wait_until = 0;
        auto prompt = [&] {
            if (interactive && input_open) std::cout << "> " << std::flush;
        };
        prompt();
        while (!stop_requested) {
            // Commands already read run one by one, each after the previous one's wait.
            const uint64_t now = emulator.Now();
            if (now >= wait_until) {
                const size_t eol = pending.find('\n');
                if (eol != std::string::npos) {
                    const std::string line = pending.substr(0, eol);
                    pending.erase(0, eol + 1);
                    const controller::ConsoleResult r = console.Execute(line);
                    if (!r.text.empty()) std::cout << r.text << std::endl;
                    if (r.quit) break;
                    wait_until = emulator.Now() + uint64_t{r.wait_ms} * 1000;
                    if (pending.find('\n') == std::string::npos) prompt();
                    continue;
                }
                if (!input_open && exit_at_eof) break;
            }
            std::vector<pollfd> fds;
            for (int fd : emulator.Fds()) fds.push_back({fd, POLLIN, 0});
            const bool read_input = input_open && now >= wait_until;
            if (read_input) fds.push_back({STDIN_FILENO, POLLIN, 0});
            uint64_t due = std::min(emulator.NextDueUs(), wait_until > now ? wait_until : UINT64_MAX);
            const int timeout = due == UINT64_MAX ? 1000
                                : due <= now      ? 0
                                                  : static_cast<int>((due - now) / 1000 + 1);
            if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
            emulator.Service();
            if (read_input && (fds.back().revents & (POLLIN | POLLHUP))) {
                char buffer[4096];
                const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
                if (n > 0) {
                    pending.append(buffer, static_cast<size_t>(n));
                } else if (n == 0) {
                    input_open = false;
                    if (!pending.empty() && pending.back() != '\n') pending += '\n';
                    if (!exit_at_eof) std::cout << "input ended; serving until interrupted" << std::endl;
                }
            }
        }
        std::cout << "kalvero-controller ends" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "kalvero-controller: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "kalvero-controller: " << e.what() << std::endl;
        return 1;
    }
}
