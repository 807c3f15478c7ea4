// Game 6, Lurra: twenty lines on the 800 x 600 screen, one lamp per line, reels whose speed falls
// once the first reel lands, a message animation instead of the bottom bar, the animal bonus, the
// multiplier pick on the main screen with its extra game, and a double-up on its own screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "games/lurra/Lurra_GameConfig.h"
#include "games/slot/SlotGame.h"

namespace Lurra {

// The game's sounds, in the order they join the bank (Line1..Line15 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Rotate",    "Stop",       "MultiplyIntro", "MultOpen", "Yes",       "ExtraIntro", "ExtraRotate",
    "ExtraStop", "WinExBonus", "ZeroExBonus",   "Credit",   "Bet",       "Line1",      "Line2",
    "Line3",     "Line4",      "Line5",         "Line6",    "Line7",     "Line8",      "Line9",
    "Line10",    "Line11",     "Line12",        "Line13",   "Line14",    "Line15",     "Money",
    "OpenCard",  "DblLose",    "BonusMove",     "UpAnimal", "LoseBonus", "JackPot",
};

// Lines 1..20: picture y (all at x 56) and the single lamp's place.
inline constexpr int32_t kLinePictureY[] = {270, 125, 410, 110, 135, 160, 280, 140, 295, 130,
                                            130, 100, 300, 150, 285, 160, 270, 170, 245, 130};
inline constexpr int32_t kLampX[] = {0, 748, 748, 0,   0,   748, 748, 748, 0, 0,
                                     0, 748, 748, 748, 748, 0,   0,   0,   0, 748};
inline constexpr int32_t kLampY[] = {228, 104, 397, 61,  434, 143, 355, 184, 269, 105,
                                     393, 61,  436, 227, 268, 187, 312, 147, 354, 310};

// The main screen; identity and screen come from the game's configuration.
inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .reels = {.cell_w = 107,
              .cell_h = 120,
              .symbols = 14,
              .x0 = 68,
              .dx = 141,
              .y = 91,
              .work_w = 107,
              .work_h = 360},
    .motion = {.entry_base = 87,
               .entry_step = 2,
               .shift_base = 14,
               .shift_step = 2,
               .speed = 40,
               .last_speed = 20,
               .decay = 1,
               .min_speed = 20,
               .draw_every_step = true},
    .timers = {.demo = 300,
               .demo_in_demo = 60,
               .lines = 120,
               .spin = 2,
               .prize_line = 60,
               .blink = 30,
               .auto_double = 300,
               .check = 0},
    .lines = {.count = 20,
              .hold = {1, 5, 10, 15, 20},
              .lamp_y = kLampY,
              .picture_x = 56,
              .win_y = kLinePictureY,
              .selection_y = kLinePictureY,
              .picture_key = 0,
              .timer_hides = true,
              .lamp_x = kLampX},
    .panel = {.lock = {60, 172}, .overflow = {140, 375}},
    .help = {.pages = 6, .auto_ticks = 400, .blank_ticks = 0, .blank_ticks_demo = 0},
    .intro = {.frames = 2, .interval = 10, .runs = 22, .alternate = true},
    .art = {.win_lines = "Lines\\",
            .selection_lines = "Lines\\",
            .win_caption = {},
            .bet_font = {},
            .bottom_message = false},
    .roles = {.prize_line = "Line",
              .prize_lines = 15,
              .hold = {},
              .lines_key = false,
              .intro = "ExtraIntro",
              .rotate_looped = false},
    .overlay_count = 0,
    .demo_alternates = true,
    .background = "Back.bmp",
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

// Where the main screen's own pieces stand.
namespace place {
inline constexpr slot::Point lines = {257, 506}, bet = {390, 506}, total = {533, 506}, credit = {100, 506};
inline constexpr slot::Point win = {570, 472}, line_win = {175, 471}, line_number = {370, 471};
inline constexpr slot::Point messages = {93, 472}, multiply_messages = {88, 472};
}  // namespace place

// Frames of the message animation by state.
enum TMessageFrame : int32_t { mfAttendant = 1, mfPrizeLines = 2, mfTakeOrRisk = 3 };

class TExtra;

class TGameApplication final : public slot::TSlotGame {
  public:
    static constexpr int32_t columns = 5;
    static constexpr int32_t picks = 3;
    static constexpr int32_t no_value = -1;

    explicit TGameApplication(TIOManager* io);
    ~TGameApplication() override;

    // ---- The multiplier pick ----
    // Starts the pick on the main screen: three picks, every column unchosen.
    void StartMultiply();
    // Picks column c (0..4): only a column showing the multiplier symbol, not yet valued, while
    // picks are left. The math draws its value and adds the prize to the win; after the last pick
    // the other columns show what they would have held and the end timer runs.
    void PickColumn(int c);
    // Whether column c shows the multiplier symbol in a row.
    bool ColumnHasMultiplier(int c) const;
    void ExtraEnded();

    // ---- Fields ----
    std::unique_ptr<TTimer> FMultiplyEndTimer;
    std::unique_ptr<TTimer> FAutoPickTimer;
    std::unique_ptr<TDXAnim> FMultAnim;
    std::unique_ptr<TDXAnim> FMultValues, FOtherValues, FMultMessages;
    std::unique_ptr<TDXAnim> FMessages;
    std::unique_ptr<TDigitFont> FPrizeFont;
    std::unique_ptr<TExtra> FExtra;
    int32_t FPicksLeft = 0;
    bool FExtraPending = false;
    std::array<int32_t, columns> FColumnValue{};
    std::array<int32_t, columns> FColumnMarker{};
    // The spin's features still to play (read from its flags once), and what the features played so
    // far paid into the credit.
    bool FFeaturesKnown = false, FBonusDue = false, FMultiplyDue = false;
    int32_t FFeaturesPaid = 0;

    int FMultiplyIntroSound = -1, FMultOpenSound = -1, FYesSound = -1;

  protected:
    void OnSpinStarted() override;
    void OnIdle() override;
    bool StartFeatures() override;
    void PlayHold(int k) override;
    void StopTimers() override;
    void BonusEnded() override;
    void DrawScreen() override;

  private:
    void ForgetFeatures();
    void MultiplyEnded();
    void AutoPick();
    // The whole feature win is counted up once, after the last feature of the spin.
    void CountFeatures(int32_t last_win);
    void DrawMultiply();
    void DrawPanel();
    void DrawMessage();
};

}  // namespace Lurra
