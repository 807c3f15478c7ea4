// A datagram relay for fault runs: it sits between a terminal and a controller on loopback, takes
// every datagram of the link apart (so it can readdress it: the header names the port it is meant
// for) and passes it on, after dropping, duplicating, reordering, delaying or corrupting it at the
// given rates. Every decision comes from its own generator, seeded, so a run is repeated from its
// seed; every decision is logged. A hook may also rewrite a message before it goes on (bad-answer
// tests).
//
// Single-threaded and pollable like the controller emulator: the owner watches Fds() and calls
// Service() when one is readable and at NextDueUs().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "link/LinkSettings.h"
#include "link/UDPPacket.h"
#include "platform/UdpSocket.h"

namespace faultrelay {

// Which way a datagram travels.
enum class Direction { ToController, ToTerminal };

// Rates are probabilities 0..1 for each datagram, tried in this order: drop, corrupt, delay,
// reorder; a datagram that is not dropped may also be duplicated.
struct FaultRates {
    double drop = 0;
    double duplicate = 0;
    double reorder = 0;  // held back until the next datagram the same way has gone (or hold_ms)
    double delay = 0;    // held back 1..delay_ms
    double corrupt = 0;  // one byte of the scrambled datagram changed: the receiver drops it
};

struct RelayOptions {
    // The port the terminal is told is its controller's (0: the system picks one).
    uint16_t listen_port = 0;
    // The controller's port on 127.0.0.1.
    uint16_t controller_port = 6002;
    udplink::TLinkConstants constants;
    uint64_t seed = 1;
    FaultRates rates;
    uint32_t delay_ms = 50;
    uint32_t hold_ms = 100;  // longest a reordered datagram waits for one to overtake it
    // Faults are injected only while datagrams_seen is below this (then everything passes).
    uint64_t max_faulted = UINT64_MAX;
    // The clock of delays (a steady clock when empty).
    std::function<uint64_t()> now_us;
};

// What the relay did, counted.
struct RelayCounts {
    uint64_t seen = 0;  // datagrams received from either side
    uint64_t forwarded = 0;
    uint64_t dropped = 0;
    uint64_t duplicated = 0;
    uint64_t reordered = 0;
    uint64_t delayed = 0;
    uint64_t corrupted = 0;
    uint64_t rewritten = 0;  // changed by the hook
    uint64_t invalid = 0;    // arrived damaged (not a datagram of the link): dropped
    uint64_t Faults() const { return dropped + duplicated + reordered + delayed + corrupted; }
};

class Relay {
  public:
    // Opens both sockets on 127.0.0.1 (the relay serves loopback only). Raises platform::SocketError.
    explicit Relay(RelayOptions options);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    uint16_t Port() const { return terminal_side_.LocalPort(); }
    std::vector<int> Fds() const { return {terminal_side_.Fd(), controller_side_.Fd()}; }
    // Passes on every pending datagram, then every held one that is due.
    void Service();
    // When Service() has timed work next (UINT64_MAX when none).
    uint64_t NextDueUs() const;

    // Changes the rates from now on (a test cuts the link: drop 1).
    void SetRates(const FaultRates& rates) { options_.rates = rates; }
    const FaultRates& Rates() const { return options_.rates; }
    const RelayCounts& Counts() const { return counts_; }

    // Called before a message goes on, with its header and payload, which it may change; returns
    // false to swallow the message. Runs before the fault draws.
    std::function<bool(Direction, udplink::TPacketHeader&, std::vector<uint8_t>&)> Rewrite;
    // Called with one line for every decision ("<ms> <direction> type=<t> seq=<s> <what>").
    std::function<void(const std::string&)> OnLog;

  private:
    struct Held {
        Direction direction;
        std::vector<uint8_t> bytes;
        uint64_t due_us;
        bool reordered;
    };

    void Read(platform::UdpSocket& socket, Direction direction);
    void Pass(Direction direction, std::vector<uint8_t>& bytes, uint16_t local_port);
    void Send(Direction direction, const std::vector<uint8_t>& bytes);
    void ReleaseOvertaken(Direction direction);
    bool Draw(double rate);
    void Log(Direction direction, const udplink::TPacketHeader& h, const std::string& what);
    uint64_t Now() const;

    RelayOptions options_;
    platform::UdpSocket terminal_side_;
    platform::UdpSocket controller_side_;
    udplink::TLinkRandom random_;
    udplink::TLinkRandom keys_;
    std::string terminal_address_;
    uint16_t terminal_port_ = 0;
    std::deque<Held> held_;
    platform::Datagram datagram_;
    RelayCounts counts_;
};

}  // namespace faultrelay
