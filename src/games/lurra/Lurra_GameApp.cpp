/*
 * Runs the main screen of a slot game and the sequence of features that may follow a spin.
 * StartFeatures reads the spin's flags once and starts the bonus or the multiplier pick;
 * BonusEnded calls it again so that a waiting pick follows the bonus. The pick goes from
 * StartMultiply through PickColumn, fed by the Hold buttons or by AutoPick in a demonstration, to
 * a timer that fires MultiplyEnded, which either opens the extra game or counts up the win.
 * FColumnValue and FColumnMarker carry the pick's result to DrawMultiply, and FFeaturesPaid
 * carries the bonus win to the final count-up.
 */
#include "games/lurra/Lurra_GameApp.h"

#include <algorithm>
#include <string>

#include "games/lurra/Lurra_Bonus.h"
#include "games/lurra/Lurra_DblGame.h"
#include "games/lurra/Lurra_Extra.h"
#include "games/lurra/Lurra_Math.h"
#include "games/slot/Animation.h"
#include "math/Random.h"

namespace Lurra {

namespace {
using slot::DrawFrame;
using slot::TSoundTable;

std::unique_ptr<TDXAnim> NewStrip(TGameModule* module, const std::string& path, int32_t frames,
                                  bool transparent) {
    auto anim = std::make_unique<TDXAnim>(module);
    anim->SetFileName(path, frames);
    // Without looping, a playing strip reaches its end and OnEnd decides what follows; the still
    // strips are drawn one frame at a time through DrawFrame.
    anim->FLooped = false;
    if (transparent) {
        anim->SetTransparentColor(0);
        anim->SetTransparent(true);
    }
    return anim;
}

// The cast is unchecked. It holds because the constructor names TMath as the math part in PartsOf.
TMath& LurraMath(slot::TSlotGame& game) { return static_cast<TMath&>(game.Math()); }
}  // namespace

TGameApplication::TGameApplication(TIOManager* io)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>()) {
    const std::string graphics = "Lurra\\Graphics\\";
    // The value strips need one frame per entry of the extra table, because PickColumn stores the
    // drawn index and DrawMultiply uses that same index as the frame number.
    const int32_t values = FMath->FExtraCount;

    // The panel's digits are centred and transparent; the win and line digits are left-aligned.
    FPanelFont->FAlignment = TDigitFont::faCentre;
    FPanelFont->SetTransparentColor(0x6BBA9C);
    FPanelFont->SetTransparent(true);
    FPrizeFont = std::make_unique<TDigitFont>(this);
    FPrizeFont->SetFileName("Lurra\\Fonts\\PrizFnt.bmp");
    FPrizeFont->FAlignment = TDigitFont::faLeft;

    FMultiplyEndTimer = std::make_unique<TTimer>(this);
    FMultiplyEndTimer->FInterval = 240;
    FMultiplyEndTimer->OnTimer = [this](TTimer*) { MultiplyEnded(); };
    FAutoPickTimer = std::make_unique<TTimer>(this);
    FAutoPickTimer->FInterval = 100;
    FAutoPickTimer->OnTimer = [this](TTimer*) { AutoPick(); };

    FMultAnim = NewStrip(this, graphics + "Multiply\\MultAnm.bmp", 12, false);
    FMultAnim->SetInterval(5);
    FMultAnim->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FMultAnim->OnEnd = [this](TDXAnim* anim) {
        // Back and forth for as long as the pick lasts.
        if (FState != slot::gsMultiply) return;
        anim->FForward = !anim->FForward;
        anim->Rewind();
        anim->SetPlaying(true);
    };
    FMultValues = NewStrip(this, graphics + "Multiply\\MultValues.bmp", values, false);
    FOtherValues = NewStrip(this, graphics + "Multiply\\OtherValues.bmp", values, false);
    FMultMessages = NewStrip(this, graphics + "Multiply\\Messages.bmp", 3, false);
    FMessages = NewStrip(this, graphics + "Messages.bmp", 6, false);

    FExtra = std::make_unique<TExtra>(*this);
    FExtra->OnFinish = [this] { ExtraEnded(); };

    FMultiplyIntroSound = FSoundTable->Index("MultiplyIntro");
    // A looped sound does not end by itself, so both MultiplyEnded and StopTimers stop it.
    DXApplication->FSounds->Item(FMultiplyIntroSound).SetLooped(true);
    FMultOpenSound = FSoundTable->Index("MultOpen");
    FYesSound = FSoundTable->Index("Yes");

    // Each handler captures its own copy of c, so the button at kHold1 + 2 picks column 2. The
    // buttons are registered for the gsMultiply state.
    for (int c = 0; c < columns; ++c) {
        FButtons.push_back(
            {static_cast<uint16_t>(slot::kHold1 + c), slot::gsMultiply, [this, c] { PickColumn(c); }});
    }
    // The arrays start zeroed, and 0 is a valid frame and also the chosen marker, so they must be
    // filled with no_value to mean untouched.
    FColumnValue.fill(no_value);
    FColumnMarker.fill(no_value);
    Finish();
}

// Defined here and not in the header, where TExtra is only forward declared: destroying the
// unique_ptr to it needs the complete type.
TGameApplication::~TGameApplication() = default;

// ---- The round's hooks -------------------------------------------------------------------------

void TGameApplication::OnSpinStarted() { ForgetFeatures(); }

void TGameApplication::OnIdle() { ForgetFeatures(); }

void TGameApplication::ForgetFeatures() {
    FFeaturesKnown = false;
    FBonusDue = false;
    FMultiplyDue = false;
    FFeaturesPaid = 0;
}

// Returns true when a feature was started and the caller must wait for it. With both flags set,
// the first call starts the bonus and the call from BonusEnded starts the pick; with nothing due
// it returns false and the caller closes the round. Each due flag is cleared before its feature
// starts, so no feature runs twice for one spin.
bool TGameApplication::StartFeatures() {
    // The spin's flags are read once: the bonus collects its win, and with it the math forgets them.
    if (!FFeaturesKnown) {
        FFeaturesKnown = true;
        FBonusDue = FMath->HasFlag(rfBonus);
        FMultiplyDue = FMath->HasFlag(rfFeatureC);
    }
    // Bonus first, then the pick: each has the screen to itself, and one count-up follows the last.
    if (FBonusDue) {
        FBonusDue = false;
        BonusIntro();
        return true;
    }
    if (FMultiplyDue) {
        FMultiplyDue = false;
        StartMultiply();
        return true;
    }
    return false;
}

void TGameApplication::PlayHold(int k) {
    // A Hold button sounds the line tone of its line count (at most the eleventh).
    const int32_t lines = Config().lines.hold[static_cast<size_t>(k)];
    // The hold counts 1, 5, 10, 15 and 20 give the offsets 1, 5, 10, 10 and 10.
    TSoundTable::Play(FToneSound + std::min(lines, 10));
}

void TGameApplication::StopTimers() {
    slot::TSlotGame::StopTimers();
    FMultiplyEndTimer->SetEnabled(false);
    FAutoPickTimer->SetEnabled(false);
    FMultAnim->SetPlaying(false);
    TSoundTable::Stop(FMultiplyIntroSound);
}

// Adds the last feature's win to what earlier ones paid: a bonus of 300 followed by a pick of 50
// is counted up once as 350.
void TGameApplication::CountFeatures(int32_t last_win) { CountUp(FFeaturesPaid + last_win); }

void TGameApplication::BonusEnded() {
    TakeFocus();
    if (FDemo) {
        ReplayOr(FBonus->FRememberedKey, [this] {
            if (!StartFeatures()) ToIdle();
        });
    } else {
        // The bonus has paid its win into the credit; the pick, if any, adds to it.
        FFeaturesPaid += FBonus->TotalPrize();
        if (!StartFeatures()) CountFeatures(0);
    }
    if (FActive && FState != slot::gsLocked) CheckPlayable();
}

// ---- The multiplier pick -----------------------------------------------------------------------

void TGameApplication::StartMultiply() {
    TSoundTable::Play(FMultiplyIntroSound);
    // A flag left from an earlier pick would send this one into the extra game.
    FExtraPending = false;
    FPicksLeft = picks;
    FMultAnim->FFirstFrame = 0;
    FMultAnim->FLastFrame = -1;
    FMultAnim->FForward = true;
    FMultAnim->Rewind();
    FMultAnim->SetPlaying(true);
    FMath->BeginBonus();
    FState = slot::gsMultiply;
    FColumnValue.fill(no_value);
    FColumnMarker.fill(no_value);
    if (FDemo) FAutoPickTimer->SetEnabled(true);
    FDirty = true;
}

bool TGameApplication::ColumnHasMultiplier(int c) const {
    for (int r = 0; r < math::row_count; ++r)
        if (FMath->Screen()[math::Cell(r, c)] == FMath->FFeatureSymbolC) return true;
    return false;
}

void TGameApplication::PickColumn(int c) {
    CheckIndex(c, columns, "multiplier column");
    const size_t i = static_cast<size_t>(c);
    // Refused before the draw, because DrawExtraPrize adds to the win at once: a second press on
    // an opened column would otherwise pay again and use up a pick.
    if (!ColumnHasMultiplier(c) || FColumnValue[i] != no_value || FPicksLeft <= 0) return;
    TMath& m = LurraMath(*this);
    m.DrawExtraPrize();
    // The empty entry pays nothing itself but earns the extra game, which waits until the picks
    // are finished and MultiplyEnded runs.
    if (m.FPrizeIndex == TMath::empty_extra_index) {
        FExtraPending = true;
        TSoundTable::Play(FYesSound);
    } else {
        TSoundTable::Play(FMultOpenSound);
    }
    FColumnValue[i] = m.FPrizeIndex;
    --FPicksLeft;
    // Anything but no_value marks the column as chosen; DrawMultiply then takes its picture from
    // FMultValues instead of FOtherValues.
    FColumnMarker[i] = 0;
    if (FPicksLeft == 0) {
        FMultiplyEndTimer->SetEnabled(true);
        // What the unchosen columns would have held.
        for (size_t k = 0; k < FColumnValue.size(); ++k)
            if (FColumnMarker[k] == no_value) FColumnValue[k] = Random(9);
    }
    FDirty = true;
}

void TGameApplication::AutoPick() {
    // One pick per firing, so a viewer sees each; columns without the symbol are passed over.
    FAutoPickTimer->SetEnabled(false);
    if (!FDemo || FState != slot::gsMultiply || FPicksLeft <= 0) return;
    for (int c = 0; c < columns; ++c) {
        if (ColumnHasMultiplier(c) && FColumnValue[static_cast<size_t>(c)] == no_value) {
            PickColumn(c);
            break;
        }
    }
    // Re-armed while picks remain; after the last one the end timer started by PickColumn takes
    // over.
    if (FPicksLeft > 0) FAutoPickTimer->SetEnabled(true);
}

void TGameApplication::MultiplyEnded() {
    TSoundTable::Stop(FMultiplyIntroSound);
    FMultiplyEndTimer->SetEnabled(false);
    FMultAnim->SetPlaying(false);
    // With the extra game pending, the win is neither collected nor counted here; ExtraEnded
    // continues the round with the extra game's own shown win.
    if (FExtraPending) {
        FExtra->Begin(FDemo);
        return;
    }
    // Read before the collect, so the count-up does not depend on what CollectBonusWin leaves in
    // FWin.
    const int32_t win = FMath->FWin;
    LurraMath(*this).CollectBonusWin();
    CountFeatures(win);
}

void TGameApplication::ExtraEnded() {
    TakeFocus();
    if (!FDemo) {
        CountFeatures(FExtra->FShownWin);
    } else {
        ReplayOr(FExtra->FRememberedKey, [this] { ToIdle(); });
    }
    if (FActive && FState != slot::gsLocked) CheckPlayable();
}

// ---- Drawing -----------------------------------------------------------------------------------

void TGameApplication::DrawScreen() {
    DrawBackground();
    FReels->Draw(FSymbols);
    DrawBonusSymbols();
    // Drawn after the reels, since the animation and the values cover the symbol cells.
    DrawMultiply();
    // The message bar first: the prize line's win and number stand on it.
    DrawMessage();
    DrawPanel();
    DrawLinePictures();
    DrawLineLamps();
}

void TGameApplication::DrawMultiply() {
    if (FState != slot::gsMultiply) return;
    // Three picks left show frame 0, one left shows frame 2, and none left shows no message.
    if (FPicksLeft > 0 && FPicksLeft <= picks)
        DrawFrame(*FMultMessages, picks - FPicksLeft, place::multiply_messages);
    const slot::ReelGeometry& g = Config().reels;
    for (int j = 0; j < columns; ++j) {
        const int32_t value = FColumnValue[static_cast<size_t>(j)];
        for (int r = 0; r < math::row_count; ++r) {
            if (FMath->Screen()[math::Cell(r, j)] != FMath->FFeatureSymbolC) continue;
            // Column 2, row 1 lands at x 68 + 141 * 2 = 350 and y 91 + 120 * 1 = 211.
            const slot::Point at{g.x0 + g.dx * j, g.y + g.cell_h * r};
            if (value == no_value) {
                if (!FMultiplyEndTimer->FEnabled) {
                    FMultAnim->X = at.x;
                    FMultAnim->Y = at.y;
                    FMultAnim->Draw();
                }
            } else {
                TDXAnim& values =
                    FColumnMarker[static_cast<size_t>(j)] == no_value ? *FOtherValues : *FMultValues;
                DrawFrame(values, value, at);
            }
        }
    }
}

void TGameApplication::DrawPanel() {
    using enum slot::TGameState;
    if (!FDemo) {
        FPanelFont->DrawNumber(place::lines.x, place::lines.y, FLines);
        FPanelFont->DrawNumber(place::bet.x, place::bet.y, FBet);
        // Widened before multiplying, so the product is computed in 64 bits.
        FPanelFont->DrawNumber(place::total.x, place::total.y, static_cast<int64_t>(FLines) * FBet);
        int64_t win = 0;
        if (FState == gsPrizeLines) {
            // Sums the lines shown so far, the current one included, so the figure grows line by
            // line; the second bound keeps the index inside the list of wins.
            for (int i = 0; i <= FPrizeIndex && i < FMath->FWinCount; ++i) win += LineWin(i);
        } else if (FState == gsBonusIntro || FState == gsTakeOrRisk || FState == gsMultiply) {
            win = FMath->FWin;
        } else if (FState == gsCountUp) {
            win = CountRemaining();
        }
        FPrizeFont->DrawNumber(place::win.x, place::win.y, std::max<int64_t>(win, 0));
    }
    int64_t credit = FMath->FCredit;
    // The credit already holds the win while it is counted up, so the part still to count is held
    // back: a credit of 1000 with 50 remaining shows 950 beside a win of 50, and the two meet at
    // 1000 and 0.
    if (FState == gsCountUp && !FDemo) credit -= CountRemaining();
    FPanelFont->DrawNumber(place::credit.x, place::credit.y, std::max<int64_t>(credit, 0));
    if (FState == gsPrizeLines && FPrizeIndex < FMath->FWinCount) {
        FPrizeFont->DrawNumber(place::line_win.x, place::line_win.y, LineWin(FPrizeIndex));
        // WinLine counts from 0, the player's line numbers from 1.
        FPrizeFont->DrawNumber(place::line_number.x, place::line_number.y, FMath->WinLine(FPrizeIndex) + 1);
    }
}

void TGameApplication::DrawMessage() {
    switch (FState) {
        case slot::gsAttendant:
            DrawFrame(*FMessages, mfAttendant, place::messages);
            break;
        case slot::gsPrizeLines:
            DrawFrame(*FMessages, mfPrizeLines, place::messages);
            break;
        case slot::gsTakeOrRisk:
            DrawFrame(*FMessages, mfTakeOrRisk, place::messages);
            break;
        // Other states draw no frame here; during the pick the message comes from DrawMultiply
        // instead.
        default:
            break;
    }
}

}  // namespace Lurra
