/*
 * Runs the bonus as a chain of stages in FStage, moved on by picks, timers and animation ends. A
 * blank screen leads to the corks; an exit goes through a count-up to the end, while five prizes
 * go through a celebration and a count-up to the extra stage, with its own blank screen and single
 * choice. FMath->FWin is the running win and FTotalPrize the part already counted, so their
 * difference is what a count-up shows. State changes set FDirty, and DrawStage draws from the
 * state.
 */
#include "games/drovan/Drovan_Bonus.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Drovan {

namespace {
const std::string kBonus = "Drovan\\Graphics\\Bonus\\", kExtra = "Drovan\\Graphics\\Extra\\";

std::unique_ptr<TDigitFont> Font(TGameModule* module, const char* name, uint8_t alignment) {
    auto font = std::make_unique<TDigitFont>(module);
    font->SetFileName(std::string("Drovan\\Fonts\\") + name);
    font->FAlignment = alignment;
    return font;
}

// Corks stand 112 pixels apart, so cork 4 is at 42 + 448 = 490, with its caption 20 pixels further
// right.
constexpr int32_t CorkX(int i) { return 42 + 112 * i; }
constexpr int32_t CaptionX(int i) { return 62 + 112 * i; }
constexpr int32_t PrizeX(int i) { return 89 + 112 * i; }
constexpr int32_t cork_y = 128, caption_y = 170, prize_y = 158;
constexpr int32_t DishX(int side) { return 32 + 368 * side; }
constexpr int32_t ChickenAnimX(int side) { return 80 + 368 * side; }
constexpr int32_t dish_y = 144, chicken_anim_y = 112;
constexpr slot::Point bonus_win = {370, 96}, arrow = {256, 160};
}  // namespace

TBonus::TBonus(slot::TSlotGame& game)
    : TBonusBase(&game, &game.Math(), game.Config().prefix, kBonusConfig), game_(game) {
    TGameModule* m = &game;
    auto dirty = [this](TDXAnim*) { FDirty = true; };
    // FExtraStage is set before the blank screen because BlankEnded uses it to tell the stages
    // apart. FExtraChoice must be -1 again or PickSide would refuse the choice.
    FToExtraTimer = slot::OneShot(m, 100, [this] {
        FExtraStage = true;
        FExtraChoice = -1;
        FExtraDone = false;
        ToBlank(kBonusConfig.blank_ticks);
    });
    FCoverTimer = slot::NewTimer(m, 3, [this](TTimer*) { CoverTimer(); });
    FExtraWinTimer = slot::OneShot(m, 300, [this] {
        FExtraDone = true;
        EndStage();
    });
    // FExtraDone is set before the count-up: FAllPrizes is still true here, so CountDone would
    // otherwise start the extra stage again.
    FNoPrizeTimer = slot::OneShot(m, 300, [this] {
        FExtraDone = true;
        CountUp(FMath->FWin - FTotalPrize);
        FBottomMessage->SetKind(slot::bmInfo);
    });
    FCelebrationTimer = slot::OneShot(m, 500, [this] { CountUp(FMath->FWin - FTotalPrize); });
    FCount = std::make_unique<slot::TCountUp>(m);
    FCount->OnStep = [this] { PlaySound("Money"); };
    FCount->OnDone = [this] { CountDone(); };
    FCount->OnChange = [this] { FDirty = true; };
    FBackground = slot::NewPicture(m, kBonus + "Back.bmp", false);
    FExtraBackground = slot::NewPicture(m, kExtra + "Back.bmp", false);
    FGramophone = slot::NewAnim(m, kBonus + "gramphn.bmp", 30, 20, false, true);
    FGramophone->X = 319;
    FGramophone->Y = 384;
    FGramophone->OnFrame = dirty;
    FGramophone->SetPlaying(true);
    FCorkOpening = slot::NewAnim(m, kBonus + "CorcAnm.bmp", 7, 3, false);
    FCorkOpening->OnFrame = dirty;
    FCorkOpening->OnEnd = [this](TDXAnim*) { OpeningEnded(); };
    FArrow = slot::NewAnim(m, kExtra + "Arrow.bmp", 2, 50, false);
    FArrow->X = arrow.x;
    FArrow->Y = arrow.y;
    FArrow->OnFrame = [this](TDXAnim*) {
        if (FStage == bsChoosing) PlaySound("WaitExtr");
        FDirty = true;
    };
    FChickenAnim = slot::NewAnim(m, kExtra + "ChcknAnm.bmp", 62, 6, false, true);
    FChickenAnim->OnFrame = dirty;
    FChicken = slot::NewPicture(m, kExtra + "Chicken.bmp", false);
    FCover = slot::NewPicture(m, kExtra + "Cover.bmp", true);
    FPrizeFont = Font(m, "CorcFnt.bmp", TDigitFont::faCentre);
    FBonusWinFont = Font(m, "Yellow.bmp", TDigitFont::faLeft);
    FOpenedCork = slot::NewPicture(m, kBonus + "Corc.bmp", false);
    FBetCaption = slot::NewPicture(m, kBonus + "BetCapt.bmp", false);
    FExitCaption = slot::NewPicture(m, kBonus + "ExitCapt.bmp", false);
}

void TBonus::Attach(TDrovan* character, slot::TBottomMessage* message) {
    FCharacter = character;
    FBottomMessage = message;
}

void TBonus::PlaySound(std::string_view name) { slot::TSoundTable::Play(game_.FSoundTable->Index(name)); }

// Attach must come first, as both pointers are used unchecked. The flags of an earlier run are
// cleared before the blank screen, because BlankEnded and CountDone branch on them.
void TBonus::Begin(bool demo) {
    FCharacter->SetMode(2);
    FBottomMessage->OnChange = [this] { FDirty = true; };
    FCharacter->OnFrame = [this] { FDirty = true; };
    FBottomMessage->SetKind(slot::bmInfo);
    Open(demo);
    FGramophone->SetPlaying(true);
    FExtraStage = false;
    FExtraDone = false;
    FAllPrizes = false;
    ToBlank(demo ? blank_ticks_demo : kBonusConfig.blank_ticks);
}

void TBonus::BlankEnded() {
    if (FExtraStage) {
        FStage = bsChoosing;
        FArrow->FLooped = true;
        FArrow->FForward = true;
        FArrow->Rewind();
        FArrow->SetPlaying(true);
        StartDemoChoice();
    } else {
        FDemoPicks = 0;
        StartDemoChoice();
        FCorkStates.fill(csClosed);
        FCorkPrizes.fill(0);
        FStage = bsChoosing;
    }
    FDirty = true;
}

void TBonus::DemoChoice() {
    if (FExtraStage) {
        PickSide(Random(2));
    } else {
        PickCork(FDemoPicks);
    }
}

void TBonus::Choice(uint16_t key) {
    if (FStage != bsChoosing) return;
    if (!FExtraStage) {
        // Five keys from kHold1 map to corks 0 to 4, so kHold1 + 3 opens cork 3 here but picks
        // side 1 in the extra stage.
        if (key >= slot::kHold1 && key < slot::kHold1 + corks) PickCork(key - slot::kHold1);
    } else if (key == slot::kHold1 + 1) {
        PickSide(0);
    } else if (key == slot::kHold1 + 3) {
        PickSide(1);
    }
}

void TBonus::DemoExit() {
    if (OnFinish) OnFinish();
}

void TBonus::PickCork(int i) {
    if (i < 0 || i >= corks || FStage != bsChoosing || FExtraStage) return;
    if (FCorkStates[static_cast<size_t>(i)] != csClosed) return;
    PlaySound("CorcOpen");
    FCurrentCork = i;
    FCorkStates[static_cast<size_t>(i)] = csOpening;
    FCorkOpening->X = CorkX(i);
    FCorkOpening->Y = cork_y;
    slot::PlayFromStart(*FCorkOpening, true);
    // Leaving bsChoosing blocks another pick until OpeningEnded, since FCurrentCork and the one
    // FCorkOpening animation serve all five corks.
    FStage = bsOpening;
}

void TBonus::OpeningEnded() {
    FCorkOpening->SetPlaying(false);
    FDirty = true;
    // Choosing is the default outcome, replaced below when the round moves on. The next
    // demonstration pick relies on it, as PickCork ignores calls in other stages.
    FStage = bsChoosing;
    FMath->DrawBonusPrize();
    const auto i = static_cast<size_t>(FCurrentCork);
    FCorkStates[i] = csOpened;
    FCorkPrizes[i] = FMath->FPrizeIndex;
    FAllPrizes = true;
    // Both tests are needed: a closed cork holds prize 0 from the reset, which is not -1 and would
    // pass for a prize.
    for (size_t c = 0; c < corks; ++c)
        FAllPrizes = FAllPrizes && FCorkStates[c] == csOpened && FCorkPrizes[c] != -1;
    // A demonstration carries on past an exit and reaches the extra stage after the fifth cork,
    // returning before TakeBonusPrize.
    if (FDemo) {
        ++FDemoPicks;
        if (FDemoPicks >= corks) {
            ToExtra();
        } else {
            StartDemoChoice();
        }
        return;
    }
    FMath->TakeBonusPrize();
    if (FCorkPrizes[i] == -1) {
        CountUp(FMath->FWin - FTotalPrize);
    } else if (FAllPrizes) {
        FCelebrationTimer->SetEnabled(true);
        FStage = bsAllOpened;
        PlaySound("GoExtra");
    } else {
        PlaySound("Tone1");
    }
}

void TBonus::CountUp(int32_t amount) {
    FCount->Start(amount);
    FStage = bsCountUp;
    FDirty = true;
}

// Without five prizes the exit has ended the round. With them, the first count-up leads to the
// extra stage and a later one ends the bonus.
void TBonus::CountDone() {
    if (!FAllPrizes || FExtraDone) {
        EndStage();
    } else {
        ToExtra();
    }
}

// Books everything won so far as counted, so FWin - FTotalPrize starts again from 0 for the extra
// stage.
void TBonus::ToExtra() {
    FTotalPrize = FMath->FWin;
    FStage = bsToExtra;
    FToExtraTimer->SetEnabled(true);
}

void TBonus::PickSide(int side) {
    if (!FExtraStage || FStage != bsChoosing || FExtraChoice != -1) return;
    PlaySound("ExtrOpen");
    FExtraChoice = side;
    FCoverY = cover_start_y;
    FStage = bsCoverRising;
    FDirty = true;
    FCoverTimer->SetEnabled(true);
    // Drawn before the cover moves, because DrawDishes reads FPrizeIndex to show what lies beneath
    // a rising cover.
    FMath->DrawSuperPrize();
    FArrow->SetPlaying(false);
}

void TBonus::CoverTimer() {
    // From 114 in steps of 16, the fifteenth tick gives -126 and the sixteenth -142, the first
    // value not above -140. The timer repeats, so it must be switched off there or the prize would
    // be taken again.
    FCoverY -= cover_step;
    FDirty = true;
    if (FCoverY > cover_top) return;
    FChickenAnim->SetPlaying(true);
    FCoverTimer->SetEnabled(false);
    FMath->TakeSuperPrize();
    if (FMath->FPrizeIndex == -1) {
        FStage = bsNoPrize;
        FNoPrizeTimer->SetEnabled(true);
        FBottomMessage->SetKind(slot::bmInfo);
    } else {
        PlaySound("ExtraWin");
        FExtraWinTimer->SetEnabled(true);
        FStage = bsExtraWin;
    }
}

// A timer left running could still change FStage or start a count-up after the bonus is left.
// Begin restarts the gramophone.
void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    for (TTimer* timer : {FToExtraTimer.get(), FCoverTimer.get(), FExtraWinTimer.get(), FNoPrizeTimer.get(),
                          FCelebrationTimer.get(), FCount->FTimer.get()})
        timer->SetEnabled(false);
    for (TDXAnim* anim : {FCorkOpening.get(), FArrow.get(), FChickenAnim.get(), FGramophone.get()})
        anim->SetPlaying(false);
}

// ---- Drawing -----------------------------------------------------------------------------------

void TBonus::Place(TDXBitmap& picture, int32_t x, int32_t y) {
    picture.X = x;
    picture.Y = y;
    picture.Draw();
}

void TBonus::DrawStage() {
    Place(FExtraStage ? *FExtraBackground : *FBackground, 0, 0);
    FGramophone->Draw();
    FCharacter->Draw();
    int64_t win = FTotalPrize;
    // With FTotalPrize 100, FTotal 40 and FRemaining 15 the panel shows 125 while DrawBonusWin
    // shows 15, so the two add up to 140 throughout the count.
    if (FStage == bsCountUp) win += static_cast<int64_t>(FCount->FTotal) - FCount->FRemaining;
    if (FStage == bsEnding) win = FMath->FWin;
    DrawPanel(FMath->TotalBet(), win);
    if (FExtraStage) DrawArrow();
    // While a cover rises the win number is drawn first, so the cover passes in front of it;
    // otherwise the number goes on top.
    if (FStage == bsCoverRising) {
        DrawBonusWin();
        DrawDishes();
    } else {
        if (FExtraStage) {
            DrawDishes();
        } else {
            DrawCorks();
        }
        DrawBonusWin();
    }
    FBottomMessage->Draw();
}

void TBonus::DrawArrow() {
    const bool chosen_view = FStage == bsCountUp || (FStage >= bsCoverRising && FStage <= bsNoPrize);
    if (chosen_view && FExtraChoice != -1) {
        // The arrow's two frames stand for the two sides, so the choice serves as the frame
        // number. The animation's own frame is put back after the draw.
        const int32_t frame = FArrow->FFrame;
        FArrow->FFrame = FExtraChoice;
        FArrow->Draw();
        FArrow->FFrame = frame;
    } else if (FArrow->IsPlaying()) {
        FArrow->Draw();
    }
}

void TBonus::DrawBonusWin() {
    if (FDemo) return;
    int64_t value = static_cast<int64_t>(FMath->FWin) - FTotalPrize;
    if (FStage == bsCountUp) value = FCount->FRemaining;
    if (FStage == bsEnding || (!FExtraStage && FStage == bsToExtra)) value = 0;
    FBonusWinFont->DrawNumber(bonus_win.x, bonus_win.y, value < 0 ? 0 : value);
}

void TBonus::DrawCorks() {
    for (int i = 0; i < corks; ++i) {
        const auto c = static_cast<size_t>(i);
        if (FCorkStates[c] == csOpening) {
            FCorkOpening->Draw();
        } else if (FCorkStates[c] == csOpened) {
            Place(*FOpenedCork, CorkX(i), cork_y);
            if (FCorkPrizes[c] == -1) {
                Place(*FExitCaption, CaptionX(i), caption_y);
            } else {
                Place(*FBetCaption, CaptionX(i), caption_y);
                FPrizeFont->DrawNumber(PrizeX(i), prize_y, FMath->BonusPrize(FCorkPrizes[c]));
            }
        }
    }
}

// Before a choice FExtraChoice is -1 and matches neither side, so both covers sit at their start.
// After the rise the chosen dish has no cover and shows the chicken, or nothing if FPrizeIndex is
// -1.
void TBonus::DrawDishes() {
    for (int side = 0; side < 2; ++side) {
        const bool chosen = side == FExtraChoice;
        if (chosen && FMath->FPrizeIndex != -1) {
            Place(*FChicken, DishX(side), dish_y);
            FChickenAnim->X = ChickenAnimX(side);
            FChickenAnim->Y = chicken_anim_y;
            FChickenAnim->Draw();
        }
        if (!chosen) {
            Place(*FCover, DishX(side), cover_start_y);
        } else if (FStage == bsCoverRising) {
            Place(*FCover, DishX(side), FCoverY);
        }
    }
}

}  // namespace Drovan
