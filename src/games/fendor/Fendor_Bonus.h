// Game 5's locks game. Five locks stand one above the other (rows 0 to 4 from the bottom); for the
// current row the player opens the left box (Hold2) or the right one (Hold4), and the math decides
// whether it holds the key. A key opens the row's lock and wins its prize, a multiple of the total
// bet; an empty box ends the game. After the fifth lock the doors open on a car, the super prize.
// A full super key from the main screen (Hold5) opens the current lock once, without risk and
// without a prize. At the end the won rows are counted, row by row, into the win.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/DXCore.h"
#include "games/fendor/Fendor_BonusScreen.h"

namespace Fendor {

// The floating super key: it hovers high above the locks, drops when the third lock is reached
// and hovers low from then on.
class TSuperKey {
  public:
    enum TMode : uint8_t { kmHigh = 0, kmLow = 1, kmDropping = 2 };
    static constexpr int32_t x = 460, step_ticks = 2;

    TSuperKey(TGameModule* module, std::function<void()> on_step);

    void Hover();
    void Drop();
    void Stop() { FTimer->SetEnabled(false); }
    // One step of the motion (the timer's handler).
    void Step();
    int32_t Y() const;
    void Draw();

    std::unique_ptr<TDXBitmap> FPicture;
    std::unique_ptr<TTimer> FTimer;
    uint8_t FMode = kmHigh;
    int32_t FOffset = 0;
    int32_t FDirection = 1;
    bool FVisible = false;
    std::function<void()> OnStep;
};

class TBonus final : public TBonusScreen {
  public:
    // After the fifth lock: the doors open on the car.
    static constexpr uint8_t phDoors = 5;
    enum TRowState : int32_t { rsUntouched = 0, rsOpened = 2, rsCounting = 3, rsCounted = 4 };
    static constexpr int32_t rows = 5, empty_box = -1, opened_with_key = -2;
    static constexpr int32_t demo_choice_ticks = 50, finish_ticks = 200, transition_ticks = 30;
    static constexpr int32_t empty_box_ticks = 140, super_key_ticks = 100, doors_hold_ticks = 300;
    static constexpr int32_t left_box_x = 80, right_box_x = 368;

    static int32_t RowY(int32_t r) { return 284 - 48 * r; }

    // game must be Fendor's TGameApplication (its man and bottom message are looked up at Begin).
    explicit TBonus(slot::TSlotGame& game);

    void Begin(bool demo) override;

    // The player's moves at the current row: a box (0 left, 1 right), the super key.
    void OpenBox(int32_t side);
    void UseSuperKey();
    int32_t FRow = 0;
    std::array<int32_t, rows> FRowState{};
    std::array<int32_t, rows> FRowOutcome{};
    int32_t FSide = 0;
    bool FKeyUsed = false;
    int32_t FCountRow = 0;
    int32_t FCountingRow = -1;  // the row being counted; -1 for the car
    bool FCarStage = false;
    int32_t FCar = 0;
    int32_t FSuperIndex = -1;
    std::unique_ptr<TSuperKey> FSuperKey;

    std::unique_ptr<TDXBitmap> FBack, FCar1, FCar2, FLock, FLeftBox, FRightBox, FPress3, FPress7, FNullBox;
    std::unique_ptr<TDXBitmap> FRedKey;
    std::unique_ptr<TDXAnim> FLeftArrw, FRghtArrw, FFindAKey, FLeftYKey, FRghtYKey, FLeftNKey, FRghtNKey;
    std::unique_ptr<TDXAnim> FLockOpen, FDoors;
    std::unique_ptr<TDigitFont> FPrizeFont, FCarFont;
    std::unique_ptr<TTimer> FKeyTimer, FDoorsTimer;

  private:
    void EndMath() override;
    void Entered() override;
    void StopAll() override;
    void PlayerKey(uint16_t key) override;
    void CountDone() override;
    bool CountingInBets() const override { return FCountingRow >= 0; }
    void DrawScreen() override;
    void AwaitChoice();
    void BoxEnded();
    void StartLockOpen();
    void LockOpened();
    void CountNextPrize();
    void DoorsStage();
    TDXAnim& BoxAnim() const;
    void DrawRows();

    int box_open_ = -1, lock_open_ = -1, bonus_win_ = -1, apply_key_ = -1, arrow1_ = -1, arrow2_ = -1;
};

}  // namespace Fendor
