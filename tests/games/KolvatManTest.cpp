// The man at the desk below game 0's reels, on the headless game with a blank archive (each
// picture one flat colour, so a pixel tells which picture is drawn where).
#include <cstdlib>
#include <string>
#include <vector>

#include "KolvatFixture.h"

namespace kolvat_test {
namespace {

using Kolvat::TKolvatMan;

class KolvatManTest : public KolvatTest {
  protected:
    void SetUp() override {
        KolvatTest::SetUp();
        Start();
        game->Math().AddCredit(100);
    }
    TKolvatMan& man() { return *static_cast<Kolvat::TGameApplication&>(*game).FCharacter; }
    bool Shows(const char* path, int x, int y) {
        return Pixel(x + 1, y + 1) ==
               ColourToPixel(AssetColour(std::string("Kolvat\\Graphics\\KolMan\\") + path));
    }
};

TEST_F(KolvatManTest, ASpinStartRestartsThePapersEvenDuringAPhotograph) {
    ASSERT_TRUE(Until([this] { return man().FPhoto->IsPlaying() && man().FPhoto->FFrame >= 2; }, 20000));
    Press(slot::kStart);
    ASSERT_TRUE(Until([this] { return game->State() == slot::gsSpinning; }, 10));
    EXPECT_FALSE(man().FPhoto->IsPlaying());
    EXPECT_FALSE(man().FWaitTimer->Enabled());
    EXPECT_TRUE(man().FPapers->IsPlaying());
    EXPECT_LE(man().FPapers->FFrame, 1);
    EXPECT_GE(man().FPaperRepeats, 1);
    EXPECT_LE(man().FPaperRepeats, 4);
}

TEST_F(KolvatManTest, FlashesShowOnlyOnPhotographFrameFourAndHeadsFollowTheBody) {
    bool flashed_forward = false, backward = false;
    for (int tick = 0; tick < 20000 && !(flashed_forward && backward); ++tick) {
        app->RunTicks(1);
        FreshFrame();
        const TDXAnim& photo = *man().FPhoto;
        const bool at_flash = photo.IsPlaying() && photo.FFrame == TKolvatMan::flash_frame;
        ASSERT_EQ(Shows("LeftFlar.bmp", 80, 384), at_flash) << "photo frame " << photo.FFrame;
        ASSERT_EQ(Shows("RightFlr.bmp", 272, 384), at_flash);
        ASSERT_EQ(Shows("MakeHead.bmp", 176, 368), photo.IsPlaying());
        ASSERT_EQ(Shows("MoveHead.bmp", 176, 368), !photo.IsPlaying());
        flashed_forward = flashed_forward || (at_flash && photo.FForward);
        backward = backward || (photo.IsPlaying() && !photo.FForward);
    }
    EXPECT_TRUE(flashed_forward && backward);

    // Papers frame -> head frame, photograph frame -> head frame.
    const std::vector<int32_t> papers = {0, 1, 2, 3, 4, 4, 5, 0}, photo = {0, 1, 1, 1, 2};
    for (int32_t f = 0; f < 8; ++f) EXPECT_EQ(TKolvatMan::PapersHead(f), papers[static_cast<size_t>(f)]) << f;
    for (int32_t f = 0; f < 5; ++f) EXPECT_EQ(TKolvatMan::PhotoHead(f), photo[static_cast<size_t>(f)]) << f;
}

TEST_F(KolvatManTest, SteamPuffsFiveHundredTicksAfterThePreviousPuffEndedWhateverTheGameDoes) {
    std::vector<uint64_t> starts, ends;
    bool playing = man().FSteam->IsPlaying();
    for (int tick = 0; tick < 3000 && starts.size() < 3; ++tick) {
        if (tick == 900) Press(slot::kStart);  // a spin in the middle changes nothing
        app->RunTicks(1);
        const bool now = man().FSteam->IsPlaying();
        if (now && !playing) starts.push_back(app->TickCount());
        if (!now && playing) ends.push_back(app->TickCount());
        playing = now;
    }
    ASSERT_EQ(starts.size(), 3u);
    // The wait starts inside the tick the puff ends in, and that tick is its first.
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        EXPECT_EQ(starts[i + 1] - ends[i] + 1, static_cast<uint64_t>(TKolvatMan::steam_ticks)) << i;
}

// The main screen on the game's own pictures while the man goes through his papers, photographs and
// steam; with KALVERO_BONUS_FRAMES set to a folder the frames are saved there to be looked at.
class KolvatManFrames : public KolvatTest {};

TEST_F(KolvatManFrames, TheDeskDrawsInEveryPose) {
    Start({}, true);
    auto& man = *static_cast<Kolvat::TGameApplication&>(*game).FCharacter;
    const char* folder = std::getenv("KALVERO_BONUS_FRAMES");
    bool photo = false, steam = false;
    int saved = 0;
    for (int tick = 0; tick < 20000 && !(photo && steam && saved >= 6); ++tick) {
        app->RunTicks(1);
        const bool now_photo = man.FPhoto->IsPlaying() && man.FPhoto->FFrame == TKolvatMan::flash_frame;
        const bool now_steam = man.FSteam->IsPlaying() && man.FSteam->FFrame == 9;
        if ((now_photo && !photo) || (now_steam && !steam) || tick % 700 == 0) {
            game->Redraw(true);
            if (folder)
                headless->Screen().SaveFrame(std::string(folder) + "/main-" + std::to_string(saved) + ".png");
            ++saved;
        }
        photo = photo || now_photo;
        steam = steam || now_steam;
    }
    EXPECT_TRUE(photo && steam);
}

}  // namespace
}  // namespace kolvat_test
