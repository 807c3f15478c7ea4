/*
 * Plays the controller's side of the UDP link: it answers the terminals' requests, keeps a copy of
 * each terminal's memory and sends the attendant's commands. The caller runs Service() whenever
 * one of Fds() is readable or NextDueUs() has come; it reads datagrams, passes them through Handle
 * and then runs the timers. Each peer has a queue of outgoing requests with at most one
 * outstanding, which ends by a matching reply or by a lost link. Registrations and memory are
 * stored before the peer's copy changes and before they are confirmed, so a failed save leaves the
 * request unanswered.
 */
#include "Emulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "RawFilter.h"
#include "link/MessageTypes.h"

namespace controller {

// The position of a name is the number of its 32-bit cell in the terminal's memory, so the order
// must match the cell numbers used in AccountingDifference and SetSetting.
const char* const meter_names[meter_cells] = {
    "total in",     "total out",    "credit",       "total won",    "total bet",  "pending win",
    "counted in",   "counted out",  "credit limit", "double limit", "percent",    "high bet",
    "game counter", "game value 0", "game value 1", "game value 2", "game bytes",
};

namespace {

// The settings cells (8..11) belong to the controller: the terminal only reads them.
constexpr size_t settings_first = size_t{4} * 8, settings_end = size_t{4} * 12;
// An outstanding request is looked at again this long after each transmission.
constexpr uint32_t retry_ms = 1000;
// Counts the first transmission too: sent at 0 s, repeated at 1 s, and given up at 2 s unless a
// memory load is running.
constexpr int max_tries = 2;
// Datagrams read per socket and Service() call, so a flood cannot hold the attendant's commands
// and the timers; the rest waits on the socket for the next call.
constexpr int max_reads_per_service = 64;
// A request the terminal left unanswered because its memory load was running is held this long
// for the load to end before the link counts as lost.
constexpr uint64_t load_wait_us = 10'000'000;
// A registration contesting an online terminal's index waits this long for that terminal to show
// it is alive (any datagram from it after the probe) before the index changes hands.
constexpr uint64_t probe_wait_us = 500'000;
// At most one journal line per this period sums up the datagrams of unregistered senders.
constexpr uint64_t stranger_summary_us = 60'000'000;
// A game list holds at most this many ids, each a known game 0..8.
constexpr size_t max_games = 9;
constexpr uint8_t max_game_id = 8;

// Reads cell i as a little-endian 32-bit value, or 0 if the memory is too short to hold it. The
// bytes are widened to unsigned first, so that shifting the top one by 24 cannot overflow a signed
// int.
int32_t Cell(const std::vector<uint8_t>& memory, int i) {
    const size_t at = 4 * static_cast<size_t>(i);
    if (memory.size() < at + 4) return 0;
    return static_cast<int32_t>(
        static_cast<uint32_t>(memory[at]) | (static_cast<uint32_t>(memory[at + 1]) << 8) |
        (static_cast<uint32_t>(memory[at + 2]) << 16) | (static_cast<uint32_t>(memory[at + 3]) << 24));
}

std::string GamesText(const std::vector<uint8_t>& games) {
    std::string s;
    for (uint8_t g : games) s += (s.empty() ? "" : ",") + std::to_string(g);
    return s.empty() ? "none" : s;
}

std::string TerminalName(int index) { return "terminal " + std::to_string(index + 1); }

}  // namespace

// Zero means the meters add up: in 500, out 100, bet 50, won 20 and credit 370 give 500 - 100 - 50
// + 20 - 370 = 0. The first operand is widened to 64 bits, which carries through the whole sum, so
// extreme cell values cannot overflow it.
int64_t AccountingDifference(const std::vector<uint8_t>& memory) {
    return int64_t{Cell(memory, 0)} - Cell(memory, 1) - Cell(memory, 4) + Cell(memory, 3) - Cell(memory, 2);
}

Emulator::Emulator(EmulatorOptions options) : options_(std::move(options)), store_(options_.database) {
    for (StoredTerminal& t : store_.LoadTerminals()) {
        // An index outside the range is skipped, so it gets no peer that commands could not
        // address.
        if (t.index < 0 || t.index >= max_terminals) continue;
        Peer& p = peers_[t.index];
        p.index = t.index;
        p.address = t.address;
        p.port = static_cast<uint16_t>(t.port);
        p.games = std::move(t.games);
        p.memory = std::move(t.memory);
        // Every peer's memory has exactly this size from here on. ReadMemory, WriteMemory and
        // SetSetting rely on it for their bounds.
        p.memory.resize(terminal_memory, 0);
        // Taken from the stored memory, so a violation that was there before a restart is not
        // journalled again as if it were new.
        p.last_difference = AccountingDifference(p.memory);
    }
    // The plain socket is opened first because the raw filter is built with the port it got. It
    // stays in use for sending even when the raw socket does the receiving.
    socket_.Open(options_.listen_address, options_.port);
    if (options_.raw != RawMode::Off) OpenRaw();
    Note(std::nullopt, "start", std::nullopt,
         "listening on " + options_.listen_address + ":" + std::to_string(Port()) +
             (RawActive() ? ", every destination port" : ", own port only"));
}

Emulator::~Emulator() {
    if (raw_fd_ >= 0) ::close(raw_fd_);
}

// Tries to open a second socket that sees UDP datagrams for other destination ports as well. On
// failure RawMode::On throws, while any other mode keeps the reason in raw_reason_, leaves raw_fd_
// at -1 and goes on with the plain socket alone.
void Emulator::OpenRaw() {
    raw_fd_ = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (raw_fd_ >= 0) {
        in_addr listen{};
        inet_pton(AF_INET, options_.listen_address.c_str(), &listen);
        std::vector<sock_filter> code = RawSocketFilter(listen.s_addr, Port(), options_.constants);
        const sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
        if (setsockopt(raw_fd_, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0) {
            // Datagrams queued before the filter was attached may still be read; ReadRaw drops them.
            return;
        }
        // Saved before close, which may change errno.
        const int e = errno;
        ::close(raw_fd_);
        raw_fd_ = -1;
        raw_reason_ = std::string("raw socket filter: ") + std::strerror(e);
        if (options_.raw == RawMode::On) throw platform::SocketError(raw_reason_);
        return;
    }
    const int e = errno;
    raw_reason_ = (e == EPERM || e == EACCES) ? "no permission for a raw socket (needs root or CAP_NET_RAW)"
                                              : std::string("raw socket: ") + std::strerror(e);
    if (options_.raw == RawMode::On) throw platform::SocketError(raw_reason_);
}

// The steady clock does not jump when the system time is set, which the timeouts depend on. A
// now_us function in the options replaces it, so all times compared here must come from this
// method.
uint64_t Emulator::Now() const {
    if (options_.now_us) return options_.now_us();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

std::vector<int> Emulator::Fds() const {
    std::vector<int> fds{socket_.Fd()};
    if (raw_fd_ >= 0) fds.push_back(raw_fd_);
    return fds;
}

// Reading comes before the timers, so that a reply already waiting on the socket settles its
// request before that request can be counted as timed out.
void Emulator::Service() {
    ReadSocket();
    if (raw_fd_ >= 0) ReadRaw();
    RunTimers();
    SummariseStrangers();
}

void Emulator::ReadSocket() {
    for (int reads = 0; reads < max_reads_per_service; ++reads) {
        bool got = false;
        try {
            got = socket_.Receive(datagram_);
        } catch (const platform::SocketError& e) {
            // A receive error ends this pass only; the next Service() call tries again.
            Tell(e.what());
            return;
        }
        if (!got) return;
        // With a raw socket every datagram arrives there too: this copy is only drained.
        if (raw_fd_ >= 0) continue;
        Handle(datagram_.bytes, datagram_.source_address, datagram_.source_port);
    }
}

// Does by hand what the kernel does for an ordinary UDP socket: it checks the IPv4 and UDP
// headers, filters by destination and cuts out the payload. Anything that does not fit is skipped
// without being counted.
void Emulator::ReadRaw() {
    in_addr listen{};
    inet_pton(AF_INET, options_.listen_address.c_str(), &listen);
    // Larger than the 65535 bytes an IPv4 packet can have, so no datagram is cut off.
    std::vector<uint8_t> buffer(65536 + 64);
    for (int reads = 0; reads < max_reads_per_service; ++reads) {
        const ssize_t n = recv(raw_fd_, buffer.data(), buffer.size(), 0);
        // The socket does not block, so an empty queue also shows up as an error and ends the
        // loop.
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        const auto size = static_cast<size_t>(n);
        // An IPv4 header has at least 20 bytes, with the version in the upper half of byte 0 and
        // the protocol in byte 9. The size test stands first because the others read those bytes.
        if (size < 20 || (buffer[0] >> 4) != 4 || buffer[9] != IPPROTO_UDP) continue;
        // The header length is given in 32-bit words: 5 means 20 bytes, and more means that
        // options follow. The UDP header starts right behind it and needs another 8 bytes.
        const size_t ihl = static_cast<size_t>(buffer[0] & 0x0F) * 4;
        if (ihl < 20 || size < ihl + 8) continue;
        in_addr src{}, dst{};
        std::memcpy(&src, &buffer[12], 4);
        std::memcpy(&dst, &buffer[16], 4);
        const uint8_t* udp = &buffer[ihl];
        const uint16_t sport = static_cast<uint16_t>((udp[0] << 8) | udp[1]);
        const size_t udp_length = static_cast<size_t>((udp[4] << 8) | udp[5]);
        // The UDP length includes its own 8-byte header and must fit into what was received. With
        // a 20-byte IP header and a UDP length of 30, the packet needs 50 bytes and the payload is
        // 22.
        if (udp_length < 8 || ihl + udp_length > size) continue;
        if (listen.s_addr != INADDR_ANY && dst.s_addr != listen.s_addr && dst.s_addr != INADDR_BROADCAST)
            continue;
        // Our own datagrams to terminals on this host come by as well.
        if (sport == Port() && (listen.s_addr == INADDR_ANY || src.s_addr == listen.s_addr)) continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &src, text, sizeof text);
        std::vector<uint8_t> bytes(udp + 8, udp + udp_length);
        Handle(bytes, text, sport);
    }
}

// Common entry for datagrams from either socket. It decodes the header, counts senders that are
// not registered and passes the payload on as a reply or a request. An exception from the handlers
// ends here, so one bad datagram or failed save does not stop the service loop.
void Emulator::Handle(std::vector<uint8_t>& bytes, const std::string& address, uint16_t port) {
    ++datagrams_received;
    udplink::TPacketHeader h;
    Peer* known = Find(address, port);
    // Set before decoding, so even a datagram that is then dropped counts as a sign of life when
    // Register decides who owns a contested index.
    if (known) known->heard = true;
    if (udplink::DecodeDatagram(bytes.data(), bytes.size(), Port(), options_.constants, h) !=
        udplink::TDecodeResult::Ok) {
        ++datagrams_dropped;
        if (!known) CountStranger(address, port);
        return;
    }
    // Discovery and registration are how a terminal becomes known; anything else from a sender
    // that is not a registered terminal is counted, never journalled one by one.
    const bool introduction = !h.is_reply && (h.type == mtHello || h.type == mtRegister);
    if (!known && !introduction) CountStranger(address, port);
    const std::vector<uint8_t> payload(bytes.begin() + udplink::header_size, bytes.end());
    try {
        if (h.is_reply) {
            HandleReply(h, address, port);
        } else {
            HandleRequest(h, payload, address, port);
        }
    } catch (const std::exception& e) {
        // Nothing was answered: the terminal retransmits or fails, and nothing unstored is confirmed.
        if (known) Tell(std::string("error while handling a datagram from ") + address + ": " + e.what());
    }
}

// A terminal is recognised by address and port together, so several can run on one host. Register
// keeps such a pair from standing in two entries.
Emulator::Peer* Emulator::Find(const std::string& address, uint16_t port) {
    for (auto& [index, p] : peers_) {
        if (p.port == port && p.address == address) return &p;
    }
    return nullptr;
}

// Answers a request and remembers the answer, so that a repeated request is not carried out a
// second time. This matters for payouts, which would otherwise be journalled twice.
void Emulator::HandleRequest(const udplink::TPacketHeader& h, const std::vector<uint8_t>& payload,
                             const std::string& address, uint16_t port) {
    if (!options_.answer_requests) return;
    // All of these must match: a new request that happens to reuse the sequence number arrives
    // with attempt 0 and is carried out normally.
    if (Peer* p = Find(address, port); p && p->has_last && h.attempt > 0 && h.seq == p->last_seq &&
                                       h.type == p->last_type && payload == p->last_payload) {
        // The retransmission of a request already carried out: the same answer, nothing done twice.
        Send(address, port, p->last_reply_type, true, h.seq, 0, p->last_reply);
        return;
    }
    const std::optional<std::vector<uint8_t>> reply = Answer(h.type, payload, address, port);
    // No answer means nothing is remembered either, so the terminal's retransmission is examined
    // afresh. Register uses this to delay its decision.
    if (!reply) return;
    Send(address, port, h.type, true, h.seq, 0, *reply);
    ++requests_answered;
    // Looked up again because the request may just have been the registration that created the
    // peer. A memory read that got an answer has at least 4 payload bytes, so the test for address
    // 0 below stays in range.
    if (Peer* p = Find(address, port)) {
        p->has_last = true;
        p->last_seq = h.seq;
        p->last_type = h.type;
        p->last_payload = payload;
        p->last_reply_type = h.type;
        p->last_reply = *reply;
        // The terminal's memory load starts with a read at 0 and ends with its info-bytes request;
        // meanwhile it leaves money requests unanswered, so the one outstanding goes again now.
        if (h.type == mtReadMemory && payload[0] == 0 && payload[1] == 0) p->loading = true;
        // Acts only if the start of the load was seen; an info-bytes request on its own resumes
        // nothing.
        if (h.type == mtInfoBytes && p->loading) {
            p->loading = false;
            if (p->waiting) Resume(*p);
        }
    }
}

// An empty vector is a bare acknowledgement, while nullopt means no datagram goes back at all. The
// two must not be confused, since an acknowledged request is one the terminal need not repeat.
std::optional<std::vector<uint8_t>> Emulator::Answer(uint16_t type, const std::vector<uint8_t>& payload,
                                                     const std::string& address, uint16_t port) {
    Peer* p = Find(address, port);
    const std::string from = address + ":" + std::to_string(port);
    switch (type) {
        case mtHello:
            // A hello brings a known terminal back online without a new registration. An unknown
            // sender gets the same empty answer but does not become a peer.
            if (p && !p->online) {
                p->online = true;
                Tell(TerminalName(p->index) + " is back (" + from + ")");
            }
            return std::vector<uint8_t>{};
        case mtRegister:
            return Register(payload, address, port, p);
        case mtReadMemory:
            // ReadMemory reads the first four payload bytes without a check of its own.
            // WriteMemory, in contrast, checks its length itself so that it can journal the
            // refusal.
            if (payload.size() < 4) return std::nullopt;
            return ReadMemory(p, payload);
        case mtWriteMemory:
            return WriteMemory(p, payload);
        case mtInfoText1:
            return std::vector<uint8_t>(options_.info_text1.begin(),
                                        options_.info_text1.begin() + static_cast<long>(std::min<size_t>(
                                                                          options_.info_text1.size(), 100)));
        case mtInfoText2:
            return std::vector<uint8_t>(options_.info_text2.begin(),
                                        options_.info_text2.begin() + static_cast<long>(std::min<size_t>(
                                                                          options_.info_text2.size(), 100)));
        case mtInfoBytes:
            return std::vector<uint8_t>(options_.info_bytes.begin(),
                                        options_.info_bytes.begin() + static_cast<long>(std::min<size_t>(
                                                                          options_.info_bytes.size(), 32)));
        case mtGoodbye:
            if (p) {
                // Journalled before the terminal is marked offline and before the answer, so if
                // the journal fails the goodbye goes unanswered and can be sent again.
                Note(p->index, "goodbye", std::nullopt, from);
                p->online = false;
                Tell(TerminalName(p->index) + " said goodbye");
            }
            return std::vector<uint8_t>{};
        case mtPayout: {
            if (payload.size() < 4) return std::nullopt;
            // Little-endian: the bytes 10 27 00 00 in hex are 10000. The last one is widened to
            // unsigned because a value of 128 or more shifted by 24 would overflow an int.
            const uint32_t amount =
                payload[0] | (payload[1] << 8) | (payload[2] << 16) | (uint32_t{payload[3]} << 24);
            if (p) {
                Note(p->index, "payout", static_cast<int32_t>(amount), from);
                Tell(TerminalName(p->index) + " paid out " + std::to_string(static_cast<int32_t>(amount)));
            }
            return std::vector<uint8_t>{};
        }
        default:
            return std::nullopt;  // not a request this controller knows
    }
}

// The payload is the index counted from 0, then one byte per game id. There are three outcomes:
// the single byte 0 refuses, nullopt leaves the registrant waiting while the present owner is
// probed, and a longer reply confirms.
std::optional<std::vector<uint8_t>> Emulator::Register(const std::vector<uint8_t>& payload,
                                                       const std::string& address, uint16_t port,
                                                       const Peer* sender) {
    const std::string from = address + ":" + std::to_string(port);
    // The test avoids stepping past the end of an empty payload, which is refused further down.
    const std::vector<uint8_t> games(payload.empty() ? payload.begin() : payload.begin() + 1, payload.end());
    const bool known_games =
        games.size() <= max_games &&
        std::all_of(games.begin(), games.end(), [](uint8_t g) { return g <= max_game_id; });
    if (payload.empty() || payload[0] >= max_terminals || !known_games) {
        // Journalled only for a registered sender; a stranger's attempts are counted as its datagrams.
        if (sender) {
            Note(sender->index, "registration refused", std::nullopt,
                 from + (payload.empty() ? ": no index"
                         : payload[0] >= max_terminals
                             ? ": index " + std::to_string(payload[0] + 1) + " out of 1..25"
                             : ": games " + GamesText(games) + " are not at most " +
                                   std::to_string(max_games) + " ids of 0..8"));
        } else {
            CountStranger(address, port);
        }
        return std::vector<uint8_t>{0};
    }
    const int index = payload[0];
    // While a terminal is online its index belongs to its address and port. Another sender gets it
    // only when that terminal does not show itself alive after a probe (it was restarted, or is
    // gone): the registration stays unanswered until the registrant's retransmission.
    if (auto it = peers_.find(index); it != peers_.end() && it->second.online &&
                                      (it->second.address != address || it->second.port != port)) {
        Peer& bound = it->second;
        const uint64_t now = Now();
        // For a first attempt at 0 ms the owner is probed and nothing is answered. A repeat at 300
        // ms is still within the wait; one at 1000 ms is refused if the owner was heard meanwhile
        // and otherwise takes over the index. A different registrant starts the wait anew.
        if (bound.contest_from != from) {
            bound.contest_from = from;
            bound.probe_us = now;
            bound.heard = false;
            // If a request is already outstanding, its answer serves as the sign of life and no
            // extra ping is queued.
            if (!bound.waiting) {
                bound.queue.push_back({mtPing8, {}, "", std::nullopt});
                StartNext(bound);
            }
            return std::nullopt;
        }
        if (now - bound.probe_us < probe_wait_us) return std::nullopt;
        if (bound.heard) {
            // One journal line is enough for a registrant that keeps trying; the flag is cleared
            // when a registration for this index is next accepted.
            if (!bound.contest_noted) {
                bound.contest_noted = true;
                const std::string line = TerminalName(index) + " is online at " + bound.address + ":" +
                                         std::to_string(bound.port) + "; registration from " + from +
                                         " refused";
                Note(index, "registration refused", std::nullopt, line);
                Tell(line);
            }
            // Ends this contest, so the next attempt probes the owner again instead of relying on
            // an old sign of life.
            bound.contest_from.clear();
            return std::vector<uint8_t>{0};
        }
    }
    // A terminal restarted under another index leaves its old entry.
    if (Peer* old = Find(address, port); old && old->index != index) {
        old->online = false;
        // With port 0 the old entry no longer matches this sender, so Find cannot return it in
        // place of the new one. Its memory and meters stay.
        old->port = 0;
    }
    // Stored before the entry for this index is touched. If this throws, no reply goes out and the
    // terminal is not told that it is registered.
    store_.SaveRegistration(index, address, port, games, terminal_memory,
                            {index, "registration", std::nullopt, from + " games " + GamesText(games)});
    Peer& p = peers_[index];
    p.index = index;
    p.address = address;
    p.port = port;
    p.games = games;
    // Keeps the bytes of a terminal that was known before, so it gets its meters back; a new one
    // starts with zeros.
    p.memory.resize(terminal_memory, 0);
    p.online = true;
    // The remembered request belongs to the previous run. A new run may use the same sequence
    // numbers again and must not be given an old answer.
    p.has_last = false;
    p.loading = false;
    p.contest_from.clear();
    p.contest_noted = false;
    p.next_ping_us = Now() + uint64_t{options_.ping_interval_ms} * 1000;
    Tell(TerminalName(index) + " registered from " + from + " with games " + GamesText(games));
    // A request left outstanding with the terminal's previous run starts again with this one.
    if (p.waiting) {
        p.waiting = false;
        StartNext(p);
    }
    // The reply carries the index, the number of games and a 1, then is cut or filled with zeros
    // to the configured length. A negative length counts as 0.
    std::vector<uint8_t> reply = {static_cast<uint8_t>(index), static_cast<uint8_t>(games.size()), 1};
    reply.resize(static_cast<size_t>(std::max(0, options_.register_reply_length)), 0);
    return reply;
}

// The reply repeats the two address bytes and adds up to 100 bytes of data. Reads that reach the
// end of the memory are shortened: with 10 bytes left, a request for 100 gets 10. Past the end, or
// for a sender that is not registered, only the address comes back.
std::vector<uint8_t> Emulator::ReadMemory(Peer* p, const std::vector<uint8_t>& payload) {
    const size_t address = payload[0] | (payload[1] << 8);
    const size_t count = std::min<size_t>(payload[2] | (payload[3] << 8), 100);
    const size_t data =
        (p != nullptr && address < terminal_memory) ? std::min(terminal_memory - address, count) : 0;
    std::vector<uint8_t> reply(2 + data);
    reply[0] = payload[0];
    reply[1] = payload[1];
    if (data > 0) std::memcpy(reply.data() + 2, p->memory.data() + address, data);
    return reply;
}

// Applies a write from the terminal to its stored memory and answers 1, or 0 if it is refused. The
// payload is a little-endian address followed by the data.
std::vector<uint8_t> Emulator::WriteMemory(Peer* p, const std::vector<uint8_t>& payload) {
    if (p == nullptr) return {0};  // an unregistered sender: counted with its datagrams
    const size_t address = payload.size() >= 2 ? size_t(payload[0] | (payload[1] << 8)) : 0;
    const size_t length = payload.size() >= 2 ? payload.size() - 2 : 0;
    // Three bytes are the least that holds an address and some data. A write that runs past the
    // end is refused as a whole, not shortened as a read is.
    if (payload.size() < 3 || address + length > terminal_memory || options_.refuse_writes) {
        Note(p->index, "write refused", std::nullopt,
             options_.refuse_writes ? "writes refused by the attendant"
             : length == 0          ? "no data"
                                    : "bytes " + std::to_string(address) + ".." +
                                 std::to_string(address + length - 1) + " outside the memory");
        return {0};
    }
    // The change is made on a copy, so if saving fails the peer still has the memory that was last
    // stored.
    std::vector<uint8_t> memory = p->memory;
    for (size_t i = 0; i < length; ++i) {
        const size_t at = address + i;
        // Settings bytes are skipped without an error and the rest is written. A write of 8 bytes
        // at 28 changes 28..31, leaves 32..35 as they were and is still answered with 1.
        if (at >= settings_first && at < settings_end) continue;
        memory[at] = payload[2 + i];
    }
    std::vector<JournalNote> notes;
    const int64_t difference = AccountingDifference(memory);
    // Journalled when a violation appears or changes, not again on every periodic rewrite of it.
    if (difference != 0 && difference != p->last_difference) {
        notes.push_back({p->index, "accounting violation", difference,
                         "in " + std::to_string(Cell(memory, 0)) + " - out " +
                             std::to_string(Cell(memory, 1)) + " - bet " + std::to_string(Cell(memory, 4)) +
                             " + won " + std::to_string(Cell(memory, 3)) + " - credit " +
                             std::to_string(Cell(memory, 2)) + " = " + std::to_string(difference)});
    }
    // The memory and the notes about it go to the store in one call, and only then does the peer
    // take over the new memory.
    store_.SaveMemory(p->index, memory, notes);
    p->memory = std::move(memory);
    p->last_difference = difference;
    if (!notes.empty()) Tell(TerminalName(p->index) + ": accounting violation, " + notes[0].detail);
    return {1};
}

// Accepts a reply only for the request now outstanding, matched by sequence number and type. Late
// or repeated replies to earlier requests are ignored. While waiting is set, the outstanding
// request is the front of the queue.
void Emulator::HandleReply(const udplink::TPacketHeader& h, const std::string& address, uint16_t port) {
    Peer* p = Find(address, port);
    if (p == nullptr || !p->waiting || h.seq != p->waiting_seq || h.type != p->queue.front().type) return;
    Outgoing done = std::move(p->queue.front());
    p->queue.pop_front();
    p->waiting = false;
    // An answer proves the terminal is there, whatever state it was thought to be in.
    p->online = true;
    // Requests without a label, such as pings, finish silently and leave no journal entry.
    if (!done.what.empty()) {
        Note(p->index, done.what, done.amount, "acknowledged");
        Tell(TerminalName(p->index) + ": " + done.what +
             (done.amount ? " " + std::to_string(*done.amount) : "") + " acknowledged");
    }
    StartNext(*p);
}

// Builds and sends one datagram. Failures to send are reported but not thrown, so callers such as
// Queue and RunTimers carry on as if it had been sent.
void Emulator::Send(const std::string& address, uint16_t port, uint16_t type, bool is_reply, uint8_t seq,
                    uint8_t attempt, const std::vector<uint8_t>& payload) {
    const auto key = static_cast<uint16_t>(random_.Draw(65535) + 1);
    udplink::BuildDatagram(out_, {type, is_reply, seq, attempt, port}, payload.data(), payload.size(), key,
                           options_.constants);
    try {
        socket_.SendTo(address, port, out_);
    } catch (const platform::SocketError& e) {
        Tell(e.what());  // like a lost datagram: the retransmission rule takes over
    }
}

// Gives the peer for a command that must reach the terminal, or throws with a message meant for
// the attendant.
Emulator::Peer& Emulator::Online(int index) {
    if (index < 0 || index >= max_terminals) {
        throw std::invalid_argument("terminal " + std::to_string(index + 1) + " is not in 1..25");
    }
    auto it = peers_.find(index);
    if (it == peers_.end() || !it->second.online) {
        throw std::invalid_argument(TerminalName(index) + " is not online");
    }
    return it->second;
}

// A request goes out at once if nothing is outstanding; otherwise it waits until HandleReply has
// finished those before it. This keeps the attendant's commands in order.
void Emulator::Queue(int index, Outgoing request) {
    Peer& p = Online(index);
    p.queue.push_back(std::move(request));
    if (!p.waiting) StartNext(p);
}

// Does nothing while a request is outstanding, so it can be called after any change to the queue.
void Emulator::StartNext(Peer& p) {
    if (p.waiting || p.queue.empty()) return;
    p.waiting = true;
    ++p.sequence;
    // Seven bits go on the wire, so after 127 comes 0 again. A retransmission keeps this number;
    // only a newly started request gets the next one.
    p.waiting_seq = p.sequence & 0x7F;
    p.tries = 0;
    p.resumed = false;
    p.deferred = false;
    Transmit(p);
}

void Emulator::Resume(Peer& p) {
    // Sent again as a retransmission (same sequence, attempt 1): a credit the terminal did count
    // meanwhile is then confirmed without being counted twice.
    p.tries = 0;
    // Makes Transmit send attempt 1 although tries is 0 again, so the request gets its full number
    // of transmissions but is still marked as a repeat.
    p.resumed = true;
    p.deferred = false;
    Transmit(p);
}

// Sends the front of the queue, which must not be empty, and sets the time at which RunTimers
// looks at it again.
void Emulator::Transmit(Peer& p) {
    const Outgoing& r = p.queue.front();
    const uint8_t attempt = (p.tries > 0 || p.resumed) ? 1 : 0;
    Send(p.address, p.port, r.type, false, p.waiting_seq, attempt, r.payload);
    p.due_us = Now() + uint64_t{retry_ms} * 1000;
}

// Repeats or gives up overdue requests and pings idle terminals. An unanswered request is sent at
// 0 s and 1 s; at 2 s the link is lost, or, if a memory load is running, the request is held until
// 12 s. If the load ends before that, HandleRequest resumes it.
void Emulator::RunTimers() {
    const uint64_t now = Now();
    for (auto& [index, p] : peers_) {
        if (p.waiting && now >= p.due_us) {
            // A request held over a memory load that did not end in time is lost like any other.
            if (!p.deferred && ++p.tries < max_tries) {
                Transmit(p);
            } else if (!p.deferred && p.loading) {
                p.deferred = true;
                p.due_us = now + load_wait_us;
            } else {
                LinkLost(p);
            }
        }
        // Only an idle terminal is pinged, since an outstanding request already tests the link. An
        // interval of 0 turns pings off.
        if (options_.ping_interval_ms > 0 && p.online && !p.waiting && p.queue.empty() &&
            now >= p.next_ping_us) {
            // Counted from now and not from the missed time, so a long pause leads to one ping,
            // not a burst of overdue ones.
            p.next_ping_us = now + uint64_t{options_.ping_interval_ms} * 1000;
            p.queue.push_back({mtPing8, {}, "", std::nullopt});
            StartNext(p);
        }
    }
}

// Gives up everything queued for a terminal and marks it offline. It comes back by a hello, a
// registration or a late command's reply being replaced by new contact, never by the cleared
// queue.
void Emulator::LinkLost(Peer& p) {
    // A ping has no label, so its message type number stands in for the name.
    const std::string what = p.queue.front().what.empty() ? "request " + std::to_string(p.queue.front().type)
                                                          : p.queue.front().what;
    Note(p.index, "link lost", std::nullopt,
         what + " not acknowledged after " + std::to_string(max_tries) + " transmissions");
    // The requests behind the failed one are dropped too, so each labelled one gets its own entry.
    // Otherwise a credit that was queued but never sent would vanish from the record.
    for (const Outgoing& r : p.queue) {
        if (!r.what.empty()) Note(p.index, r.what, r.amount, "not delivered: link lost");
    }
    Tell(TerminalName(p.index) + ": link lost (" + what + " not acknowledged)");
    p.queue.clear();
    p.waiting = false;
    p.deferred = false;
    p.online = false;
}

// Keeps two counts: the total shown on the console, and the number since the last journal line,
// which SummariseStrangers resets.
void Emulator::CountStranger(const std::string& address, uint16_t port) {
    ++stranger_datagrams;
    ++strangers_unsummarised_;
    last_stranger_ = address + ":" + std::to_string(port);
}

void Emulator::SummariseStrangers() {
    if (strangers_unsummarised_ == 0) return;
    const uint64_t now = Now();
    // The first summary is written at once; later ones wait until 60 s have passed since the last.
    // The flag is needed because there is no earlier time to compare with at first.
    if (summarised_once_ && now - last_summary_us_ < stranger_summary_us) return;
    Note(std::nullopt, "unregistered datagrams", static_cast<int64_t>(strangers_unsummarised_),
         "from senders that are not registered terminals, the last from " + last_stranger_);
    strangers_unsummarised_ = 0;
    last_summary_us_ = now;
    summarised_once_ = true;
}

// The earliest time at which RunTimers has something to do, on the clock of Now(), or UINT64_MAX
// if nothing is pending. The conditions follow those in RunTimers: a waiting peer counts with its
// request and an idle one with its next ping.
uint64_t Emulator::NextDueUs() const {
    uint64_t due = UINT64_MAX;
    for (const auto& [index, p] : peers_) {
        if (p.waiting) due = std::min(due, p.due_us);
        if (options_.ping_interval_ms > 0 && p.online && !p.waiting) due = std::min(due, p.next_ping_us);
    }
    return due;
}

// The message has 16 bits for the amount, so a larger one is split and each part is queued,
// acknowledged and journalled by itself. 1000000 becomes 15 parts of 65535 and one of 16975.
void Emulator::InsertCredit(int index, int64_t amount) {
    if (amount < 1 || amount > 1000000) throw std::invalid_argument("amount must be 1..1000000");
    Online(index);
    while (amount > 0) {
        const auto part = static_cast<uint16_t>(std::min<int64_t>(amount, 65535));
        Queue(index, {mtCreditIn,
                      {static_cast<uint8_t>(index), static_cast<uint8_t>(part & 0xFF),
                       static_cast<uint8_t>(part >> 8)},
                      "credit-in",
                      part});
        amount -= part;
    }
}

// Only asks for the payout. The acknowledgement means the request arrived; the amount comes later
// in a payout request from the terminal.
void Emulator::CashOut(int index) {
    Queue(index, {mtCashOutRequest, {static_cast<uint8_t>(index)}, "cash-out request", std::nullopt});
}

void Emulator::SystemCommand(int index, uint8_t command) {
    if (command > 1) throw std::invalid_argument("system command must be 0 or 1");
    Queue(index, {mtSystem, {command}, command == 0 ? "minimise" : "stop", std::nullopt});
}

// Two message types are sent one after the other. Neither has a label, so success shows nothing,
// and only a missing answer is reported as a lost link.
void Emulator::Ping(int index) {
    Queue(index, {mtPing8, {}, "", std::nullopt});
    Queue(index, {mtPing9, {}, "", std::nullopt});
}

void Emulator::Notice(int index, uint8_t value) { Queue(index, {mtNotice28, {value}, "notice", value}); }

// Changes one settings cell in the stored memory and sends nothing, so it also works for a known
// terminal that is offline. The terminal gets the value when it next reads its memory, and
// WriteMemory keeps it from overwriting the cell. The accounting cells are not touched, so
// last_difference stays valid.
void Emulator::SetSetting(int index, int cell, int32_t value) {
    struct Range {
        int cell;
        int32_t max;
    };
    static const Range ranges[] = {{8, 7}, {9, 7}, {10, 4}, {11, 20}};
    const auto* r =
        std::find_if(std::begin(ranges), std::end(ranges), [&](const Range& x) { return x.cell == cell; });
    if (r == std::end(ranges)) throw std::invalid_argument("settings cell must be 8..11");
    if (value < 0 || value > r->max) {
        throw std::invalid_argument(std::string(meter_names[cell]) + " index must be 0.." +
                                    std::to_string(r->max));
    }
    auto it = peers_.find(index);
    if (it == peers_.end()) throw std::invalid_argument(TerminalName(index) + " is not known");
    Peer& p = it->second;
    std::vector<uint8_t> memory = p.memory;
    // Lowest byte first, the order in which Cell reads it back.
    for (int k = 0; k < 4; ++k)
        memory[4 * static_cast<size_t>(cell) + static_cast<size_t>(k)] =
            static_cast<uint8_t>(value >> (8 * k));
    store_.SaveMemory(
        index, memory,
        {{index, "setting", value, std::string(meter_names[cell]) + " index " + std::to_string(value)}});
    // Done only after the store has accepted the change together with its journal entry.
    p.memory = std::move(memory);
}

std::vector<TerminalInfo> Emulator::Terminals() const {
    std::vector<TerminalInfo> out;
    // The index comes from the map itself, so Terminal always finds it and the result can be
    // dereferenced.
    for (const auto& [index, p] : peers_) out.push_back(*Terminal(index));
    return out;
}

std::optional<TerminalInfo> Emulator::Terminal(int index) const {
    auto it = peers_.find(index);
    if (it == peers_.end()) return std::nullopt;
    const Peer& p = it->second;
    // The last value counts the outstanding request as well as those waiting behind it.
    return TerminalInfo{p.index, p.address, p.port, p.games, p.online, p.queue.size()};
}

// An unknown terminal gives all zeros, the same as one with empty meters; Terminal() tells the two
// apart.
std::vector<int32_t> Emulator::Meters(int index) const {
    std::vector<int32_t> cells(meter_cells, 0);
    if (const std::vector<uint8_t>* m = Memory(index)) {
        for (int i = 0; i < meter_cells; ++i) cells[static_cast<size_t>(i)] = Cell(*m, i);
    }
    return cells;
}

// Points into the peer's own entry, or is null for an unknown index. A later write or setting
// replaces the contents, so a caller that needs a fixed state has to copy it.
const std::vector<uint8_t>* Emulator::Memory(int index) const {
    auto it = peers_.find(index);
    return it == peers_.end() ? nullptr : &it->second.memory;
}

void Emulator::Note(std::optional<int> terminal, const std::string& event, std::optional<int64_t> amount,
                    const std::string& detail) {
    store_.Journal({terminal, event, amount, detail});
}

void Emulator::Tell(const std::string& line) {
    // The handler is optional; without one the line is dropped, while journal entries are still
    // written.
    if (OnEvent) OnEvent(line);
}

}  // namespace controller
