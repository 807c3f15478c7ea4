// The terminal's datagram path: checked, unscrambled and dispatched into a live IO manager with
// game 0's mathematics attached, registered with a controller emulator on loopback.
//
// Input: a mode byte (bit 0: the rest is a raw datagram, else fields to build a valid one; bits
// 1-2: the sender, 0 the controller, 1 another port of its address, 2 another address; bit 3: a
// request of the datagram's type and sequence is outstanding), then type u16, flags u8, attempt
// u8 and the payload. No meter may change unless the datagram is a valid credit-in or cash-out
// request of the controller's address and port.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Emulator.h"
#include "FuzzInput.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_Math.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace {

struct Terminal {
    Terminal() {
        auto p = platform::CreateHeadlessPlatform(true);
        headless = p.get();
        app = std::make_unique<TDXApplication>(std::move(p), "/tmp/kalvero-fuzz");
        app->ExitProcess = [](int) {};
        controller::EmulatorOptions o;
        o.listen_address = "127.0.0.1";
        o.port = 0;
        o.database = ":memory:";
        o.raw = controller::RawMode::Off;
        o.now_us = [this] { return headless->NowUs(); };
        emulator = std::make_unique<controller::Emulator>(o);
        for (int fd : emulator->Fds())
            headless->Watch(platform::WatchedFd{fd, [this] { emulator->Service(); }});
        udplink::TLinkSettings s;
        s.controller_address = "127.0.0.1";
        s.controller_port = emulator->Port();
        s.destination_port = udplink::TDestinationPort::Header;
        io = std::make_unique<TIOManager>(nullptr, true, s);
        io->Register(1, {0});
        math = std::make_unique<Kolvat::TMath>(nullptr, io.get());
        math->AttachIO();
        io->OnSystemCommand = [](uint8_t) {};
        stranger_port.Open("127.0.0.1", 0);
    }
    std::array<int32_t, 17> Meters() const {
        std::array<int32_t, 17> m{};
        for (int i = 0; i < 17; ++i) m[static_cast<size_t>(i)] = io->GetBlock(i) ? *io->GetBlock(i) : 0;
        return m;
    }

    platform::HeadlessPlatform* headless = nullptr;
    std::unique_ptr<TDXApplication> app;
    std::unique_ptr<controller::Emulator> emulator;
    std::unique_ptr<TIOManager> io;
    std::unique_ptr<Kolvat::TMath> math;
    platform::UdpSocket stranger_port;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Terminal* t = new Terminal();  // one terminal for the whole run, as in the field
    TIOManager& io = *t->io;
    TUDPPacket& packet = io.Packet();
    // Each datagram meets a healthy link with an empty queue.
    io.FQueueHead = io.FQueueCount = 0;
    io.FReady = true;
    io.FConnectionFailed = io.FMemoryWriteFailed = io.FQueueOverflow = false;
    packet.FEnabled = true;
    packet.FLinkState = psIdle;

    fuzz::Input in(data, size);
    const uint8_t mode = in.U8();
    const int sender = (mode >> 1) & 3;
    const std::string address = sender == 2 ? "127.0.0.2" : "127.0.0.1";
    const uint16_t port =
        sender == 0 ? static_cast<uint16_t>(packet.FAcceptPort) : t->stranger_port.LocalPort();
    std::vector<uint8_t> bytes;
    udplink::TPacketHeader h;
    if (mode & 1) {
        bytes = in.Rest();
    } else {
        h.type = in.U16();
        const uint8_t flags = in.U8();
        h.is_reply = (flags & 0x80) == 0;
        h.seq = flags & 0x7F;
        h.attempt = in.U8();
        h.port = static_cast<uint16_t>(packet.FLocalPort);
        const std::vector<uint8_t> payload = in.Rest();
        udplink::BuildDatagram(bytes, h, payload.data(), std::min<size_t>(payload.size(), 200), 0x5A5A,
                               udplink::TLinkConstants{});
    }
    if (mode & 8) {
        packet.FLinkState = psWaiting;
        packet.FLastType = h.type;
        packet.FLastSeq = h.seq;
    }
    // What the datagram is, decoded as the terminal will.
    std::vector<uint8_t> copy = bytes;
    udplink::TPacketHeader seen;
    const bool valid =
        udplink::DecodeDatagram(copy.data(), copy.size(), static_cast<uint16_t>(packet.FLocalPort),
                                udplink::TLinkConstants{}, seen) == udplink::TDecodeResult::Ok;
    const bool money_request =
        valid && !seen.is_reply && (seen.type == mtCreditIn || seen.type == mtCashOutRequest);

    const auto before = t->Meters();
    try {
        packet.ParsePacket(bytes.data(), bytes.size(), address, port);
    } catch (const std::exception&) {
        // A handler's error: the packet layer's reader drops the datagram the same way.
    }
    if (t->Meters() != before && (sender != 0 || !money_request)) fuzz::Violated();
    return 0;
}
