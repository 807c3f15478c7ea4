/*
 * Adds the key part, the locks game and the boxes game to the shared slot game. After a spin
 * StartFeatures picks the first feature; animation ends, timers and the count-up then carry it on
 * until the game is idle or presents a win. FState tells the shared callbacks which feature they
 * serve, and FBoxesPending remembers boxes still owed behind another feature. The character and
 * bottom message are lent out, so their redraw requests must be pointed back here afterwards.
 */
#include "games/fendor/Fendor_GameApp.h"

#include "games/fendor/Fendor_Bonus.h"
#include "games/fendor/Fendor_Bonus2.h"
#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_DblGame.h"
#include "games/fendor/Fendor_Math.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"

namespace Fendor {

using namespace slot;

namespace {
// Replacing the message factory is what makes the unchecked cast in Message() valid. The
// unqualified TBottomMessage is Fendor's own, which hides the one in slot despite the using
// directive.
TSlotParts Parts(const TMathFactory& math) {
    TSlotParts parts = PartsOf<TMath, TDouble, TBonus>(math);
    parts.bottom_message = [](TSlotGame& game) -> std::unique_ptr<slot::TBottomMessage> {
        return std::make_unique<TBottomMessage>(&game, &game.Math(), kSlot.message);
    };
    return parts;
}
}  // namespace

TGameApplication::TGameApplication(TIOManager* io, const TMathFactory& math)
    : TSlotGame(io, kSlot, Parts(math)) {
    FBonus2Anim =
        NewAnim(this, "Fendor\\Graphics\\Tile\\Bons2Anm.bmp", feature_frames, feature_interval, false);
    FBonus2Anim->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FBonus2Anim->OnEnd = [this](TDXAnim*) { FeatureAnimEnded(); };
    FBonusAnim->OnEnd = [this](TDXAnim*) { BonusAnimEnded(); };
    FKeyShowTimer = OneShot(this, key_show_ticks, [this] { FKeyEndTimer->SetEnabled(true); });
    FKeyEndTimer = OneShot(this, key_end_ticks, [this] { KeyPartDone(); });
    FBonus2 = std::make_unique<TBonus2>(*this);
    FBonus2->OnFinish = [this] { Bonus2Ended(); };
    FCount->OnDone = [this] { CountUpDone(); };

    FKeyIntroSound = FSoundTable->Index("LockRnd");
    FKeyFullSound = FSoundTable->Index("SKFull");
    FBoxIntroSound = FSoundTable->Index("BoxIntro");
    Message().FAddPartSound = FSoundTable->Index("AddPart");

    FMan = std::make_unique<TFendorMan>(this);
    // Runs after FMan is made, since the null check would otherwise skip pointing his redraw
    // requests here.
    TakeBackShared();
    Finish();
}

// Defined here, where TBonus2 is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TGameApplication::~TGameApplication() = default;

TMath& TGameApplication::GameMath() { return static_cast<TMath&>(Math()); }
TBottomMessage& TGameApplication::Message() { return static_cast<TBottomMessage&>(*FBottomMessage); }

void TGameApplication::TakeBackShared() {
    FBottomMessage->OnChange = [this] { FDirty = true; };
    if (FMan) FMan->OnRedraw = [this] { FDirty = true; };
}

void TGameApplication::KeyDown(uint16_t key) {
    // Every key counts as the player being there, before the state handles it (Exit in idle leaves
    // the game first).
    if (FFocused && !FDemo && !(key == kExit && FState == gsIdle)) FMan->Wake();
    TSlotGame::KeyDown(key);
}

void TGameApplication::OnTimersStopped() {
    // Both timers stop, since either one left running would still lead to KeyPartDone and change
    // the state.
    FKeyShowTimer->SetEnabled(false);
    FKeyEndTimer->SetEnabled(false);
}

// ---- The special results ---------------------------------------------------------------------------

bool TGameApplication::StartFeatures() {
    // The boxes run after the key part or the locks game of the same spin, not instead of them.
    FBoxesPending = FMath->HasFlag(rfFeatureB);
    // The order is the priority: key part, locks, then boxes. With locks and boxes on one spin,
    // the locks run first and FBoxesPending stays set until CountUpDone starts the boxes.
    if (FMath->HasFlag(rfTwoBonus)) {
        KeyPartIntro();
    } else if (FMath->HasFlag(rfBonus)) {
        BonusIntro();
    } else if (FBoxesPending) {
        Bonus2Intro();
    } else {
        return false;
    }
    return true;
}

void TGameApplication::KeyPartIntro() {
    TSoundTable::Play(FKeyIntroSound);
    FBonusAnim->FFirstFrame = 0;
    FBonusAnim->FLastFrame = -1;
    FIntroRuns = 0;
    PlayFromStart(*FBonusAnim, true);
    // Must precede KeyShown, which reads the counter: a count of 8 becomes 9, above the limit of
    // 8, so this same key part plays the full sound.
    GameMath().CountGame();
    SetState(gsKeyPartIntro);
    FDirty = true;
}

void TGameApplication::BonusAnimEnded() {
    ++FIntroRuns;
    if (FState == gsBonusIntro) {
        StartBonus();
    } else if (FState == gsKeyPartIntro) {
        KeyShown();
    }
}

// The state stays gsKeyPartIntro during the wait of 200 + 30 ticks, so DrawScreen keeps the
// symbols' animation and win caption up until KeyPartDone.
void TGameApplication::KeyShown() {
    SetMessage(bmSuperKey);
    if (GameMath().GameCountHigh()) TSoundTable::Play(FKeyFullSound);
    FKeyShowTimer->SetEnabled(true);
}

void TGameApplication::KeyPartDone() {
    if (FBoxesPending) {
        Bonus2Intro();
    } else if (FMath->FWin < 1) {
        ToIdle();
    } else {
        PresentWin();
    }
}

void TGameApplication::Bonus2Intro() {
    // Cleared so that CountUpDone after the boxes goes to idle instead of starting them again.
    FBoxesPending = false;
    PlayFromStart(*FBonus2Anim, true);
    TSoundTable::Play(FBoxIntroSound);
    SetState(gsBonus2Intro);
    FDirty = true;
}

void TGameApplication::FeatureAnimEnded() {
    if (FBonus2Anim->FForward) {
        PlayFromStart(*FBonus2Anim, false);
    } else if (FState == gsBonus2Intro) {
        StartBonus2();
    }
}

void TGameApplication::StartBonus2() {
    // Cleared here too, because a demonstration comes straight from BonusEnded without passing
    // Bonus2Intro.
    FBoxesPending = false;
    FBonus2->Begin(FDemo);
}

void TGameApplication::BonusEnded() {
    // Comes before the character's Reset, whose redraw request would otherwise still go to the
    // borrower.
    TakeBackShared();
    FMan->Reset();
    TakeFocus();
    if (FDemo) {
        ReplayOr(FBonus->FRememberedKey, [this] { StartBonus2(); });
    } else {
        CountUp(FBonus->TotalPrize());
    }
    if (FActive && FState != gsLocked) CheckPlayable();
}

void TGameApplication::Bonus2Ended() {
    TakeFocus();
    TakeBackShared();
    if (FDemo) {
        ReplayOr(FBonus2->FRememberedKey, [this] { ShowHelp(); });
    } else {
        CountUp(FBonus2->TotalPrize());
    }
    if (FActive && FState != gsLocked) CheckPlayable();
}

void TGameApplication::CountUpDone() {
    // The locks' count-up of a spin that also brought the boxes leads on to them.
    if (FBoxesPending) {
        Bonus2Intro();
    } else {
        ToIdle();
    }
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TGameApplication::DrawScreen() {
    DrawBackground();
    FReels->Draw(FSymbols);
    if (FState == gsKeyPartIntro || FState == gsBonusIntro) DrawOverSymbols(*FBonusAnim, FMath->FBonusSymbol);
    if (FState == gsBonus2Intro) DrawOverSymbols(*FBonus2Anim, FMath->FFeatureSymbolB);
    DrawNumbers();
    const PanelLayout& p = kSlot.panel;
    if ((FState == gsKeyPartIntro || FState == gsBonus2Intro) && !FDemo)
        FPanelFont->DrawNumber(p.win.x, p.win.y, FMath->FWin);
    if (FState == gsKeyPartIntro) DrawAt(*FWinCaption, p.caption.x, p.caption.y);
    DrawLinePictures();
    DrawLineLamps();
    DrawCharacter();
    FBottomMessage->Draw();
}

void TGameApplication::DrawLinePictures() {
    // These two states are this game's own, so their win lines are drawn here; other states are
    // left to the base.
    if (FState != gsKeyPartIntro && FState != gsBonus2Intro) {
        TSlotGame::DrawLinePictures();
        return;
    }
    DrawWinLines(FMath->FWinCount);
}

}  // namespace Fendor
