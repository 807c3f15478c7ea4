#include "link/UDPPacket.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <random>

#include "engine/Errors.h"

namespace udplink {

uint16_t PacketChecksum(const uint8_t* data, size_t size, const TLinkConstants& c) {
    // Plain sum of the bytes (a loop the compiler vectorises), less the bytes counted as 0, plus
    // one addend per byte; everything modulo 65536.
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i) sum += data[i];
    for (size_t i : {size_t{5}, size_t{6}, size_t{10}, size_t{11}}) {
        if (i < size) sum -= data[i];
    }
    sum += static_cast<uint32_t>(size) * c.checksum_addend;
    return static_cast<uint16_t>(static_cast<uint16_t>(sum) ^ c.checksum_mask);
}

void Scramble(uint8_t* data, size_t size, uint16_t key, const TLinkConstants& c) {
    const uint8_t lo = static_cast<uint8_t>(key & 0xFF);
    const uint8_t hi = static_cast<uint8_t>(key >> 8);
    const uint8_t mix = static_cast<uint8_t>(lo + hi);
    uint8_t position = lo;  // C * i + lo on 8 bits, advanced by C per byte
    for (size_t i = 0; i < size; ++i) {
        // The next byte as it still stands (not yet scrambled); none after the last.
        const uint8_t next = i + 1 < size ? data[i + 1] : 0;
        const uint8_t b = static_cast<uint8_t>(~static_cast<uint8_t>(data[i] - next + c.scramble_a));
        data[i] = static_cast<uint8_t>(static_cast<uint8_t>(b + position) ^ mix);
        position = static_cast<uint8_t>(position + c.scramble_c);
    }
    if (size > 6) {
        data[5] = lo;
        data[6] = hi;
    }
}

namespace {

// Restores data[first..last] from the last down, next being the restored byte after last.
inline void UnscrambleRange(uint8_t* data, size_t first, size_t last, uint8_t next, uint8_t lo, uint8_t mix,
                            const TLinkConstants& c) {
    uint8_t position = static_cast<uint8_t>(c.scramble_c * static_cast<uint8_t>(last) + lo);
    for (size_t i = last + 1; i-- > first;) {
        const uint8_t b = static_cast<uint8_t>(static_cast<uint8_t>(data[i] ^ mix) - position);
        next = static_cast<uint8_t>(static_cast<uint8_t>(~b) - c.scramble_a + next);
        data[i] = next;
        position = static_cast<uint8_t>(position - c.scramble_c);
    }
}

}  // namespace

void Unscramble(uint8_t* data, size_t size, const TLinkConstants& c) {
    if (size < 7) return;
    const uint8_t lo = data[5];
    const uint8_t hi = data[6];
    const uint8_t mix = static_cast<uint8_t>(lo + hi);
    // Bytes 7 on, then 0..4; the key's bytes were 0 when the datagram was scrambled.
    if (size > 7) UnscrambleRange(data, 7, size - 1, 0, lo, mix, c);
    data[5] = 0;
    data[6] = 0;
    UnscrambleRange(data, 0, 4, 0, lo, mix, c);
}

namespace {

void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

void BuildDatagram(std::vector<uint8_t>& out, const TPacketHeader& header, const uint8_t* payload,
                   size_t payload_size, uint16_t key, const TLinkConstants& c) {
    if (payload_size > max_payload) {
        throw ERangeError("datagram payload of " + std::to_string(payload_size) + " bytes is longer than " +
                          std::to_string(max_payload));
    }
    out.resize(payload_size + header_size);
    uint8_t* d = out.data();
    Put16(d, header.type);
    Put16(d + 2, static_cast<uint16_t>(payload_size));
    d[4] = static_cast<uint8_t>((header.seq & 0x7F) | (header.is_reply ? 0 : 0x80));
    d[5] = 0;
    d[6] = 0;
    d[7] = header.attempt;
    Put16(d + 8, header.port);
    d[10] = 0;
    d[11] = 0;
    if (payload_size > 0) std::memcpy(d + header_size, payload, payload_size);
    Put16(d + 10, PacketChecksum(d, out.size(), c));
    Scramble(d, out.size(), key, c);
}

TDecodeResult DecodeDatagram(uint8_t* data, size_t size, uint16_t local_port, const TLinkConstants& c,
                             TPacketHeader& header) {
    if (size < header_size) return TDecodeResult::TooShort;
    Unscramble(data, size, c);
    const uint16_t carried = Get16(data + 10);
    data[10] = 0;
    data[11] = 0;
    if (PacketChecksum(data, size, c) != carried) return TDecodeResult::BadChecksum;
    if (size != static_cast<size_t>(Get16(data + 2)) + header_size) return TDecodeResult::BadLength;
    header.port = Get16(data + 8);
    if (header.port != local_port) return TDecodeResult::WrongPort;
    header.type = Get16(data);
    header.is_reply = (data[4] & 0x80) == 0;
    header.seq = data[4] & 0x7F;
    header.attempt = data[7];
    return TDecodeResult::Ok;
}

TLinkRandom::TLinkRandom() {
    std::random_device device;
    state_ = (static_cast<uint64_t>(device()) << 32) ^ device();
}

uint32_t TLinkRandom::Draw(uint32_t n) {
    // splitmix64: fast, well mixed, and independent of every other generator in the process.
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<uint32_t>(((z >> 32) * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace udplink

TUDPPacket::TUDPPacket(bool raise_send_errors, const udplink::TLinkSettings& settings,
                       std::function<uint64_t()> now_us)
    : FRaiseSendErrors(raise_send_errors), settings_(settings), now_us_(std::move(now_us)) {}

uint64_t TUDPPacket::Now() const {
    if (now_us_) return now_us_();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void TUDPPacket::Open(const std::string& local_address) {
    FServer.Open(local_address, 0);
    FLocalPort = FServer.LocalPort();
}

void TUDPPacket::AcceptOnly(const std::string& host, int32_t port) {
    FAcceptFrom = host;
    FAcceptPort = port;
    FServer.Connect(host, static_cast<uint16_t>(port & 0xFFFF));
}

void TUDPPacket::SendMessage(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply,
                             uint8_t reply_seq) {
    if (payload.size() > udplink::max_payload) {
        throw ERangeError("message payload of " + std::to_string(payload.size()) + " bytes is longer than " +
                          std::to_string(udplink::max_payload));
    }
    if (!is_reply) {
        FTries = 0;
        ++FSequence;
    }
    Transmit(type, payload, is_reply, reply_seq);
}

void TUDPPacket::BuildPacket(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply,
                             uint8_t reply_seq) {
    udplink::TPacketHeader header;
    header.type = type;
    header.is_reply = is_reply;
    if (is_reply) {
        header.seq = reply_seq & 0x7F;
    } else {
        header.seq = FSequence & 0x7F;
        FLastSeq = header.seq;
        FLastType = type;
        if (&payload != &FLastPayload) FLastPayload = payload;
    }
    header.attempt = static_cast<uint8_t>(FTries);
    header.port = static_cast<uint16_t>(FAddresseePort & 0xFFFF);
    const uint16_t key = static_cast<uint16_t>(random_.Draw(65535) + 1);
    udplink::BuildDatagram(FOutPacket, header, payload.data(), payload.size(), key, settings_.constants);
}

void TUDPPacket::Transmit(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply,
                          uint8_t reply_seq) {
    if (!FEnabled) return;
    BuildPacket(type, payload, is_reply, reply_seq);
    // Port 0 cannot be sent to, so a random destination port is drawn from 1..65534.
    const uint16_t port = settings_.destination_port == udplink::TDestinationPort::Random
                              ? static_cast<uint16_t>(random_.Draw(65534) + 1)
                              : static_cast<uint16_t>(FAddresseePort & 0xFFFF);
    try {
        FServer.SendTo(FHost, port, FOutPacket);
    } catch (const std::exception&) {
        if (FRaiseSendErrors) throw;
    }
    if (OnSent) OnSent(FHost, port, FOutPacket);
    if (!is_reply) {
        SetLinkState(psWaiting);
        RestartRetryTimer();
    }
}

void TUDPPacket::RestartRetryTimer() {
    FRetryTimer.FEnabled = true;
    FRetryTimer.FDueUs = Now() + static_cast<uint64_t>(FRetryTimer.FIntervalMs) * 1000;
}

void TUDPPacket::CheckRetryTimer() {
    if (FRetryTimer.FEnabled && Now() >= FRetryTimer.FDueUs) RetryTick();
}

void TUDPPacket::RetryTick() {
    FRetryTimer.FEnabled = false;
    if (FLinkState != psWaiting) return;
    ++FTries;
    if (FTries < FMaxTries) {
        // The request must still fail in time when nothing goes out (the layer is disabled, or the
        // socket refuses the datagram and the error goes to the caller): otherwise it would stay
        // outstanding for ever and every wait for it would never end. A sent datagram restarts
        // the timer again, from its send.
        RestartRetryTimer();
        Transmit(FLastType, FLastPayload, false, 0);
    } else {
        SetLinkState(psFailed);
    }
}

void TUDPPacket::SetLinkState(uint8_t state) {
    const uint8_t old = FLinkState;
    FLinkState = state;
    if (state != psWaiting && state != old && OnStateChange) OnStateChange(state, old);
}

void TUDPPacket::DoUDPRead() {
    for (int n = 0; n < max_reads_per_pass; ++n) {
        bool got = false;
        try {
            got = FServer.Receive(received_);
        } catch (const std::exception&) {
            return;  // the next readiness brings the next datagram
        }
        if (!got) return;
        // A nested read (a handler that pumps messages) must not reuse the buffer being parsed.
        platform::Datagram datagram = std::move(received_);
        try {
            ParsePacket(datagram.bytes.data(), datagram.bytes.size(), datagram.source_address,
                        datagram.source_port);
        } catch (const std::exception&) {
            // A malformed message makes its handler raise: the datagram is dropped unanswered.
            ++FHandlerErrors;
        }
        received_ = std::move(datagram);
    }
}

void TUDPPacket::ParsePacket(const uint8_t* data, size_t size, const std::string& peer_ip,
                             uint16_t peer_port) {
    FPeerIP = peer_ip;
    FPeerPort = peer_port;
    if (!FAcceptFrom.empty() && (peer_ip != FAcceptFrom || (FAcceptPort != 0 && peer_port != FAcceptPort))) {
        ++FForeignDropped;
        return;
    }
    FInPacket.assign(data, data + size);
    udplink::TPacketHeader header;
    const udplink::TDecodeResult result = udplink::DecodeDatagram(
        FInPacket.data(), FInPacket.size(), static_cast<uint16_t>(FLocalPort), settings_.constants, header);
    if (result != udplink::TDecodeResult::Ok) {
        ++FInvalidDropped;
        FInPacket.clear();
        return;
    }
    const std::vector<uint8_t> payload(FInPacket.begin() + udplink::header_size, FInPacket.end());
    FInPacket.clear();
    if (header.is_reply) {
        // Only the answer to the request outstanding (or to the one that just failed) counts; any
        // other reply, a stray duplicate or a forgery, would confirm what nobody confirmed.
        const bool outstanding = FLinkState == psWaiting || FLinkState == psFailed;
        if (!outstanding || header.seq != FLastSeq || header.type != FLastType) {
            ++FUnmatchedReplies;
            return;
        }
        FRetryTimer.FEnabled = false;
        SetLinkState(psIdle);
    }
    if (FEnabled && OnReceive) OnReceive(header.type, payload, header.is_reply, header.seq, header.attempt);
}
