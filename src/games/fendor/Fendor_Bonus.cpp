/*
 * Runs a bonus round that climbs a column of locked rows: one of two boxes is picked per row until
 * a box is empty or the rows run out, and then the winnings are counted. FPhase gates the input,
 * FRow is the current row, and FRowState and FRowOutcome record how the rows went. Control moves
 * through timer and animation callbacks: choice, box, lock, next choice, then the count. Clearing
 * the last row leads to a second stage with doors and a car prize. Begin has to run first, since
 * it resets the row records and looks up the sounds.
 */
#include "games/fendor/Fendor_Bonus.h"

#include <string>

#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_Draw.h"
#include "games/fendor/Fendor_FendorMan.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/fendor/Fendor_Math.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SoundTable.h"
#include "math/Random.h"

namespace Fendor {

using slot::NewAnim;
using slot::NewPicture;
using slot::OneShot;

namespace {
const std::string folder = "Fendor\\Graphics\\Bonus\\";
}  // namespace

// ---- TSuperKey -------------------------------------------------------------------------------------

TSuperKey::TSuperKey(TGameModule* module, std::function<void()> on_step) : OnStep(std::move(on_step)) {
    FPicture = NewPicture(module, folder + "SuperKey.bmp", false);
    FTimer = slot::NewTimer(module, step_ticks, [this](TTimer*) { Step(); });
}

// Restarts the bobbing at the high place whatever the mode was, so a key that dropped in an
// earlier round starts at the top again.
void TSuperKey::Hover() {
    FMode = kmHigh;
    FOffset = 0;
    FDirection = 1;
    FTimer->SetEnabled(true);
}

// FOffset carries over from the hover, but Y stops dividing it by three in this mode: a key at
// offset 24 goes from y 72 to y 113 on the first step.
void TSuperKey::Drop() {
    FMode = kmDropping;
    FDirection = 1;
    FTimer->SetEnabled(true);
}

void TSuperKey::Step() {
    if (FMode == kmDropping) {
        // The key falls past its resting place and then rises back to it. From offset 0 it goes
        // 25, 50 and so on to 250, turns, and comes back by 15 to 160, which ends the drop.
        if (FDirection > 0) {
            FOffset += 25;
            if (FOffset > 240) FDirection = -1;
        } else {
            FOffset -= 15;
            // The limit matches the low place: 162 + 64 is 226, which is where Y puts offset 0 in
            // kmLow, so the key settles without a visible jump.
            if (FOffset < 162) {
                FMode = kmLow;
                FOffset = 0;
                FDirection = 1;
            }
        }
    } else {
        // The offset swings between -1 and 25, turning one step past each limit. Y divides it by
        // three, truncating toward zero, so the key bobs between y 64 and 72, or 226 and 234 once
        // it is low.
        FOffset += FDirection;
        if (FOffset > 24) FDirection = -1;
        if (FOffset < 0) FDirection = 1;
    }
    if (OnStep) OnStep();
}

int32_t TSuperKey::Y() const {
    switch (FMode) {
        case kmHigh:
            return FOffset / 3 + 64;
        case kmLow:
            return FOffset / 3 + 226;
        default:
            return FOffset + 64;
    }
}

void TSuperKey::Draw() {
    if (FVisible) DrawAt(*FPicture, x, Y());
}

// ---- TBonus ----------------------------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game) : TBonusScreen(game) {
    TGameModule* m = &game;
    FBack = NewPicture(m, folder + "Back.bmp", false);
    FCar1 = NewPicture(m, folder + "Car1.bmp", false);
    FCar2 = NewPicture(m, folder + "Car2.bmp", false);
    FLock = NewPicture(m, folder + "Lock.bmp", false);
    FLeftBox = NewPicture(m, folder + "LeftBox.bmp", false);
    FRightBox = NewPicture(m, folder + "RightBox.bmp", false);
    FPress3 = NewPicture(m, folder + "Press3.bmp", false);
    FPress7 = NewPicture(m, folder + "Press7.bmp", false);
    FNullBox = NewPicture(m, folder + "NullBox.bmp", false);
    FRedBar = NewPicture(m, folder + "RedBar.bmp", false);
    FRedKey = NewPicture(m, folder + "RedKey.bmp", false);
    FLeftArrw = NewAnim(m, folder + "LeftArrw.bmp", 2, 40, true, true);
    FRghtArrw = NewAnim(m, folder + "RghtArrw.bmp", 2, 40, true);
    FFindAKey = NewAnim(m, folder + "FindAKey.bmp", 3, 14, true);
    FLeftYKey = NewAnim(m, folder + "LeftYKey.bmp", 5, 10, false);
    FRghtYKey = NewAnim(m, folder + "RghtYKey.bmp", 5, 10, false);
    FLeftNKey = NewAnim(m, folder + "LeftNKey.bmp", 5, 10, false);
    FRghtNKey = NewAnim(m, folder + "RghtNKey.bmp", 5, 10, false);
    FLockOpen = NewAnim(m, folder + "LockOpen.bmp", 19, 10, false);
    FDoors = NewAnim(m, folder + "Doors.bmp", 2, 30, true);
    FPanelFont = NewFont("BnsFont.bmp", TDigitFont::faRight, false);
    FPrizeFont = NewFont("BonusFnt.bmp", TDigitFont::faCentre, true);
    FCarFont = NewFont("ExtraFnt.bmp", TDigitFont::faLeft, false);

    FSuperKey = std::make_unique<TSuperKey>(m, [this] { FDirty = true; });
    // In a demo this stands in for the player. The phase check drops a late tick after the choice
    // has been made.
    FDemoTimer = OneShot(m, demo_choice_ticks, [this] {
        if (FPhase == phChoose) OpenBox(Random(2));
    });
    FFinishTimer = NewFinishTimer(finish_ticks);
    FTransitionTimer = NewTransitionTimer(transition_ticks);
    // An empty box ends the climb: the draw is settled and the count starts from the lowest row.
    // FRow is not advanced, which is how CountNextPrize later knows that the doors were not
    // reached.
    FEmptyTimer = OneShot(m, empty_box_ticks, [this] {
        Math().TakeBonusPrize();
        FCountRow = 0;
        CountNextPrize();
    });
    FKeyTimer = OneShot(m, super_key_ticks, [this] { StartLockOpen(); });
    FDoorsTimer = OneShot(m, doors_hold_ticks, [this] {
        Math().TakeSuperPrize();
        CountNextPrize();
    });
    FCount = NewCount();

    for (TDXAnim* a : {FFindAKey.get(), FLockOpen.get(), FDoors.get()})
        a->OnFrame = [this](TDXAnim*) { FDirty = true; };
    // OpenBox and UseSuperKey leave the arrows playing, so the phase check is what silences them
    // after a choice.
    FLeftArrw->OnFrame = [this](TDXAnim* a) {
        FDirty = true;
        if (FPhase == phChoose) Play(a->FFrame == 0 ? arrow1_ : arrow2_);
    };
    for (TDXAnim* a : {FLeftYKey.get(), FRghtYKey.get(), FLeftNKey.get(), FRghtNKey.get()}) {
        a->OnFrame = [this](TDXAnim*) { FDirty = true; };
        a->OnEnd = [this](TDXAnim*) { BoxEnded(); };
    }
    FLockOpen->OnEnd = [this](TDXAnim*) { LockOpened(); };
    FDoors->OnEnd = [this](TDXAnim*) { FDoorsTimer->SetEnabled(true); };
}

void TBonus::Begin(bool demo) {
    const slot::TSoundTable& sounds = *game_.FSoundTable;
    box_open_ = sounds.Index("BoxOpen");
    lock_open_ = sounds.Index("LockOpen");
    bonus_win_ = sounds.Index("BonusWin");
    apply_key_ = sounds.Index("ApplySK");
    arrow1_ = sounds.Index("Arrow1");
    arrow2_ = sounds.Index("Arrow2");
    Enter(demo);
    Math().BeginBonus();

    // FCarStage must be cleared here, or CountNextPrize and DrawScreen would start in the car
    // stage of an earlier round.
    FCarStage = false;
    FSuperKey->FVisible = Math().GameCountHigh();
    FSuperKey->Hover();
    FRowState.fill(rsUntouched);
    FRowOutcome.fill(empty_box);
    FRow = 0;
    FKeyUsed = false;
    StartTransition();
}

void TBonus::Entered() { AwaitChoice(); }

void TBonus::EndMath() { Math().EndBonus(); }

void TBonus::AwaitChoice() {
    if (FDemo) FDemoTimer->SetEnabled(true);
    FKeyUsed = false;
    FPhase = phChoose;
    slot::PlayPingPong(*FFindAKey, 0);
    slot::PlayFromStart(*FLeftArrw, true);
    FDirty = true;
}

// Side 0 is the left box and side 1 the right one, as in BoxAnim. Keys outside phChoose are
// ignored, so a second press cannot draw another prize while a box or lock is opening.
void TBonus::PlayerKey(uint16_t key) {
    if (FPhase != phChoose) return;
    if (key == slot::kHold1 + 1) OpenBox(0);
    if (key == slot::kHold1 + 3) OpenBox(1);
    if (key == slot::kHold1 + 4) UseSuperKey();
}

// Reads FSide and the current row's outcome, so both must be set before the call. An outcome of
// zero or more is a prize index and means the box held a key; a negative one means it did not.
TDXAnim& TBonus::BoxAnim() const {
    const bool key = FRowOutcome[static_cast<size_t>(FRow)] >= 0;
    if (FSide == 0) return key ? *FLeftYKey : *FLeftNKey;
    return key ? *FRghtYKey : *FRghtNKey;
}

// The side only selects the pictures; it is not passed to the draw. The outcome is stored before
// the box animation starts because BoxAnim chooses by it.
void TBonus::OpenBox(int32_t side) {
    if (FPhase != phChoose || FRow >= rows) return;
    const auto r = static_cast<size_t>(FRow);
    if (FRowState[r] != rsUntouched) return;
    FDemoTimer->SetEnabled(false);
    FKeyUsed = false;
    Math().DrawBonusPrize();
    FSide = side;
    FRowOutcome[r] = Math().FPrizeIndex;
    FRowState[r] = rsOpened;
    FPhase = phOpening;
    Play(box_open_);
    slot::PlayFromStart(BoxAnim(), true);
    FDirty = true;
}

void TBonus::BoxEnded() {
    if (FRowOutcome[static_cast<size_t>(FRow)] < 0) {
        FEmptyTimer->SetEnabled(true);
    } else {
        StartLockOpen();
    }
}

// Opens the row without a box and without drawing a prize. The game count is checked again here,
// not just at Begin, because using the key resets it.
void TBonus::UseSuperKey() {
    if (FPhase != phChoose || FRow >= rows) return;
    const auto r = static_cast<size_t>(FRow);
    if (FRowState[r] != rsUntouched || !Math().GameCountHigh()) return;
    FDemoTimer->SetEnabled(false);
    // Makes LockOpened skip TakeBonusPrize, as this row has no draw to settle, and keeps DrawRows
    // from showing boxes. AwaitChoice clears it for the next row.
    FKeyUsed = true;
    Math().ResetGameCount();
    FSuperKey->FVisible = false;
    FRowState[r] = rsOpened;
    FRowOutcome[r] = opened_with_key;
    FPhase = phOpening;
    Play(apply_key_);
    FKeyTimer->SetEnabled(true);
    FDirty = true;
}

// Both ways of opening a row meet here: BoxEnded after a box with a key, and FKeyTimer after the
// super key. Rows climb by 48 pixels, so row 2 has its lock at y 208.
void TBonus::StartLockOpen() {
    FLockOpen->X = 304;
    FLockOpen->Y = 304 - 48 * FRow;
    slot::PlayFromStart(*FLockOpen, true);
    Play(lock_open_);
    FDirty = true;
}

void TBonus::LockOpened() {
    if (!FKeyUsed) {
        Math().TakeBonusPrize();
        if (FRowOutcome[static_cast<size_t>(FRow)] >= 0) Play(bonus_win_);
    }
    // A row opened with the super key advances the climb like any other, so it counts toward
    // reaching the doors.
    ++FRow;
    if (FRow == 3) FSuperKey->Drop();
    if (FRow < rows) {
        AwaitChoice();
    } else {
        FCountRow = 0;
        CountNextPrize();
    }
}

// Starts the next count or, when none is left, moves the round on. CountDone calls it again after
// a row, so the prizes are counted one at a time from the bottom up.
void TBonus::CountNextPrize() {
    if (FCarStage) {
        // A negative row tells CountDone that the car prize is being counted. That amount already
        // includes the total bet, while row prizes are counted in bets.
        FCountingRow = -1;
        StartCount(Math().SuperPrize(FSuperIndex) * Math().TotalBet());
        return;
    }
    for (int32_t i = FCountRow; i < rows; ++i) {
        const auto r = static_cast<size_t>(i);
        if (FRowOutcome[r] >= 0 && FRowState[r] == rsOpened) {
            FRowState[r] = rsCounting;
            FCountingRow = i;
            StartCount(Math().BonusPrize(FRowOutcome[r]));
            return;
        }
    }
    // FRow reaches rows only when no box was empty; a lower value means the climb was cut short
    // and the round ends without the doors.
    if (FRow < rows) {
        Finish();
    } else {
        DoorsStage();
    }
}

void TBonus::CountDone() {
    if (FCountingRow < 0) {
        FWin += FCountPrize;
        Finish();
        return;
    }
    // The bet is applied only now: a row prize of 5 at a total bet of 20 counts down from 5 and
    // adds 100 to the win.
    FWin += FCountPrize * Math().TotalBet();
    FRowState[static_cast<size_t>(FCountingRow)] = rsCounted;
    FCountRow = FCountingRow + 1;
    CountNextPrize();
}

// The prize index is copied to FSuperIndex for the later count and drawing. FCar only chooses
// which of the two car pictures is shown and has no bearing on the prize.
void TBonus::DoorsStage() {
    FSuperKey->FVisible = false;
    FCarStage = true;
    Play(bonus_win_);
    Math().DrawSuperPrize();
    FSuperIndex = Math().FPrizeIndex;
    slot::PlayFromStart(*FDoors, true);
    FCar = Random(2);
    FPhase = phDoors;
    FDirty = true;
}

void TBonus::StopAll() {
    StopTimers();
    // These two timers would otherwise fire after the stop and carry the round on, one by opening
    // a lock and the other by taking the car prize.
    FKeyTimer->SetEnabled(false);
    FDoorsTimer->SetEnabled(false);
    for (TDXAnim* a : {FLeftArrw.get(), FRghtArrw.get(), FFindAKey.get(), FLeftYKey.get(), FRghtYKey.get(),
                       FLeftNKey.get(), FRghtNKey.get(), FLockOpen.get(), FDoors.get()})
        a->SetPlaying(false);
    FSuperKey->Stop();
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonus::DrawScreen() {
    DrawAt(FCarStage ? (FCar == 0 ? *FCar1 : *FCar2) : *FBack, 0, 0);
    DrawPanel();
    TMath& m = Math();
    if (FCarStage) {
        // Shows the full prize until the count begins, then what remains of it, and zero once the
        // round has finished.
        const int64_t car = FPhase == phFinished ? 0
                            : FPhase == phCounting
                                ? FCount->FRemaining
                                : static_cast<int64_t>(m.SuperPrize(FSuperIndex)) * m.TotalBet();
        FCarFont->DrawNumber(320, 288, car);
    } else {
        for (int32_t i = 0; i < rows; ++i) {
            const auto r = static_cast<size_t>(i);
            const int32_t y = 320 - 48 * i;
            // A row opened with the super key is marked, not left blank.
            if (FRowOutcome[r] == opened_with_key && FRowState[r] != rsUntouched) DrawAt(*FRedKey, 304, y);
            // Only rows that hold a prize not yet counted show an amount; a row goes blank as soon
            // as its count is done.
            if (FRowState[r] == rsUntouched || FRowState[r] == rsCounted || FRowOutcome[r] < 0) continue;
            DrawAt(*FRedBar, 304, y);
            const int64_t amount =
                FRowState[r] == rsCounting ? FCount->FRemaining : m.BonusPrize(FRowOutcome[r]);
            FPrizeFont->DrawNumber(312, y, amount);
        }
    }
    if (FDoors->IsPlaying()) DrawAt(*FDoors, 0, 32);
    if (FPhase != phDoors) DrawRows();
    FSuperKey->Draw();
    Man().Draw();
    if (!FCarStage) Message().Draw();
}

void TBonus::DrawRows() {
    // The upper phase limit includes phCounting so that the row with the empty box stays on screen
    // while earlier prizes are counted.
    if (FRow >= rows || FPhase < phChoose || FPhase > phCounting) return;
    const int32_t r = FRow;
    const int32_t y = RowY(r);
    if (!FKeyUsed) {
        // Hints stand 64 pixels below the row's lock, so row 1 has them at y 320. For row 0 that
        // would be 368, level with the man's cap, so they go above the lock instead.
        const int32_t hint_y = r == 0 ? 240 : 368 - 48 * r;
        DrawAt(*FPress3, 176, hint_y);
        DrawAt(*FPress7, 368, hint_y);
    }
    // While the current row's lock opens, its opening picture takes the closed lock's place.
    for (int32_t i = FLockOpen->IsPlaying() ? r + 1 : r; i < rows; ++i) DrawAt(*FLock, 288, 304 - 48 * i);
    if (!FKeyUsed) {
        // After a choice only the box not chosen is drawn closed; the chosen one is replaced by
        // its opening animation below.
        if (FPhase == phChoose || FSide == 0) DrawAt(*FRightBox, right_box_x, y);
        if (FPhase == phChoose || FSide == 1) DrawAt(*FLeftBox, left_box_x, y);
    }
    if (FPhase == phChoose) {
        DrawAt(*FLeftArrw, 272, 288 - 48 * r);
        // The right arrow takes the opposite frame of the left one, so the left animation drives
        // both and they alternate.
        PutFrame(*FRghtArrw, 1 - FLeftArrw->FFrame, 336, 288 - 48 * r);
        DrawAt(*FFindAKey, 272, 352 - 48 * r);
    } else if (!FKeyUsed) {
        DrawAt(BoxAnim(), FSide == 0 ? left_box_x : right_box_x, y);
    }
    if (FLockOpen->IsPlaying()) {
        if (!FKeyUsed) DrawAt(*FNullBox, 208 + 192 * FSide, 292 - 48 * r);
        FLockOpen->Draw();
    }
}

}  // namespace Fendor
