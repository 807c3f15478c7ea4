/*
 * Runs a double-up card game: one open dealer card against a row of closed ones. TCards holds and
 * draws the cards and animates a turn in two halves, then reports to TDouble, whose FState says
 * what the finished turn meant. From there control alternates between TurnFinished, which arms a
 * pause, and StepTimer, which starts the next turn, deal or ending. Outcomes and amounts come from
 * the math object; this code only shows them. Every turn uses the same running strip, so only one
 * turn can be under way at a time.
 */
#include "games/yaskul/Yaskul_DblGame.h"

#include <algorithm>
#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Yaskul {

namespace {
using slot::DrawAt;
using slot::TSoundTable;
const std::string kDouble = "Yaskul\\Graphics\\Double\\";
}  // namespace

// Values run from 2 to 15 and suits from 0 to 3. Subtracting 2 maps the ends to 0 and 13, which
// fits the limit of 14; 15 is the joker.
void TCard::Set(int32_t value, int32_t suit) {
    CheckIndex(value - 2, 14, "card value");
    CheckIndex(suit, 4, "card suit");
    FValue = value;
    FSuit = suit;
}

// ---- The cards -----------------------------------------------------------------------------------

TCards::TCards(TGameModule* module) : TDXObject(module) {
    using namespace dbl_place;
    // Card 0 is the dealer's and gets no back here, unlike the cards in the loop below, where card
    // 1 takes back 0, card 2 back 1 and so on.
    FCards[0].X = dealer_x;
    FCards[0].Y = card_y;
    for (int i = 1; i < count; ++i) {
        FBacks[static_cast<size_t>(i - 1)] =
            slot::NewPicture(module, kDouble + "Shirts\\" + std::to_string(i - 1) + ".bmp", false);
        TCard& card = FCards[static_cast<size_t>(i)];
        card.X = card_x0 + card_dx * i;
        card.Y = card_y;
        card.FBack = FBacks[static_cast<size_t>(i - 1)].get();
    }
    const std::string cards = kDouble + "Cards\\";
    // Picture 0 of each suit is the base for number cards, and 1 to 4 are the finished faces of
    // values 11 to 14.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 5; ++k)
            FFaces[static_cast<size_t>(s)][static_cast<size_t>(k)] = slot::NewPicture(
                module, cards + std::to_string(s) + "\\" + std::to_string(k) + ".bmp", false);
    // DrawCard relies on this order: each colour's upper corner is followed by its lower one, red
    // pair first. The nine pictures in each set stand for values 2 to 10.
    const char* corners[] = {"RedUp", "RedDown", "BlckUp", "BlckDown"};
    for (size_t c = 0; c < 4; ++c)
        for (int n = 0; n < 9; ++n)
            FCorners[c][static_cast<size_t>(n)] =
                slot::NewPicture(module, cards + corners[c] + "\\" + std::to_string(n) + ".bmp", false);
    FJoker = slot::NewPicture(module, cards + "Joker.bmp", false);
    auto strip = [&](const char* name) {
        auto a = slot::NewAnim(module, kDouble + name + ".bmp", turn_frames, 1, false);
        // OnChange is looked up at each frame, so TDouble can assign it after the cards have been
        // built.
        a->OnFrame = [this](TDXAnim*) {
            if (OnChange) OnChange();
        };
        a->OnEnd = [this](TDXAnim*) { HalfEnded(); };
        return a;
    };
    FFaceTurn = strip("CardAnm");
    FBackTurn = strip("ShirtAnm");
    FFaceTurnM = strip("CardAnmM");
    FBackTurnM = strip("ShrtAnmM");
}

// Plays the first half of a turn, from half_split onwards. It marks no cards: the caller must have
// set FTurning on those that are to move, and all of them show the same strip.
void TCards::Turn(uint8_t kind) {
    FKind = kind;
    FHalf = 1;
    // Opening shows the back going over first; closing and the dealer's card start on the face.
    FRunning = kind == tkOpenPicked ? FBackTurn.get() : FFaceTurn.get();
    FRunning->FFirstFrame = half_split;
    FRunning->FLastFrame = -1;
    slot::PlayFromStart(*FRunning);
}

// The first end switches to the strip that should be seen last and plays it from 0 to half_split.
// A picked card goes from back to face, a closing one from face to back, and the dealer's from
// face to face. The second end completes the turn.
void TCards::HalfEnded() {
    if (FHalf == 1) {
        FRunning->SetPlaying(false);
        FHalf = 2;
        FRunning = FKind == tkClose ? FBackTurn.get() : FFaceTurn.get();
        FRunning->FFirstFrame = 0;
        FRunning->FLastFrame = half_split;
        slot::PlayFromStart(*FRunning);
        return;
    }
    // StopAll sets FHalf to 0, so an end reported after it does nothing.
    if (FHalf != 2) return;
    FRunning->SetPlaying(false);
    FHalf = 0;
    FRunning = nullptr;
    // Open flags are settled, and FRunning cleared, before the callback, because TurnFinished
    // reads FOpen and may start the next turn from inside it.
    for (TCard& card : FCards) {
        if (!card.FTurning) continue;
        card.FTurning = false;
        card.FOpen = FKind != tkClose;
    }
    if (OnTurnFinished) OnTurnFinished();
}

void TCards::OpenDealer() {
    FCards[0].FTurning = true;
    Turn(tkOpenDealer);
}

void TCards::OpenPicked() { Turn(tkOpenPicked); }

void TCards::CloseCard(int i) {
    CheckIndex(i, count, "card");
    FCards[static_cast<size_t>(i)].FTurning = true;
    Turn(tkClose);
}

// Breaks off a turn without calling OnTurnFinished; each card keeps the FOpen it had before.
void TCards::StopAll() {
    for (TDXAnim* a : {FFaceTurn.get(), FBackTurn.get(), FFaceTurnM.get(), FBackTurnM.get()})
        a->SetPlaying(false);
    FHalf = 0;
    FRunning = nullptr;
    for (TCard& card : FCards) card.FTurning = false;
}

void TCards::DrawCard(const TCard& card) {
    if (card.FTurning && FRunning) {
        // A turning card shows the turn strip's frame.
        DrawAt(*FRunning, card.X, card.Y);
        return;
    }
    if (!card.FOpen) {
        if (card.FBack) DrawAt(*card.FBack, card.X, card.Y);
        return;
    }
    if (card.FValue == 15) {
        DrawAt(*FJoker, card.X, card.Y);
        return;
    }
    const auto suit = static_cast<size_t>(card.FSuit);
    // Values 11 to 14 map to pictures 1 to 4, picture 0 being the number base.
    if (card.FValue >= 11) {
        DrawAt(*FFaces[suit][static_cast<size_t>(card.FValue - 10)], card.X, card.Y);
        return;
    }
    DrawAt(*FFaces[suit][0], card.X, card.Y);
    // A 7 of suit 2 gives n = 5 and up = 2, so corner sets 2 and 3 supply their picture 5. Suits 0
    // and 1 use sets 0 and 1.
    const auto n = static_cast<size_t>(card.FValue - 2);
    const size_t up = card.FSuit < 2 ? 0 : 2;
    DrawAt(*FCorners[up][n], card.X + 5, card.Y + 22);
    DrawAt(*FCorners[up + 1][n], card.X + 91, card.Y + 153);
}

void TCards::Draw() {
    for (const TCard& card : FCards) DrawCard(card);
}

// ---- The double-up -------------------------------------------------------------------------------

TDouble::TDouble(slot::TSlotGame& game) : TFeature(&game), FMath(&game.Math()), game_(game) {
    using namespace dbl_place;
    FBack = slot::NewPicture(&game, kDouble + "back.bmp", false);
    FCards = std::make_unique<TCards>(&game);
    FCards->OnChange = [this] { FDirty = true; };
    FCards->OnTurnFinished = [this] { TurnFinished(); };
    auto font = [&](const char* name) {
        auto f = std::make_unique<TDigitFont>(&game);
        f->SetFileName(std::string("Yaskul\\Fonts\\") + name + ".bmp");
        f->FAlignment = TDigitFont::faLeft;
        return f;
    };
    FFont = font("DblFont");
    FBetFont = font("BetDFont");
    FStepFont = font("AdSDFont");
    FFire = slot::NewAnim(&game, kDouble + "FireAnim.bmp", 6, 18, false, true);
    FFire->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FLeftMessage = slot::NewAnim(&game, kDouble + "Messages\\Left.bmp", 2, 1, false);
    FRightMessage = slot::NewAnim(&game, kDouble + "Messages\\Right.bmp", 11, 1, false);
    // One timer serves all pauses; the code that arms it sets FInterval first when the state needs
    // a different length.
    FStepTimer = slot::OneShot(&game, 60, [this] { StepTimer(); });
    FBlinkTimer = slot::NewTimer(&game, 6, [this](TTimer*) {
        FBlinkPhase = !FBlinkPhase;
        FDirty = true;
    });
    // The state is checked when the timer fires, so a demo picks only if the dealer's card has
    // finished turning.
    FAutoPickTimer = slot::OneShot(&game, 60, [this] {
        if (FState == dsPick) Pick(Random(4));
    });
}

TDouble::~TDouble() = default;

void TDouble::Begin(bool demo) {
    // The game's sound bank is complete once the game is built.
    back_sound_ = game_.FSoundTable->Index("DblBack");
    open_sound_ = game_.FSoundTable->Index("OpenCard");
    win_sound_ = game_.FSoundTable->Index("DblWin");
    lose_sound_ = game_.FSoundTable->Index("DblLose");
    FDemo = demo;
    FRememberedKey = 0;
    FMath->ResetDoubleSteps();
    TSoundTable::Play(back_sound_);
    TakeFocus();
    // Allowed here and again in Pick, but not in Deal. That limits the player to one redeal before
    // each pick.
    FRedealAllowed = true;
    FBlinkPhase = true;
    FFire->Rewind();
    FFire->SetPlaying(true);
    FBlinkTimer->SetEnabled(true);
    Deal();
}

// Also reached from a redeal, so running turns and timers are stopped first. DealDouble must come
// before the cards are filled, since they copy its values.
void TDouble::Deal() {
    FCards->StopAll();
    FStepTimer->SetEnabled(false);
    FAutoPickTimer->SetEnabled(false);
    FMath->DealDouble();
    TCard& dealer = FCards->FCards[0];
    dealer.Set(FMath->FDealerCard, FMath->FDealerSuit);
    // The dealer's card counts as open from the start, and its turn is only for show; when it
    // ends, TurnFinished moves dsDealing to dsPick.
    dealer.FOpen = true;
    for (int i = 1; i < TCards::count; ++i) {
        TCard& card = FCards->FCards[static_cast<size_t>(i)];
        card.Set(FMath->DoubleCardValue(i - 1), FMath->DoubleCardSuit(i - 1));
        card.FOpen = false;
    }
    FCards->OpenDealer();
    TSoundTable::Play(open_sound_);
    FResultWin = FMath->FWin;
    FState = dsDealing;
    if (FDemo) FAutoPickTimer->SetEnabled(true);
    FDirty = true;
}

void TDouble::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == slot::kExit) {
            FRememberedKey = key;
            Finish();
        }
        return;
    }
    // Start collects the win while a card is to be picked or the cards are being shown, but not
    // during a deal, a redeal or the closing of cards.
    if (key == slot::kStart && (FState == dsPick || FState == dsPicked || FState == dsOpenAll)) {
        Finish();
    } else if (FState == dsPick && key >= '2' && key <= '5') {
        Pick(key - '2');
    } else if (FState == dsPick && key == slot::kHelp) {
        Redeal();
    }
}

// k counts the closed cards from 0, so key '2' gives k 0 and FCards[1]. That slot then takes the
// math's player card in place of the value set by Deal.
void TDouble::Pick(int k) {
    CheckIndex(k, TCards::count - 1, "double-up pick");
    if (FState != dsPick) return;
    FAutoPickTimer->SetEnabled(false);
    TSoundTable::Play(open_sound_);
    TCard& card = FCards->FCards[static_cast<size_t>(k + 1)];
    card.Set(FMath->FPlayerCard, FMath->FPlayerSuit);
    card.FTurning = true;
    FCards->OpenPicked();
    // The result is known from here on, but FResultWin is left alone until the card has turned, so
    // the panel does not give it away early.
    FMath->ResolveDouble();
    FState = dsPicked;
    FRedealAllowed = true;
    FDirty = true;
}

void TDouble::Redeal() {
    if (!FRedealAllowed) return;
    FRedealAllowed = false;
    FAutoPickTimer->SetEnabled(false);
    FStepTimer->FInterval = 10;
    // Switching the timer off and on restarts it with the new interval.
    FStepTimer->SetEnabled(false);
    FStepTimer->SetEnabled(true);
    FState = dsRedeal;
    FDirty = true;
}

void TDouble::TurnFinished() {
    const bool lost = FMath->FDoubleOutcome == doLose;
    switch (FState) {
        case dsDealing:
            FState = dsPick;
            break;
        case dsPicked:
            FStepTimer->FInterval = 60;
            FStepTimer->SetEnabled(true);
            TSoundTable::Play(lost ? lose_sound_ : win_sound_);
            FResultWin = FMath->FWin;
            break;
        case dsOpenAll:
            // A lost round leaves the open cards in view three times as long, 180 ticks against
            // 60, as StepTimer ends the game after it.
            FStepTimer->FInterval = lost ? 180 : 60;
            FStepTimer->SetEnabled(true);
            break;
        case dsClosing:
            // Closing walks down from the right: with all cards open it goes 4, 3, 2, 1, and one
            // closed card in between is skipped. At 0, the dealer's card, it stops and a short
            // pause leads to the next step.
            --FCloseIndex;
            if (FCloseIndex > 0 && !FCards->FCards[static_cast<size_t>(FCloseIndex)].FOpen) --FCloseIndex;
            if (FCloseIndex > 0) {
                FCards->CloseCard(FCloseIndex);
                TSoundTable::Play(open_sound_);
            } else {
                FStepTimer->FInterval = 5;
                FStepTimer->SetEnabled(true);
            }
            break;
        default:
            break;
    }
    FDirty = true;
}

void TDouble::StepTimer() {
    switch (FState) {
        case dsPicked:
            // The picked card is already open, so only the others are marked, and one call turns
            // them all together.
            for (int i = 1; i < TCards::count; ++i) {
                TCard& card = FCards->FCards[static_cast<size_t>(i)];
                if (!card.FOpen) card.FTurning = true;
            }
            FCards->OpenPicked();
            TSoundTable::Play(open_sound_);
            FState = dsOpenAll;
            break;
        case dsOpenAll:
            if (FMath->FDoubleOutcome == doLose) {
                Finish();
                return;
            }
            // Cards turn back from the right, one after the other.
            FCloseIndex = FCards->FCards[4].FOpen ? 4 : 3;
            FCards->CloseCard(FCloseIndex);
            TSoundTable::Play(open_sound_);
            FState = dsClosing;
            break;
        case dsClosing:
            // The limit is checked between deals.
            if (FDemo || FMath->DoubleLimitReached()) {
                Finish();
                return;
            }
            Deal();
            break;
        case dsRedeal:
            Deal();
            break;
        default:
            break;
    }
    FDirty = true;
}

// FWin is copied before CollectWin, so FResultWin keeps the amount as it stood before collecting.
// The fire and the blink go on until Deactivated.
void TDouble::Finish() {
    FCards->StopAll();
    FStepTimer->SetEnabled(false);
    FAutoPickTimer->SetEnabled(false);
    TSoundTable::Stop(back_sound_);
    FResultWin = FMath->FWin;
    FMath->CollectWin();
    if (OnFinish) OnFinish();
}

void TDouble::DrawScreen() {
    using namespace dbl_place;
    DrawAt(*FBack, 0, 0);
    FCards->Draw();
    DrawAt(*FFire, fire_x, fire_y);
    // The main panel's numbers at their places; the win blinks while a card is to be picked.
    if (FState != dsPick || FBlinkPhase) FFont->DrawNumber(win_x, numbers_y, std::max(FResultWin, 0));
    FFont->DrawNumber(credit_x, numbers_y, std::max(FMath->FCredit, 0));
    FFont->DrawNumber(total_x, numbers_y, std::max(FMath->TotalBet(), 0));
    FFont->DrawNumber(lines_x, numbers_y, std::max(FMath->FPlayedLines, 0));
    FBetFont->DrawNumber(bet_x, bet_y, std::max(FMath->FLineBet, 0));
    // Shows the step being played, not those completed: with no steps done it reads 1.
    FStepFont->DrawNumber(step_x, step_y, FMath->FDoubleSteps + 1);
}

void TDouble::Redraw(bool full) {
    if (!full && !FDirty) return;
    // Cleared before painting, so a change that arrives meanwhile is kept for the next call.
    FDirty = false;
    DrawScreen();
    DXApplication->Flip();
}

void TDouble::Deactivated() {
    FCards->StopAll();
    FStepTimer->SetEnabled(false);
    FBlinkTimer->SetEnabled(false);
    FAutoPickTimer->SetEnabled(false);
    FFire->SetPlaying(false);
    // The loop ends with its screen.
    if (back_sound_ >= 0) TSoundTable::Stop(back_sound_);
}

}  // namespace Yaskul
