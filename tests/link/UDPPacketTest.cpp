// The packet layer: wire format, checksum and scramble, validation of received datagrams, the
// request/acknowledge/retransmit cycle and its link states.
#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <vector>

#include "engine/Errors.h"
#include "link/UDPPacket.h"

namespace {

using udplink::TDecodeResult;
using udplink::TLinkConstants;
using udplink::TPacketHeader;

// Checks the datagram codec on plain byte vectors, then drives TUDPPacket through its request
// cycle against a loopback socket. The fixture's callbacks append to sent, changes and received,
// which the tests compare after a step. Time moves only through Advance, while the controller's
// answers travel through a real socket in Answer or are handed straight to ParsePacket. Sent
// datagrams are decoded with the codec under test, so it is the fixed hex strings that tie the
// format to known bytes.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(PacketCodec, DefaultChecksumIsTheSameWithAnEightBitAddend) {
    // A peer may keep the per-byte addend in 8 bits; with the default constants it must agree.
    const udplink::TLinkConstants c;
    std::vector<uint8_t> d(112);
    for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(i * 37 + 11);
    // The key (bytes 5 and 6) and the checksum (10 and 11) count as zero in PacketChecksum, so
    // they are zeroed for the hand-made sum too. The addend is still added for these four
    // positions.
    for (size_t i : {5, 6, 10, 11}) d[i] = 0;
    uint16_t eight_bit = 0;
    for (uint8_t b : d)
        eight_bit = static_cast<uint16_t>(eight_bit + b + static_cast<uint8_t>(c.checksum_addend));
    // The mask is applied once, to the finished 16-bit sum, not per byte.
    eight_bit ^= c.checksum_mask;
    EXPECT_EQ(udplink::PacketChecksum(d.data(), d.size(), c), eight_bit);
}

TEST(PacketCodec, MatchesReferenceDatagramsWithDefaultConstants) {
    // Vectors worked out independently from the wire rules; a change here breaks every controller.
    std::vector<uint8_t> out;
    const uint8_t credit[] = {0, 0x10, 0x27};
    // The key 0x1234 is visible in the expected text as 34 12 at bytes 5 and 6. Twelve header
    // bytes and three of payload make 15 bytes, or 30 hex digits.
    udplink::BuildDatagram(out, {27, false, 5, 0, 6002}, credit, sizeof credit, 0x1234, TLinkConstants{});
    EXPECT_EQ(Hex(out), "9d228ffa5b341213b5e38fa14c3aef");
    udplink::BuildDatagram(out, {10, true, 127, 1, 0xBEEF}, nullptr, 0, 0xFFFF, TLinkConstants{});
    EXPECT_EQ(Hex(out), "49d2697f10ffff6216603e4f");
}

TEST(PacketCodec, UnscrambleRestoresEveryDatagramAndKeyBytesEndAsZero) {
    // The default constants, then the two extremes: all zero and all bits set.
    const TLinkConstants variants[] = {TLinkConstants{}, TLinkConstants{0, 0, 0, 0},
                                       TLinkConstants{0xFFFF, 0xFFFF, 0xFF, 0xFF}};
    for (const TLinkConstants& c : variants) {
        // 12 is a header without payload, and 300 goes past index 255, where a position kept in
        // one byte would wrap.
        for (size_t size : {12u, 13u, 80u, 112u, 300u}) {
            for (uint16_t key : {uint16_t{1}, uint16_t{0x00FF}, uint16_t{0xABCD}, uint16_t{0xFFFF}}) {
                std::vector<uint8_t> plain(size);
                for (size_t i = 0; i < size; ++i) {
                    // Bytes 5 and 6 start as zero because Scramble puts the key there and
                    // Unscramble leaves zeros behind; other values could not survive the round
                    // trip.
                    plain[i] = (i == 5 || i == 6) ? 0 : static_cast<uint8_t>(i * 37 + key);
                }
                std::vector<uint8_t> d = plain;
                udplink::Scramble(d.data(), d.size(), key, c);
                // The key lies unscrambled with its low byte first: 0xABCD gives 0xCD at byte 5
                // and 0xAB at byte 6.
                EXPECT_EQ(d[5], key & 0xFF);
                EXPECT_EQ(d[6], key >> 8);
                udplink::Unscramble(d.data(), d.size(), c);
                EXPECT_EQ(d, plain) << "size " << size << " key " << key;
            }
        }
    }
}

TEST(PacketCodec, ChecksumIgnoresKeyAndChecksumBytes) {
    std::vector<uint8_t> d(20, 7);
    const uint16_t sum = udplink::PacketChecksum(d.data(), d.size(), TLinkConstants{});
    d[5] = d[6] = d[10] = d[11] = 0xEE;
    EXPECT_EQ(udplink::PacketChecksum(d.data(), d.size(), TLinkConstants{}), sum);
    // Byte 12 is the first one after the header, so it counts: going from 7 to 8 must change the
    // sum.
    d[12] = 8;
    EXPECT_NE(udplink::PacketChecksum(d.data(), d.size(), TLinkConstants{}), sum);
}

TEST(PacketCodec, DecodeTableOfDatagrams) {
    const TLinkConstants c;
    const uint16_t port = 40000;
    // Sequence 9, attempt 1 and key 777 are the same for every datagram built here; the header
    // checks at the end of the test rely on the first two.
    auto build = [&](uint16_t type, std::vector<uint8_t> payload, bool reply, uint16_t to_port) {
        std::vector<uint8_t> out;
        udplink::BuildDatagram(out, {type, reply, 9, 1, to_port}, payload.data(), payload.size(), 777, c);
        return out;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        TDecodeResult expected;
    };
    std::vector<Case> cases;
    cases.push_back({"empty payload", build(10, {}, true, port), TDecodeResult::Ok});
    cases.push_back({"with payload", build(27, {1, 2, 3}, false, port), TDecodeResult::Ok});
    cases.push_back({"eleven bytes", std::vector<uint8_t>(11, 0), TDecodeResult::TooShort});
    cases.push_back({"nothing", {}, TDecodeResult::TooShort});
    cases.push_back({"other port", build(10, {}, true, port + 1), TDecodeResult::WrongPort});
    auto damaged = build(27, {1, 2, 3}, false, port);
    // Flips one bit of the second payload byte after the checksum was sealed in, so the sum no
    // longer fits.
    damaged[13] ^= 0x40;
    cases.push_back({"damaged payload", damaged, TDecodeResult::BadChecksum});
    // A datagram one byte longer or shorter than its length field, with a checksum made to fit.
    for (int delta : {-1, +1}) {
        // A plain header written by hand with a length field of 3 and three payload bytes, 15
        // bytes in all. The resize makes it 14 or 16 while the field still says 3.
        std::vector<uint8_t> plain = {
            27, 0, 3, 0, 0x89, 0, 0, 0, static_cast<uint8_t>(port & 0xFF), static_cast<uint8_t>(port >> 8),
            0,  0, 1, 2, 3};
        plain.resize(plain.size() + delta, 0x55);
        // The sum is taken over the plain bytes and stored low byte first before scrambling. With
        // a wrong sum the datagram would be refused as BadChecksum and the length check would go
        // untested.
        const uint16_t sum = udplink::PacketChecksum(plain.data(), plain.size(), c);
        plain[10] = sum & 0xFF;
        plain[11] = sum >> 8;
        udplink::Scramble(plain.data(), plain.size(), 4321, c);
        cases.push_back({delta < 0 ? "one byte short" : "one byte long", plain, TDecodeResult::BadLength});
    }
    // DecodeDatagram unscrambles in the buffer it is given, so the cases are taken by non-const
    // reference. That is also why the payload can be read from ok after decoding, further down.
    for (Case& k : cases) {
        TPacketHeader h;
        EXPECT_EQ(udplink::DecodeDatagram(k.bytes.data(), k.bytes.size(), port, c, h), k.expected) << k.name;
    }
    auto ok = build(27, {1, 2, 3}, false, port);
    TPacketHeader h;
    ASSERT_EQ(udplink::DecodeDatagram(ok.data(), ok.size(), port, c, h), TDecodeResult::Ok);
    EXPECT_EQ(h.type, 27);
    EXPECT_FALSE(h.is_reply);
    EXPECT_EQ(h.seq, 9);
    EXPECT_EQ(h.attempt, 1);
    EXPECT_EQ(std::vector<uint8_t>(ok.begin() + 12, ok.end()), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(PacketCodec, DifferentConstantsDoNotAgree) {
    TLinkConstants other;
    // One differing scramble constant is enough. The test leaves open which check refuses the
    // datagram, since that depends on how the bytes come out.
    other.scramble_c = 0x11;
    std::vector<uint8_t> out;
    udplink::BuildDatagram(out, {10, true, 1, 0, 5000}, nullptr, 0, 99, TLinkConstants{});
    TPacketHeader h;
    EXPECT_NE(udplink::DecodeDatagram(out.data(), out.size(), 5000, other, h), TDecodeResult::Ok);
}

// With Header, datagrams go to the addressee port itself, so the port a test finds in sent is
// predictable; the default setting picks random ports.
udplink::TLinkSettings HeaderPorts() {
    udplink::TLinkSettings s;
    s.destination_port = udplink::TDestinationPort::Header;
    return s;
}

// A packet layer on a manual clock, talking to a plain socket on loopback that plays the controller.
class PacketLayer : public ::testing::Test {
  protected:
    // The bytes are kept as they went out, still scrambled; SentHeader decodes them.
    struct Sent {
        uint16_t port;
        std::vector<uint8_t> bytes;
    };
    struct Received {
        uint16_t type;
        std::vector<uint8_t> payload;
        bool is_reply;
        uint8_t seq;
        uint8_t attempt;
    };

    void SetUp() override {
        // Port 0 lets the system choose a free one, so the peer has to be open before its
        // LocalPort can become the layer's addressee port.
        peer.Open("127.0.0.1", 0);
        packet = std::make_unique<TUDPPacket>(true, settings, [this] { return now_us; });
        // A fixed seed makes the layer's random draws repeat from run to run.
        packet->SeedRandom(42);
        packet->Open("127.0.0.1");
        packet->FHost = "127.0.0.1";
        packet->FAddresseePort = peer.LocalPort();
        packet->OnSent = [this](const std::string&, uint16_t port, const std::vector<uint8_t>& bytes) {
            sent.push_back({port, bytes});
        };
        // Pairs are stored as new state, then old state, so {psIdle, psWaiting} reads as waiting
        // became idle.
        packet->OnStateChange = [this](uint8_t n, uint8_t o) { changes.emplace_back(n, o); };
        packet->OnReceive = [this](uint16_t type, const std::vector<uint8_t>& payload, bool reply,
                                   uint8_t seq, uint8_t attempt) {
            received.push_back({type, payload, reply, seq, attempt});
        };
    }

    // The header of the n-th sent datagram, decoded as the controller would.
    TPacketHeader SentHeader(size_t n, std::vector<uint8_t>* payload = nullptr) {
        // Works on a copy because decoding changes the buffer, and tests still look at the
        // scrambled bytes in sent afterwards.
        std::vector<uint8_t> d = sent.at(n).bytes;
        TPacketHeader h;
        // The header names the addressee port even when the datagram itself went to a random one,
        // so this check holds in both port modes.
        EXPECT_EQ(udplink::DecodeDatagram(d.data(), d.size(), peer.LocalPort(), settings.constants, h),
                  TDecodeResult::Ok);
        if (payload) payload->assign(d.begin() + 12, d.end());
        return h;
    }

    // The controller answers; the layer reads it from its socket (waiting for loopback at most 2 s).
    void Answer(uint16_t type, std::vector<uint8_t> payload, bool reply, uint8_t seq, uint8_t attempt = 0) {
        std::vector<uint8_t> out;
        udplink::BuildDatagram(out, {type, reply, seq, attempt, static_cast<uint16_t>(packet->FLocalPort)},
                               payload.data(), payload.size(), 1234, settings.constants);
        peer.SendTo("127.0.0.1", static_cast<uint16_t>(packet->FLocalPort), out);
        // Loopback delivery takes real time that the manual clock knows nothing of, so wait until
        // the socket is readable before asking the layer to read.
        pollfd p{packet->Fd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 2000), 1);
        packet->DoUDPRead();
    }

    // Moves the clock and runs the timer check once, however large the step. Two timeouts
    // therefore need two calls: a single Advance(2000) would not stand for two of Advance(1000).
    void Advance(uint64_t ms) {
        now_us += ms * 1000;
        packet->CheckRetryTimer();
    }

    udplink::TLinkSettings settings = HeaderPorts();
    platform::UdpSocket peer;
    std::unique_ptr<TUDPPacket> packet;
    uint64_t now_us = 1000000;
    std::vector<Sent> sent;
    std::vector<std::pair<int, int>> changes;
    std::vector<Received> received;
};

TEST_F(PacketLayer, RequestIsAcknowledgedByItsSequence) {
    // The last argument is the sequence of a reply. A request takes its own from the counter, so
    // the 0 passed here goes out as 1.
    packet->SendMessage(27, {1, 2}, false, 0);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    EXPECT_TRUE(changes.empty());  // no handler call for psWaiting
    const TPacketHeader h = SentHeader(0);
    EXPECT_EQ(h.seq, 1);  // the first request after start
    EXPECT_FALSE(h.is_reply);
    EXPECT_EQ(h.attempt, 0);
    EXPECT_EQ(sent[0].port, peer.LocalPort());

    // Replies that do not answer the request outstanding are dropped: another sequence, another type.
    Answer(27, {}, true, 2);
    Answer(5, {9}, true, 1);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(packet->FUnmatchedReplies, 2u);
    Answer(27, {9}, true, 1);
    EXPECT_EQ(packet->FLinkState, psIdle);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{psIdle, psWaiting}}));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, 27);
    EXPECT_EQ(received[0].payload, std::vector<uint8_t>{9});
    EXPECT_TRUE(received[0].is_reply);
    Answer(27, {9}, true, 1);  // the same answer again: nothing is outstanding any more
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(packet->FUnmatchedReplies, 3u);
    Advance(5000);
    EXPECT_EQ(sent.size(), 1u);  // the timer stopped with the acknowledgement
}

TEST_F(PacketLayer, RetransmissionDiffersInAttemptKeyAndPortOnly) {
    // The fixture has already built a layer with header ports, so SetUp runs again to build a new
    // one with the changed setting.
    settings.destination_port = udplink::TDestinationPort::Random;
    SetUp();
    packet->SendMessage(31, {0x10, 0x27, 0, 0}, false, 0);
    // The timeout is exactly 1000 ms: nothing goes out at 999, and one millisecond more brings the
    // retransmission.
    Advance(999);
    EXPECT_EQ(sent.size(), 1u);
    Advance(1);
    ASSERT_EQ(sent.size(), 2u);
    std::vector<uint8_t> p0, p1;
    const TPacketHeader h0 = SentHeader(0, &p0), h1 = SentHeader(1, &p1);
    EXPECT_EQ(h0.type, h1.type);
    EXPECT_EQ(h0.seq, h1.seq);
    EXPECT_EQ(p0, p1);
    EXPECT_EQ(h0.attempt, 0);
    EXPECT_EQ(h1.attempt, 1);
    // Puts the two keys together from bytes 5 and 6, low byte first. Two random 16-bit keys could
    // be equal by chance; the fixed seed keeps the result the same in every run.
    EXPECT_NE(sent[0].bytes[5] | (sent[0].bytes[6] << 8), sent[1].bytes[5] | (sent[1].bytes[6] << 8));
    EXPECT_NE(sent[0].port, sent[1].port);
    for (const Sent& s : sent) EXPECT_GT(s.port, 0);  // port 0 cannot be sent to
}

TEST_F(PacketLayer, TwoUnansweredTransmissionsFailAndALateReplyRecovers) {
    packet->SendMessage(10, {}, false, 0);
    // The first timeout sends attempt 1 and keeps waiting; the second, 2000 ms after the request,
    // gives up.
    Advance(1000);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    Advance(1000);
    EXPECT_EQ(packet->FLinkState, psFailed);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{psFailed, psWaiting}}));
    Advance(10000);
    EXPECT_EQ(sent.size(), 2u);  // the failed request is not sent again
    // The failed request can still be matched by type 10 and sequence 1, so its late reply brings
    // the link back to idle.
    Answer(10, {}, true, 1);
    EXPECT_EQ(packet->FLinkState, psIdle);
    EXPECT_EQ(changes.back(), (std::pair<int, int>{psIdle, psFailed}));
    // A new request after a failure goes to psWaiting without a handler call.
    packet->SetLinkState(psFailed);
    // Drops what was recorded so far, so that an empty list below shows SendMessage itself made no
    // handler call.
    changes.clear();
    packet->SendMessage(10, {}, false, 0);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PacketLayer, SequenceIsSevenBitsOfAnEightBitCounter) {
    std::vector<int> seqs;
    for (int i = 0; i < 257; ++i) {
        packet->SendMessage(10, {}, false, 0);
        seqs.push_back(SentHeader(sent.size() - 1).seq);
        // Ends the request by hand, without a reply, before the next one is sent.
        packet->SetLinkState(psIdle);
    }
    // Entry i holds the low seven bits of i + 1: entry 126 is 127, entry 127 is 128 cut to 0, and
    // entry 255 comes from 256, which is 0 in the counter already.
    EXPECT_EQ(seqs[0], 1);
    EXPECT_EQ(seqs[126], 127);
    EXPECT_EQ(seqs[127], 0);
    EXPECT_EQ(seqs[128], 1);  // the 128th request after the first reuses sequence 1
    EXPECT_EQ(seqs[255], 0);  // the 8-bit counter wrapped to 0
    EXPECT_EQ(seqs[256], 1);
}

TEST_F(PacketLayer, RepliesCarryTheRequestSequenceAndLeaveTheRetryStateAlone) {
    packet->SendMessage(10, {}, false, 0);
    // Only the low seven bits of the sequence are sent, so 0x85 arrives as 5.
    packet->SendMessage(27, {}, true, 0x85);
    const TPacketHeader h = SentHeader(1);
    EXPECT_TRUE(h.is_reply);
    EXPECT_EQ(h.seq, 5);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    // The reply must not overwrite the stored request, or the timeout below would repeat the reply
    // instead.
    EXPECT_EQ(packet->FLastType, 10);
    Advance(1000);
    EXPECT_EQ(SentHeader(2).type, 10);  // the retransmission is still of the request
}

TEST_F(PacketLayer, DisabledLayerSendsAndDeliversNothingButAcknowledgementsStillCount) {
    packet->SendMessage(10, {}, false, 0);
    // Disabled with a request outstanding: both sends below are dropped, and the waiting state
    // still belongs to the first request.
    packet->FEnabled = false;
    packet->SendMessage(27, {}, false, 0);
    packet->SendMessage(27, {}, true, 3);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    // The acknowledgement ends the wait, but the payload does not reach OnReceive.
    Answer(10, {}, true, 1);
    EXPECT_EQ(packet->FLinkState, psIdle);
    EXPECT_TRUE(received.empty());
}

TEST_F(PacketLayer, DisabledWhileWaitingStillFailsInTime) {
    packet->SendMessage(10, {}, false, 0);
    packet->FEnabled = false;
    // Timeouts go on counting while the layer is disabled. The first one transmits nothing and the
    // second fails the request, which leaves a single datagram in sent.
    Advance(1000);
    Advance(1000);
    EXPECT_EQ(packet->FLinkState, psFailed);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PacketLayer, RetransmissionRefusedBySocketStillFailsInTime) {
    // The error reaches the caller, but the request must not stay outstanding for ever: every wait
    // for it would never end and the send queue would never move again.
    packet->SendMessage(10, {}, false, 0);
    // The host is changed after the request went out, so only the retransmission meets the bad
    // address.
    packet->FHost = "not an address";
    EXPECT_THROW(Advance(1000), platform::SocketError);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    // The refused retransmission counted as an attempt, so the next timeout ends in psFailed and
    // not in another try.
    Advance(1000);
    EXPECT_EQ(packet->FLinkState, psFailed);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{psFailed, psWaiting}}));
}

TEST_F(PacketLayer, InvalidAndForeignDatagramsAreDropped) {
    packet->SendMessage(10, {}, false, 0);
    std::vector<uint8_t> junk(20, 0xAB);
    // Calling ParsePacket directly, past the socket, lets the test make up any sender address and
    // port.
    packet->ParsePacket(junk.data(), junk.size(), "127.0.0.9", 999);
    EXPECT_EQ(packet->FPeerIP, "127.0.0.9");  // recorded before any check
    EXPECT_EQ(packet->FPeerPort, 999);
    EXPECT_EQ(packet->FInvalidDropped, 1u);

    packet->FAcceptFrom = "127.0.0.1";
    packet->FAcceptPort = 6002;
    std::vector<uint8_t> ack;
    udplink::BuildDatagram(ack, {10, true, 1, 0, static_cast<uint16_t>(packet->FLocalPort)}, nullptr, 0, 5,
                           settings.constants);
    // The right port from a wrong address, then the right address with a wrong port. The datagram
    // is a valid acknowledgement both times, so only its sender can be the reason to drop it.
    for (const auto& [address, port] :
         {std::pair<const char*, uint16_t>{"10.1.2.3", 6002}, {"127.0.0.1", 6003}}) {
        // Parsing may change the buffer, and ack has to stay intact for the accepted call at the
        // end.
        std::vector<uint8_t> copy = ack;
        packet->ParsePacket(copy.data(), copy.size(), address, port);
    }
    EXPECT_EQ(packet->FForeignDropped, 2u);
    EXPECT_EQ(packet->FLinkState, psWaiting);
    EXPECT_TRUE(received.empty());
    packet->ParsePacket(ack.data(), ack.size(), "127.0.0.1", 6002);
    EXPECT_EQ(packet->FLinkState, psIdle);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(PacketLayer, OneReadTakesABoundedNumberOfDatagrams) {
    // A flood must leave room for the tick: each pass takes at most max_reads_per_pass datagrams.
    const int total = TUDPPacket::max_reads_per_pass + 36;
    const std::vector<uint8_t> junk(20, 0xAB);
    // Everything is queued in the socket before the first read, so only the limit per pass can end
    // that read early; the 36 left over are for the second pass.
    for (int i = 0; i < total; ++i) peer.SendTo("127.0.0.1", static_cast<uint16_t>(packet->FLocalPort), junk);
    packet->DoUDPRead();
    // Each junk datagram raises FInvalidDropped by one, so the counter tells how many were read.
    EXPECT_EQ(packet->FInvalidDropped, static_cast<uint64_t>(TUDPPacket::max_reads_per_pass));
    packet->DoUDPRead();
    EXPECT_EQ(packet->FInvalidDropped, static_cast<uint64_t>(total));
}

TEST_F(PacketLayer, OversizedPayloadIsARangeError) {
    // 65536 bytes is one more than a 16-bit length can hold. The payload is refused before a
    // sequence is taken, so the counter stays at 0.
    EXPECT_THROW(packet->SendMessage(1, std::vector<uint8_t>(65536), false, 0), ERangeError);
    EXPECT_EQ(packet->FSequence, 0);
}

TEST_F(PacketLayer, SendErrorsReachTheCallerOnlyWhenAskedFor) {
    packet->FHost = "not an address";
    EXPECT_THROW(packet->SendMessage(10, {}, false, 0), platform::SocketError);
    // The first constructor argument decides whether send errors are thrown. With false the error
    // is swallowed, but the request still counts as outstanding.
    TUDPPacket quiet(false, settings, [this] { return now_us; });
    quiet.Open("127.0.0.1");
    quiet.FHost = "not an address";
    EXPECT_NO_THROW(quiet.SendMessage(10, {}, false, 0));
    EXPECT_EQ(quiet.FLinkState, psWaiting);  // runs into its timeout
}

}  // namespace
