// The IO manager against the controller emulator on 127.0.0.1: discovery, registration, the
// memory load and save, the send queue, controller requests, and the failures that end the program.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>

#include "LinkFixture.h"

namespace {

// A datagram crafted as if the controller had sent it, from a socket bound to address.
class FakeController {
  public:
    // A stranger: its own socket on address.
    FakeController(const std::string& address, uint16_t terminal_port) : terminal_port_(terminal_port) {
        socket_.Open(address, 0);
        fd_ = socket_.Fd();
    }
    // The controller itself: datagrams crafted by the test leave from the emulator's own socket.
    FakeController(controller::Emulator& emulator, TIOManager& io)
        : terminal_port_(static_cast<uint16_t>(io.Packet().FLocalPort)), fd_(emulator.Fds()[0]) {}
    void Request(uint16_t type, std::vector<uint8_t> payload, uint8_t seq, uint8_t attempt = 0) {
        Send(type, std::move(payload), false, seq, attempt);
    }
    void Send(uint16_t type, std::vector<uint8_t> payload, bool is_reply, uint8_t seq, uint8_t attempt = 0) {
        std::vector<uint8_t> out;
        udplink::BuildDatagram(out, {type, is_reply, seq, attempt, terminal_port_}, payload.data(),
                               payload.size(), 77, udplink::TLinkConstants{});
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(terminal_port_);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(sendto(fd_, out.data(), out.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  static_cast<ssize_t>(out.size()));
    }

  private:
    platform::UdpSocket socket_;
    uint16_t terminal_port_;
    int fd_ = -1;
};

TEST_F(LinkTest, DiscoveryTakesTheControllersAddressAndPort) {
    StartEmulator();
    StartTerminal();
    EXPECT_EQ(io->Packet().FHost, "127.0.0.1");
    EXPECT_EQ(io->Packet().FAddresseePort, emulator->Port());
    EXPECT_EQ(io->Packet().FAcceptFrom, "127.0.0.1");
    EXPECT_EQ(io->Packet().FLinkState, psIdle);
    EXPECT_FALSE(io->FConnectionFailed);
    EXPECT_EQ(app->TickCount(), 0u);  // waits never run a tick
}

TEST_F(LinkTest, RegistrationLoadAndSaveOfSeventeenBlocks) {
    StartEmulator();
    StartTerminal();
    io->Register(3, {0, 4, 8});
    const auto t = emulator->Terminal(2);
    ASSERT_TRUE(t.has_value());
    EXPECT_TRUE(t->online);
    EXPECT_EQ(t->games, (std::vector<uint8_t>{0, 4, 8}));
    EXPECT_EQ(io->FLocalIndex, 3);

    emulator->SetSetting(2, 10, 3);
    io->SetBlockCount(17);
    for (int i = 0; i < 17; ++i) io->SetBlock(i, &meters[i]);
    sent.clear();
    io->LoadMemory();
    ASSERT_EQ(SentCount(mtReadMemory), 1u);
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{0, 0, 68, 0}));  // one read of 68 bytes at 0
    EXPECT_EQ(meters[10], 3);
    EXPECT_EQ(io->FInfoText1, options.info_text1);
    EXPECT_EQ(io->FInfoText2, options.info_text2);
    EXPECT_EQ(io->FInfoBytesLength, 4);
    EXPECT_EQ(io->FInfoBytes[0], 1);

    meters[0] = 500;
    meters[2] = 500;
    meters[16] = -2;
    sent.clear();
    io->SaveMemory();
    ASSERT_EQ(io->QueueCount(), 1);
    EXPECT_EQ(io->QueueEntry(0).Length, 68);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(SentCount(mtWriteMemory), 1u);
    EXPECT_EQ(sent[0].payload.size(), 70u);
    const std::vector<int32_t> cells = emulator->Meters(2);
    EXPECT_EQ(cells[0], 500);
    EXPECT_EQ(cells[2], 500);
    EXPECT_EQ(cells[16], -2);
    EXPECT_EQ(cells[10], 3);
}

TEST_F(LinkTest, NoBlocksMeansNoMemoryTraffic) {
    StartEmulator();
    StartTerminal();
    io->Register(1, {0});
    sent.clear();
    io->LoadMemory();
    io->SaveMemory();
    EXPECT_EQ(SentCount(mtReadMemory), 0u);
    EXPECT_EQ(io->QueueCount(), 0);
    EXPECT_EQ(SentCount(mtInfoText1) + SentCount(mtInfoText2) + SentCount(mtInfoBytes), 3u);
}

TEST_F(LinkTest, RegistrationFailures) {
    struct Case {
        int reply_length;
        bool answer;
        int index;
        const char* message;
    };
    const Case cases[] = {
        {2, true, 1, "Can not registry, check INI file settings."},
        {4, true, 1, "Can not registry, check INI file settings."},
        {3, false, 1, "Can not registry, check INI file settings."},
        {3, true, 26, "LocalIndex must be less or equal 25, check INI file settings."},
    };
    StartEmulator();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "reply " << c.reply_length << " answer " << c.answer << " index " << c.index);
        emulator->Options().register_reply_length = c.reply_length;
        emulator->Options().answer_requests = true;
        StartTerminal();
        emulator->Options().answer_requests = c.answer;
        try {
            io->Register(c.index, {0});
            ADD_FAILURE() << "registration did not fail";
        } catch (const EGameError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        io.reset();
    }
}

TEST_F(LinkTest, NoControllerFailsDiscoveryThenRegistration) {
    options.answer_requests = false;
    StartEmulator();
    StartTerminal();
    EXPECT_TRUE(io->FConnectionFailed);
    EXPECT_FALSE(io->Packet().FEnabled);
    EXPECT_THROW(io->Register(1, {0}), EGameError);
}

TEST_F(LinkTest, CreditInDuplicateRule) {
    StartRegistered();
    FakeController fake(*emulator, *io);
    struct Step {
        uint8_t index, seq, attempt;
        uint16_t amount;
        std::vector<int32_t> credited;  // after the step
    };
    const Step steps[] = {
        {0, 5, 0, 100, {100}},                 // new
        {0, 5, 1, 100, {100}},                 // its retransmission: counted once
        {0, 5, 1, 200, {100, 200}},            // a retransmission with another amount counts
        {0, 6, 0, 200, {100, 200, 200}},       // a new message with the same amount counts
        {0, 6, 1, 200, {100, 200, 200}},       // duplicate
        {0, 6, 0, 200, {100, 200, 200}},       // the first transmission delivered twice: once
        {0, 7, 0, 200, {100, 200, 200, 200}},  // the next message, same amount: counts
        {1, 8, 0, 300, {100, 200, 200, 200}},  // another terminal's: acknowledged, ignored
        {0, 9, 0, 0, {100, 200, 200, 200}},    // nothing to count
    };
    size_t n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << n);
        fake.Request(mtCreditIn,
                     {s.index, static_cast<uint8_t>(s.amount & 0xFF), static_cast<uint8_t>(s.amount >> 8)},
                     s.seq, s.attempt);
        ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) > n; }, 100));
        ++n;
        EXPECT_EQ(credits, s.credited);
        EXPECT_EQ(sent.back().seq, s.seq);
        EXPECT_TRUE(sent.back().payload.empty());
    }
}

TEST_F(LinkTest, CreditInBeforeAnyHandlerWaitsForTheRetransmission) {
    StartRegistered();
    io->OnCreditIn = nullptr;
    FakeController fake(*emulator, *io);
    fake.Request(mtCreditIn, {0, 50, 0}, 9, 0);
    app->RunTicks(20);
    EXPECT_EQ(SentCount(mtCreditIn, true), 0u);  // not confirmed: nobody counted it
    io->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) { credits.push_back(amount); };
    fake.Request(mtCreditIn, {0, 50, 0}, 9, 1);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 1; }, 100));
    EXPECT_EQ(credits, std::vector<int32_t>{50});
}

// A credit-in that changes the meters is answered once the image holding it is stored, so the
// controller never sees a credit confirmed that its memory lacks: with the write unanswered the
// link fails and the controller journals the credit as not delivered.
TEST_F(LinkTest, CreditInIsAnsweredOnceItsMetersAreStored) {
    StartRegistered();
    io->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) {
        meters[0] += amount;
        meters[2] += amount;
        io->SaveMemory();
    };
    emulator->InsertCredit(0, 70);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 1; }, 200));
    size_t write = sent.size(), answer = sent.size();
    for (size_t i = 0; i < sent.size(); ++i) {
        if (sent[i].type == mtWriteMemory && !sent[i].is_reply && write == sent.size()) write = i;
        if (sent[i].type == mtCreditIn && sent[i].is_reply) answer = i;
    }
    EXPECT_LT(write, answer) << "the write goes out before the answer";
    ASSERT_TRUE(Drain());
    EXPECT_EQ(emulator->Meters(0)[0], 70);

    emulator->Options().answer_requests = false;  // the next write is never stored
    sent.clear();
    emulator->InsertCredit(0, 30);
    ASSERT_TRUE(app->RunUntil([&] { return exit_code.has_value(); }, 600));
    EXPECT_EQ(LastMessageBox(), "Critical error:\rNetwork controller connection failed");
    EXPECT_EQ(SentCount(mtCreditIn, true), 0u);
    app->RunTicks(300);  // the controller's retransmission finds the link gone
    bool undelivered = false;
    for (const controller::JournalEntry& e : emulator->Journal(20, 0))
        undelivered = undelivered || (e.event == "credit-in" && e.detail == "not delivered: link lost");
    EXPECT_TRUE(undelivered);
    EXPECT_EQ(emulator->Meters(0)[0], 70);
}

TEST_F(LinkTest, CreditInWaitsForItsImageInAFullQueue) {
    // With the queue full, the credit's image takes the place of an older one waiting to be
    // written; the answer still waits until that write is stored.
    StartRegistered();
    io->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) {
        meters[0] += amount;
        meters[2] += amount;
        io->SaveMemory();
    };
    emulator->Options().answer_requests = false;  // no write is stored
    for (int i = 0; i < TIOManager::queue_capacity; ++i) io->SaveMemory();
    ASSERT_EQ(io->QueueCount(), TIOManager::queue_capacity - 1);
    sent.clear();
    emulator->InsertCredit(0, 30);
    ASSERT_TRUE(app->RunUntil([&] { return meters[0] == 30 || exit_code.has_value(); }, 200));
    app->RunTicks(20);
    EXPECT_EQ(SentCount(mtCreditIn, true), 0u) << "answered before its image was stored";
}

TEST_F(LinkTest, MoneyRequestsDuringAMemoryLoadWaitForTheRetransmission) {
    // A second mathematics object declares its cells and loads them while the first one's handlers
    // are still attached. Handled now, a credit-in or cash-out would save the new, not yet loaded
    // cells over the controller's meters.
    StartRegistered();
    meters[0] = 900;
    meters[2] = 400;
    io->SaveMemory();
    ASSERT_TRUE(Drain());
    io->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) {
        credits.push_back(amount);
        io->SaveMemory();
    };
    io->OnCashOutRequest = [this](int32_t index) {
        cash_outs.push_back(index);
        io->SaveMemory();
    };
    FakeController fake(*emulator, *io);
    // A credit counted before the load whose acknowledgement the controller missed.
    fake.Request(mtCreditIn, {0, 20, 0}, 8, 0);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 1; }, 100));
    ASSERT_TRUE(Drain());
    credits.clear();
    sent.clear();
    int32_t next[17] = {};
    io->SetBlockCount(17);
    for (int i = 0; i < 17; ++i) io->SetBlock(i, &next[i]);
    fake.Request(mtCreditIn, {0, 20, 0}, 8, 1);  // its retransmission: confirmed, not counted again
    fake.Request(mtCreditIn, {0, 50, 0}, 9, 0);
    fake.Request(mtCashOutRequest, {0}, 10, 0);
    io->LoadMemory();
    EXPECT_EQ(next[0], 900);
    EXPECT_EQ(next[2], 400);
    EXPECT_TRUE(credits.empty());
    EXPECT_TRUE(cash_outs.empty());
    ASSERT_EQ(SentCount(mtCreditIn, true), 1u);
    for (const Sent& s : sent) {
        if (s.type == mtCreditIn) {
            EXPECT_EQ(s.seq, 8);
        }
    }
    EXPECT_EQ(SentCount(mtCashOutRequest, true), 0u);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(emulator->Meters(0)[0], 900);
    EXPECT_EQ(emulator->Meters(0)[2], 400);

    // The retransmissions arrive once the load is done and are handled as first transmissions.
    fake.Request(mtCreditIn, {0, 50, 0}, 9, 1);
    fake.Request(mtCashOutRequest, {0}, 10, 1);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCashOutRequest, true) == 1; }, 100));
    EXPECT_EQ(credits, std::vector<int32_t>{50});
    EXPECT_EQ(cash_outs, std::vector<int32_t>{0});
}

TEST_F(LinkTest, ControllerRequestsAndTheirAnswers) {
    StartRegistered(4);
    FakeController fake(*emulator, *io);
    struct Case {
        uint16_t type;
        std::vector<uint8_t> payload;
        bool answered;
        std::vector<uint8_t> reply;
    };
    const Case cases[] = {
        {mtPing8, {1, 2, 3}, true, {}},
        {mtPing9, {}, true, {}},
        {mtNotice28, {7}, true, {}},
        {mtPayout, {1, 0, 0, 0, 2}, true, {}},
        {mtSystem, {2}, true, {3}},         // unknown command: acknowledged, nothing done
        {mtSystem, {0}, true, {3}},         // minimise
        {mtSystem, {}, false, {}},          // malformed: no answer
        {mtCashOutRequest, {2}, true, {}},  // another terminal's
        {mtCashOutRequest, {3}, true, {}},  // ours
        {mtCreditIn, {3, 1}, false, {}},    // too short for its amount
        {44, {}, false, {}},                // unknown request type
    };
    uint8_t seq = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " payload size " << c.payload.size());
        sent.clear();
        fake.Request(c.type, c.payload, ++seq);
        app->RunTicks(3);
        ASSERT_EQ(SentCount(c.type, true), c.answered ? 1u : 0u);
        if (c.answered) {
            EXPECT_EQ(sent.back().payload, c.reply);
            EXPECT_EQ(sent.back().seq, seq);
        }
    }
    EXPECT_EQ(commands, std::vector<int>{0});
    EXPECT_EQ(cash_outs, std::vector<int32_t>{3});
    EXPECT_TRUE(credits.empty());
    EXPECT_FALSE(app->Terminated());
}

TEST_F(LinkTest, EmulatorCreditCashOutAndStopReachTheTerminal) {
    StartRegistered();
    emulator->InsertCredit(0, 70000);  // two credit-ins: 65535 and 4465
    ASSERT_TRUE(app->RunUntil([&] { return credits.size() == 2; }, 100));
    EXPECT_EQ(credits, (std::vector<int32_t>{65535, 4465}));
    emulator->CashOut(0);
    ASSERT_TRUE(app->RunUntil([&] { return cash_outs.size() == 1; }, 100));
    EXPECT_EQ(cash_outs[0], 0);
    io->OnSystemCommand = [this](uint8_t command) {
        commands.push_back(command);
        if (command == 1) app->EndLoop();
    };
    emulator->SystemCommand(0, 1);
    app->RunTicks(100);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(commands, std::vector<int>{1});
    emulator->Service();  // the stop's acknowledgement, sent as the terminal's loop ended
    int acknowledged = 0;
    for (const auto& j : emulator->Journal(20)) acknowledged += j.detail == "acknowledged" ? 1 : 0;
    EXPECT_EQ(acknowledged, 4);  // two credit-ins, the cash-out request and the stop
}

TEST_F(LinkTest, PayoutAndKeepAliveGoThroughTheQueue) {
    StartRegistered();
    io->SendPayout(1234);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(SentCount(mtPayout), 1u);
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{0xD2, 0x04, 0, 0}));
    const auto journal = emulator->Journal(1);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].event, "payout");
    EXPECT_EQ(journal[0].amount, 1234);

    sent.clear();
    app->RunTicks(TIOManager::keep_alive_interval_ticks + 10);
    EXPECT_EQ(SentCount(mtHello), 1u);
    // The meters are rewritten every 101 polls of 2 ticks even without a change.
    EXPECT_EQ(SentCount(mtWriteMemory),
              static_cast<size_t>((TIOManager::keep_alive_interval_ticks + 10) / 202));
}

TEST_F(LinkTest, OneRequestPerAcknowledgement) {
    StartRegistered();
    emulator->Options().answer_requests = false;
    io->SendPayout(1);
    io->SendPayout(2);
    app->RunTicks(50);
    EXPECT_EQ(SentCount(mtPayout), 1u);  // the second waits for the first's answer
    EXPECT_EQ(io->QueueCount(), 1);
    emulator->Options().answer_requests = true;
    ASSERT_TRUE(Drain());
    EXPECT_EQ(SentCount(mtPayout), 3u);  // first, its retransmission, second
    EXPECT_EQ(sent[1].attempt, 1);
}

TEST_F(LinkTest, LinkLossEndsTheProgramAtTheNextPoll) {
    StartRegistered();
    StopEmulator();
    io->SaveMemory();
    ASSERT_TRUE(app->RunUntil([&] { return exit_code.has_value(); }, 1000));
    EXPECT_EQ(LastMessageBox(), "Critical error:\rNetwork controller connection failed");
    EXPECT_EQ(SentCount(mtWriteMemory), 2u);
    EXPECT_TRUE(io->FConnectionFailed);
}

TEST_F(LinkTest, RefusedWriteEndsTheProgram) {
    StartRegistered();
    emulator->Options().refuse_writes = true;
    meters[2] = 9;
    io->SaveMemory();
    ASSERT_TRUE(app->RunUntil([&] { return exit_code.has_value(); }, 100));
    EXPECT_EQ(LastMessageBox(), "Critical error:\rMemory write operation failed");
    EXPECT_EQ(emulator->Meters(0)[2], 0);  // the controller kept the last accepted image
    EXPECT_FALSE(io->Packet().FEnabled);
}

TEST_F(LinkTest, OnlyTheControllersAddressAndPortAreHeard) {
    // Valid money requests, a stop and write replies of every sequence number, all refusing the
    // write outstanding, from another address and from another port of the controller's address.
    StartRegistered();
    meters[0] = meters[2] = 40;
    io->SaveMemory();
    ASSERT_TRUE(Drain());
    emulator->Options().answer_requests = false;
    meters[0] = meters[2] = 90;
    io->SaveMemory();
    ASSERT_TRUE(app->RunUntil([&] { return io->Packet().FLinkState == psWaiting; }, 10));
    const auto terminal_port = static_cast<uint16_t>(io->Packet().FLocalPort);
    FakeController other_address("127.0.0.2", terminal_port), other_port("127.0.0.1", terminal_port);
    size_t spoofed = 0;
    for (FakeController* stranger : {&other_address, &other_port}) {
        stranger->Request(mtCreditIn, {0, 100, 0}, 3);
        stranger->Request(mtCashOutRequest, {0}, 5);
        stranger->Request(mtSystem, {1}, 4);
        spoofed += 3;
        for (int seq = 0; seq < 128; ++seq, ++spoofed) {
            stranger->Send(mtWriteMemory, {0}, true, static_cast<uint8_t>(seq));
            // Read in batches: a socket's receive buffer holds a few hundred datagrams.
            if (seq % 32 == 31) app->RunTicks(2);
        }
    }
    emulator->Options().answer_requests = true;
    ASSERT_TRUE(Drain());  // the retransmission reaches the controller, which accepts it
    const size_t accepted = credits.size() + cash_outs.size() + commands.size() +
                            (io->FMemoryWriteFailed ? 1 : 0) + (io->Packet().FEnabled ? 0 : 1);
    std::printf("spoofed datagrams sent %zu, accepted %zu\n", spoofed, accepted);
    EXPECT_EQ(accepted, 0u);
    EXPECT_EQ(SentCount(mtCreditIn, true) + SentCount(mtCashOutRequest, true) + SentCount(mtSystem, true),
              0u);  // not even answered
    app->RunTicks(10);
    EXPECT_FALSE(exit_code.has_value());
    EXPECT_EQ(emulator->Meters(0)[0], 90);
    EXPECT_EQ(emulator->Meters(0)[2], 90);
}

TEST_F(LinkTest, RepliesMustAnswerTheRequestOutstanding) {
    // From the controller's own address and port: a refusing write reply while nothing is
    // outstanding, and one of another sequence number while a write waits, are both dropped.
    StartRegistered();
    FakeController fake(*emulator, *io);
    fake.Send(mtWriteMemory, {0}, true, io->Packet().FLastSeq);
    app->RunTicks(3);
    emulator->Options().answer_requests = false;
    io->SaveMemory();
    ASSERT_TRUE(app->RunUntil([&] { return io->Packet().FLinkState == psWaiting; }, 10));
    fake.Send(mtWriteMemory, {0}, true, static_cast<uint8_t>((io->Packet().FLastSeq + 1) & 0x7F));
    fake.Send(mtPayout, {}, true, io->Packet().FLastSeq);  // the right sequence, another type
    app->RunTicks(3);
    EXPECT_EQ(io->Packet().FUnmatchedReplies, 3u);
    EXPECT_EQ(io->Packet().FLinkState, psWaiting);
    EXPECT_FALSE(io->FMemoryWriteFailed);
    EXPECT_FALSE(exit_code.has_value());
}

TEST_F(LinkTest, CreditAfterTheSequenceCameRoundIsCounted) {
    // A credit-in whose first transmission was lost arrives only as its retransmission, with the
    // sequence number and amount of a credit counted long before: it is a new credit.
    StartRegistered();
    FakeController fake(*emulator, *io);
    fake.Request(mtCreditIn, {0, 100, 0}, 5, 0);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 1; }, 100));
    app->RunTicks(static_cast<int>(TIOManager::credit_retransmission_window_ms / 10) + 1);
    fake.Request(mtCreditIn, {0, 100, 0}, 5, 1);
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 2; }, 100));
    EXPECT_EQ(credits, (std::vector<int32_t>{100, 100}));
    fake.Request(mtCreditIn, {0, 100, 0}, 5, 1);  // its own retransmission soon after is not
    ASSERT_TRUE(app->RunUntil([&] { return SentCount(mtCreditIn, true) == 3; }, 100));
    EXPECT_EQ(credits, (std::vector<int32_t>{100, 100}));
}

TEST_F(LinkTest, EscapeSaysGoodbyeBeforeTheProgramEnds) {
    StartRegistered();
    headless->InjectKey(platform::VK_ESCAPE);
    app->RunTicks(10);
    EXPECT_TRUE(app->Terminated());
    ASSERT_EQ(SentCount(mtGoodbye), 1u);
    EXPECT_EQ(sent.back().payload, std::vector<uint8_t>{0});
    const auto journal = emulator->Journal(1);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].event, "goodbye");
    EXPECT_FALSE(emulator->Terminal(0)->online);
}

TEST_F(LinkTest, EscapeEndsTheProgramWhenTheGoodbyeCannotBeSent) {
    StartRegistered();
    io->Packet().FHost = "not an address";  // every send is refused, as on a network that is down
    headless->InjectKey(platform::VK_ESCAPE);
    app->RunTicks(10);
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(headless->MessageBoxes().empty());
}

TEST_F(LinkTest, FullQueueReplacesAPendingImageAndOtherwiseEndsTheProgram) {
    StartRegistered();
    emulator->Options().answer_requests = false;
    io->SaveMemory();
    app->RunTicks(2);  // the first write is outstanding
    for (int i = 0; i < TIOManager::queue_capacity - 1; ++i) io->SendPayout(i);
    EXPECT_EQ(io->QueueCount(), TIOManager::queue_capacity - 1);
    EXPECT_THROW(io->SendPayout(999), EGameError);
    EXPECT_TRUE(io->FQueueOverflow);

    // A fresh terminal: images of one range replace each other when the queue is full.
    io.reset();
    emulator->Options().answer_requests = true;
    StartTerminal();
    io->Register(1, {0});
    io->SetBlockCount(17);
    for (int i = 0; i < 17; ++i) io->SetBlock(i, &meters[i]);
    emulator->Options().answer_requests = false;
    for (int i = 0; i < TIOManager::queue_capacity - 1; ++i) io->SaveMemory();
    meters[0] = 77;
    EXPECT_NO_THROW(io->SaveMemory());
    EXPECT_EQ(io->QueueCount(), TIOManager::queue_capacity - 1);
    EXPECT_EQ(io->QueueEntry(TIOManager::queue_capacity - 2).Data[0], 77);
    EXPECT_FALSE(io->FQueueOverflow);
    try {
        io->SendPayout(5);
        ADD_FAILURE() << "no overflow";
    } catch (const EGameError& e) {
        EXPECT_STREQ(e.what(), "Controller send queue overflow");
    }
    app->RunTicks(3);
    EXPECT_EQ(LastMessageBox(), "Critical error:\rController send queue overflow");
}

TEST_F(LinkTest, FailedCreationLeavesNothingBehind) {
    udplink::TLinkSettings s = Settings();
    s.controller_address = "no address";  // the discovery send fails, and Strict raises it
    EXPECT_THROW(TIOManager(nullptr, true, s), platform::SocketError);
    EXPECT_FALSE(app->OnClose);
    app->ProcessMessages();
    EXPECT_EQ(app->RunTicks(5), 5);
}

TEST_F(LinkTest, BlockDeclarationChecksItsIndexes) {
    StartEmulator();
    StartTerminal();
    int32_t cell = 0;
    io->SetBlockCount(50);
    io->SetBlock(49, &cell);
    EXPECT_EQ(io->GetBlock(49), &cell);
    EXPECT_THROW(io->SetBlock(50, &cell), ERangeError);
    EXPECT_THROW(io->SetBlockCount(51), ERangeError);
    EXPECT_THROW(io->GetBlock(-1), ERangeError);
    io->SetBlockCount(2);
    io->SetBlockCount(50);
    EXPECT_EQ(io->GetBlock(49), nullptr);  // cleared from the old count on
}

TEST_F(LinkTest, RandomDestinationPortsReachARawSocketController) {
    options.raw = controller::RawMode::Auto;
    StartEmulator();
    if (!emulator->RawActive()) GTEST_SKIP() << "no raw socket here: " << emulator->RawUnavailableReason();
    udplink::TLinkSettings s = Settings();
    s.destination_port = udplink::TDestinationPort::Random;
    StartTerminal(s);
    std::vector<uint16_t> ports;
    io->Packet().OnSent = [&](const std::string&, uint16_t port, const std::vector<uint8_t>&) {
        ports.push_back(port);
    };
    io->Register(2, {1});
    io->SetBlockCount(17);
    for (int i = 0; i < 17; ++i) io->SetBlock(i, &meters[i]);
    io->LoadMemory();
    meters[0] = meters[2] = 10;
    io->SaveMemory();
    ASSERT_TRUE(Drain());
    EXPECT_EQ(emulator->Meters(1)[2], 10);
    ASSERT_GE(ports.size(), 5u);
    EXPECT_NE(ports[0], ports[1]);
}

}  // namespace
