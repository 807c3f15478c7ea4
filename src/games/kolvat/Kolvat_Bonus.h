// Game 0's bonus: safe-cracking on a screen of its own. Four safes stand in a row and the player
// opens them one at a time with Hold2..Hold5; each holds a prize (a multiple of the total bet, added
// to the win) or dynamite, which ends the bonus with an explosion unless a fire blower (granted by a
// high bet) puts the fuse out once. Opening all four leads to the extra stage: two consoles, one
// choice (Hold2 or Hold4); the man types a password and a radio operator brings a super prize, or
// the adversary shows up and nothing is won. What a safe or console holds is the math's draw at the
// moment of the pick; the pictures only tell the story. At the end the math credits the whole win,
// line win included, and the game counts it up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "games/kolvat/Kolvat_ManIdle.h"
#include "games/slot/Bonus.h"

namespace slot {
class TSlotGame;
}

namespace Kolvat {

// The bonus's stages, with the reference numbers (7 is unused).
enum TBonusStage : uint8_t {
    bsBlank = 0,
    bsChoose = 1,
    bsEnding = 2,
    bsPicked = 3,
    bsOpening = 4,
    bsPrize = 5,
    bsDynamite = 6,
    bsBlowOut = 8,
    bsExplosion = 9,
    bsTyping = 10,
    bsExtraReveal = 11,
    bsExtraWin = 12,
    bsExtraLoss = 13,
};

inline constexpr slot::BonusConfig kBonusConfig{.blank_stage = bsBlank, .ending_stage = bsEnding};

// The man of the bonus: idling beside the safes, typing at a console, and taking the extra stage's
// win or loss. While the player holds a fire blower he is shown with it.
class TBonusKolvat {
  public:
    enum TPose : uint8_t { psIdle = 0, psTyping = 1, psLoss = 2, psWin = 3 };
    static constexpr int32_t left_x = -16, right_x = 300, pose_y = 200;

    explicit TBonusKolvat(TGameModule* module);

    // The idle cycle (pose 0).
    void Idle();
    // Types the password at the left (0) or right (1) console; OnTyped fires when he is done.
    void Type(int32_t side);
    void ShowLoss();
    void ShowWin();
    // Stops every animation and the rest.
    void StopAll();
    // Pose 0: the idle man, with the fire blower while FFireBlower; poses 1..3: the pose at its side.
    void Draw();

    TManIdle FIdle;
    std::unique_ptr<TDXAnim> FTyping;
    std::unique_ptr<TDXAnim> FLoss;
    std::unique_ptr<TDXAnim> FWin;
    std::unique_ptr<TDXBitmap> FFireBlowerMan;
    TPose FPose = psIdle;
    int32_t FSide = 0;
    bool FFireBlower = false;
    std::function<void()> OnFrame;
    std::function<void()> OnTyped;

  private:
    void Pose(TPose pose, TDXAnim& anim);
};

class TBonus final : public slot::TBonusBase {
  public:
    static constexpr int32_t safe_count = 4;
    static constexpr int32_t blow_out_frame = 4;  // the fire blower puts the fuse out from this frame on
    static constexpr int32_t floor_y = 312;       // where the falling digits bounce
    enum TSafeState : int32_t { ssClosed = 0, ssOpened = 2 };
    enum TSafePrize : int32_t { spDynamite = -1, spBlownOut = -2 };

    // game: the owning game (its math and, at Begin, its sound table).
    explicit TBonus(slot::TSlotGame& game);

    void Begin(bool demo) override;
    void Deactivated() override;

    // The player's choices: a safe 0..3 in the main stage, a console 0 (left) or 1 (right) in the
    // extra stage. An opened safe, or a second console, is ignored.
    void PickSafe(int32_t s);
    void PickSide(int32_t side);

    // Where the pictures of safe s stand.
    static int32_t SafeX(int32_t s) { return 112 + 112 * s; }
    static int32_t ManX(int32_t s) { return 16 + 112 * s; }
    static int32_t ContentX(int32_t s) { return 128 + 112 * s; }

    bool AllOpened() const;
    int32_t ClosedCount() const;

    // ---- Fields ----
    std::unique_ptr<TDXBitmap> FBackground;
    std::unique_ptr<TDigitFont> FSafeFont;
    std::array<int32_t, safe_count> FSafeContents{};  // 0 book, 1 gold, 2 goblet
    std::array<int32_t, safe_count> FSafeStates{};    // TSafeState
    std::array<int32_t, safe_count> FSafePrizes{};    // prize index, or TSafePrize
    int32_t FExtraChoice = -1;
    int32_t FCurrentSafe = -1;
    bool FExtraStage = false;
    std::unique_ptr<TDXBitmap> FExtraBackground;
    std::unique_ptr<TDXAnim> FSafeFlare;
    std::unique_ptr<TDXAnim> FConsoleFlare;
    std::unique_ptr<TTimer> FHintTimer;
    std::unique_ptr<TDXAnim> FManBeat;
    std::unique_ptr<TTimer> FBeatTimer;
    int32_t FBeatPass = 0;
    std::unique_ptr<TDXAnim> FSafeBend;
    std::unique_ptr<TDXAnim> FSafeHand;
    std::unique_ptr<TDXAnim> FSafeOpening;
    std::unique_ptr<TDXAnim> FOpenedSafes;
    std::unique_ptr<TTimer> FPickTimer;
    std::array<std::unique_ptr<TDXAnim>, 3> FPrizes;  // book, gold, goblet
    std::unique_ptr<TTimer> FFallTimer;
    int32_t FPrizeValue = 0, FDigitsX = 0, FDigitsY = 0, FPreviousY = -1, FVelocity = 0, FBouncesLeft = 0;
    std::unique_ptr<TDXAnim> FManSmile;
    std::unique_ptr<TTimer> FSmileTimer;
    std::unique_ptr<TDXAnim> FExplosion;
    int32_t FExplosionPass = 0;
    std::unique_ptr<TTimer> FSmokeTimer;
    std::unique_ptr<TDXAnim> FDynamite;
    std::unique_ptr<TDXAnim> FFoamAnim;
    std::unique_ptr<TTimer> FFoamTimer;
    std::unique_ptr<TDXBitmap> FFoam;
    std::unique_ptr<TDXAnim> FManBlow;
    std::unique_ptr<TDXAnim> FExplodedSafes;
    std::unique_ptr<TDXBitmap> FFireBlower;
    std::unique_ptr<TBonusKolvat> FCharacter;
    std::unique_ptr<TDXAnim> FRadist;
    std::unique_ptr<TDXAnim> FConsoles;
    std::unique_ptr<TDXAnim> FLamps;
    std::unique_ptr<TDXAnim> FBreathing;
    std::unique_ptr<TDXAnim> FEyes;
    std::unique_ptr<TDXAnim> FHeart;
    std::unique_ptr<TDXBitmap> FPrizePanel;
    std::unique_ptr<TDigitFont> FSuperFont;
    std::unique_ptr<TDXAnim> FGorvik;
    std::unique_ptr<TDXAnim> FGorvikPlay;
    std::unique_ptr<TDXBitmap> FBackdrop;
    std::unique_ptr<TTimer> FResultTimer;
    int32_t FDemoPicks = 0;
    int32_t FSuperIndex = -1;  // the extra stage's draw

  protected:
    void BlankEnded() override;
    void DemoChoice() override;
    void Choice(uint16_t key) override;
    void DemoExit() override;
    void DrawStage() override;

  private:
    void ToChoose();
    void Hint();
    void BeatingEnded();
    void BeatTimer();
    void OpeningEnded();
    void PrizeFall();
    void FallTick();
    void PrizeTaken();
    void SmileEnded();
    void DynamiteFrame();
    void DynamiteEnded();
    void ExplosionEnded();
    void FoamDone();
    void NextAfterSafe();
    void ToExtra();
    void RevealExtra();
    void RadistEnded();
    void GorvikEnded();
    void StopStory();
    void PlaySound(int index) const;
    void ResolveSounds();

    void DrawMainStage();
    void DrawExtraStage();
    void DrawMan(int32_t frame_if_still);
    void DrawContent(int32_t s);
    int32_t SafePrizeValue(int32_t s) const;
    std::vector<TDXAnim*> StoryAnims() const;
    std::vector<TTimer*> StoryTimers() const;

    slot::TSlotGame& game_;
    struct Sounds {
        int extra_win = -1, blow = -1, bonus_win = -1, boom = -1, safe_beat = -1, type = -1;
    } sounds_;
};

}  // namespace Kolvat
