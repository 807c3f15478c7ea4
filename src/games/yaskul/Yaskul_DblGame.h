// Game 7's double-up: the dealer's card and four face-down cards, each turning over in two halves;
// the player may ask for one new deal per deal, and after a win or a tie the cards turn back one by
// one from the right before the next deal. Entered with the Bet button; the game counts the result up.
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

enum TDoubleState : uint8_t {
    dsDealing = 0,
    dsRedeal = 1,
    dsPick = 2,
    dsPicked = 3,
    dsOpenAll = 4,
    dsClosing = 5
};

// Where the double-up's pieces stand.
namespace dbl_place {
inline constexpr int32_t dealer_x = 86, card_x0 = 166, card_dx = 110, card_y = 148;
inline constexpr int32_t card_w = 104, card_h = 184;
inline constexpr int32_t win_x = 295, credit_x = 100, total_x = 490, lines_x = 685, numbers_y = 40;
inline constexpr int32_t bet_x = 737, bet_y = 81, step_x = 705, step_y = 509;
inline constexpr int32_t fire_x = 372, fire_y = 506;
}  // namespace dbl_place

struct TCard {
    int32_t X = 0, Y = 0;
    bool FOpen = false;
    bool FTurning = false;
    int32_t FValue = 2;  // 2..14 two to ace, 15 joker
    int32_t FSuit = 0;
    TDXBitmap* FBack = nullptr;
    // Raises ERangeError for a value outside 2..15 or a suit outside 0..3.
    void Set(int32_t value, int32_t suit);
};

class TCards final : public TDXObject {
  public:
    static constexpr int count = 5;
    static constexpr int32_t turn_frames = 14, half_split = 8;
    enum TTurn : uint8_t { tkOpenPicked = 0, tkClose = 1, tkOpenDealer = 2 };

    explicit TCards(TGameModule* module);

    // Turns the cards marked turning (OpenPicked, CloseCard) or the dealer's card (OpenDealer).
    void OpenDealer();
    void OpenPicked();
    void CloseCard(int i);
    void StopAll();
    bool Turning() const { return FHalf > 0; }
    void Draw();
    void DrawCard(const TCard& card);

    std::array<TCard, count> FCards;
    std::array<std::unique_ptr<TDXBitmap>, 4> FBacks;
    std::array<std::array<std::unique_ptr<TDXBitmap>, 5>, 4> FFaces;  // suit, picture 0 (pips) .. 4 (J Q K A)
    std::array<std::array<std::unique_ptr<TDXBitmap>, 9>, 4>
        FCorners;  // red up, red down, black up, black down
    std::unique_ptr<TDXBitmap> FJoker;
    std::unique_ptr<TDXAnim> FFaceTurn, FBackTurn, FFaceTurnM, FBackTurnM;
    uint8_t FKind = tkOpenDealer;
    int32_t FHalf = 0;  // 0 no turn, 1 first half, 2 second half
    TDXAnim* FRunning = nullptr;
    std::function<void()> OnTurnFinished;
    std::function<void()> OnChange;

  private:
    void Turn(uint8_t kind);
    void HalfEnded();
};

class TDouble final : public slot::TFeature {
  public:
    explicit TDouble(slot::TSlotGame& game);
    ~TDouble() override;

    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    void Deactivated() override;
    int32_t TotalPrize() const override { return FResultWin; }

    void Deal();
    void Pick(int k);
    void Redeal();
    void Finish();
    void DrawScreen();
    TDoubleState State() const { return FState; }

    TBaseMath* FMath = nullptr;
    std::unique_ptr<TCards> FCards;
    std::unique_ptr<TDXBitmap> FBack;
    std::unique_ptr<TDigitFont> FFont, FBetFont, FStepFont;
    std::unique_ptr<TDXAnim> FFire, FLeftMessage, FRightMessage;
    std::unique_ptr<TTimer> FStepTimer, FBlinkTimer, FAutoPickTimer;
    bool FDirty = false;
    TDoubleState FState = dsDealing;
    int32_t FResultWin = 0;
    bool FRedealAllowed = true;
    bool FBlinkPhase = true;
    int32_t FCloseIndex = 0;

  private:
    void TurnFinished();
    void StepTimer();
    slot::TSlotGame& game_;
    int back_sound_ = -1, open_sound_ = -1, win_sound_ = -1, lose_sound_ = -1;
};

}  // namespace Yaskul
