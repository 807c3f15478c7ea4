// A non-blocking IPv4 UDP socket with broadcasts enabled: the transport of the controller link and
// of the controller emulator. Datagrams are read whole, one per call, with their source address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A socket operation failed; what() names the operation and the system's reason.
class SocketError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One received datagram.
struct Datagram {
    std::vector<uint8_t> bytes;
    std::string source_address;  // dotted IPv4
    uint16_t source_port = 0;
};

class UdpSocket {
  public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    // Creates the socket with SO_BROADCAST set, non-blocking, bound to address:port (port 0 lets the
    // system pick a free one; address "0.0.0.0" binds every interface). Raises SocketError.
    void Open(const std::string& address = "0.0.0.0", uint16_t port = 0);
    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    // The port and address the socket is bound to (valid after Open).
    uint16_t LocalPort() const { return local_port_; }
    const std::string& LocalAddress() const { return local_address_; }
    int Fd() const { return fd_; }

    // Sends one datagram to a dotted IPv4 address and port. Raises SocketError when the system
    // refuses it (a full send buffer included: a datagram link does not queue).
    void SendTo(const std::string& address, uint16_t port, const uint8_t* data, size_t size);
    void SendTo(const std::string& address, uint16_t port, const std::vector<uint8_t>& data) {
        SendTo(address, port, data.data(), data.size());
    }

    // From now on the system delivers only datagrams whose source is address:port (others never
    // reach the socket's queue, so they can neither fill it nor cost a read); SendTo still reaches
    // any address. Raises SocketError.
    void Connect(const std::string& address, uint16_t port);

    // Takes the next pending datagram; false when none is pending. Raises SocketError on a failure
    // other than "nothing to read".
    bool Receive(Datagram& out);

  private:
    std::vector<uint8_t> buffer_;  // one datagram of the largest size, kept between reads
    int fd_ = -1;
    uint16_t local_port_ = 0;
    std::string local_address_;
};

// True when text is a dotted IPv4 address.
bool IsIpv4Address(const std::string& text);

}  // namespace platform
