// The network controller emulator: the peer the terminal's link talks to. It answers discovery,
// registration, memory reads and writes (32 KiB per terminal), the info requests, goodbyes,
// payouts and keep-alives, and sends credit-ins, cash-out requests, system commands, pings and
// notices with its own sequence numbers and the same one-retransmission rule as the terminal.
// It serves up to 25 terminals keyed by their index and keeps their memory and a journal in SQLite.
//
// Single-threaded and pollable: the owner watches Fds() and calls Service() when one is readable
// and at NextDueUs() (see EmulatorThread for running it on a thread of its own).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Store.h"
#include "link/LinkSettings.h"
#include "link/UDPPacket.h"
#include "platform/UdpSocket.h"

namespace controller {

constexpr int max_terminals = 25;
constexpr size_t terminal_memory = 32768;
constexpr int meter_cells = 17;

// How datagrams sent to ports other than the emulator's own reach it.
enum class RawMode {
    Auto,  // a raw socket when the process may open one, else the own port only
    On,    // a raw socket or fail
    Off,   // the own port only
};

struct EmulatorOptions {
    std::string listen_address = "127.0.0.1";
    uint16_t port = 6002;  // 0: the system picks one (tests)
    std::string database = "controller.db";
    udplink::TLinkConstants constants;
    RawMode raw = RawMode::Auto;
    std::string info_text1 = "Kalvero network controller emulator";
    std::string info_text2 = "Attendant console";
    std::vector<uint8_t> info_bytes = {1, 0, 0, 0};
    // A ping 8 to every online terminal that has nothing outstanding, this often (0: never).
    uint32_t ping_interval_ms = 0;
    // The clock of retransmissions and pings (a steady clock when empty).
    std::function<uint64_t()> now_us;

    // Faults for tests of the terminal's error paths.
    bool answer_requests = true;    // false: the emulator stays silent
    int register_reply_length = 3;  // bytes of the registration reply
    bool refuse_writes = false;     // every memory write answered with status 0
};

// Terminal as the attendant sees it.
struct TerminalInfo {
    int index = 0;  // wire index 0..24 (LocalIndex - 1)
    std::string address;
    uint16_t port = 0;
    std::vector<uint8_t> games;
    bool online = false;
    size_t pending_requests = 0;  // outstanding and queued requests to it
};

class Emulator {
  public:
    // Opens the database and the sockets. Raises platform::SocketError or StoreError.
    explicit Emulator(EmulatorOptions options);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    uint16_t Port() const { return socket_.LocalPort(); }
    const std::string& ListenAddress() const { return options_.listen_address; }
    // True when datagrams to every destination port are received (raw socket).
    bool RawActive() const { return raw_fd_ >= 0; }
    // Why there is no raw socket (empty when there is one or it was not wanted).
    const std::string& RawUnavailableReason() const { return raw_reason_; }
    std::vector<int> Fds() const;
    // Handles every pending datagram, then due retransmissions and pings.
    void Service();
    // Handles one datagram as if it had arrived from address:port (fuzzing and tests; bytes is
    // decoded in place).
    void Receive(std::vector<uint8_t>& bytes, const std::string& address, uint16_t port) {
        Handle(bytes, address, port);
    }
    // When Service() has timed work next (UINT64_MAX when none).
    uint64_t NextDueUs() const;
    uint64_t Now() const;

    // Attendant operations on a terminal (wire index 0..24). They queue requests to it and raise
    // std::invalid_argument for a terminal that is not online or a value out of range.
    void InsertCredit(int index, int64_t amount);  // split into credit-ins of at most 65535
    void CashOut(int index);
    void SystemCommand(int index, uint8_t command);  // 0 minimise, 1 stop
    void Ping(int index);                            // pings 8 and 9
    void Notice(int index, uint8_t value);
    // Sets a settings cell (8..11) of the terminal's memory; the terminal reads it at its next start.
    void SetSetting(int index, int cell, int32_t value);

    std::vector<TerminalInfo> Terminals() const;
    std::optional<TerminalInfo> Terminal(int index) const;
    // The terminal's 17 meter cells (zeros for an unknown terminal).
    std::vector<int32_t> Meters(int index) const;
    const std::vector<uint8_t>* Memory(int index) const;
    std::vector<JournalEntry> Journal(int n) { return store_.LastJournal(n); }
    // The last n entries of one terminal (wire index), oldest first.
    std::vector<JournalEntry> Journal(int n, int index) { return store_.LastJournal(n, index); }

    // Mutable faults (tests).
    EmulatorOptions& Options() { return options_; }

    // Called with a line of text for everything the attendant should see as it happens.
    std::function<void(const std::string&)> OnEvent;

    // Counters.
    uint64_t datagrams_received = 0;
    uint64_t datagrams_dropped = 0;
    uint64_t requests_answered = 0;
    // Datagrams from senders that are not registered terminals (other than discovery and
    // registration requests); journalled as one summary line per minute at most.
    uint64_t stranger_datagrams = 0;

  private:
    struct Outgoing {
        uint16_t type = 0;
        std::vector<uint8_t> payload;
        std::string what;  // journal event on completion (empty: none)
        std::optional<int64_t> amount;
    };
    struct Peer {
        int index = -1;
        std::string address;
        uint16_t port = 0;
        std::vector<uint8_t> games;
        std::vector<uint8_t> memory;
        bool online = false;
        uint8_t sequence = 0;
        std::deque<Outgoing> queue;
        bool waiting = false;
        uint8_t waiting_seq = 0;
        int tries = 0;
        uint64_t due_us = 0;
        uint64_t next_ping_us = 0;
        // The last request handled from this terminal and the reply sent, for its retransmission.
        bool has_last = false;
        uint8_t last_seq = 0;
        uint16_t last_type = 0;
        std::vector<uint8_t> last_payload;
        uint16_t last_reply_type = 0;
        std::vector<uint8_t> last_reply;
        // Accounting difference of the stored memory, so a violation is journalled once.
        int64_t last_difference = 0;
        // Its memory load runs (a read at 0 was answered, its info-bytes request not yet).
        bool loading = false;
        // The request outstanding failed during the load and waits for its end (deferred), or
        // was sent again after it (resumed: sent as a retransmission).
        bool deferred = false;
        bool resumed = false;
        // Another sender registering this index while it is online, and when it was probed.
        std::string contest_from;
        uint64_t probe_us = 0;
        bool heard = false;          // a datagram from it arrived since the probe
        bool contest_noted = false;  // a refused contest was journalled for this registration
    };

    void OpenRaw();
    void ReadSocket();
    void ReadRaw();
    void Handle(std::vector<uint8_t>& bytes, const std::string& address, uint16_t port);
    void HandleRequest(const udplink::TPacketHeader& h, const std::vector<uint8_t>& payload,
                       const std::string& address, uint16_t port);
    void HandleReply(const udplink::TPacketHeader& h, const std::string& address, uint16_t port);
    // Answers one request; returns the reply payload to send, or nothing to stay silent.
    std::optional<std::vector<uint8_t>> Answer(uint16_t type, const std::vector<uint8_t>& payload,
                                               const std::string& address, uint16_t port);
    std::optional<std::vector<uint8_t>> Register(const std::vector<uint8_t>& payload,
                                                 const std::string& address, uint16_t port,
                                                 const Peer* sender);
    std::vector<uint8_t> WriteMemory(Peer* peer, const std::vector<uint8_t>& payload);
    std::vector<uint8_t> ReadMemory(Peer* peer, const std::vector<uint8_t>& payload);
    void Send(const std::string& address, uint16_t port, uint16_t type, bool is_reply, uint8_t seq,
              uint8_t attempt, const std::vector<uint8_t>& payload);
    void Queue(int index, Outgoing request);
    void Transmit(Peer& peer);
    void StartNext(Peer& peer);
    void Resume(Peer& peer);
    void CountStranger(const std::string& address, uint16_t port);
    void SummariseStrangers();
    void RunTimers();
    void LinkLost(Peer& peer);
    Peer* Find(const std::string& address, uint16_t port);
    Peer& Online(int index);
    void Note(std::optional<int> terminal, const std::string& event, std::optional<int64_t> amount,
              const std::string& detail);
    void Tell(const std::string& line);

    EmulatorOptions options_;
    Store store_;
    platform::UdpSocket socket_;
    int raw_fd_ = -1;
    std::string raw_reason_;
    udplink::TLinkRandom random_;
    std::map<int, Peer> peers_;
    platform::Datagram datagram_;
    std::vector<uint8_t> out_;
    uint64_t strangers_unsummarised_ = 0;
    uint64_t last_summary_us_ = 0;
    bool summarised_once_ = false;
    std::string last_stranger_;
};

// Names of the 17 meter cells, in cell order.
extern const char* const meter_names[meter_cells];

// Accounting identity of a memory image: total in - total out - total bet + total won - credit.
int64_t AccountingDifference(const std::vector<uint8_t>& memory);

}  // namespace controller
