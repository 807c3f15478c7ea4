#include "FaultRelay.h"

#include <algorithm>
#include <chrono>

namespace faultrelay {

namespace {

constexpr const char* loopback = "127.0.0.1";

uint64_t SteadyUs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

const char* Name(Direction d) { return d == Direction::ToController ? "to-controller" : "to-terminal"; }

}  // namespace

Relay::Relay(RelayOptions options)
    : options_(std::move(options)), random_(options_.seed), keys_(options_.seed ^ 0x9E3779B97F4A7C15ull) {
    terminal_side_.Open(loopback, options_.listen_port);
    controller_side_.Open(loopback, 0);
}

uint64_t Relay::Now() const { return options_.now_us ? options_.now_us() : SteadyUs(); }

bool Relay::Draw(double rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return random_.Draw(1000000) < static_cast<uint32_t>(rate * 1000000);
}

void Relay::Log(Direction direction, const udplink::TPacketHeader& h, const std::string& what) {
    if (!OnLog) return;
    OnLog(std::to_string(Now() / 1000) + " " + Name(direction) + " type=" + std::to_string(h.type) +
          " seq=" + std::to_string(h.seq) + (h.is_reply ? " reply " : " request ") + what);
}

void Relay::Service() {
    Read(terminal_side_, Direction::ToController);
    Read(controller_side_, Direction::ToTerminal);
    const uint64_t now = Now();
    // Sending may release a datagram held for reordering, so the due ones are taken out first.
    std::vector<Held> due;
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->due_us <= now) {
            due.push_back(std::move(*it));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Held& h : due) Send(h.direction, h.bytes);
}

uint64_t Relay::NextDueUs() const {
    uint64_t due = UINT64_MAX;
    for (const Held& h : held_) due = std::min(due, h.due_us);
    return due;
}

void Relay::Read(platform::UdpSocket& socket, Direction direction) {
    // A bounded pass, so a flood cannot hold the owner's loop.
    for (int i = 0; i < 256 && socket.Receive(datagram_); ++i) {
        if (direction == Direction::ToController) {
            // The terminal is whoever talks to the listening port; a restarted terminal takes over.
            terminal_address_ = datagram_.source_address;
            terminal_port_ = datagram_.source_port;
        } else if (datagram_.source_port != options_.controller_port || terminal_port_ == 0) {
            continue;  // only the controller is heard on the controller side
        }
        ++counts_.seen;
        Pass(direction, datagram_.bytes, socket.LocalPort());
    }
}

void Relay::Pass(Direction direction, std::vector<uint8_t>& bytes, uint16_t local_port) {
    udplink::TPacketHeader h;
    if (udplink::DecodeDatagram(bytes.data(), bytes.size(), local_port, options_.constants, h) !=
        udplink::TDecodeResult::Ok) {
        ++counts_.invalid;
        return;
    }
    std::vector<uint8_t> payload(bytes.begin() + udplink::header_size, bytes.end());
    if (Rewrite) {
        const udplink::TPacketHeader before = h;
        const std::vector<uint8_t> old_payload = payload;
        if (!Rewrite(direction, h, payload)) {
            ++counts_.rewritten;
            Log(direction, before, "swallowed");
            return;
        }
        if (h.type != before.type || h.seq != before.seq || h.is_reply != before.is_reply ||
            payload != old_payload) {
            ++counts_.rewritten;
            Log(direction, before, "rewritten to type=" + std::to_string(h.type) + " seq=" +
                                       std::to_string(h.seq) + " length=" + std::to_string(payload.size()));
        }
    }
    h.port = direction == Direction::ToController ? options_.controller_port : terminal_port_;
    std::vector<uint8_t> out;
    udplink::BuildDatagram(out, h, payload.data(), payload.size(),
                           static_cast<uint16_t>(keys_.Draw(65535) + 1), options_.constants);

    const bool faulting = counts_.seen <= options_.max_faulted;
    const FaultRates none;
    const FaultRates& r = faulting ? options_.rates : none;
    if (Draw(r.drop)) {
        ++counts_.dropped;
        Log(direction, h, "dropped");
        return;
    }
    const bool corrupt = Draw(r.corrupt);
    if (corrupt) {
        // A changed checksum byte: the receiver's check fails, whatever the scramble made of it.
        const size_t at = 10 + random_.Draw(2);
        out[at] = static_cast<uint8_t>(out[at] ^ (1u + random_.Draw(255)));
        ++counts_.corrupted;
        Log(direction, h, "corrupted byte " + std::to_string(at));
    }
    // A damaged datagram is refused anyway: it is not sent twice.
    const bool duplicate = Draw(r.duplicate) && !corrupt;
    if (Draw(r.delay)) {
        const uint32_t ms = 1 + random_.Draw(std::max<uint32_t>(options_.delay_ms, 1));
        held_.push_back({direction, out, Now() + ms * 1000ull, false});
        ++counts_.delayed;
        Log(direction, h, "delayed " + std::to_string(ms) + " ms");
    } else if (Draw(r.reorder)) {
        ReleaseOvertaken(direction);  // never two held back for reordering one way
        held_.push_back({direction, out, Now() + options_.hold_ms * 1000ull, true});
        ++counts_.reordered;
        Log(direction, h, "held for reordering");
    } else {
        Send(direction, out);
    }
    if (duplicate) {
        ++counts_.duplicated;
        Log(direction, h, "duplicated");
        Send(direction, out);
    }
}

void Relay::Send(Direction direction, const std::vector<uint8_t>& bytes) {
    try {
        if (direction == Direction::ToController) {
            controller_side_.SendTo(loopback, options_.controller_port, bytes);
        } else {
            terminal_side_.SendTo(terminal_address_, terminal_port_, bytes);
        }
        ++counts_.forwarded;
    } catch (const platform::SocketError&) {
        ++counts_.dropped;  // a full buffer loses the datagram, as a network would
    }
    ReleaseOvertaken(direction);
}

// A datagram held for reordering goes out right after the next one the same way has gone.
void Relay::ReleaseOvertaken(Direction direction) {
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        if (it->reordered && it->direction == direction) {
            const std::vector<uint8_t> bytes = std::move(it->bytes);
            held_.erase(it);
            Send(direction, bytes);
            return;
        }
    }
}

}  // namespace faultrelay
