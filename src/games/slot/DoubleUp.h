// The double-up card game every slot game offers after a win: one open dealer card and four
// face-down cards; the player picks one, a higher card doubles the win, a lower one loses it, an
// equal one leaves it, and after a win or a tie a new deal follows for as long as the player risks.
// The math decides: the card turned up under the pick is the math's card, whichever was picked.
//
// TDoubleUp runs the flow, its timers and its screen; a game configures it with a constexpr
// DoubleConfig (card places, timings, sounds) and extends it through its hooks (the character's
// reactions, its own pieces of the screen). TCards holds the card row and draws the cards; a game
// whose cards look different overrides TCards::DrawCard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/DXCore.h"
#include "games/slot/CountUp.h"
#include "games/slot/Feature.h"
#include "games/slot/SlotConfig.h"

class TBaseMath;

namespace slot {

class TSlotGame;
class TBottomMessage;

// The double-up's states, with the reference game's numbers.
enum class TDoubleState : uint8_t {
    dsClosed = 0,   // finished, screen black, handing back
    dsPick = 1,     // dealer card open, waiting for a pick
    dsPicked = 2,   // picked card open
    dsResult = 3,   // the new win shown, the character reacts
    dsOpenAll = 4,  // all cards open
    dsDealing = 5,  // dealer card face down
    dsCountUp = 6,  // counting a take
};
using enum TDoubleState;

// Card values 2..14 are the ranks two to ace; the joker is 15. Suits are 0..3.
inline constexpr int32_t kFirstCardValue = 2, kJoker = 15, kSuits = 4;

// The numbers of one game's double-up screen. The defaults are the reference game's.
struct DoubleConfig {
    Point dealer = {34, 112};              // card 0
    int32_t card_x0 = 160, card_dx = 112;  // cards 1..4 at card_x0 + card_dx * (i - 1)
    int32_t card_y = 112;
    bool cards_transparent = false;  // card and joker pictures drawn with the key colour
    bool card_faces = true;   // Double\Cards\<suit>\<value - 2>.bmp and Joker.bmp; false: the game's own
    bool pick_marker = true;  // Double\Pick.bmp under the picked card
    bool show_risk_step = true;  // the risk-step number (Fonts\RiskStep.bmp)
    Point pick = {160, 272};  // marker under card 1; + card_dx per card
    Point brought_in = {192, 0}, current = {400, 0}, credit = {592, 0};  // panel digits, right-aligned
    Point risk_step = {384, 64};                                         // risk-step digits, centred
    int32_t auto_pick = 120;  // demo: ticks from the start to the random pick
    int32_t deal = 20;        // dealer card face down
    int32_t picked = 40;      // picked card open before the result
    int32_t result = 120;     // result shown before all cards open
    int32_t open_all = 40;    // all cards open before the next deal or the end
    int32_t close = 30;       // black screen before handing back; 0: hand back at once
    // Sounds by name in the game's sound table; empty: none.
    std::string_view open_card_sound = "OpenCard";
    std::string_view money_sound = "Money";
    std::string_view win_sound = {}, tie_sound = {}, loss_sound = {};
};

class TCards;

// One card of the row.
class TCard {
  public:
    // Sets value and suit; raises ERangeError for a value outside 2..15 or a suit outside 0..3.
    void Set(int32_t value, int32_t suit);
    // Draws the card's face when it is open (a closed card draws nothing here; see TCards::DrawCard).
    void Draw();

    int32_t X = 0, Y = 0;
    bool FOpen = false;
    int32_t FValue = kFirstCardValue;
    int32_t FSuit = 0;
    TCards* FOwner = nullptr;
};

// The card row: the dealer's card 0 and the four cards to pick from, the card pictures and the
// deal timer that turns the dealer's card up.
class TCards : public TDXObject {
  public:
    static constexpr int count = 5;

    // Registers prefix\Graphics\Double\Cards\<suit>\<value - 2>.bmp and Cards\Joker.bmp (unless
    // the configuration says the game draws its cards its own way).
    TCards(TGameModule* module, std::string_view prefix, const DoubleConfig& config);

    // Closes the dealer's card and starts the deal timer; when it fires (unless cancelled) the
    // dealer's card opens, OnChange fires and then OnDealt.
    void StartDeal();
    // Stops a deal in progress: OnDealt will not fire.
    void CancelDeal();
    void OpenAll();
    // Draws every card in order.
    void Draw();
    // How one card looks on screen: an open card shows its face (the joker's picture for 15).
    virtual void DrawCard(TCard& card);

    TCard& Card(int i);
    // The face picture of a card (the joker's for 15); EGameError when the game has no card faces.
    TDXBitmap& Face(int32_t value, int32_t suit);

    std::array<TCard, count> FCards;
    std::array<std::unique_ptr<TDXBitmap>, 52> FFaces;  // suit * 13 + value - 2
    std::unique_ptr<TDXBitmap> FJoker;
    std::unique_ptr<TTimer> FDealTimer;
    bool FCancelled = false;
    std::function<void()> OnChange;
    std::function<void()> OnDealt;
};

// The double-up game object. The owning game builds it (through TSlotParts::double_up), starts it
// with Begin and takes the focus back in OnFinish. The win stays in the math while the double-up
// runs; it reaches the credit only when the double-up closes.
class TDoubleUp : public TFeature {
  public:
    // Registers prefix\Graphics\Double\back.bmp, Pick.bmp and the fonts prefix\Fonts\DblFont.bmp
    // and RiskStep.bmp. The game's bottom message and sound table are looked up when used, since
    // the game builds them after its double-up. config is kept by reference: a game's constexpr.
    TDoubleUp(TSlotGame& game, const DoubleConfig& config, std::unique_ptr<TCards> cards = nullptr);
    ~TDoubleUp() override;

    // Shows take-or-risk, takes the focus, keeps the win brought in, resets the risk steps and
    // deals; in demo the auto-pick timer starts.
    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    // Another object took the focus (the game locking itself): every timer and animation stops.
    void Deactivated() override;

    // ---- The flow ----
    // A new deal from the math: all cards face down with the dealer's and the four other cards, the
    // risk step from the math's steps; the dealer's card turns up when the deal timer fires.
    void Deal();
    // The dealer's card is up: the player may pick. Nothing outside dsDealing.
    void DealerShown();
    // Picks card k (0..3) of the four: it turns up the math's card and the risk is resolved at once
    // (the math's win is final from here); the reveal follows on the step timer.
    void Pick(int k);
    // The reveal: the new win shown (result sound, character), then all cards open, then the next
    // deal or, after a loss or in a demonstration, Finish.
    void StepTimer();
    // Counts the math's win up (the reveal in progress stops); the count's end calls Finish.
    void Take();
    // Closes: the screen goes black until the close timer fires (at once when close is 0).
    void Finish();
    // Stops the deal and the reveal, collects the math's win (outside demo into the credit) and
    // fires OnFinish.
    void CloseTimer();

    TDoubleState State() const { return FState; }
    TCards& Cards() { return *FCards; }
    const DoubleConfig& Config() const { return config_; }

    // ---- Fields ----
    std::unique_ptr<TTimer> FAutoPickTimer;
    std::unique_ptr<TTimer> FStepTimer;
    std::unique_ptr<TCountUp> FCount;  // its timer is the count-up timer
    std::unique_ptr<TTimer> FCloseTimer;
    std::unique_ptr<TDXBitmap> FBackground;
    bool FDirty = false;
    TDoubleState FState = dsClosed;
    TBaseMath* FMath = nullptr;
    int32_t FCurrentWin = 0;
    int32_t FWinBroughtIn = 0;
    std::unique_ptr<TDigitFont> FPanelFont;
    std::unique_ptr<TCards> FCards;
    std::unique_ptr<TDigitFont> FRiskStepFont;  // none when the game shows no risk step
    int32_t FRiskStep = 1;
    std::unique_ptr<TDXBitmap> FPickMarker;
    int32_t FPicked = 0;

  protected:
    // ---- Hooks: the game's character and extra pieces ----
    virtual void OnBegin() {}                      // before the first deal
    virtual void OnDeal() {}                       // at the end of every deal
    virtual void OnDealerShown() {}                // the dealer's card is open
    virtual void OnPick(int /*k*/) {}              // a card is being picked
    virtual void OnResult(uint8_t /*outcome*/) {}  // the new win is shown (TDoubleOutcome)
    virtual void OnClose() {}                      // the close timer fired, before the hand-back
    virtual void OnDeactivated() {}                // after the timers stopped
    virtual void OnKey(uint16_t /*key*/) {}        // every key while focused, before it is handled
    // The whole screen outside dsClosed, in order; games reorder or extend the pieces.
    virtual void DrawScreen();
    virtual void DrawCharacter() {}
    void DrawBackground();
    void DrawNumbers();
    void DrawPickMarker();
    void DrawBottomMessage();

    TSlotGame& Game() { return game_; }
    // Shows a message on the game's bottom message bar, when the game has one.
    void ShowMessage(uint8_t kind);
    // Plays the named sound of the game's table (nothing for an empty name).
    void PlaySound(std::string_view name);

  private:
    void AutoPickTimer();

    TSlotGame& game_;
    const DoubleConfig& config_;
};

}  // namespace slot
