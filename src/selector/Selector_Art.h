// The selector's pictures and sounds: sizes and looks of every asset the selector registers.
// Read by the art generator (tools/artgen), which paints them into "Selector.dat"; the module's own
// code does not include this file.
#pragma once

#include "art/ArtTable.h"

namespace Selector::art {

using namespace artgen;

inline constexpr Colour kNight = Rgb(0x1C1458);
inline constexpr Colour kGold = Rgb(0xF2B632);
inline constexpr Colour kPanelPaper = Rgb(0x0B0926);
inline constexpr Colour kShelf = Rgb(0x130F3C);

// The credit number is drawn centred at x 55 + half a digit, y 26, in 22 x 32 digits.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {8, 4, 116, 60}, .label = "CREDIT", .paper = kPanelPaper},
    {.rect = {-12, 330, 664, 170}, .label = "", .paper = kShelf},
    {.rect = {190, 294, 260, 24}, .label = "\u25C0 \u25B6  CHOOSE       \u25BC  PLAY", .paper = kShelf},
};

// A spotlight on the shelf where the selected game's icon comes to rest (x 256, y 345).
inline constexpr Rect kGlows[] = {{196, 330, 250, 160}};

inline constexpr Scene kScene = {
    .title = "KALVERO",
    .subtitle = "CHOOSE YOUR GAME",
    .panels = kPanels,
    .reels = nullptr,
    .title_box = {100, 84, 440, 150},
    .ornament = "\u2660   \u2665   \u2666   \u2663",
    .glows = kGlows,
};

inline constexpr Art kArt[] = {
    {.path = "Selector\\Graphics\\Back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGold,
     .ink = Rgb(0xE8E4FF),
     .scene = &kScene},
    // The highlight bar stands 7 pixels out round a 125 x 125 icon; its middle is transparent.
    {.path = "Selector\\Graphics\\Bar.bmp",
     .kind = Kind::Frame,
     .width = 139,
     .height = 139,
     .base = Rgb(0xE02848),
     .accent = Rgb(0xFFC83C),
     .param = 7},
    {.path = "Selector\\Graphics\\CreditFnt.bmp",
     .kind = Kind::Digits,
     .width = 22,
     .height = 32,
     .base = kPanelPaper,
     .accent = Rgb(0x402000),
     .ink = Rgb(0xFFD040)},
    {.path = "Selector\\Sounds\\Bet.wav",
     .kind = Kind::Sound,
     .tone = {.sound = Sound::Click, .pitch = 1400, .ms = 90}},
    {.path = "Selector\\Sounds\\Credit.wav",
     .kind = Kind::Sound,
     .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
};

// The selector as it looks with three games installed, the first selected.
inline constexpr Placement kScreen[] = {
    {.path = "Selector\\Graphics\\Back.bmp"},
    {.path = "Selector\\Graphics\\Bar.bmp", .x = 249, .y = 338},
    {.path = "Kolvat\\Graphics\\MultIcon.bmp", .x = 256, .y = 345},
    {.path = "Pelunda\\Graphics\\MultIconGrey.bmp", .x = 395, .y = 345},
    {.path = "Drovan\\Graphics\\MultIconGrey.bmp", .x = 534, .y = 345},
    {.path = "Selector\\Graphics\\CreditFnt.bmp", .x = 55, .y = 26, .number = 1250},
};

inline constexpr Preview kPreviews[] = {
    {.title = "Selector screen, three games, the first selected", .items = kScreen},
};

}  // namespace Selector::art
