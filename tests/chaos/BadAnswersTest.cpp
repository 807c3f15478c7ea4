// Bad answers from the controller, one per case, while game 0 starts or plays: each ends with its
// message (or is handled as the game handles a damaged memory), never a crash or a silent wrong
// value, and the money in the controller's memory stays as it was.
#include <cstring>
#include <functional>

#include "ChaosFixture.h"
#include "RelayFixture.h"

namespace {

using namespace slot;
using faultrelay::Direction;

class BadAnswersTest : public RelayGameTest {
  public:
    // The controller's replies of one type pass through edit on their way to the terminal.
    void EditReplies(uint16_t type, std::function<void(udplink::TPacketHeader&, std::vector<uint8_t>&)> edit) {
        relay->Rewrite = [type, edit](Direction d, udplink::TPacketHeader& h, std::vector<uint8_t>& payload) {
            if (d == Direction::ToTerminal && h.is_reply && h.type == type) edit(h, payload);
            return true;
        };
    }
    // A meter cell of the memory image in a read reply (after its two address bytes).
    static void SetCell(std::vector<uint8_t>& payload, int cell, int32_t value) {
        if (payload.size() >= 2 + 4 * static_cast<size_t>(cell + 1))
            std::memcpy(payload.data() + 2 + 4 * cell, &value, 4);
    }
};

enum class Outcome {
    StartFails,      // the start-up raises the message
    PlayFails,       // the program ends during play with the message
    Locked,          // the game shows its lock screen
    PendingDropped,  // the pending win is dropped, not credited
    PlaysOn,         // nothing to see: play goes on
};

struct BadAnswer {
    const char* what;
    std::function<void(BadAnswersTest&, controller::Emulator&)> fault;
    Outcome outcome;
    const char* message;
};

TEST_F(BadAnswersTest, EachBadAnswerGivesItsMessageAndKeepsTheMoney) {
    using T = BadAnswersTest;
    using H = udplink::TPacketHeader;
    using P = std::vector<uint8_t>;
    const BadAnswer cases[] = {
        {"registration reply of 2 bytes", [](T&, controller::Emulator& e) { e.Options().register_reply_length = 2; },
         Outcome::StartFails, "Can not registry, check INI file settings."},
        {"registration reply of 4 bytes", [](T&, controller::Emulator& e) { e.Options().register_reply_length = 4; },
         Outcome::StartFails, "Can not registry, check INI file settings."},
        {"registration reply of another sequence",
         [](T& t, controller::Emulator&) { t.EditReplies(2, [](H& h, P&) { h.seq ^= 0x55; }); },
         Outcome::StartFails, "Can not registry, check INI file settings."},
        {"memory-read reply cut short",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { p.resize(2 + 30); }); },
         Outcome::StartFails, "Memory read operation failed"},
        {"memory-read reply of one byte",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { p.resize(1); }); },
         Outcome::StartFails, "Memory read operation failed"},
        {"memory-read reply for another address",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { p[0] = 4; }); },
         Outcome::StartFails, "Memory read operation failed"},
        {"memory read answered with another type",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H& h, P&) { h.type = 3; }); },
         Outcome::PlayFails, "Network controller connection failed"},
        {"memory write answered with status 0", [](T&, controller::Emulator& e) { e.Options().refuse_writes = true; },
         Outcome::PlayFails, "Memory write operation failed"},
        {"memory write answered with another sequence",
         [](T& t, controller::Emulator&) { t.EditReplies(1, [](H& h, P&) { h.seq ^= 0x55; }); },
         Outcome::PlayFails, "Network controller connection failed"},
        {"memory write answered with another type",
         [](T& t, controller::Emulator&) { t.EditReplies(1, [](H& h, P&) { h.type = 5; }); },
         Outcome::PlayFails, "Network controller connection failed"},
        {"info text of 300 bytes",
         [](T& t, controller::Emulator&) { t.EditReplies(3, [](H&, P& p) { p.assign(300, 'x'); }); },
         Outcome::PlaysOn, ""},
        {"memory image with a negative credit",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { SetCell(p, 2, -5); }); },
         Outcome::Locked, ""},
        {"memory image with a negative total bet",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { SetCell(p, 4, -1); }); },
         Outcome::Locked, ""},
        {"memory image with a pending win above the limit",
         [](T& t, controller::Emulator&) { t.EditReplies(0, [](H&, P& p) { SetCell(p, 5, 100001); }); },
         Outcome::PendingDropped, ""},
    };
    int tried = 0;
    for (const BadAnswer& c : cases) {
        SCOPED_TRACE(c.what);
        ++tried;
        // A controller of its own for each case, holding a credit of 500.
        StopTerminalAndRelay();
        StopEmulator();
        RemoveDatabase(database);
        StartRelay(1);
        ConnectTerminal();
        Insert(500);
        ASSERT_TRUE(Drain());
        c.fault(*this, *emulator);
        std::string raised;
        try {
            PowerUpAgain();
        } catch (const std::exception& e) {
            raised = e.what();
        }
        if (c.outcome == Outcome::StartFails) {
            EXPECT_EQ(raised, c.message);
        } else {
            ASSERT_EQ(raised, "");
            if (c.outcome == Outcome::PlayFails) {
                // Money changes make the terminal write its meters.
                emulator->InsertCredit(0, 20);
                EXPECT_TRUE(Until([&] { return exit_code.has_value(); }, 1000));
                EXPECT_EQ(LastMessageBox(), std::string("Critical error:\r") + c.message);
            } else if (c.outcome == Outcome::Locked) {
                EXPECT_EQ(G().State(), gsLocked);
                Press(kStart);
                EXPECT_EQ(M().FTotalBet, emulator->Meters(0)[4]) << "no stake while locked";
            } else if (c.outcome == Outcome::PendingDropped) {
                EXPECT_EQ(M().FCredit, 500);
                EXPECT_EQ(M().FPendingWin, 0);
            } else {
                EXPECT_EQ(M().FCredit, 500);
                EXPECT_EQ(G().State(), gsIdle);
                EXPECT_FALSE(exit_code.has_value()) << LastMessageBox();
            }
        }
        // Where the answer did not damage the image the terminal saw, the controller's memory keeps
        // the money and the terminal, started again on good answers, plays with it.
        emulator->Options().register_reply_length = 3;
        emulator->Options().refuse_writes = false;
        relay->Rewrite = nullptr;
        if (c.outcome == Outcome::Locked) continue;  // the damaged image is the controller's now
        EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
        EXPECT_EQ(emulator->Meters(0)[2], 500) << "the credit in the controller";
        PowerUpAgain();
        EXPECT_EQ(M().FCredit, 500);
        EXPECT_EQ(G().State(), gsIdle);
    }
    chaos::Report("bad answers: " + std::to_string(tried) + " tried, credit lost 0");
}

}  // namespace
