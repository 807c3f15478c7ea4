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
#include "games/fendor/Fendor_BonusScreen.h"

namespace Fendor {

class TBonus2 final : public TBonusScreen {
  public:
    enum TBoxState : int32_t { bxClosed = 0, bxOpening = 1, bxOpen = 2, bxCounting = 3, bxCounted = 4 };
    static constexpr int32_t boxes = 5, indicators = 3, symbols = 8, full_units = 5;
    static constexpr int32_t demo_choice_ticks = 50, transition_ticks = 30, finish_ticks = 100;
    static constexpr int32_t empty_box_ticks = 100, indicator_ticks = 100;
    static constexpr int32_t box_y = 272;

    static int32_t BoxX(int32_t i) { return 104 * i + 28; }
    static int32_t IndicatorX(int32_t k) { return 96 * k + 208; }
    // The filling's frame for u units (u > 1); a count above five, left by an interrupted payment,
    // shows the full indicator.
    static int32_t FillingFrame(int32_t units) { return (units < full_units ? units : full_units) - 1; }

    // game must be Fendor's TGameApplication (its man and bottom message are looked up at Begin).
    explicit TBonus2(slot::TSlotGame& game);

    void Begin(bool demo) override;

    // Opens box i (0..4) if it is closed and a choice is awaited.
    void OpenBox(int32_t i);

    std::array<int32_t, boxes> FBoxState{};
    std::array<int32_t, boxes> FBoxOutcome{};
    std::array<int32_t, boxes> FPickOrder{};
    int32_t FPickCount = 0;
    int32_t FCurrentBox = -1;
    int32_t FDemoBox = 0;
    bool FCountingBoxes = false;
    int32_t FCountIndex = 0;
    int32_t FIndicator = 0;

    std::unique_ptr<TDXBitmap> FBack, FBox;
    std::array<std::unique_ptr<TDXBitmap>, symbols> FImages;
    std::array<std::unique_ptr<TDXAnim>, symbols> FSymbolAnims;
    std::unique_ptr<TDXAnim> FExplBox, FMent, FBottom, FCommon;
    std::unique_ptr<TDigitFont> FAmountFont;
    std::unique_ptr<TTimer> FIndicatorTimer;

  private:
    void EndMath() override;
    void Entered() override;
    void StopAll() override;
    void PlayerKey(uint16_t key) override;
    void CountDone() override;
    bool CountingInBets() const override { return FCountingBoxes; }
    void DrawScreen() override;
    void AwaitChoice();
    void EmptyPause();
    void SymbolEnded();
    // The next choice while a box is closed, else the count of the prize boxes.
    void NextChoice();
    // Counts the opened prize boxes into the win, in the order of opening.
    void CountBoxes();
    void CountNextPrize();
    void DrawIndicators();
    void DrawBoxes();

    int open_box_ = -1, ment_box_ = -1, ind_add_ = -1, prize_box_ = -1;
};

}  // namespace Fendor
