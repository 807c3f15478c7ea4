// Game 7's bonus: a fishing trip in two stages. In the first the fisher throws his harpoon at one
// of five places and brings up a fish, a squid, a mermaid, nothing but a walrus or a bear, or the
// tambourine that opens the second stage, where the player beats the drum on the left or the right
// side and the spirit behind it gives a prize or a storm.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/Feature.h"

class TBaseMath;

namespace slot {
class TSlotGame;
}

namespace Yaskul {

// The bonus pictures' colour key (red 31, green 0, blue 0).
inline constexpr uint32_t kBonusKey = 0x00001F;

// Places 0..4 of the first stage.
inline constexpr std::array<int32_t, 5> kFisherX = {0, 127, 274, 419, 530};
inline constexpr std::array<int32_t, 5> kHarpoonX = {-18, 127, 274, 419, 560};
inline constexpr int32_t kStageY = 312;
inline constexpr int32_t kTambourine = 4;

// What a stage reports to the bonus.
struct TStageEvents {
    std::function<void()> changed;    // something visible changed
    std::function<void()> pick_done;  // the pick's story is over
    std::function<void(int)> play;    // plays the game's sound of that bank index
};

// The first stage: the fisher, his harpoon and what it brings up.
class TSimple final : public TDXObject {
  public:
    enum TStep : int32_t { stWaiting = 0, stCatch = 3, stHarpoon = 4, stChosen = 8 };
    TSimple(TGameModule* module, const slot::TSlotGame& game, TStageEvents events);

    void Begin();
    // A throw at place p that brings up prize index (-1: a miss).
    void Pick(int p, int32_t index);
    void Draw();
    void StopAll();

    std::unique_ptr<TDXAnim> FBackAnim, FFisher, FHarpoon;
    std::array<std::unique_ptr<TDXAnim>, 5> FPrizes;  // fish, big fish, squid, mermaid, tambourine
    std::array<std::unique_ptr<TDXAnim>, 2> FMisses;  // walrus, bear
    std::array<std::unique_ptr<TDXBitmap>, 4> FPrizePictures;
    std::unique_ptr<TTimer> FCatchTimer, FShowTimer, FBlinkTimer;
    int32_t FStep = stWaiting;
    bool FFresh = true;
    int32_t FColumn = 0;
    int32_t FPrize = -1;
    int32_t FMissKind = 0;
    bool FBlinkOn = true;
    TDXAnim* FCatch = nullptr;  // the catch animation running or shown

  private:
    void StartThrow();
    void Catch();
    TStageEvents events_;
    const slot::TSlotGame& game_;
};

// The second stage: two sides, each with its drum, its spirit's eyes, and a prize or a storm.
class TExtra final : public TDXObject {
  public:
    enum TStep : int32_t {
        xsWaiting = 0,
        xsReveal = 3,
        xsDrum = 4,
        xsEnding = 5,
        xsEyes = 6,
        xsBackdrop = 7,
        xsChosen = 8
    };
    struct TSide {
        std::unique_ptr<TDXAnim> drum, backdrop, eyes, prize, prize_end, flash, storm;
    };
    // take: the side's prize is paid (the math's TakeSuperPrize).
    TExtra(TGameModule* module, const slot::TSlotGame& game, TStageEvents events, std::function<void()> take);

    void Begin();
    void PickSide(int side, int32_t index);
    void Draw();
    void StopAll();

    std::array<TSide, 2> FSides;
    std::unique_ptr<TDXBitmap> FSpirit;
    std::unique_ptr<TDXAnim> FHelpAnim;
    std::unique_ptr<TTimer> FDrumTimer, FPeekTimer, FRevealTimer, FPrizeTimer, FStormTimer, FCloseTimer;
    int32_t FStep = xsWaiting;
    int32_t FSide = 0;
    int32_t FPrize = -1;
    bool FFirstPass = true;

  private:
    TSide& Side() { return FSides[static_cast<size_t>(FSide)]; }
    void StartSide();
    void Done();
    TStageEvents events_;
    std::function<void()> take_;
    const slot::TSlotGame& game_;
};

class TBonus final : public slot::TFeature {
  public:
    static constexpr int32_t auto_ticks = 120;

    explicit TBonus(slot::TSlotGame& game);
    ~TBonus() override;

    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    void Deactivated() override;
    int32_t TotalPrize() const override { return FFinalWin; }

    // Throws at place p (first stage) / picks side s (second stage).
    void Throw(int p);
    void PickSide(int s);
    void Finish();
    // The bonus screen without presenting it.
    void DrawScreen();

    TBaseMath* FMath = nullptr;
    std::unique_ptr<TDXBitmap> FBack, FExtraBack;
    std::unique_ptr<TDigitFont> FFont, FSmallFont, FVFont, FVExFont;
    std::unique_ptr<TTimer> FAutoPickTimer, FAutoSideTimer;
    std::unique_ptr<TSimple> FSimple;
    std::unique_ptr<TExtra> FExtra;
    bool FDirty = false;
    int32_t FPhase = 0;  // 0 waiting for a throw, 1 throw running, 2 waiting for a side, 3 side running
    bool FStage2 = false;
    int32_t FFinalWin = 0;
    bool FEndPending = false;

  private:
    void ThrowDone();
    void SideDone();
    void StartStage2();
    int32_t HiddenPick() const;
    slot::TSlotGame& game_;
    int loop_sound_ = -1, extra_loop_sound_ = -1;
};

}  // namespace Yaskul
