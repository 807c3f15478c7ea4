/*
 * Runs the game as a chain of callbacks, with FPhase deciding whether a box may be opened. OpenBox
 * takes the draw from the math and starts one of two animations. A prize goes through FExplBox and
 * its symbol's animation to SymbolEnded, which may count a full indicator before the next choice;
 * an empty box goes through a pause to the count of the boxes and then Finish. Both counts share
 * CountNextPrize and CountDone, and FCountingBoxes tells them apart.
 */
#include "games/fendor/Fendor_Bonus2.h"

#include <string>

#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_Draw.h"
#include "games/fendor/Fendor_FendorMan.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/fendor/Fendor_Math.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SoundTable.h"

namespace Fendor {

using slot::NewAnim;
using slot::NewPicture;
using slot::OneShot;

namespace {
const std::string folder = "Fendor\\Graphics\\Bonus2\\";
}  // namespace

TBonus2::TBonus2(slot::TSlotGame& game) : TBonusScreen(game) {
    TGameModule* m = &game;
    FBack = NewPicture(m, folder + "Back.bmp", false);
    FBox = NewPicture(m, folder + "Box.bmp", true);
    FRedBar = NewPicture(m, folder + "RedBar.bmp", false);
    for (int j = 0; j < symbols; ++j) {
        const auto s = static_cast<size_t>(j);
        FImages[s] = NewPicture(m, folder + "Symbols\\Image" + std::to_string(j) + ".bmp", true);
        FSymbolAnims[s] = NewAnim(m, folder + "Symbols\\Anim" + std::to_string(j) + ".bmp", 5, 10, true);
        FSymbolAnims[s]->OnFrame = [this](TDXAnim*) { FDirty = true; };
        FSymbolAnims[s]->OnEnd = [this](TDXAnim*) { SymbolEnded(); };
    }
    FExplBox = NewAnim(m, folder + "ExplBox.bmp", 5, 5, true);
    FMent = NewAnim(m, folder + "Ment.bmp", 12, 10, true);
    FBottom = NewAnim(m, folder + "Indictor\\Bottom.bmp", 3, 1, false);
    FCommon = NewAnim(m, folder + "Indictor\\Common.bmp", 5, 1, false);
    FPanelFont = NewFont("Bns2Font.bmp", TDigitFont::faRight, false);
    FAmountFont = NewFont("Bons2Fnt.bmp", TDigitFont::faCentre, true);

    FExplBox->OnFrame = [this](TDXAnim*) { FDirty = true; };
    // OpenBox starts this animation only for an outcome of 0 or more, so the index is never
    // negative here. The symbol's own end then calls SymbolEnded.
    FExplBox->OnEnd = [this](TDXAnim*) {
        const int32_t j = FBoxOutcome[static_cast<size_t>(FCurrentBox)];
        slot::PlayFromStart(*FSymbolAnims[static_cast<size_t>(j)], true);
    };
    FMent->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FMent->OnEnd = [this](TDXAnim*) { FEmptyTimer->SetEnabled(true); };

    FDemoTimer = OneShot(m, demo_choice_ticks, [this] {
        if (FPhase != phChoose || FDemoBox >= boxes) return;
        OpenBox(FDemoBox++);
    });
    FTransitionTimer = NewTransitionTimer(transition_ticks);
    FFinishTimer = NewFinishTimer(finish_ticks);
    FEmptyTimer = OneShot(m, empty_box_ticks, [this] { EmptyPause(); });
    // The flag may still be true from the boxes counted in an earlier game, since Begin leaves it
    // alone. Cleared here, it makes CountNextPrize and CountDone treat the amount as the
    // indicator's.
    FIndicatorTimer = OneShot(m, indicator_ticks, [this] {
        FCountingBoxes = false;
        CountNextPrize();
    });
    FCount = NewCount();
}

void TBonus2::Begin(bool demo) {
    const slot::TSoundTable& sounds = *game_.FSoundTable;
    open_box_ = sounds.Index("OpenBox2");
    ment_box_ = sounds.Index("MentBox");
    ind_add_ = sounds.Index("IndAdd");
    prize_box_ = sounds.Index("PrizeBx2");
    Enter(demo);
    Math().BeginBoxBonus();

    FDemoBox = 0;
    FPickCount = 0;
    FCurrentBox = -1;
    FBoxState.fill(bxClosed);
    FBoxOutcome.fill(-1);
    FPickOrder.fill(-1);
    StartTransition();
}

void TBonus2::Entered() { AwaitChoice(); }

void TBonus2::EndMath() { Math().EndBoxBonus(); }

void TBonus2::AwaitChoice() {
    if (FDemo) FDemoTimer->SetEnabled(true);
    FPhase = phChoose;
    FDirty = true;
}

void TBonus2::PlayerKey(uint16_t key) {
    if (FPhase == phChoose && key >= slot::kHold1 && key < slot::kHold1 + boxes) OpenBox(key - slot::kHold1);
}

// A box can be opened once per game, so FPickCount never passes five and FPickOrder cannot
// overflow. Leaving phChoose at once shuts out further keys until AwaitChoice sets it again.
void TBonus2::OpenBox(int32_t i) {
    if (FPhase != phChoose || i < 0 || i >= boxes) return;
    const auto b = static_cast<size_t>(i);
    if (FBoxState[b] != bxClosed) return;
    FDemoTimer->SetEnabled(false);
    Math().DrawBoxPrize();
    FCurrentBox = i;
    FPickOrder[static_cast<size_t>(FPickCount++)] = i;
    // A negative index means an empty box; otherwise it picks the symbol's picture, its animation
    // and its prize.
    FBoxOutcome[b] = Math().FPrizeIndex;
    FBoxState[b] = bxOpening;
    FPhase = phOpening;
    if (FBoxOutcome[b] < 0) {
        slot::PlayFromStart(*FMent, true);
        Play(ment_box_);
    } else {
        slot::PlayFromStart(*FExplBox, true);
        Play(open_box_);
    }
    FDirty = true;
}

// If the first box opened was the empty one there is no prize to count, and the game goes straight
// to its end. With two or more picks, those before the last held prizes.
void TBonus2::EmptyPause() {
    Math().TakeBoxPrize();
    if (FPickCount == 1) {
        Finish();
        return;
    }
    CountBoxes();
}

void TBonus2::SymbolEnded() {
    const auto b = static_cast<size_t>(FCurrentBox);
    Math().TakeBoxPrize();
    Play(FBoxOutcome[b] <= 2 ? ind_add_ : prize_box_);
    FBoxState[b] = bxOpen;
    FDirty = true;
    // The leftmost indicator with five units or more is paid before play goes on. The phase stays
    // phOpening during the pause, so no box can be opened, and CountDone calls NextChoice
    // afterwards.
    for (int32_t k = 0; k < indicators; ++k) {
        if (Math().GameByte(k) >= full_units) {
            FIndicator = k;
            FIndicatorTimer->SetEnabled(true);
            return;
        }
    }
    NextChoice();
}

void TBonus2::NextChoice() {
    if (FPickCount < boxes) {
        AwaitChoice();
    } else {
        // Every box held a prize (the math's rules never allow it; a scripted draw might): count them.
        CountBoxes();
    }
}

void TBonus2::CountBoxes() {
    FCountingBoxes = true;
    FCountIndex = 0;
    CountNextPrize();
}

// For the boxes this works as a loop through StartCount and CountDone, one prize per pass. Picks
// 2, 0, 4 with outcomes 3, 1, -1 count box 2, then box 0; the index then skips the empty box,
// reaches 3, the number of picks, and Finish is called.
void TBonus2::CountNextPrize() {
    if (!FCountingBoxes) {
        StartCount(Math().GameValue(FIndicator));
    } else {
        // The next opened prize box in the order of opening; the empty box is not counted.
        while (FCountIndex < FPickCount &&
               FBoxOutcome[static_cast<size_t>(FPickOrder[static_cast<size_t>(FCountIndex)])] < 0)
            ++FCountIndex;
        if (FCountIndex >= FPickCount) {
            Finish();
            return;
        }
        const auto b = static_cast<size_t>(FPickOrder[static_cast<size_t>(FCountIndex)]);
        FBoxState[b] = bxCounting;
        StartCount(Math().BoxPrize(FBoxOutcome[b]));
    }
}

// An indicator's value is added as it stands, while a box's prize is multiplied by the total bet:
// a prize of 4 at a bet of 20 adds 80. GameValue is read before CollectBox, which empties the
// indicator.
void TBonus2::CountDone() {
    if (!FCountingBoxes) {
        FWin += Math().GameValue(FIndicator);
        Math().CollectBox(FIndicator);
        FDirty = true;
        NextChoice();
        return;
    }
    const auto b = static_cast<size_t>(FPickOrder[static_cast<size_t>(FCountIndex)]);
    FWin += Math().TotalBet() * FCountPrize;
    FBoxState[b] = bxCounted;
    ++FCountIndex;
    CountNextPrize();
}

// A timer or animation left running would carry on a game that has been left; FMent's end, for
// instance, would start FEmptyTimer. FIndicatorTimer is stopped here because StopTimers handles
// only the shared ones.
void TBonus2::StopAll() {
    StopTimers();
    FIndicatorTimer->SetEnabled(false);
    FExplBox->SetPlaying(false);
    FMent->SetPlaying(false);
    for (auto& a : FSymbolAnims) a->SetPlaying(false);
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonus2::DrawScreen() {
    DrawAt(*FBack, 0, 0);
    DrawIndicators();
    DrawBoxes();
    DrawPanel();
    TMath& m = Math();
    for (int32_t k = 0; k < indicators; ++k) {
        const bool counting = FPhase == phCounting && !FCountingBoxes && FIndicator == k;
        FAmountFont->DrawNumber(IndicatorX(k) + 8, 96, counting ? FCount->FRemaining : m.GameValue(k));
    }
    Man().Draw();
    Message().Draw();
}

void TBonus2::DrawIndicators() {
    for (int32_t k = 0; k < indicators; ++k) {
        // The first unit is the bottom piece, with a frame for each indicator; from two units on
        // the filling is drawn above it. Three units show frame 2, and seven would show frame 4,
        // the last.
        const int32_t units = Math().GameByte(k);
        if (units > 0) PutFrame(*FBottom, k, IndicatorX(k), 224);
        if (units > 1) PutFrame(*FCommon, FillingFrame(units), IndicatorX(k), 128);
    }
}

void TBonus2::DrawBoxes() {
    for (int32_t i = 0; i < boxes; ++i) {
        const auto b = static_cast<size_t>(i);
        const int32_t x = BoxX(i), outcome = FBoxOutcome[b];
        switch (FBoxState[b]) {
            case bxClosed:
                DrawAt(*FBox, x, box_y);
                break;
            case bxOpening:
                if (outcome < 0) {
                    DrawAt(*FMent, x, 160);
                } else if (FExplBox->IsPlaying()) {
                    DrawAt(*FExplBox, x, box_y);
                } else {
                    DrawAt(*FSymbolAnims[static_cast<size_t>(outcome)], x, box_y);
                }
                break;
            case bxOpen:
                DrawAt(*FImages[static_cast<size_t>(outcome)], x, box_y);
                FAmountFont->DrawNumber(x + 42, 288, Math().BoxPrize(outcome));
                break;
            case bxCounting:
                DrawAt(*FRedBar, x + 34, 288);
                FAmountFont->DrawNumber(x + 42, 288, FCount->FRemaining);
                break;
            // A counted box draws nothing, so the background shows in its place.
            default:
                break;
        }
    }
}

}  // namespace Fendor
