// Game 0's pictures that only other pictures show (the help pages' card back and closed safe), and
// previews of the double-up's screen and of the character on the main screen. Part of game 0's art
// table, read only by the art generator.
#pragma once

#include "games/kolvat/Kolvat_ArtLook.h"

namespace Kolvat::art {

// Painted only into the help pages: a face-down card and a closed safe.
inline constexpr Art kPartsArt[] = {
    {.path = "Kolvat\\Parts\\Safe",
     .kind = Kind::Figure,
     .width = 112,
     .height = 176,
     .base = kSteel,
     .accent = kGoldTrim,
     .shape = Shape::Safe},
    {.path = "Kolvat\\Parts\\CardBack",
     .kind = Kind::CardBack,
     .width = 96,
     .height = 144,
     .base = Rgb(0x6A1020),
     .accent = kGoldTrim,
     .glyph = "\u2666"},
};

// ---- Previews of these screens ------------------------------------------------------------------

// The double-up and the character as their code composes them.
inline constexpr Placement kDoubleScreen[] = {
    {.path = "Kolvat\\Graphics\\Double\\back.bmp"},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\2\\10.bmp", .x = 34, .y = 112},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\0\\5.bmp", .x = 272, .y = 112},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\Joker.bmp", .x = 496, .y = 112},
    {.path = "Kolvat\\Graphics\\Double\\Pick.bmp", .x = 272, .y = 272},
    {.path = "Kolvat\\Fonts\\DblFont.bmp", .x = 192, .y = 0, .number = 40, .align = 1},
    {.path = "Kolvat\\Fonts\\DblFont.bmp", .x = 400, .y = 0, .number = 80, .align = 1},
    {.path = "Kolvat\\Fonts\\DblFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
    {.path = "Kolvat\\Fonts\\RiskStep.bmp", .x = 384, .y = 64, .number = 2, .align = 2},
    {.path = "Kolvat\\Graphics\\BotMess\\Double.bmp", .x = 448, .y = 416},
    {.path = "Kolvat\\Fonts\\DoubleTo.bmp", .x = 513, .y = 438, .number = 160, .align = 2},
    {.path = "Kolvat\\Graphics\\BotMess\\Quote.bmp", .x = 513 - 14 + 42 + 5, .y = 437},
    {.path = "Kolvat\\Graphics\\Double\\Man\\Win.bmp", .x = 210, .y = 240, .frame = 4},
};
inline constexpr Placement kCharacterPhotoScreen[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp"},
    {.path = "Kolvat\\Graphics\\KolMan\\Steam.bmp", .x = 0, .y = 400, .frame = 6},
    {.path = "Kolvat\\Graphics\\KolMan\\MakePhto.bmp", .x = 144, .y = 384, .frame = 4},
    {.path = "Kolvat\\Graphics\\KolMan\\MakeHead.bmp", .x = 176, .y = 368, .frame = 2},
    {.path = "Kolvat\\Graphics\\KolMan\\LeftFlar.bmp", .x = 80, .y = 384},
    {.path = "Kolvat\\Graphics\\KolMan\\RightFlr.bmp", .x = 272, .y = 384},
    {.path = "Kolvat\\Graphics\\FireBlwr.bmp", .x = 32, .y = 400},
    {.path = "Kolvat\\Graphics\\BotMess\\PrzLine.bmp", .x = 448, .y = 416},
    {.path = "Kolvat\\Fonts\\BotMes.bmp", .x = 533, .y = 424, .number = 250, .align = 0},
    {.path = "Kolvat\\Fonts\\BotMes.bmp", .x = 533, .y = 445, .number = 4, .align = 0},
};
inline constexpr Placement kCharacterPapersScreen[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp"},
    {.path = "Kolvat\\Graphics\\KolMan\\MovePapr.bmp", .x = 144, .y = 384, .frame = 3},
    {.path = "Kolvat\\Graphics\\KolMan\\MoveHead.bmp", .x = 176, .y = 368, .frame = 3},
    {.path = "Kolvat\\Graphics\\WinCapt.bmp", .x = 243, .y = 7},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 384, .y = 0, .number = 250, .align = 1},
    {.path = "Kolvat\\Graphics\\BotMess\\TakeRisk.bmp", .x = 448, .y = 416},
};

}  // namespace Kolvat::art
