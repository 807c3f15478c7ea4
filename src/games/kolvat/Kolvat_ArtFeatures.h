// Game 0's pictures that only other pictures show (the help pages' card back and closed safe),
// and previews of the double-up's, the bonus's and the character's screens as their code composes
// them from their own tables (Kolvat_DblArt.h, Kolvat_BonusArt.h). Part of game 0's art table,
// read only by the art generator.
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

// The double-up, the bonus's two stages and the character as their code composes them.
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
inline constexpr Placement kBonusScreen[] = {
    {.path = "Kolvat\\Graphics\\Bonus\\Back.bmp"},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Gold.bmp", .x = 128, .y = 192},
    {.path = "Kolvat\\Graphics\\Bonus\\OpenedSf.bmp", .x = 112, .y = 160, .frame = 0},
    {.path = "Kolvat\\Fonts\\SafeFnt.bmp", .x = 140, .y = 313, .number = 12, .align = 0},
    {.path = "Kolvat\\Graphics\\Bonus\\SafeExpl.bmp", .x = 336, .y = 160, .frame = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Goblet.bmp", .x = 240, .y = 192, .frame = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\OpeninSf.bmp", .x = 224, .y = 160, .frame = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\ManBeat.bmp", .x = 16 + 112, .y = 64, .frame = 3},
    {.path = "Kolvat\\Graphics\\Bonus\\ManSmile.bmp", .x = 16 + 112 + 64, .y = 128, .frame = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\FireBlwr.bmp", .x = 16 + 112, .y = 192},
    {.path = "Kolvat\\Graphics\\Bonus\\SafeHand.bmp", .x = 128 + 336, .y = 208, .frame = 2},
    {.path = "Kolvat\\Fonts\\BnsFont.bmp", .x = 176, .y = 0, .number = 10, .align = 1},
    {.path = "Kolvat\\Fonts\\BnsFont.bmp", .x = 400, .y = 0, .number = 160, .align = 1},
    {.path = "Kolvat\\Fonts\\BnsFont.bmp", .x = 592, .y = 1, .number = 1250, .align = 1},
};
inline constexpr Placement kBonusDynamiteScreen[] = {
    {.path = "Kolvat\\Graphics\\Bonus\\Back.bmp"},
    {.path = "Kolvat\\Graphics\\Bonus\\Dinamite.bmp", .x = 240, .y = 192, .frame = 5},
    {.path = "Kolvat\\Graphics\\Bonus\\OpeninSf.bmp", .x = 224, .y = 160, .frame = 3},
    {.path = "Kolvat\\Graphics\\Bonus\\Explode.bmp", .x = 16 + 224, .y = 64, .frame = 4},
    {.path = "Kolvat\\Graphics\\Bonus\\FlareSf.bmp", .x = 448, .y = 160, .frame = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Select.bmp", .x = 0, .y = 240, .frame = 0},
    {.path = "Kolvat\\Graphics\\Bonus\\FrBlwrMn.bmp", .x = 48, .y = 400},
};
inline constexpr Placement kExtraScreen[] = {
    {.path = "Kolvat\\Graphics\\Extra\\Back.bmp"},
    {.path = "Kolvat\\Graphics\\Extra\\Lamps.bmp", .x = 176, .y = 48, .frame = 0},
    {.path = "Kolvat\\Graphics\\Extra\\Pults.bmp", .x = 64, .y = 224, .frame = 0},
    {.path = "Kolvat\\Graphics\\Extra\\Radist.bmp", .x = 144, .y = 144, .frame = 7},
    {.path = "Kolvat\\Graphics\\Extra\\RdstBrth.bmp", .x = 176, .y = 208, .frame = 1},
    {.path = "Kolvat\\Graphics\\Extra\\RdstEye.bmp", .x = 192, .y = 176, .frame = 1},
    {.path = "Kolvat\\Graphics\\Extra\\Heart.bmp", .x = 192, .y = 208 - 12, .frame = 4},
    {.path = "Kolvat\\Graphics\\Extra\\Panel.bmp", .x = 144, .y = 112},
    {.path = "Kolvat\\Fonts\\ExtraFnt.bmp", .x = 200, .y = 112, .number = 300, .align = 2},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Win.bmp", .x = -16, .y = 200, .frame = 4},
    {.path = "Kolvat\\Graphics\\Extra\\Fon.bmp", .x = 464, .y = 144},
    {.path = "Kolvat\\Graphics\\Extra\\GorvikPlay.bmp", .x = 464, .y = 144, .frame = 3},
    {.path = "Kolvat\\Graphics\\Extra\\FlareDr.bmp", .x = 432, .y = 112, .frame = 2},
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
