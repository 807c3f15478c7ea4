#include "games/fendor/Fendor_Bonus2.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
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
const std::string fonts = "Fendor\\Fonts\\";
}  // namespace

TBonus2::TBonus2(slot::TSlotGame& game)
    : slot::TFeature(&game), game_(game), math_(static_cast<TMath*>(&game.Math())) {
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
    FPanelFont = std::make_unique<TDigitFont>(m);
    FPanelFont->SetFileName(fonts + "Bns2Font.bmp");
    FPanelFont->FAlignment = TDigitFont::faRight;
    FAmountFont = std::make_unique<TDigitFont>(m);
    FAmountFont->SetFileName(fonts + "Bons2Fnt.bmp");
    FAmountFont->FAlignment = TDigitFont::faCentre;
    FAmountFont->SetTransparentColor(clTransparentKey);
    FAmountFont->SetTransparent(true);

    FExplBox->OnFrame = [this](TDXAnim*) { FDirty = true; };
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
    FTransitionTimer = OneShot(m, transition_ticks, [this] { TransitionEnded(); });
    FFinishTimer = OneShot(m, finish_ticks, [this] {
        FEnding = true;
        FPhase = phBlank;
        FTransitionTimer->SetEnabled(true);
        FDirty = true;
    });
    FEmptyTimer = OneShot(m, empty_box_ticks, [this] { EmptyPause(); });
    FIndicatorTimer = OneShot(m, indicator_ticks, [this] {
        FCountingBoxes = false;
        CountNextPrize();
    });
    FCount = std::make_unique<slot::TCountUp>(m);
    FCount->OnStep = [this] { slot::TSoundTable::Play(game_.FMoneySound); };
    FCount->OnChange = [this] { FDirty = true; };
    FCount->OnDone = [this] { CountDone(); };
}

TFendorMan& TBonus2::Man() const { return *static_cast<TGameApplication&>(game_).FMan; }
TBottomMessage& TBonus2::Message() const { return static_cast<TGameApplication&>(game_).Message(); }

void TBonus2::Play(int sound) const {
    if (sound >= 0) slot::TSoundTable::Play(sound);
}

void TBonus2::Begin(bool demo) {
    FDemo = demo;
    const slot::TSoundTable& sounds = *game_.FSoundTable;
    open_box_ = sounds.Index("OpenBox2");
    ment_box_ = sounds.Index("MentBox");
    ind_add_ = sounds.Index("IndAdd");
    prize_box_ = sounds.Index("PrizeBx2");
    // The game's man and message bar now redraw this screen.
    Man().OnRedraw = [this] { FDirty = true; };
    Message().OnChange = [this] { FDirty = true; };
    Message().SetKind(slot::bmInfo);
    Man().Reset();
    FEnding = false;
    FRememberedKey = 0;
    TakeFocus();
    FWin = Math().FWin;
    Math().BeginBoxBonus();

    FDemoBox = 0;
    FPickCount = 0;
    FCurrentBox = -1;
    FBoxState.fill(bxClosed);
    FBoxOutcome.fill(-1);
    FPickOrder.fill(-1);
    FPhase = phBlank;
    FTransitionTimer->SetEnabled(true);
    FDirty = true;
}

void TBonus2::TransitionEnded() {
    if (FEnding) {
        FWin = Math().FWin;
        Math().EndBoxBonus();
        if (OnFinish) OnFinish();
        return;
    }
    FBoxState.fill(bxClosed);
    AwaitChoice();
}

void TBonus2::AwaitChoice() {
    if (FDemo) FDemoTimer->SetEnabled(true);
    FPhase = phChoose;
    FDirty = true;
}

void TBonus2::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == kExitKey) {
            FRememberedKey = key;
            StopAll();
            Math().EndBoxBonus();
            if (OnFinish) OnFinish();
        }
        return;
    }
    Man().Wake();
    if (FPhase == phChoose && key >= slot::kHold1 && key < slot::kHold1 + boxes) OpenBox(key - slot::kHold1);
}

void TBonus2::OpenBox(int32_t i) {
    if (FPhase != phChoose || i < 0 || i >= boxes) return;
    const auto b = static_cast<size_t>(i);
    if (FBoxState[b] != bxClosed) return;
    FDemoTimer->SetEnabled(false);
    Math().DrawBoxPrize();
    FCurrentBox = i;
    FPickOrder[static_cast<size_t>(FPickCount++)] = i;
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

void TBonus2::EmptyPause() {
    Math().TakeBoxPrize();
    if (FPickCount == 1) {
        Finish();
        return;
    }
    FCountingBoxes = true;
    FCountIndex = 0;
    CountNextPrize();
}

void TBonus2::SymbolEnded() {
    const auto b = static_cast<size_t>(FCurrentBox);
    Math().TakeBoxPrize();
    Play(FBoxOutcome[b] <= 2 ? ind_add_ : prize_box_);
    FBoxState[b] = bxOpen;
    FDirty = true;
    for (int32_t k = 0; k < indicators; ++k) {
        if (Math().GameByte(k) >= full_units) {
            FIndicator = k;
            FIndicatorTimer->SetEnabled(true);
            return;
        }
    }
    if (FPickCount < boxes) {
        AwaitChoice();
    } else {
        // Every box held a prize (the math's rules never allow it; a scripted draw might): count them.
        FCountingBoxes = true;
        FCountIndex = 0;
        CountNextPrize();
    }
}

void TBonus2::CountNextPrize() {
    if (!FCountingBoxes) {
        FCountPrize = Math().GameValue(FIndicator);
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
        FCountPrize = Math().BoxPrize(FBoxOutcome[b]);
    }
    FCount->Start(FCountPrize);
    FPhase = phCounting;
    FDirty = true;
}

void TBonus2::CountDone() {
    if (!FCountingBoxes) {
        FWin += Math().GameValue(FIndicator);
        Math().CollectBox(FIndicator);
        FDirty = true;
        if (FPickCount < boxes) {
            AwaitChoice();
        } else {
            FCountingBoxes = true;
            FCountIndex = 0;
            CountNextPrize();
        }
        return;
    }
    const auto b = static_cast<size_t>(FPickOrder[static_cast<size_t>(FCountIndex)]);
    FWin += Math().TotalBet() * FCountPrize;
    FBoxState[b] = bxCounted;
    ++FCountIndex;
    CountNextPrize();
}

void TBonus2::Finish() {
    FPhase = phFinished;
    FFinishTimer->SetEnabled(true);
    FDirty = true;
}

void TBonus2::StopAll() {
    for (TTimer* t : {FDemoTimer.get(), FTransitionTimer.get(), FFinishTimer.get(), FEmptyTimer.get(),
                      FIndicatorTimer.get(), FCount->FTimer.get()})
        t->SetEnabled(false);
    FExplBox->SetPlaying(false);
    FMent->SetPlaying(false);
    for (auto& a : FSymbolAnims) a->SetPlaying(false);
}

void TBonus2::Deactivated() { StopAll(); }

int64_t TBonus2::ShownWin() const {
    if (FPhase == phFinished) return Math().FWin;
    if (FPhase == phCounting) {
        const int64_t counted = FCountPrize - FCount->FRemaining;
        return FCountingBoxes ? FWin + counted * Math().TotalBet() : FWin + counted;
    }
    return FWin;
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonus2::Redraw(bool full) {
    if (!full && !FDirty) return;
    FDirty = false;
    if (FPhase == phBlank) {
        if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
        DXApplication->Flip();
        return;
    }
    Put(*FBack, 0, 0);
    DrawIndicators();
    DrawBoxes();
    TMath& m = Math();
    if (!FDemo) {
        FPanelFont->DrawNumber(176, 0, m.TotalBet());
        FPanelFont->DrawNumber(400, 0, std::max<int64_t>(ShownWin(), 0));
    }
    FPanelFont->DrawNumber(592, 0, std::max<int32_t>(m.FCredit, 0));
    for (int32_t k = 0; k < indicators; ++k) {
        const bool counting = FPhase == phCounting && !FCountingBoxes && FIndicator == k;
        FAmountFont->DrawNumber(IndicatorX(k) + 8, 96, counting ? FCount->FRemaining : m.GameValue(k));
    }
    Man().Draw();
    Message().Draw();
    DXApplication->Flip();
}

void TBonus2::DrawIndicators() {
    for (int32_t k = 0; k < indicators; ++k) {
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
                Put(*FBox, x, box_y);
                break;
            case bxOpening:
                if (outcome < 0) {
                    PutAnim(*FMent, x, 160);
                } else if (FExplBox->IsPlaying()) {
                    PutAnim(*FExplBox, x, box_y);
                } else {
                    PutAnim(*FSymbolAnims[static_cast<size_t>(outcome)], x, box_y);
                }
                break;
            case bxOpen:
                Put(*FImages[static_cast<size_t>(outcome)], x, box_y);
                FAmountFont->DrawNumber(x + 42, 288, Math().BoxPrize(outcome));
                break;
            case bxCounting:
                Put(*FRedBar, x + 34, 288);
                FAmountFont->DrawNumber(x + 42, 288, FCount->FRemaining);
                break;
            default:
                break;
        }
    }
}

}  // namespace Fendor
