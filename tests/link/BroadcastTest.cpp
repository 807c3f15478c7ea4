// Discovery by a real broadcast to 255.255.255.255, between two network namespaces that the test
// creates and removes: the terminal's socket lives in one, the controller emulator's in the other,
// joined by a veth pair and nothing else. Skipped where namespaces cannot be made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "LinkFixture.h"

namespace {

// Drives the ip command through the shell to build the two-namespace network, and skips the test
// when root rights, the tool or a setup step is missing. The test thread then switches namespace
// with setns before starting each side, because a socket stays in the namespace where it was
// created. It returns to its saved namespace before the checks, and teardown repeats that return
// before deleting both namespaces.
bool HaveIp() {
    for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
        if (access(path, X_OK) == 0) return true;
    }
    return false;
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

class BroadcastDiscovery : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "needs root to create network namespaces";
        if (!HaveIp()) GTEST_SKIP() << "needs the ip tool (iproute2)";
        // Keeps names distinct between concurrent runs and device names within Linux's 15
        // characters: pid 1234567 gives id 34567 and device kvt34567.
        const std::string id = std::to_string(getpid() % 100000);
        terminal_ns = "kalvero-t" + id;
        controller_ns = "kalvero-c" + id;
        const std::string t_dev = "kvt" + id, c_dev = "kvc" + id;
        made = Shell("ip netns add " + terminal_ns) && Shell("ip netns add " + controller_ns);
        made = made && Shell("ip link add " + t_dev + " netns " + terminal_ns + " type veth peer name " +
                             c_dev + " netns " + controller_ns);
        made = made && Shell("ip -n " + terminal_ns + " addr add 10.77.0.1/24 dev " + t_dev) &&
               Shell("ip -n " + terminal_ns + " link set " + t_dev + " up") &&
               Shell("ip -n " + terminal_ns + " route add default dev " + t_dev) &&
               Shell("ip -n " + controller_ns + " addr add 10.77.0.2/24 dev " + c_dev) &&
               Shell("ip -n " + controller_ns + " link set " + c_dev + " up");
        if (!made) GTEST_SKIP() << "network namespaces cannot be made here";
        original = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    }

    void TearDown() override {
        LinkTest::TearDown();
        // Still -1 when SetUp skipped, as the descriptor is opened last.
        if (original >= 0) {
            setns(original, CLONE_NEWNET);
            close(original);
        }
        // Names are set before creation starts, so a half-finished setup is removed too. Deleting
        // the namespaces also destroys the veth pair.
        if (!terminal_ns.empty()) {
            Shell("ip netns del " + terminal_ns);
            Shell("ip netns del " + controller_ns);
        }
    }

    // Moves this thread into a namespace; sockets made afterwards belong to it.
    void Enter(const std::string& ns) {
        const int fd = open(("/run/netns/" + ns).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(setns(fd, CLONE_NEWNET), 0);
        // The thread stays in the namespace after its descriptor is closed.
        close(fd);
    }

    std::string terminal_ns, controller_ns;
    bool made = false;
    int original = -1;
};

TEST_F(BroadcastDiscovery, FindsTheControllerOnTheOtherSideWithDefaultSettings) {
    // A failed move must end the test here: a broadcast from this namespace would leave the test's.
    ASSERT_NO_FATAL_FAILURE(Enter(controller_ns));
    options.listen_address = "0.0.0.0";
    options.port = 6002;
    options.raw = controller::RawMode::Auto;
    StartEmulator();
    ASSERT_NO_FATAL_FAILURE(Enter(terminal_ns));
    StartTerminal(udplink::TLinkSettings{});  // 255.255.255.255:6002, random destination ports
    ASSERT_EQ(setns(original, CLONE_NEWNET), 0);

    EXPECT_FALSE(io->FConnectionFailed);
    EXPECT_EQ(io->Packet().FHost, "10.77.0.2");
    EXPECT_EQ(io->Packet().FAddresseePort, 6002);
    io->Register(7, {0, 1});
    const auto t = emulator->Terminal(6);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->address, "10.77.0.1");
    EXPECT_TRUE(t->online);
}

}  // namespace
