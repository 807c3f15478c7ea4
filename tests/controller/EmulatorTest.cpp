// The controller emulator on its own: what it answers, what it journals and keeps across a
// restart, its own requests with their retransmission, and the attendant console.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Console.h"
#include "Emulator.h"

namespace {

std::string TempDatabase(const std::string& tag) {
    return ::testing::TempDir() + "kalvero-controller-" + tag + "-" + std::to_string(getpid()) + ".db";
}
void RemoveDatabase(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

struct Reply {
    udplink::TPacketHeader header;
    std::vector<uint8_t> payload;
};

// Plays a terminal: sends datagrams to the emulator on loopback and lets it serve them at once.
class FakeTerminal {
  public:
    explicit FakeTerminal(controller::Emulator& e) : e_(e) { socket_.Open("127.0.0.1", 0); }
    uint16_t Port() const { return socket_.LocalPort(); }

    // Sends a request and returns the emulator's answer, if any.
    std::optional<Reply> Ask(uint16_t type, const std::vector<uint8_t>& payload, uint8_t attempt = 0,
                             std::optional<uint8_t> seq = std::nullopt) {
        Send(type, payload, false, seq ? *seq : static_cast<uint8_t>(++seq_ & 0x7F), attempt);
        Serve();
        return Next(false);
    }
    void Send(uint16_t type, const std::vector<uint8_t>& payload, bool reply, uint8_t seq,
              uint8_t attempt = 0) {
        std::vector<uint8_t> out;
        udplink::BuildDatagram(out, {type, reply, seq, attempt, e_.Port()}, payload.data(), payload.size(),
                               321, udplink::TLinkConstants{});
        socket_.SendTo("127.0.0.1", e_.Port(), out);
    }
    // Lets the emulator handle what reached it (waiting for loopback at most a second).
    void Serve() {
        pollfd p{e_.Fds()[0], POLLIN, 0};
        poll(&p, 1, 1000);
        e_.Service();
    }
    // The next datagram from the emulator that is a request (want_request) or a reply.
    std::optional<Reply> Next(bool want_request) {
        for (;;) {
            pollfd p{socket_.Fd(), POLLIN, 0};
            if (poll(&p, 1, 200) != 1) return std::nullopt;
            platform::Datagram d;
            if (!socket_.Receive(d)) return std::nullopt;
            Reply r;
            if (udplink::DecodeDatagram(d.bytes.data(), d.bytes.size(), Port(), udplink::TLinkConstants{},
                                        r.header) != udplink::TDecodeResult::Ok) {
                continue;
            }
            if (r.header.is_reply == want_request) continue;
            r.payload.assign(d.bytes.begin() + 12, d.bytes.end());
            return r;
        }
    }

  private:
    controller::Emulator& e_;
    platform::UdpSocket socket_;
    uint8_t seq_ = 0;
};

class EmulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        database = TempDatabase(::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveDatabase(database);
        options.port = 0;
        options.database = database;
        options.raw = controller::RawMode::Off;
        options.now_us = [this] { return now_us; };
        Start();
    }
    void TearDown() override {
        terminal.reset();
        emulator.reset();
        RemoveDatabase(database);
    }
    void Start() {
        terminal.reset();
        emulator = std::make_unique<controller::Emulator>(options);
        terminal = std::make_unique<FakeTerminal>(*emulator);
    }
    static std::vector<uint8_t> Write(uint16_t address, const std::vector<int32_t>& cells) {
        std::vector<uint8_t> p = {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8)};
        for (int32_t c : cells) {
            for (int k = 0; k < 4; ++k)
                p.push_back(static_cast<uint8_t>(static_cast<uint32_t>(c) >> (8 * k)));
        }
        return p;
    }
    std::vector<std::string> Events(int n = 50) {
        std::vector<std::string> out;
        for (const auto& j : emulator->Journal(n)) out.push_back(j.event);
        return out;
    }

    std::string database;
    controller::EmulatorOptions options;
    uint64_t now_us = 5000000;
    std::unique_ptr<controller::Emulator> emulator;
    std::unique_ptr<FakeTerminal> terminal;
};

TEST_F(EmulatorTest, AnswersTheTerminalsRequests) {
    struct Case {
        uint16_t type;
        std::vector<uint8_t> payload;
        std::optional<std::vector<uint8_t>> reply;  // nothing: no answer
    };
    const std::vector<uint8_t> text1(options.info_text1.begin(), options.info_text1.end());
    const std::vector<uint8_t> text2(options.info_text2.begin(), options.info_text2.end());
    const std::vector<Case> cases = {
        {10, {}, std::vector<uint8_t>{}},
        {1, Write(0, {1}), std::vector<uint8_t>{0}},  // not registered yet: refused
        {2, {30, 0}, std::vector<uint8_t>{0}},        // index 31: refused, not 3 bytes
        {2, {4, 0, 1, 2}, std::vector<uint8_t>{4, 3, 1}},
        {2, {4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, std::vector<uint8_t>{0}},  // ten games
        {2, {4, 9}, std::vector<uint8_t>{0}},                             // an unknown game
        {3, {}, text1},
        {5, {}, text2},
        {15, {}, options.info_bytes},
        {1, Write(0, {100, 0, 100, 0, 0}), std::vector<uint8_t>{1}},
        {0, {0, 0, 20, 0}, Write(0, {100, 0, 100, 0, 0})},
        {0, {0xFE, 0x7F, 8, 0}, std::vector<uint8_t>{0xFE, 0x7F, 0, 0}},  // cut at the end of the memory
        {1, Write(32766, {7}), std::vector<uint8_t>{0}},                  // outside the 32 KiB
        {1, {5, 0}, std::vector<uint8_t>{0}},                             // no data
        {0, {0, 0}, std::nullopt},                                        // malformed read
        {31, {50, 0, 0, 0}, std::vector<uint8_t>{}},
        {31, {50}, std::nullopt},
        {26, {4}, std::vector<uint8_t>{}},
        {44, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << c.payload.size());
        const std::optional<Reply> r = terminal->Ask(c.type, c.payload);
        ASSERT_EQ(r.has_value(), c.reply.has_value());
        if (!r) continue;
        EXPECT_EQ(r->header.type, c.type);
        EXPECT_TRUE(r->header.is_reply);
        EXPECT_EQ(r->payload, *c.reply);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"start", "unregistered datagrams", "registration",
                                                  "registration refused", "registration refused",
                                                  "write refused", "write refused", "payout", "goodbye"}));
    EXPECT_EQ(emulator->Terminal(4)->games, (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(EmulatorTest, RetransmittedRequestIsAnsweredAgainButCarriedOutOnce) {
    terminal->Ask(2, {0, 1});
    const auto first = terminal->Ask(31, {9, 0, 0, 0}, 0, 40);
    const auto again = terminal->Ask(31, {9, 0, 0, 0}, 1, 40);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(again->header.seq, 40);
    const auto other = terminal->Ask(31, {9, 0, 0, 0}, 0, 41);  // a new payout of the same amount
    ASSERT_TRUE(other);
    int payouts = 0;
    for (const std::string& e : Events()) payouts += e == "payout" ? 1 : 0;
    EXPECT_EQ(payouts, 2);
}

TEST_F(EmulatorTest, WritesKeepTheSettingsAndJournalAccountingViolationsOnce) {
    terminal->Ask(2, {0, 0});
    emulator->SetSetting(0, 10, 2);
    // in 100, credit 100; the terminal's image carries settings cells of its own, which are ignored.
    terminal->Ask(1, Write(0, {100, 0, 100, 0, 0, 0, 100, 0, 6, 6, 6, 6, 0, 0, 0, 0, 0}));
    std::vector<int32_t> m = emulator->Meters(0);
    EXPECT_EQ(m[0], 100);
    EXPECT_EQ(m[8], 0);
    EXPECT_EQ(m[10], 2);
    // credit 90 without a bet: 10 credits unaccounted for, twice, then 20.
    terminal->Ask(1, Write(0, {100, 0, 90}));
    terminal->Ask(1, Write(0, {100, 0, 90}));
    terminal->Ask(1, Write(0, {100, 0, 80}));
    terminal->Ask(1, Write(0, {100, 0, 80, 0, 20}));  // a bet of 20 makes it whole again
    std::vector<int64_t> differences;
    for (const auto& j : emulator->Journal(50)) {
        if (j.event == "accounting violation") differences.push_back(*j.amount);
    }
    EXPECT_EQ(differences, (std::vector<int64_t>{10, 20}));
    EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
}

TEST_F(EmulatorTest, EverythingAcknowledgedSurvivesARestart) {
    terminal->Ask(2, {6, 0, 3});
    terminal->Ask(1, Write(0, {500, 100, 350, 80, 130, 0, 500, 100}));
    terminal->Ask(31, {100, 0, 0, 0});
    emulator->SetSetting(6, 8, 5);
    terminal->Ask(26, {6});
    const std::vector<int32_t> before = emulator->Meters(6);
    const std::vector<std::string> events = Events();

    Start();  // a new emulator on the same database
    const auto t = emulator->Terminal(6);
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->online);
    EXPECT_EQ(t->games, (std::vector<uint8_t>{0, 3}));
    EXPECT_EQ(emulator->Meters(6), before);
    std::vector<std::string> after = Events();
    ASSERT_EQ(after.size(), events.size() + 1);
    after.pop_back();  // the new start
    EXPECT_EQ(after, events);
    // The terminal comes back from another port and reads its meters.
    terminal->Ask(2, {6, 0, 3});
    const auto r = terminal->Ask(0, {0, 0, 68, 0});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->payload, Write(0, before));
}

TEST_F(EmulatorTest, OwnRequestsAreRetransmittedOnceThenTheLinkIsLost) {
    terminal->Ask(2, {1, 0});
    emulator->InsertCredit(1, 70000);
    const auto first = terminal->Next(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->header.type, 27);
    EXPECT_EQ(first->payload, (std::vector<uint8_t>{1, 0xFF, 0xFF}));
    EXPECT_EQ(first->header.attempt, 0);
    now_us += 999000;
    emulator->Service();
    EXPECT_FALSE(terminal->Next(true));  // one request at a time, and not yet due
    now_us += 1000;
    emulator->Service();
    const auto second = terminal->Next(true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->header.attempt, 1);
    EXPECT_EQ(second->header.seq, first->header.seq);
    EXPECT_EQ(second->payload, first->payload);
    now_us += 1000000;
    emulator->Service();
    EXPECT_FALSE(emulator->Terminal(1)->online);
    const auto journal = emulator->Journal(3);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].event, "link lost");
    EXPECT_EQ(journal[1].event, "credit-in");
    EXPECT_EQ(journal[1].amount, 65535);
    EXPECT_EQ(journal[1].detail, "not delivered: link lost");
    EXPECT_EQ(journal[2].amount, 4465);
    EXPECT_THROW(emulator->CashOut(1), std::invalid_argument);
}

TEST_F(EmulatorTest, AcknowledgedRequestsAreJournalledAndTheNextOneFollows) {
    terminal->Ask(2, {2, 0});
    emulator->CashOut(2);
    emulator->SystemCommand(2, 0);
    const auto cash = terminal->Next(true);
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->header.type, 30);
    EXPECT_EQ(cash->payload, std::vector<uint8_t>{2});
    terminal->Send(30, {}, true, static_cast<uint8_t>(cash->header.seq + 1));  // wrong sequence: ignored
    terminal->Serve();
    EXPECT_FALSE(terminal->Next(true));
    terminal->Send(30, {}, true, cash->header.seq);
    terminal->Serve();
    const auto minimise = terminal->Next(true);
    ASSERT_TRUE(minimise);
    EXPECT_EQ(minimise->header.type, 11);
    EXPECT_EQ(minimise->payload, std::vector<uint8_t>{0});
    EXPECT_EQ(minimise->header.seq, (cash->header.seq + 1) & 0x7F);
    const auto journal = emulator->Journal(1);
    EXPECT_EQ(journal[0].event, "cash-out request");
    EXPECT_EQ(journal[0].detail, "acknowledged");
}

TEST_F(EmulatorTest, AnOnlineTerminalsIndexIsBoundToItsSender) {
    terminal->Ask(2, {0, 0});
    FakeTerminal spoofer(*emulator);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The contested registration stays unanswered while the terminal is probed; it answers.
        EXPECT_FALSE(spoofer.Ask(2, {0, 0}, 0, 9));
        const auto probe = terminal->Next(true);
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->header.type, 8);
        terminal->Send(8, {}, true, probe->header.seq);
        terminal->Serve();
        now_us += 600000;
        const auto refused = spoofer.Ask(2, {0, 0}, 1, 9);  // the registrant's retransmission
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->payload, std::vector<uint8_t>{0});
    }
    EXPECT_EQ(emulator->Terminal(0)->port, terminal->Port());
    int refusals = 0;
    for (const std::string& e : Events()) refusals += e == "registration refused" ? 1 : 0;
    EXPECT_EQ(refusals, 1);  // journalled once
    emulator->InsertCredit(0, 100);
    const auto credit = terminal->Next(true);
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->header.type, 27);

    // A terminal that no longer answers (restarted on another port) gives its index up.
    FakeTerminal restarted(*emulator);
    EXPECT_FALSE(restarted.Ask(2, {0, 0}, 0, 1));
    now_us += 600000;
    const auto accepted = restarted.Ask(2, {0, 0}, 1, 1);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->payload.size(), 3u);
    EXPECT_EQ(emulator->Terminal(0)->port, restarted.Port());
}

TEST_F(EmulatorTest, StrangersAreCountedAndSummedUpOncePerMinute) {
    terminal->Ask(2, {0, 0});
    const size_t before = emulator->Journal(1000).size();
    FakeTerminal stranger(*emulator);
    for (int i = 0; i < 100; ++i) {
        stranger.Send(1, Write(0, {5}), false, static_cast<uint8_t>(i));  // valid, but unregistered
        stranger.Send(31, {1, 0, 0, 0}, false, static_cast<uint8_t>(i));
        stranger.Send(26, {0}, false, static_cast<uint8_t>(i));
        stranger.Send(0, {0, 0, 68, 0}, true, static_cast<uint8_t>(i));  // a garbage reply
        stranger.Serve();
    }
    EXPECT_EQ(emulator->stranger_datagrams, 400u);
    for (int i = 0; i < 100; ++i) stranger.Send(26, {0}, false, 1);
    stranger.Serve();  // one service reads a bounded number of datagrams, so a flood cannot hold it
    EXPECT_EQ(emulator->stranger_datagrams, 464u);
    stranger.Serve();
    EXPECT_EQ(emulator->stranger_datagrams, 500u);
    EXPECT_EQ(emulator->Journal(1000).size(), before + 1);
    EXPECT_EQ(emulator->Journal(1).back().event, "unregistered datagrams");
    now_us += 61000000;
    stranger.Send(26, {0}, false, 1);
    stranger.Serve();
    EXPECT_EQ(emulator->Journal(1000).size(), before + 2);
    EXPECT_EQ(emulator->Meters(0)[0], 0);
    EXPECT_TRUE(emulator->Terminal(0)->online);
    controller::Console console(*emulator);
    EXPECT_NE(console.Execute("terminals").text.find("501 datagram(s) from unregistered senders"),
              std::string::npos);
}

TEST_F(EmulatorTest, ARequestLeftUnansweredDuringTheMemoryLoadGoesAgainAfterIt) {
    terminal->Ask(2, {0, 0});
    emulator->InsertCredit(0, 100);
    const auto first = terminal->Next(true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(terminal->Ask(0, {0, 0, 68, 0}));  // the load's read; the credit stays unanswered
    for (int i = 0; i < 2; ++i) {
        now_us += 1000000;
        emulator->Service();
    }
    ASSERT_TRUE(terminal->Next(true));  // its retransmission, also unanswered
    EXPECT_TRUE(emulator->Terminal(0)->online);
    for (uint16_t type : {3, 5, 15}) ASSERT_TRUE(terminal->Ask(type, {}));
    const auto again = terminal->Next(true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->header.seq, first->header.seq);
    EXPECT_EQ(again->header.attempt, 1);
    EXPECT_EQ(again->payload, first->payload);
    terminal->Send(27, {}, true, again->header.seq);
    terminal->Serve();
    EXPECT_EQ(emulator->Journal(1).back().detail, "acknowledged");
    EXPECT_NO_THROW(emulator->InsertCredit(0, 100));

    // A load that never ends does not hold the request for ever.
    ASSERT_TRUE(terminal->Next(true));
    ASSERT_TRUE(terminal->Ask(0, {0, 0, 68, 0}));
    for (int i = 0; i < 2; ++i) {
        now_us += 1000000;
        emulator->Service();
    }
    EXPECT_TRUE(emulator->Terminal(0)->online);
    now_us += 10000000;
    emulator->Service();
    EXPECT_FALSE(emulator->Terminal(0)->online);
}

TEST_F(EmulatorTest, ConsoleCommands) {
    controller::Console console(*emulator);
    struct Case {
        const char* line;
        bool error;
        const char* contains;
    };
    const Case before[] = {
        {"help", false, "set <setting> <index> [terminal]"},
        {"terminals", false, "no terminal has registered yet"},
        {"insert 10", true, "no terminal has registered yet"},
        {"", false, ""},
        {"# a comment", false, ""},
        {"launch", true, "unknown command"},
    };
    for (const Case& c : before) {
        const controller::ConsoleResult r = console.Execute(c.line);
        EXPECT_EQ(r.error, c.error) << c.line;
        EXPECT_NE(r.text.find(c.contains), std::string::npos) << c.line << ": " << r.text;
    }
    terminal->Ask(2, {2, 0, 5});
    const Case after[] = {
        {"terminals", false, "online"},
        {"insert 0", true, "amount must be a whole number from 1 to 1000000"},
        {"insert 12x", true, "amount"},
        {"insert 10 26", true, "terminal must be a whole number from 1 to 25"},
        {"insert 10 4", true, "terminal 4 is not online"},
        {"insert 10", false, "credit-in of 10 sent to terminal 3"},
        {"insert 10 3 9", true, "too many arguments"},
        {"cashout 3", false, "cash-out request sent to terminal 3"},
        {"minimise", false, "minimise sent to terminal 3"},
        {"stop", false, "stop sent to terminal 3"},
        {"set percent 4", false, "the terminal reads it at its next start"},
        {"set percent 5", true, "percent index must be 0..4"},
        {"set credit-limit 7 3", false, "credit-limit of terminal 3 set to index 7"},
        {"set speed 1", true, "setting must be"},
        {"meters", false, "in - out - bet + won - credit = 0"},
        {"journal 2", false, "setting 7"},
        {"journal x", true, "n must be"},
        {"ping", false, "ping sent"},
        {"notice 300", true, "notice must be"},
    };
    for (const Case& c : after) {
        const controller::ConsoleResult r = console.Execute(c.line);
        EXPECT_EQ(r.error, c.error) << c.line << ": " << r.text;
        EXPECT_NE(r.text.find(c.contains), std::string::npos) << c.line << ": " << r.text;
    }
    EXPECT_EQ(emulator->Meters(2)[10], 4);
    EXPECT_EQ(emulator->Meters(2)[8], 7);
    FakeTerminal second(*emulator);
    second.Ask(2, {4, 1});
    const controller::ConsoleResult several = console.Execute("cashout");
    EXPECT_TRUE(several.error);
    EXPECT_NE(several.text.find("several terminals are online"), std::string::npos) << several.text;
    EXPECT_FALSE(console.Execute("cashout 5").error);
    const auto request = second.Next(true);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->payload, std::vector<uint8_t>{4});  // to the terminal named, not the other one
    EXPECT_EQ(console.Execute("wait 2").wait_ms, 2000u);
    EXPECT_TRUE(console.Execute("quit").quit);
}

// While alive, the calling thread works in a network namespace of its own, made and brought up
// here: a private loopback that no other program's datagrams reach. Needs CAP_SYS_ADMIN (see Ok).
class PrivateNetwork {
  public:
    PrivateNetwork() {
        original_ = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        if (original_ < 0 || unshare(CLONE_NEWNET) != 0) return;
        entered_ = true;
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq lo{};
        std::snprintf(lo.ifr_name, sizeof lo.ifr_name, "lo");
        up_ = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &lo) == 0 && ((lo.ifr_flags |= IFF_UP), ioctl(fd, SIOCSIFFLAGS, &lo) == 0);
        if (fd >= 0) close(fd);
    }
    // Back to the namespace the thread had; the private one goes with its last socket.
    ~PrivateNetwork() {
        if (entered_) setns(original_, CLONE_NEWNET);
        if (original_ >= 0) close(original_);
    }
    PrivateNetwork(const PrivateNetwork&) = delete;
    PrivateNetwork& operator=(const PrivateNetwork&) = delete;
    bool Ok() const { return entered_ && up_; }

  private:
    int original_ = -1;
    bool entered_ = false, up_ = false;
};

// With a raw socket the emulator hears a terminal that sends to any port of its address, while the
// kernel keeps back what it would not handle: datagrams to other addresses and datagrams whose link
// header is addressed to another port. Those never wake it.
TEST_F(EmulatorTest, RawSocketHearsOnlyWhatItHandles) {
    PrivateNetwork network;
    if (!network.Ok()) GTEST_SKIP() << "no network namespace of our own here";
    options.raw = controller::RawMode::Auto;
    Start();
    if (!emulator->RawActive()) GTEST_SKIP() << emulator->RawUnavailableReason();
    const int raw = emulator->Fds().back();
    platform::UdpSocket sender;
    sender.Open("127.0.0.1", 0);
    const uint16_t elsewhere = static_cast<uint16_t>(emulator->Port() == 65535 ? 1024 : emulator->Port() + 1);
    // Each datagram carries its own scramble key, which tells them apart on the raw socket.
    const auto send = [&](const std::string& to, uint16_t header_port, uint16_t type,
                          const std::vector<uint8_t>& payload, uint16_t key) {
        std::vector<uint8_t> d;
        udplink::BuildDatagram(d, {type, false, 1, 0, header_port}, payload.data(), payload.size(), key,
                               udplink::TLinkConstants{});
        sender.SendTo(to, elsewhere, d);
    };
    // Datagrams of every length up to the longest a terminal sends (a write of 100 bytes), each
    // with a twin addressed to a port that differs in one bit; and one to another address.
    std::multiset<int> wanted;
    send("127.0.0.2", emulator->Port(), 10, {}, 71);
    for (uint16_t i = 0; i < 26; ++i) {
        const std::vector<uint8_t> payload = Write(0, std::vector<int32_t>(i, 0x01020304 * i));
        const auto key = static_cast<uint16_t>(1000 + 2477 * i);
        send("127.0.0.1", static_cast<uint16_t>(emulator->Port() ^ (1u << (i % 16))), 1, payload, 72);
        send("127.0.0.1", emulator->Port(), 1, payload, key);
        wanted.insert(key);
    }

    // Everything wanted arrives, and nothing else of ours with it.
    std::multiset<int> keys;
    while (keys.size() < wanted.size()) {
        pollfd p{raw, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 5000), 1) << "a datagram the emulator handles never reached its raw socket";
        uint8_t head[64];
        const ssize_t n = recv(raw, head, sizeof head, 0);
        ASSERT_GE(n, 28);
        const size_t ihl = static_cast<size_t>(head[0] & 0x0F) * 4;
        const uint16_t source_port = static_cast<uint16_t>(head[ihl] << 8 | head[ihl + 1]);
        if (source_port == sender.LocalPort()) keys.insert(head[ihl + 8 + 5] | head[ihl + 8 + 6] << 8);
    }
    EXPECT_EQ(keys, wanted);

    // And the emulator answers what reaches it so.
    send("127.0.0.1", emulator->Port(), 10, {}, 74);
    pollfd p{raw, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    emulator->Service();
    p = {sender.Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1) << "no answer to the hello";
    platform::Datagram answer;
    ASSERT_TRUE(sender.Receive(answer));
    udplink::TPacketHeader h;
    EXPECT_EQ(udplink::DecodeDatagram(answer.bytes.data(), answer.bytes.size(), sender.LocalPort(),
                                      udplink::TLinkConstants{}, h),
              udplink::TDecodeResult::Ok);
    EXPECT_EQ(h.type, 10);
}

}  // namespace
