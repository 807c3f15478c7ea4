/*
 * Wraps a non-blocking IPv4 UDP socket around one descriptor, where -1 means closed. Open builds
 * and binds the descriptor and stores it only once every step has succeeded; SendTo, Connect and
 * Receive then work on it until Close. System errors become SocketError through Fail, except those
 * that a retry settles and the plain "nothing to read" of Receive.
 */
#include "platform/UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// Takes the error code as an argument because callers that must close a descriptor first save
// errno, which the close may overwrite.
[[noreturn]] void Fail(const std::string& what, int error) {
    throw SocketError("UDP " + what + " failed: " + std::strerror(error));
}

// Accepts numeric addresses only and looks up no names, so "localhost" raises SocketError. The
// port goes into network byte order here.
sockaddr_in MakeAddress(const std::string& address, uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &sa.sin_addr) != 1) {
        throw SocketError("UDP address \"" + address + "\" is not a dotted IPv4 address");
    }
    return sa;
}

// Largest datagram a UDP socket can carry; anything longer is cut by the system.
constexpr size_t max_datagram = 65536;

}  // namespace

bool IsIpv4Address(const std::string& text) {
    in_addr a{};
    return inet_pton(AF_INET, text.c_str(), &a) == 1;
}

UdpSocket::~UdpSocket() { Close(); }

// Leaves -1 in the source, so its destructor closes nothing and the descriptor keeps a single
// owner.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : buffer_(std::move(other.buffer_)),
      fd_(std::exchange(other.fd_, -1)),
      local_port_(other.local_port_),
      local_address_(std::move(other.local_address_)) {}

// The own descriptor is closed before the other's is taken over, or it would leak; the self-check
// keeps a self-move from closing the socket. buffer_ is not moved, as Receive sizes it on demand.
UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        local_port_ = other.local_port_;
        local_address_ = std::move(other.local_address_);
    }
    return *this;
}

// Drops an already open socket first. When a later step raises, the object stays closed, since fd_
// is set only at the end.
void UdpSocket::Open(const std::string& address, uint16_t port) {
    Close();
    const sockaddr_in sa = MakeAddress(address, port);
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) Fail("socket", errno);
    const int on = 1;
    if (setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        const int e = errno;
        ::close(fd);
        Fail("enabling broadcasts", e);
    }
    if (bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        const int e = errno;
        ::close(fd);
        Fail("bind to " + address + ":" + std::to_string(port), e);
    }
    // With port 0 the system chooses the port at bind, so the real number has to be read back.
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len) != 0) {
        const int e = errno;
        ::close(fd);
        Fail("getsockname", e);
    }
    fd_ = fd;
    local_port_ = ntohs(bound.sin_port);
    local_address_ = address;
}

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    local_port_ = 0;
}

void UdpSocket::SendTo(const std::string& address, uint16_t port, const uint8_t* data, size_t size) {
    if (fd_ < 0) throw SocketError("UDP send failed: the socket is not open");
    const sockaddr_in sa = MakeAddress(address, port);
    // Allows one retry after a refusal; a second refusal in the same call is raised.
    bool refused_before = false;
    for (;;) {
        const ssize_t n = sendto(fd_, data, size, 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
        if (n >= 0) return;
        if (errno == EINTR) continue;
        // A connected socket reports an earlier send that was refused (an ICMP answer) on the next
        // call; it is not about this datagram, which goes on the second try.
        if (errno == ECONNREFUSED && !refused_before) {
            refused_before = true;
            continue;
        }
        Fail("send to " + address + ":" + std::to_string(port), errno);
    }
}

void UdpSocket::Connect(const std::string& address, uint16_t port) {
    if (fd_ < 0) throw SocketError("UDP connect failed: the socket is not open");
    const sockaddr_in sa = MakeAddress(address, port);
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        Fail("connect to " + address + ":" + std::to_string(port), errno);
    }
}

bool UdpSocket::Receive(Datagram& out) {
    if (fd_ < 0) return false;
    // Read into a buffer sized once: sizing the caller's vector to the largest datagram for
    // every read would clear 64 KiB per datagram.
    if (buffer_.size() != max_datagram) buffer_.resize(max_datagram);
    sockaddr_in from{};
    for (;;) {
        socklen_t len = sizeof from;
        const ssize_t n =
            recvfrom(fd_, buffer_.data(), buffer_.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n >= 0) {
            // Only the n bytes received are copied. An empty datagram gives n = 0 and still
            // returns true, so callers must go by the result and not by the size of bytes.
            out.bytes.assign(buffer_.begin(), buffer_.begin() + n);
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
            out.source_address = text;
            out.source_port = ntohs(from.sin_port);
            return true;
        }
        // A refused earlier send (an ICMP answer) may be reported here: it is not a datagram, read on.
        if (errno == EINTR || errno == ECONNREFUSED) continue;
        out.bytes.clear();
        if (errno == EAGAIN || errno == EWOULDBLOCK) return false;
        Fail("receive", errno);
    }
}

}  // namespace platform
