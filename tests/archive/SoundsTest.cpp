// The sound bank on the headless backend (its recording shows what played when) and the SDL
// mixer device on SDL's silent driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "AppFixture.h"
#include "Fixtures.h"
#include "pack/ArchiveWriter.h"
#include "platform/sdl/SdlAudio.h"

namespace {

class SoundsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        game = Make<TTestModule>();
        other = Make<TTestModule>();
        pack::ArchiveWriter w;
        w.Add("Kolvat\\Sounds\\Bet.wav", fixtures::Wav(2205));
        w.Add("Kolvat\\Sounds\\Spin.wav", fixtures::Wav(22050));
        w.Add("Kolvat\\Sounds\\Broken.wav", {'R', 'I', 'F', 'F', 0, 0});
        w.Write((dir / "Kolvat.dat").string());
        game->FFileName = other->FFileName = (dir / "Kolvat.dat").string();
        sounds = app->FSounds.get();
        bet = sounds->Add("Kolvat\\Sounds\\Bet.wav", game);
        spin = sounds->Add("Kolvat\\Sounds\\Spin.wav", game);
        sounds->Item(spin).SetLooped(true);
    }
    // The recorded plays as "index:heard" strings, in order.
    std::vector<std::string> Plays() const {
        std::vector<std::string> out;
        for (const TSoundEvent& e : sounds->Events()) {
            if (e.kind == TSoundEvent::Play)
                out.push_back(std::to_string(e.index) + (e.heard ? ":heard" : ":silent"));
        }
        return out;
    }
    fixtures::TempDir dir;
    TTestModule* game = nullptr;
    TTestModule* other = nullptr;
    TSounds* sounds = nullptr;
    int bet = -1, spin = -1;
};

TEST_F(SoundsTest, NothingPlaysBeforeTheModuleWasActive) {
    ASSERT_TRUE(sounds->Recording());
    sounds->Item(bet).Play();
    EXPECT_FALSE(sounds->Item(bet).Playing());
    EXPECT_EQ(headless->Sound().LoadedCount(), 0u);
    EXPECT_EQ(Plays(), std::vector<std::string>{"0:silent"});
}

TEST_F(SoundsTest, PlayRestartsARunningSoundAndEventsCarryTheirTick) {
    game->Activate();
    EXPECT_EQ(headless->Sound().LoadedCount(), 2u);
    app->RunTicks(3);
    sounds->Item(bet).Play();
    const uint64_t first_start = headless->Sound().Log().back().time_us;
    app->RunTicks(2);
    sounds->Item(bet).Play();
    EXPECT_TRUE(sounds->Item(bet).Playing());
    const auto& log = headless->Sound().Log();
    EXPECT_EQ(log.back().op, platform::AudioLogEntry::Play);
    EXPECT_GT(log.back().time_us, first_start);  // started again from the beginning
    ASSERT_EQ(Plays(), (std::vector<std::string>{"0:heard", "0:heard"}));
    std::vector<uint64_t> ticks;
    for (const TSoundEvent& e : sounds->Events()) {
        if (e.kind == TSoundEvent::Play) ticks.push_back(e.tick);
    }
    EXPECT_EQ(ticks, (std::vector<uint64_t>{3, 5}));
}

TEST_F(SoundsTest, MutingStopsALoopedSoundAndSilencesPlayUntilUnmuted) {
    game->Activate();
    sounds->Item(spin).Play();
    app->RunTicks(500);
    EXPECT_TRUE(sounds->Item(spin).Playing());  // looped: still playing long after its length
    sounds->SetEnabled(false);
    EXPECT_FALSE(sounds->Item(spin).Playing());
    sounds->Item(spin).Play();
    EXPECT_FALSE(sounds->Item(spin).Playing());
    const int late = sounds->Add("Kolvat\\Sounds\\Bet.wav", game);
    EXPECT_TRUE(sounds->Item(late).FEnabled);  // added after muting: enabled
    sounds->SetEnabled(true);
    sounds->Item(spin).Play();
    EXPECT_TRUE(sounds->Item(spin).Playing());
    EXPECT_EQ(Plays(), (std::vector<std::string>{"1:heard", "1:silent", "1:heard"}));
    bool muted = false;
    for (const TSoundEvent& e : sounds->Events()) muted = muted || e.kind == TSoundEvent::Mute;
    EXPECT_TRUE(muted);
}

// Recording is the audio backend's option: the bank records only while it is on, and the SDL
// device starts with it off.
TEST_F(SoundsTest, RecordsOnlyWhileTheAudioRecords) {
    game->Activate();
    headless->Sound().SetRecording(false);
    EXPECT_FALSE(sounds->Recording());
    sounds->Item(bet).Play();
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(headless->Sound().Log().back().op, platform::AudioLogEntry::Play);  // still heard
    headless->Sound().SetRecording(true);
    sounds->Item(bet).Play();
    EXPECT_EQ(Plays(), std::vector<std::string>{"0:heard"});
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        EXPECT_FALSE(platform::CreateSdlAudio()->Recording());
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no SDL audio here: " << e.what();
    }
}

TEST_F(SoundsTest, ChangingTheLoopedFlagStopsTheSound) {
    game->Activate();
    sounds->Item(spin).Play();
    sounds->Item(spin).SetLooped(true);  // unchanged: keeps playing
    EXPECT_TRUE(sounds->Item(spin).Playing());
    sounds->Item(spin).SetLooped(false);
    EXPECT_FALSE(sounds->Item(spin).Playing());
}

TEST_F(SoundsTest, DeactivationDropsTheSamplesAndTheSamePathServesTwoModules) {
    const int twin = sounds->Add("Kolvat\\Sounds\\Bet.wav", other);
    EXPECT_NE(twin, bet);
    game->Activate();
    sounds->Item(spin).Play();
    sounds->Item(twin).Play();  // the other module was never active
    EXPECT_FALSE(sounds->Item(twin).Playing());
    game->Deactivate();
    EXPECT_EQ(headless->Sound().LoadedCount(), 0u);
    EXPECT_FALSE(sounds->Item(spin).Playing());
    sounds->Item(bet).Play();
    EXPECT_FALSE(sounds->Item(bet).Loaded());
    other->Activate();
    sounds->Item(twin).Play();
    EXPECT_TRUE(sounds->Item(twin).Playing());
    EXPECT_FALSE(sounds->Item(bet).Loaded());
    EXPECT_THROW(sounds->Item(99), ERangeError);
}

TEST_F(SoundsTest, MissingOrDamagedSoundsStopActivation) {
    const int gone = sounds->Add("Kolvat\\Sounds\\Gone.wav", other);
    try {
        other->Activate();
        FAIL() << "activated";
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "Resource Kolvat_Sounds_Gone_wav not found");
    }
    sounds->Item(gone).FFileName = "Kolvat\\Sounds\\Broken.wav";
    try {
        other->Activate();
        FAIL() << "activated";
    } catch (const EGameError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Kolvat\\Sounds\\Broken.wav: ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(other->FActive);
}

TEST(SdlAudio, AChunkLongerThanItsFileIsRefusedBeforeDecoding) {
    // The decoder would allocate the announced 2.9 GB before reading a byte.
    std::vector<uint8_t> wav = fixtures::Wav(16);
    const uint8_t huge[] = {0x20, 0x90, 0xA0, 0xB0};
    const uint8_t tag[] = {'d', 'a', 't', 'a'};
    const auto data = std::search(wav.begin(), wav.end(), std::begin(tag), std::end(tag));
    ASSERT_NE(data, wav.end());
    std::copy(std::begin(huge), std::end(huge), data + 4);
    EXPECT_NE(platform::WavProblem(wav).find("announces 2963312672 bytes, more than the file holds"),
              std::string::npos)
        << platform::WavProblem(wav);
    EXPECT_EQ(platform::WavProblem(fixtures::Wav(16)), "");
    wav.erase(wav.begin(), wav.begin() + 8);  // the decoder takes a file without its RIFF header too
    EXPECT_NE(platform::WavProblem(wav).find("more than the file holds"), std::string::npos)
        << platform::WavProblem(wav);
}

// The mixer device itself: restart without overlap, several sounds at once, stop, loop. The device
// plays in real time on its own thread, so every sound whose playing is checked loops: none can end
// while the test looks, however slowly it runs (a loaded machine, a sanitizer build).
TEST(SdlAudio, MixerPlaysRestartsAndStops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<platform::Audio> audio;
    try {
        audio = platform::CreateSdlAudio();
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no SDL audio here: " << e.what();
    }
    const auto a = audio->Load(fixtures::Wav(2205));
    const auto b = audio->Load(fixtures::Wav(2205));
    EXPECT_THROW(audio->Load({'R', 'I', 'F', 'F'}), std::runtime_error);
    audio->Play(a, true);
    audio->Play(a, true);
    audio->Play(b, true);
    EXPECT_TRUE(audio->Playing(a));
    EXPECT_TRUE(audio->Playing(b));
    EXPECT_EQ(Mix_Playing(-1), 2);  // a restarted, not doubled
    audio->Stop(a);
    EXPECT_FALSE(audio->Playing(a));
    EXPECT_TRUE(audio->Playing(b));
    // More sounds at once than the first channels: channels are added.
    std::vector<platform::SampleHandle> many;
    for (int i = 0; i < 40; ++i) many.push_back(audio->Load(fixtures::Wav(2205)));
    for (auto s : many) audio->Play(s, true);
    for (auto s : many) EXPECT_TRUE(audio->Playing(s));
    EXPECT_EQ(Mix_Playing(-1), 41);
    audio->StopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio->Unload(a);
    EXPECT_FALSE(audio->Playing(a));
    audio->Play(a, false);  // an unloaded handle is ignored
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
