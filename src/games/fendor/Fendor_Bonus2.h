// Game 5's boxes game. Five closed boxes stand in a row; the player opens one after the other
// (Hold1..Hold5) and the math decides what each holds: a prize symbol worth a multiple of the total
// bet, or nothing. The first empty box ends the game, and then every prize box opened before it is
// counted into the win in the order of opening. Three indicators above the boxes gather units from
// the three smallest prizes; one that reaches five units pays its value at once and starts again
// empty. The indicators live in the math's game cells, so they keep their units from one boxes game
// to the next.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/CountUp.h"
#include "games/slot/Feature.h"

namespace slot {
class TSlotGame;
}

namespace Fendor {

class TMath;
class TFendorMan;
class TBottomMessage;

class TBonus2 final : public slot::TFeature {
  public:
    enum TPhase : uint8_t { phBlank = 0, phChoose = 1, phFinished = 2, phOpening = 3, phCounting = 4 };
    enum TBoxState : int32_t { bxClosed = 0, bxOpening = 1, bxOpen = 2, bxCounting = 3, bxCounted = 4 };
    static constexpr int32_t boxes = 5, indicators = 3, symbols = 8, full_units = 5;
    static constexpr int32_t demo_choice_ticks = 50, transition_ticks = 30, finish_ticks = 100;
    static constexpr int32_t empty_box_ticks = 100, indicator_ticks = 100;
    static constexpr int32_t box_y = 272;
    static constexpr uint16_t kExitKey = 'P';

    static int32_t BoxX(int32_t i) { return 104 * i + 28; }
    static int32_t IndicatorX(int32_t k) { return 96 * k + 208; }
    // The filling's frame for u units (u > 1); a count above five, left by an interrupted payment,
    // shows the full indicator.
    static int32_t FillingFrame(int32_t units) { return (units < full_units ? units : full_units) - 1; }

    // game must be Fendor's TGameApplication (its man and bottom message are looked up at Begin).
    explicit TBonus2(slot::TSlotGame& game);

    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    void Deactivated() override;
    int32_t TotalPrize() const override { return FWin; }

    // Opens box i (0..4) if it is closed and a choice is awaited.
    void OpenBox(int32_t i);
    // The win the panel shows now.
    int64_t ShownWin() const;

    uint8_t FPhase = phBlank;
    bool FEnding = false;
    int32_t FWin = 0;
    std::array<int32_t, boxes> FBoxState{};
    std::array<int32_t, boxes> FBoxOutcome{};
    std::array<int32_t, boxes> FPickOrder{};
    int32_t FPickCount = 0;
    int32_t FCurrentBox = -1;
    int32_t FDemoBox = 0;
    bool FCountingBoxes = false;
    int32_t FCountIndex = 0;
    int32_t FIndicator = 0;
    int32_t FCountPrize = 0;
    bool FDirty = false;

    std::unique_ptr<TDXBitmap> FBack, FBox, FRedBar;
    std::array<std::unique_ptr<TDXBitmap>, symbols> FImages;
    std::array<std::unique_ptr<TDXAnim>, symbols> FSymbolAnims;
    std::unique_ptr<TDXAnim> FExplBox, FMent, FBottom, FCommon;
    std::unique_ptr<TDigitFont> FPanelFont, FAmountFont;
    std::unique_ptr<TTimer> FDemoTimer, FTransitionTimer, FFinishTimer, FEmptyTimer, FIndicatorTimer;
    std::unique_ptr<slot::TCountUp> FCount;

  private:
    TMath& Math() const { return *math_; }
    TFendorMan& Man() const;
    TBottomMessage& Message() const;
    void AwaitChoice();
    void EmptyPause();
    void SymbolEnded();
    void CountNextPrize();
    void CountDone();
    void Finish();
    void TransitionEnded();
    void StopAll();
    void Play(int sound) const;
    void DrawIndicators();
    void DrawBoxes();

    slot::TSlotGame& game_;
    TMath* math_;
    int open_box_ = -1, ment_box_ = -1, ind_add_ = -1, prize_box_ = -1;
};

}  // namespace Fendor
