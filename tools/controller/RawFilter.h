// The kernel filter (classic BPF) of the emulator's raw socket. The raw socket hears every UDP
// datagram of the host; the filter wakes the emulator only for the ones it would handle: IPv4 UDP
// to the listening address (or the broadcast address), not the emulator's own, whose link header
// (unscrambled in the filter) is addressed to the emulator's port. Datagrams longer than
// filtered_payload_max bytes pass unexamined (the terminal's are far shorter), so nothing the
// emulator would handle is ever held back.
#pragma once

#include <linux/filter.h>
#include <netinet/in.h>

#include <cstdint>
#include <vector>

#include "link/LinkSettings.h"

namespace controller {

inline constexpr uint32_t filtered_payload_max = 160;

// The filter program for an emulator listening on listen (network byte order; INADDR_ANY for every
// address) at own_port, with the link's scramble constants.
std::vector<sock_filter> RawSocketFilter(in_addr_t listen, uint16_t own_port, const udplink::TLinkConstants& c);

}  // namespace controller
