// kalvero-faultrelay: a fault-injecting relay between a terminal and its controller on loopback.
//
//   kalvero-faultrelay --controller-port P [--listen-port L] [--seed N] [--drop R] [--duplicate R]
//                      [--reorder R] [--delay R] [--delay-ms MS] [--corrupt R] --seconds S
//                      [--link-ini FILE] [--log FILE]
//
// The terminal's Game.ini names 127.0.0.1 and port L in its section "Link" (DestinationPort=Header);
// the relay passes everything on to the controller on 127.0.0.1:P. It stops after S seconds and
// prints what it did; the log holds one line per decision.
#include <poll.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include "FaultRelay.h"
#include "platform/CommandLine.h"

namespace {

// The handler does nothing but set this flag, since little else is allowed in a signal handler;
// the main loop reads it between two waits.
volatile std::sig_atomic_t stop_requested = 0;
void RequestStop(int) { stop_requested = 1; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Fault-injecting datagram relay between a terminal and its controller (loopback only)"};
    faultrelay::RelayOptions o;
    int listen_port = 0, controller_port = 6002;
    double seconds = 0;
    std::string link_ini, log_file;
    cli.add_option("--listen-port", listen_port, "the port the terminal sends to (0: any free one)")
        ->check(cmdline::Between(int64_t{0}, int64_t{65535}));
    cli.add_option("--controller-port", controller_port, "the controller's port on 127.0.0.1")
        ->check(cmdline::Between(int64_t{1}, int64_t{65535}));
    cli.add_option("--seed", o.seed, "seed of every decision");
    cli.add_option("--drop", o.rates.drop, "share of datagrams dropped")->check(cmdline::Between(0.0, 1.0));
    cli.add_option("--duplicate", o.rates.duplicate, "share sent twice")->check(cmdline::Between(0.0, 1.0));
    cli.add_option("--reorder", o.rates.reorder, "share overtaken by the next one")
        ->check(cmdline::Between(0.0, 1.0));
    cli.add_option("--delay", o.rates.delay, "share held back")->check(cmdline::Between(0.0, 1.0));
    cli.add_option("--delay-ms", o.delay_ms, "longest hold of a delayed datagram")
        ->check(cmdline::Between(int64_t{1}, int64_t{10000}));
    cli.add_option("--corrupt", o.rates.corrupt, "share damaged on the way")->check(cmdline::Between(0.0, 1.0));
    cli.add_option("--seconds", seconds, "how long the relay runs")
        ->required()
        ->check(cmdline::Between(0.001, 86400.0));
    cli.add_option("--link-ini", link_ini, "an INI file whose section \"Link\" gives the link's constants");
    cli.add_option("--log", log_file, "write one line per decision to this file");
    cmdline::AddVersion(cli, "kalvero-faultrelay");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(cli, "kalvero-faultrelay", e);
    }

    // Declared before relay so that it is destroyed after it: the OnLog callback holds a reference
    // to this stream.
    std::ofstream log;
    std::unique_ptr<faultrelay::Relay> relay;
    try {
        // The constants must be in o before the relay is built from it; without an INI file the
        // defaults in RelayOptions stand.
        if (!link_ini.empty()) o.constants = udplink::ReadLinkSettings(link_ini).constants;
        // Neither port loses bits in the cast, because the option checks have already held both
        // within 65535.
        o.listen_port = static_cast<uint16_t>(listen_port);
        o.controller_port = static_cast<uint16_t>(controller_port);
        relay = std::make_unique<faultrelay::Relay>(o);
        if (!log_file.empty()) {
            log.open(log_file);
            if (!log) throw std::runtime_error("cannot write " + log_file);
            relay->OnLog = [&log](const std::string& line) { log << line << '\n'; };
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kalvero-faultrelay: %s\n", e.what());
        return cmdline::exit_failure;
    }
    // Installed only once set-up has succeeded; until then a signal has its default effect and
    // ends the process.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Prints the relay's own port rather than listen_port, which may be 0 for any free one.
    std::printf("kalvero-faultrelay: listening on 127.0.0.1:%u, controller 127.0.0.1:%d\n", relay->Port(),
                controller_port);
    // Stdout is usually block-buffered when it is a pipe, so without the flush a program waiting
    // for the port would not see this line until the relay ends.
    std::fflush(stdout);

    using clock = std::chrono::steady_clock;
    // Whole microseconds keep short runs exact: 0.001 s becomes 1000 us. The steady clock keeps a
    // change of the system time from altering the run's length.
    const auto end = clock::now() + std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
    // Each wait is capped at 1000 ms, so a stop request that arrives just after this test, before
    // poll begins, is still noticed within about a second.
    while (!stop_requested && clock::now() < end) {
        std::vector<pollfd> fds;
        for (int fd : relay->Fds()) fds.push_back({fd, POLLIN, 0});
        // Truncated to whole milliseconds: with less than 1 ms left it is 0, and the loop polls
        // without waiting until the end is reached.
        int64_t wait_ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - clock::now()).count();
        // UINT64_MAX means that nothing is waiting to be sent, so only the end of the run limits
        // the wait.
        const uint64_t due = relay->NextDueUs();
        if (due != UINT64_MAX) {
            const uint64_t now = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                           clock::now().time_since_epoch())
                                                           .count());
            // Rounds up so that poll does not wake before the datagram is due: 2500 us gives 2 + 1
            // = 3 ms, and 400 us gives 1 ms instead of a busy loop of zero waits. A time already
            // past gives 0.
            wait_ms = std::min<int64_t>(wait_ms, due > now ? static_cast<int64_t>((due - now) / 1000 + 1) : 0);
        }
        ::poll(fds.data(), fds.size(), static_cast<int>(std::clamp<int64_t>(wait_ms, 0, 1000)));
        // Called after a timeout too, not just when a socket is readable, because a held datagram
        // comes due without any input.
        relay->Service();
    }
    const faultrelay::RelayCounts& c = relay->Counts();
    std::printf(
        "kalvero-faultrelay: seen %llu, forwarded %llu, dropped %llu, duplicated %llu, reordered %llu, "
        "delayed %llu, corrupted %llu, invalid %llu\n",
        static_cast<unsigned long long>(c.seen), static_cast<unsigned long long>(c.forwarded),
        static_cast<unsigned long long>(c.dropped), static_cast<unsigned long long>(c.duplicated),
        static_cast<unsigned long long>(c.reordered), static_cast<unsigned long long>(c.delayed),
        static_cast<unsigned long long>(c.corrupted), static_cast<unsigned long long>(c.invalid));
    return cmdline::exit_success;
}
