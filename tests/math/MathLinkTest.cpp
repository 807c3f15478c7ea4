// The mathematics objects with the IO manager against the controller emulator on loopback: meters
// mirrored into the controller's memory, the shared variables record between modules, credit-in
// and payout, and game 5's counter (cell 12) kept across module switches and a restart.
#include <gtest/gtest.h>

#include "../link/LinkFixture.h"
#include "games/fendor/Fendor_Math.h"
#include "games/kolvat/Kolvat_Math.h"
#include "math/BaseMath.h"

namespace {

class MathLinkTest : public LinkTest {
  protected:
    void TearDown() override {
        DropMaths();
        LinkTest::TearDown();
    }

    void DropMaths() {
        kolvat.reset();
        selector.reset();
        fendor.reset();
    }

    // Power-up as the core does it: the IO manager, registration, then every module's math.
    void PowerUp() {
        StartTerminal();
        io->Register(1, {0, 5});
        fendor = std::make_unique<Fendor::TMath>(nullptr, io.get());
        kolvat = std::make_unique<Kolvat::TMath>(nullptr, io.get());
        selector = std::make_unique<TBaseMath>(nullptr, io.get());
    }

    // Leaving module `from` for module `to`, as the game modules do it.
    static void Switch(TBaseMath& from, TBaseMath& to) {
        from.StoreVariables();
        to.LoadVariables();
        to.AttachIO();
    }

    int32_t ControllerCell(int cell) { return emulator->Meters(0).at(static_cast<size_t>(cell)); }

    std::unique_ptr<Fendor::TMath> fendor;
    std::unique_ptr<Kolvat::TMath> kolvat;
    std::unique_ptr<TBaseMath> selector;
};

TEST_F(MathLinkTest, GameCounterSurvivesOtherModulesAndARestart) {
    StartEmulator();
    PowerUp();
    fendor->RecoverPendingWin();
    fendor->StoreVariables();
    Switch(*selector, *fendor);
    for (int i = 0; i < 3; ++i) fendor->CountGame();
    ASSERT_TRUE(Drain());
    EXPECT_EQ(ControllerCell(12), 3);

    // Through the selector into game 0, which plays and saves its meters.
    Switch(*fendor, *selector);
    Switch(*selector, *kolvat);
    kolvat->AddCredit(20);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(ControllerCell(12), 3);
    EXPECT_EQ(ControllerCell(2), 20);

    // Back in game 5 the count goes on from where it was.
    Switch(*kolvat, *selector);
    Switch(*selector, *fendor);
    EXPECT_EQ(fendor->FGameCounter, 3);
    EXPECT_EQ(fendor->FCredit, 20);
    fendor->CountGame();
    Switch(*fendor, *selector);
    Switch(*selector, *kolvat);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(ControllerCell(12), 4);

    // Restart while game 0 is active: every new object loads the counter game 5 left.
    DropMaths();
    io.reset();
    PowerUp();
    EXPECT_EQ(fendor->FGameCounter, 4);
    EXPECT_EQ(fendor->FCredit, 20);
    EXPECT_TRUE(fendor->GameCountHigh() == false);
}

TEST_F(MathLinkTest, MetersAreMirroredAndCreditInReachesTheAttachedObject) {
    StartEmulator();
    PowerUp();
    std::vector<int32_t> kolvat_credits, selector_credits;
    kolvat->OnCreditIn = [&](int32_t amount) { kolvat_credits.push_back(amount); };
    selector->OnCreditIn = [&](int32_t amount) { selector_credits.push_back(amount); };
    Switch(*selector, *kolvat);
    emulator->InsertCredit(0, 250);
    ASSERT_TRUE(app->RunUntil([&] { return !kolvat_credits.empty(); }, 500));
    EXPECT_EQ(kolvat_credits, std::vector<int32_t>{250});
    EXPECT_TRUE(selector_credits.empty());

    kolvat->AddCredit(250);
    kolvat->FLineBet = 2;
    kolvat->FPlayedLines = 9;
    kolvat->Spin();
    kolvat->SaveRound();
    ASSERT_TRUE(Drain());
    const auto cells = emulator->Meters(0);
    EXPECT_EQ(cells[0], 250);
    EXPECT_EQ(cells[4], 18);
    EXPECT_EQ(cells[2], 250 - 18);
    EXPECT_EQ(cells[5], kolvat->FWin);  // the pending win mirrors the round's win
    EXPECT_EQ(cells[6], 250);
}

TEST_F(MathLinkTest, PayoutOfZeroStillQueuesAPayout) {
    StartEmulator();
    PowerUp();
    Switch(*selector, *kolvat);
    ASSERT_TRUE(Drain());
    sent.clear();
    kolvat->Payout();
    ASSERT_TRUE(Drain());
    ASSERT_EQ(SentCount(mtPayout), 1u);
    for (const Sent& s : sent) {
        if (s.type == mtPayout && !s.is_reply) {
            EXPECT_EQ(s.payload, (std::vector<uint8_t>{0, 0, 0, 0}));
        }
    }
    EXPECT_EQ(kolvat->FTotalOut, 0);
}

TEST_F(MathLinkTest, SettingsComeFromTheControllersMemory) {
    StartEmulator();
    PowerUp();
    emulator->SetSetting(0, 10, 4);
    emulator->SetSetting(0, 8, 2);
    DropMaths();
    io.reset();
    PowerUp();
    EXPECT_EQ(kolvat->FPercentIndex, 4);
    EXPECT_EQ(kolvat->TargetPercent(), 96);
    EXPECT_EQ(kolvat->CreditLimit(), 30000);
}

}  // namespace
