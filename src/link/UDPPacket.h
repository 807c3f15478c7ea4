// The lowest layer of the controller link: frames one message into one UDP datagram, protects it
// with a checksum and a per-datagram scramble, sends it, retransmits an unanswered request once
// after 1000 ms, reports success or failure, and checks, unscrambles and delivers every datagram
// that arrives. It knows nothing of what the messages mean.
//
// Wire format (little-endian): type u16, payload length u16, flags u8 (bit 7 set: request; bits
// 0-6: sequence), key u16 (in clear), attempt u8, addressee port u16, checksum u16, payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/LinkSettings.h"
#include "platform/UdpSocket.h"

namespace udplink {

constexpr size_t header_size = 12;
constexpr size_t max_payload = 65535;

// The header fields of one datagram.
struct TPacketHeader {
    uint16_t type = 0;
    bool is_reply = false;
    uint8_t seq = 0;  // 7 bits
    uint8_t attempt = 0;
    uint16_t port = 0;  // addressee port
};

// Checksum of a whole datagram with the key bytes (5, 6) and the checksum bytes (10, 11) taken as 0.
uint16_t PacketChecksum(const uint8_t* data, size_t size, const TLinkConstants& c);
// Scrambles a built datagram in place with key (1..65535) and writes the key into bytes 5-6.
void Scramble(uint8_t* data, size_t size, uint16_t key, const TLinkConstants& c);
// Reverses Scramble in place with the key read from bytes 5-6, which end as 0.
void Unscramble(uint8_t* data, size_t size, const TLinkConstants& c);

// Builds, checksums and scrambles one datagram into out (resized to payload size + 12).
void BuildDatagram(std::vector<uint8_t>& out, const TPacketHeader& header, const uint8_t* payload,
                   size_t payload_size, uint16_t key, const TLinkConstants& c);

// Why a received datagram was not accepted.
enum class TDecodeResult { Ok, TooShort, BadChecksum, BadLength, WrongPort };

// Unscrambles data in place and validates it: checksum, exact size, addressee port (the port of the
// socket it arrived on). On Ok, header holds the fields and the payload starts at data + 12.
TDecodeResult DecodeDatagram(uint8_t* data, size_t size, uint16_t local_port, const TLinkConstants& c,
                             TPacketHeader& header);

// The generator of scramble keys and destination ports. It is separate from the game's generator
// because the key travels in clear: drawn from the game's generator, it would disclose that
// generator's state to anyone on the network.
class TLinkRandom {
  public:
    TLinkRandom();  // seeded from the system's entropy source
    explicit TLinkRandom(uint64_t seed) : state_(seed) {}
    // A value 0..n-1 (0 for n = 0).
    uint32_t Draw(uint32_t n);

  private:
    uint64_t state_;
};

}  // namespace udplink

enum TLinkState : uint8_t {
    psIdle = 0,
    psWaiting = 1,
    psFailed = 2,
};

// The retransmission timer: one shot of 1000 ms per transmission, measured on the platform clock.
struct TRetryTimer {
    bool FEnabled = false;
    uint32_t FIntervalMs = 1000;
    uint64_t FDueUs = 0;
};

class TUDPPacket {
  public:
    using TStateEvent = std::function<void(uint8_t new_state, uint8_t old_state)>;
    using TReceiveEvent = std::function<void(uint16_t type, const std::vector<uint8_t>& payload,
                                             bool is_reply, uint8_t seq, uint8_t attempt)>;
    using TSentEvent =
        std::function<void(const std::string& host, uint16_t port, const std::vector<uint8_t>& bytes)>;

    // raise_send_errors: socket errors while sending reach the caller (else they are swallowed and
    // the request runs into its timeout). now_us: the clock of the retry timer (a steady clock when
    // empty). The socket is created at Open.
    TUDPPacket(bool raise_send_errors, const udplink::TLinkSettings& settings = {},
               std::function<uint64_t()> now_us = {});
    TUDPPacket(const TUDPPacket&) = delete;
    TUDPPacket& operator=(const TUDPPacket&) = delete;

    // Opens the socket (broadcasts enabled, non-blocking) on local_address and a port the system
    // picks, and stores that port in FLocalPort. Raises platform::SocketError.
    void Open(const std::string& local_address = "0.0.0.0");

    // Sends a request (is_reply false: the next sequence number, acknowledgement awaited) or a reply
    // carrying reply_seq. Payload at most 65535 bytes (ERangeError beyond). Only one request may be
    // outstanding: the caller sends none while FLinkState is psWaiting.
    void SendMessage(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply, uint8_t reply_seq);

    // Reads and parses the datagrams pending on the socket, at most max_reads_per_pass of them, so a
    // flood cannot hold the caller (the application loop, whose tick runs between passes); the
    // rest stays on the socket for the next pass. The socket's read handler.
    void DoUDPRead();
    static constexpr int max_reads_per_pass = 64;
    // Checks, unscrambles and delivers one received datagram.
    void ParsePacket(const uint8_t* data, size_t size, const std::string& peer_ip, uint16_t peer_port);

    // Fires the retry timer when it is due; the owner calls it from its tick timer and its waits.
    void CheckRetryTimer();
    // When the retry timer fires next (meaningful while FRetryTimer.FEnabled).
    uint64_t RetryDueUs() const { return FRetryTimer.FDueUs; }

    // The socket's descriptor, for the platform's event wait (-1 before Open).
    int Fd() const { return FServer.Fd(); }

    // Hears only host:port from now on: sets FAcceptFrom and FAcceptPort and connects the socket,
    // so the system drops every other sender's datagrams before they reach it. Raises
    // platform::SocketError.
    void AcceptOnly(const std::string& host, int32_t port);

    void SetLinkState(uint8_t state);
    // Restarts the key and port generator from seed (tests that compare datagrams).
    void SeedRandom(uint64_t seed) { random_ = udplink::TLinkRandom(seed); }

    int32_t FMaxTries = 2;
    bool FRaiseSendErrors = false;
    std::string FPeerIP;
    std::string FHost;
    int32_t FPeerPort = 0;
    int32_t FLocalPort = 0;
    int32_t FAddresseePort = 0;
    platform::UdpSocket FServer;
    int32_t FTries = 0;
    uint8_t FSequence = 0;
    bool FEnabled = true;
    TRetryTimer FRetryTimer;
    uint8_t FLinkState = psIdle;
    std::vector<uint8_t> FOutPacket;
    uint8_t FLastSeq = 0;
    uint16_t FLastType = 0;
    std::vector<uint8_t> FLastPayload;
    TStateEvent OnStateChange;
    TReceiveEvent OnReceive;
    std::vector<uint8_t> FInPacket;

    // When not empty, only datagrams whose source address is this one (and, when FAcceptPort is not
    // 0, whose source port is that one) are looked at; the IO manager sets both to the controller's
    // once discovery has found it.
    std::string FAcceptFrom;
    int32_t FAcceptPort = 0;
    // Datagrams dropped because of their source, because they were not valid, and replies dropped
    // because they did not answer the request outstanding (its type and sequence number).
    uint64_t FForeignDropped = 0;
    uint64_t FInvalidDropped = 0;
    uint64_t FUnmatchedReplies = 0;
    // Errors raised while a received datagram was handled (dropped, as the datagram is).
    uint64_t FHandlerErrors = 0;
    // Called after every datagram handed to the socket (observers: tests, diagnostics).
    TSentEvent OnSent;

  private:
    void BuildPacket(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply, uint8_t reply_seq);
    void Transmit(uint16_t type, const std::vector<uint8_t>& payload, bool is_reply, uint8_t reply_seq);
    void RetryTick();
    void RestartRetryTimer();
    uint64_t Now() const;

    udplink::TLinkSettings settings_;
    udplink::TLinkRandom random_;
    std::function<uint64_t()> now_us_;
    platform::Datagram received_;
};
