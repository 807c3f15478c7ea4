// Game 0's double-up pictures: the card table, its panel fonts, the cards and the man beside them.
// Read by the art generator next to the game's main art table; the game's code does not include
// this file. Places follow the double-up's configuration (kDouble): the top panel's numbers at
// 192, 400 and 592 (right-aligned), the risk step centred at 384, 64, the dealer's card at 34, 112,
// the four cards from 160 in steps of 112, the pick marker at y 272 and the man at 210, 240.
#pragma once

#include "art/ArtTable.h"

namespace Kolvat::art {

using namespace artgen;

inline constexpr Colour kFelt = Rgb(0x0E4A2C);
inline constexpr Colour kGold = Rgb(0xE8B448);
inline constexpr Colour kInkPaper = Rgb(0x061218);
inline constexpr Colour kLabelPaper = Rgb(0x08331E);
inline constexpr Colour kCardBack = Rgb(0x6A1020);

// DblFont digits are 18 x 30 and right-aligned: a panel ends one digit right of its x.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {96, 36, 114, 18}, .label = "YOUR WIN", .paper = kLabelPaper},
    {.rect = {304, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {304, 36, 114, 18}, .label = "AT STAKE", .paper = kLabelPaper},
    {.rect = {496, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {496, 36, 114, 18}, .label = "CREDIT", .paper = kLabelPaper},
    // RiskStep digits are 22 x 34, centred on 384 + 11.
    {.rect = {350, 62, 90, 36}, .label = "", .paper = kInkPaper},
    {.rect = {236, 70, 104, 20}, .label = "RISK STEP", .paper = kLabelPaper},
    // The card places: a face-down card shows the table's place, with the button that picks it.
    {.rect = {34, 112, 96, 144}, .label = "", .paper = kCardBack},
    {.rect = {160, 112, 96, 144}, .label = "PRESS 2", .paper = kCardBack},
    {.rect = {272, 112, 96, 144}, .label = "PRESS 3", .paper = kCardBack},
    {.rect = {384, 112, 96, 144}, .label = "PRESS 4", .paper = kCardBack},
    {.rect = {496, 112, 96, 144}, .label = "PRESS 5", .paper = kCardBack},
    {.rect = {34, 262, 96, 20}, .label = "DEALER", .paper = kLabelPaper},
};
inline constexpr Scene kDoubleScene = {.title = "DOUBLE",
                                       .subtitle = "PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels,
                                       .title_box = {444, 300, 190, 96},
                                       .ornament = "",
                                       .glows = {}};

// One strip of the man beside the cards: hair (base), waistcoat (accent), skin (ink). He stands in
// the lower part of his frames so the pick markers above his head stay in view.
constexpr Art Man(std::string_view path, Motion motion, std::string_view label = {},
                  Colour skin = Rgb(0xF0C8A0)) {
    return {.path = path,
            .kind = Kind::Figure,
            .width = 220,
            .height = 240,
            .base = Rgb(0x3A2410),
            .accent = Rgb(0x8A1428),
            .ink = skin,
            .label = label,
            .shape = Shape::Man,
            .motion = motion,
            .param = 64};
}

inline constexpr Art kDoubleArt[] = {
    {.path = "Kolvat\\Graphics\\Double\\back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kFelt,
     .accent = kGold,
     .ink = Rgb(0xFFF2D0),
     .scene = &kDoubleScene},
    {.path = "Kolvat\\Fonts\\DblFont.bmp",
     .kind = Kind::Digits,
     .width = 18,
     .height = 30,
     .base = kInkPaper,
     .accent = Rgb(0x302000),
     .ink = kGold},
    {.path = "Kolvat\\Fonts\\RiskStep.bmp",
     .kind = Kind::Digits,
     .width = 22,
     .height = 34,
     .base = kInkPaper,
     .accent = Rgb(0x300000),
     .ink = Rgb(0xFF5A30)},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\{}\\{}.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = kFelt,
     .accent = kGold},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\Joker.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = kFelt,
     .accent = kGold,
     .param = 15},
    {.path = "Kolvat\\Graphics\\Double\\Pick.bmp",
     .kind = Kind::Panel,
     .width = 96,
     .height = 24,
     .base = kGold,
     .accent = Rgb(0xFFF2D0),
     .ink = kInkPaper,
     .label = "\u25B2 YOURS \u25B2"},
    Man("Kolvat\\Graphics\\Double\\Man\\Select.bmp", Motion::Blink),
    Man("Kolvat\\Graphics\\Double\\Man\\Scratch.bmp", Motion::Shake),
    Man("Kolvat\\Graphics\\Double\\Man\\ScrtchBk.bmp", Motion::Open),
    Man("Kolvat\\Graphics\\Double\\Man\\Change.bmp", Motion::Shake, "EVEN"),
    Man("Kolvat\\Graphics\\Double\\Man\\Loss.bmp", Motion::Open, "LOST", Rgb(0xC8B0A0)),
    Man("Kolvat\\Graphics\\Double\\Man\\Win.bmp", Motion::Bounce, "DOUBLED!"),
};

}  // namespace Kolvat::art
