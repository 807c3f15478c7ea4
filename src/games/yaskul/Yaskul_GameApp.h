// Game 7, Yaskul: fifteen lines on the 800 x 600 screen. Symbols come alive on the reels between
// spins, number markers at the screen's edges show the lines, one reel may spin once more in
// take-or-risk, three feature symbols open a pick, the bonus is a fishing trip with a second stage,
// and the double-up is a card game of its own entered with the Bet button.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/slot/SlotGame.h"
#include "games/yaskul/Yaskul_GameConfig.h"

namespace Yaskul {

// The game's sounds, in the order they join the bank (Line1..Line15 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Line1",    "Line2",   "Line3",    "Line4",    "Line5",    "Line6",    "Line7",   "Line8",
    "Line9",    "Line10",  "Line11",   "Line12",   "Line13",   "Line14",   "Line15",  "Bet",
    "Credit",   "Start",   "Stop",     "DblBack",  "OpenCard", "DblWin",   "DblLose", "Start1",
    "FreeGame", "Bonusfn", "BonusWin", "Bonus",    "Money",    "bbuben",   "bkalmar", "bkidaet",
    "bmdvdv",   "bmedved", "bmorjv",   "bmorj",    "bruslk",   "bryba",    "bsom",    "Exbfn",
    "Exwin",    "Exlose",  "MultBns",  "MultBack", "MulKarta", "MultOpen",
};

// The number marker of line L stands at (kMarkerX[L-1], kMarkerY[L-1]).
inline constexpr int32_t kMarkerX[] = {0, 0, 0, 0, 0, 0, 0, 767, 767, 767, 767, 767, 767, 767, 767};
inline constexpr int32_t kMarkerY[] = {232, 136, 346, 96,  382, 176, 310, 210,
                                       282, 350, 140, 316, 176, 384, 106};

// The main screen; identity and screen come from the game's configuration.
inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    // A reel's picture holds its three cells.
    .reels = {.cell_w = 130,
              .cell_h = 105,
              .symbols = 12,
              .x0 = 35,
              .dx = 150,
              .y = 102,
              .work_w = 130,
              .work_h = 315},
    .motion = {.speed = 22, .last_speed = 15},
    .timers = {.demo = 300,
               .demo_in_demo = 60,
               .lines = 120,
               .spin = 1,
               .result = 1,
               .result_with_lines = 1,
               .prize_line = 30,
               .blink = 6,
               .auto_double = 0,
               .check = 60,
               .start = 0},
    .lines = {.count = 15,
              .hold = {1, 3, 5, 10, 15},
              .lamp_y = kMarkerY,
              .win_y = kMarkerY,
              .selection_y = kMarkerY,
              .lamp_x = kMarkerX,
              .number_markers = true},
    .panel = {.lock = {75, 210}, .overflow = {175, 500}},
    .help = {.pages = 4, .blank_ticks = 30, .refresh_ticks = 10, .page_name = "Back"},
    .intro = {.frames = 63, .interval = 2, .runs = 2, .alternate = true, .file = "Tile\\Anim6.bmp"},
    .art = {.win_lines = {},
            .selection_lines = {},
            .lamps = {},
            .win_caption = {},
            .bet_font = "BetFont",
            .bottom_message = false},
    .roles = {.prize_line = "Line",
              .prize_lines = 15,
              .prize_line_by_number = true,
              .hold = {},
              .lines_key = true,
              .intro = "Bonus",
              .rotate = "Start",
              .rotate_looped = false},
    .overlay_count = 0,
    .demo_double_only = true,
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

// Where the main screen's own pieces stand.
namespace place {
inline constexpr slot::Point win = {295, 40}, credit = {100, 40}, total = {490, 40}, lines = {685, 40};
inline constexpr slot::Point bet = {737, 81}, lives = {705, 509};
inline constexpr slot::Point messages = {200, 420}, line_win = {480, 419}, line_number = {400, 419};
inline constexpr slot::Point flame = {373, 505}, smoke = {247, 453};
}  // namespace place

// Frames of the message bar.
enum TMessageFrame : int32_t {
    mfAttendant = 0,
    mfNoCredit = 1,
    mfPrizeLine = 2,
    mfPick = 6,
    mfTakeOrRisk = 7,
    mfBonus = 8,
    mfGoodLuck = 9,
    mfPlaceBet = 10,
};

// Frames of each symbol's animation (0: the symbol has none).
inline constexpr std::array<int32_t, 12> kSymbolAnimFrames = {17, 37, 0, 14, 13, 10, 63, 13, 13, 8, 8, 0};

class TGameApplication final : public slot::TSlotGame {
  public:
    using MathFactory = slot::TMathFactory;
    static constexpr int32_t no_symbol = -1;
    static constexpr int32_t symbol_anim_ticks = 180;
    static constexpr int32_t multiply_ticks = 300;
    static constexpr int32_t demo_pick_ticks = 120;
    static constexpr int32_t smoke_ticks = 300;

    // math: the game's mathematics (empty: Yaskul's own).
    explicit TGameApplication(TIOManager* io, const MathFactory& math = {});
    ~TGameApplication() override;

    // Also stops the pick, the symbol animations and the pick's loop.
    void StopTimers() override;

    // ---- Re-spin ----
    // Reel j spins once more and comes back to the symbols it shows; the result is shown again.
    // Only once per spin, in take-or-risk.
    void RespinReel(int j);

    // ---- Symbol animations ----
    // Starts one animation of a symbol now on the reels, picked at random among those that have one.
    void StartSymbolAnim();
    void ClearSymbolAnim();

    // ---- The pick ----
    void StartMultiply();
    void PickMultiply(int column);
    void EndMultiply();
    // The bonus symbols' animation forward and back, then the bonus.
    void RunBonusIntro();

    // ---- Fields ----
    std::vector<std::unique_ptr<TDXAnim>> FSymbolAnims;
    std::unique_ptr<TTimer> FSymbolAnimTimer;
    std::unique_ptr<TTimer> FMultiplyTimer;
    std::unique_ptr<TTimer> FAutoPickTimer;
    std::unique_ptr<TTimer> FSmokeTimer;
    std::unique_ptr<TDXAnim> FLineNumbers, FLineNumbersDark;
    std::unique_ptr<TDXAnim> FMessages;
    std::unique_ptr<TDXAnim> FFlame, FSmoke;
    std::unique_ptr<TDigitFont> FWinFont, FLivesFont;
    int32_t FAnimSymbol = no_symbol;
    int32_t FAnimRuns = 0;
    bool FRespinAllowed = false;
    int32_t FPanelWin = 0;
    bool FShowPaidOut = false;
    bool FBonusPending = false;  // the pick runs first; the bonus follows it

    int FStart1Sound = -1, FMultBackSound = -1, FMultBnsSound = -1, FMulKartaSound = -1, FMultOpenSound = -1;

  protected:
    void OnStateSet(slot::TGameState state) override;
    void OnReelsStarted() override;
    void OnAttendant() override;
    bool StartFeatures() override;
    void PlayHold(int k) override;
    void PlayDemo() override;
    void ReelsStopped() override;
    void DoubleEnded() override;
    void DrawScreen() override;

  private:
    void SpinStep();
    void SymbolAnimEnded(TDXAnim* anim);
    void PickAnimEnded(TDXAnim* anim);
    TDXAnim& Anim(int symbol);
    void DrawSymbolAnim();
    void DrawMarkers();
    void DrawPanel();
    void DrawMessage();
};

}  // namespace Yaskul
