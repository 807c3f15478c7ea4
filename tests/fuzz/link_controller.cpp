// The controller emulator's datagram path into its store (a database in memory). Terminal 1 is
// registered from 127.0.0.1:20001 at the start.
//
// Input: a mode byte (bit 0: the rest is a raw datagram, else fields to build a valid one; bits
// 1-2: the sender's port 20001 + n on 127.0.0.1; bits 4-7: tenths of a second that pass before),
// then type u16, flags u8, attempt u8 and the payload. A terminal's meters change only through a
// valid memory write from the address and port that hold its index.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Emulator.h"
#include "FuzzInput.h"
#include "link/MessageTypes.h"

namespace {

struct Controller {
    Controller() {
        controller::EmulatorOptions o;
        o.listen_address = "127.0.0.1";
        o.port = 0;
        o.database = ":memory:";
        o.raw = controller::RawMode::Off;
        o.now_us = [this] { return now_us; };
        emulator = std::make_unique<controller::Emulator>(o);
        std::vector<uint8_t> reg;
        const uint8_t payload[] = {0, 0, 4};
        udplink::BuildDatagram(reg, {mtRegister, false, 1, 0, emulator->Port()}, payload, sizeof payload, 7,
                               udplink::TLinkConstants{});
        emulator->Receive(reg, "127.0.0.1", 20001);
    }
    uint64_t now_us = 1000000;
    std::unique_ptr<controller::Emulator> emulator;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Controller* c = new Controller();
    controller::Emulator& e = *c->emulator;
    fuzz::Input in(data, size);
    const uint8_t mode = in.U8();
    const auto port = static_cast<uint16_t>(20001 + ((mode >> 1) & 3));
    c->now_us += uint64_t{100000} * (mode >> 4);
    std::vector<uint8_t> bytes;
    if (mode & 1) {
        bytes = in.Rest();
    } else {
        udplink::TPacketHeader h;
        h.type = in.U16();
        const uint8_t flags = in.U8();
        h.is_reply = (flags & 0x80) == 0;
        h.seq = flags & 0x7F;
        h.attempt = in.U8();
        h.port = e.Port();
        const std::vector<uint8_t> payload = in.Rest();
        udplink::BuildDatagram(bytes, h, payload.data(), std::min<size_t>(payload.size(), 200), 0x1234,
                               udplink::TLinkConstants{});
    }
    std::vector<uint8_t> copy = bytes;
    udplink::TPacketHeader seen;
    const bool valid = udplink::DecodeDatagram(copy.data(), copy.size(), e.Port(), udplink::TLinkConstants{},
                                               seen) == udplink::TDecodeResult::Ok;
    std::vector<std::pair<int, std::vector<int32_t>>> before;
    for (const controller::TerminalInfo& t : e.Terminals()) before.emplace_back(t.index, e.Meters(t.index));
    e.Receive(bytes, "127.0.0.1", port);
    e.Service();
    const bool write = valid && !seen.is_reply && seen.type == mtWriteMemory;
    for (const controller::TerminalInfo& t : e.Terminals()) {
        const auto was =
            std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == t.index; });
        const std::vector<int32_t> zeros(controller::meter_cells, 0);
        if (e.Meters(t.index) == (was == before.end() ? zeros : was->second)) continue;
        if (!write || t.address != "127.0.0.1" || t.port != port) fuzz::Violated();
    }
    return 0;
}
