// Game 8's bonus pictures: the sea with the man on his rock, the fins circling at five places, the
// pointers, a dolphin and a shark, the ladder of levels on the left; and the extra stage with two
// hams and the man who cuts them. Read by the art generator beside the game's main art table; the
// game's code does not include this file. Places follow the bonus's code: the man's seat at 256, 96,
// fins at 128 x place, 192, pointers and reactions at 32 + 128 x place, 256 and 320, the ladder at
// y 128 - 32 x level, the extra stage's places at 32 + 272 x side, 192.
#pragma once

#include "art/ArtTable.h"

namespace Pomaro::art {

using namespace artgen;

// The base of Back.bmp; the sea scene lays its own lighter water, 0x0C5A8A, over part of it, so
// changing this does not recolour that water.
inline constexpr Colour kDeepSea = Rgb(0x083A5E);
inline constexpr Colour kFoam = Rgb(0xD8F0FF);
inline constexpr Colour kBonusInk = Rgb(0x04182A);
// Both the paper of the caption panels and the base of the digits in BnsFont and ExtraFnt. PrizFnt
// pairs in the same way with the ladder panel, 0x06283E. Change a font's base and its panel's
// paper together, or the two shades part.
inline constexpr Colour kSun = Rgb(0xF4D070);
// Shared by both scenes: backgrounds, pointers, the man's accent and the face of a winning ham all
// take it, so a new value shows in the extra stage as well.
inline constexpr Colour kSkinB = Rgb(0xF0C090);
// The men pass their skin as ink and their shirt as base, so these two colours go together in
// every picture of the man.
inline constexpr Colour kShirtB = Rgb(0xD04020);
inline constexpr Colour kFin = Rgb(0x30404A);
inline constexpr Colour kHut = Rgb(0x5A3A20);

// Rects are x, y, width, height. The last panel is exactly five rungs of 32 pixels: level 0 stands
// at y 128 and ends at 160, level 4 stands at y 0. Check, paid mark and prize digits are 28, 26
// and 24 high, so each fits its rung; a taller one would run into the next level.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {300, 0, 120, 34}, .label = "", .paper = kBonusInk},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kBonusInk},
    // The ladder: a check, a paid mark and the prize of each level.
    {.rect = {0, 0, 150, 160}, .label = "", .paper = Rgb(0x06283E)},
};
// The sky begins at y 36, just under the 34-pixel captions, and meets the water at 160. The two
// seas share colours and the range 160 to 410, so they read as one water running under the ladder
// too. The last figure is the rock: x 240 to 400, 16 pixels wider on each side than the man's seat
// at 256 to 384, and from y 176, 16 pixels above his picture's lower edge at 192. Move it together
// with the seat.
inline constexpr SceneFigure kRock[] = {
    {.shape = Shape::Sky, .rect = {150, 36, 490, 124}, .base = Rgb(0x3A88C8), .accent = kSun, .param = 360},
    {.shape = Shape::Sea, .rect = {150, 160, 490, 250}, .base = Rgb(0x0C5A8A), .accent = kFoam, .param = 360},
    {.shape = Shape::Sea, .rect = {0, 160, 150, 250}, .base = Rgb(0x0C5A8A), .accent = kFoam},
    {.shape = Shape::Cloud, .rect = {240, 176, 160, 24}, .base = Rgb(0x4A4A40), .accent = Rgb(0x807860)},
};
// The title box starts at y 410, where the water ends, and at x 150, the ladder's right edge. The
// keys in the subtitle count from 1, while the bonus's code numbers the places 0 to 4.
inline constexpr Scene kSeaScene = {
    .title = "OPEN SEA", .subtitle = "1 - 5 PICKS A PLACE: DOLPHIN OR SHARK?", .panels = kBonusPanels,
    .title_box = {150, 410, 490, 70}, .figures = kRock};

// The two HOLD panels mirror each other, each 112 pixels from its screen edge, and end at y 164,
// 28 above the figures' top at 192. Key 2 belongs to side 0 and key 4 to side 1.
inline constexpr ScenePanel kExtraPanels[] = {
    {.rect = {60, 0, 110, 34}, .label = "", .paper = kBonusInk},
    {.rect = {300, 0, 120, 34}, .label = "", .paper = kBonusInk},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kBonusInk},
    {.rect = {112, 120, 160, 44}, .label = "HOLD 2", .paper = kBonusInk},
    {.rect = {368, 120, 160, 44}, .label = "HOLD 4", .paper = kBonusInk},
};
// The title takes the strip from y 440 down, which is where the shadows end: 416 plus their height
// of 24. Taller shadows would run into it.
inline constexpr Scene kHutScene = {
    .title = "THE SMOKEHOUSE", .subtitle = "CUT A HAM: 2 LEFT, 4 RIGHT", .panels = kExtraPanels,
    .title_box = {0, 440, 640, 40}};

// One size for every seated pose, so the man does not jump when the animation changes. From the
// seat at 256, 96 he reaches to x 384 and y 192, the line where the fins begin.
constexpr Art SeatMan(std::string_view path, Motion motion, std::string_view label = {}) {
    return {.path = path, .kind = Kind::Figure, .width = 128, .height = 96, .base = kShirtB, .accent = kSun,
            .ink = kSkinB, .label = label, .shape = Shape::Man, .motion = motion};
}
// Keeps the seat picture's size, so the last step of the ride can land on the seat without a
// shift.
constexpr Art AwayMan(std::string_view path) {
    return {.path = path, .kind = Kind::Figure, .width = 128, .height = 96, .base = kShirtB, .accent = kFoam,
            .ink = kSkinB, .label = "WHEEE!", .shape = Shape::Man, .motion = Motion::Spin};
}
// The width equals the spacing of the places: five times 128 fills the 640 pixels, place 4
// covering 512 to 640. Circling fins are 48 high and span y 192 to 240; the diving ones start
// there and, being 16 high, stop at 256, where the pointers begin.
constexpr Art Fin(std::string_view path, Motion motion, int height) {
    return {.path = path, .kind = Kind::Figure, .width = 128, .height = height, .base = kFin, .accent = kFoam,
            .ink = Rgb(0xFFFFFF), .shape = Shape::Fin, .motion = motion};
}
// Height 224 from y 192 puts the feet at 416, exactly the shadows' top. Width depends on where he
// stands: 160 at x 240 centres him on 320, while the 304 of the working poses spans 32 to 336 on
// the left and 304 to 608 on the right.
constexpr Art ExtraMan(std::string_view path, int width, Motion motion, std::string_view label = {}) {
    return {.path = path, .kind = Kind::Figure, .width = width, .height = 224, .base = kShirtB, .accent = kSun,
            .ink = kSkinB, .label = label, .shape = Shape::Man, .motion = motion};
}
// A ham hanging from the rafters; a cut one shows its face: pink meat, gold for a prize, grey when
// it held nothing.
constexpr Art Ham(std::string_view path, Colour face = Rgb(0xE07080), std::string_view label = {},
                  Motion motion = Motion::None) {
    // The face colour travels as the accent. The defaults give the uncut ham; the two cut ones
    // override face, label and motion, so a prize and an empty ham differ in text as well as
    // colour. The height matches the man's, so both share top and floor.
    return {.path = path, .kind = Kind::Figure, .width = 112, .height = 224, .base = Rgb(0x8A3A1A), .accent = face,
            .ink = Rgb(0xFFFFFF), .label = label, .shape = Shape::Ham, .motion = motion};
}
// Pass the width of the figure that casts it: 64 for the cap, 160 for the man in the centre, 304
// for him at either side.
constexpr Art Shadow(std::string_view path, int width) {
    return {.path = path, .kind = Kind::Figure, .width = width, .height = 24, .base = Rgb(0x1A1008),
            .accent = Rgb(0x2A2018), .shape = Shape::Cloud};
}

// Sizes here are part of the layout, because the bonus's code places pictures by fixed corners.
// Pointers, sharks and the dolphin are 64 wide and stand at 32 + 128 x place, which centres them
// in their column: place 2 gives 288 to 352 within 256 to 384. The scenes are taken by address, so
// they must stay namespace-scope constants declared above this table.
inline constexpr Art kBonusArt[] = {
    // ---- The open sea ----
    {.path = "Pomaro\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kDeepSea, .accent = kSun, .ink = Rgb(0xFFF2D0), .scene = &kSeaScene},
    {.path = "Pomaro\\Fonts\\BnsFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kBonusInk,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF7A40)},
    {.path = "Pomaro\\Fonts\\PrizFnt.bmp", .kind = Kind::Digits, .width = 12, .height = 24, .base = Rgb(0x06283E),
     .accent = Rgb(0x002030), .ink = kSun},
    {.path = "Pomaro\\Graphics\\Bonus\\Pomaro.bmp", .kind = Kind::Figure, .width = 48, .height = 32,
     .base = kSun, .accent = Rgb(0xFFF0A0), .shape = Shape::Star, .motion = Motion::Grow},
    {.path = "Pomaro\\Graphics\\Bonus\\Check.bmp", .kind = Kind::Figure, .width = 32, .height = 28,
     .base = Rgb(0x30A040), .accent = Rgb(0xFFFFFF), .ink = Rgb(0xFFFFFF), .glyph = "\u2714", .shape = Shape::Glyph},
    {.path = "Pomaro\\Graphics\\Bonus\\Paid.bmp", .kind = Kind::Panel, .width = 40, .height = 26, .base = kSun,
     .accent = Rgb(0x805010), .ink = kBonusInk, .label = "PAID"},
    {.path = "Pomaro\\Graphics\\Bonus\\Ring.bmp", .kind = Kind::Frame, .width = 64, .height = 48, .base = kSun,
     .accent = Rgb(0xFFFFFF), .param = 4},
    {.path = "Pomaro\\Graphics\\Bonus\\Waves.bmp", .kind = Kind::Figure, .width = 640, .height = 64,
     .base = Rgb(0x0C5A8A), .accent = kFoam, .ink = kFoam, .shape = Shape::Sea},
    {.path = "Pomaro\\Graphics\\Bonus\\Pointers.bmp", .kind = Kind::Figure, .width = 64, .height = 48,
     .base = kSun, .accent = Rgb(0xFFFFFF), .ink = kBonusInk, .glyph = "\u25BC", .shape = Shape::Glyph,
     .motion = Motion::Bounce},
    Fin("Pomaro\\Graphics\\Bonus\\Flipper.bmp", Motion::Shake, 48),
    Fin("Pomaro\\Graphics\\Bonus\\FlipperB.bmp", Motion::Bounce, 48),
    Fin("Pomaro\\Graphics\\Bonus\\FlipDown.bmp", Motion::Rise, 16),
    Fin("Pomaro\\Graphics\\Bonus\\FlipDwnR.bmp", Motion::Rise, 16),
    {.path = "Pomaro\\Graphics\\Bonus\\Shark.bmp", .kind = Kind::Figure, .width = 64, .height = 96,
     .base = Rgb(0x506070), .accent = Rgb(0xFFFFFF), .ink = Rgb(0xE02020), .label = "SHARK",
     .shape = Shape::Shark, .motion = Motion::Grow},
    {.path = "Pomaro\\Graphics\\Bonus\\SharkB.bmp", .kind = Kind::Figure, .width = 64, .height = 96,
     .base = Rgb(0x506070), .accent = Rgb(0xFFFFFF), .ink = Rgb(0x20A0E0), .label = "SAVED",
     .shape = Shape::Shark, .motion = Motion::Grow},
    {.path = "Pomaro\\Graphics\\Bonus\\Dolphin.bmp", .kind = Kind::Figure, .width = 64, .height = 96,
     .base = Rgb(0x2080C0), .accent = kFoam, .ink = kSun, .label = "DOLPHIN",
     .shape = Shape::Dolphin, .motion = Motion::Bounce},
    // ---- The man on his rock ----
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Sitting.bmp", Motion::Blink),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\MissL.bmp", Motion::Shake),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Wipe.bmp", Motion::Shake),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Round.bmp", Motion::Spin),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Start.bmp", Motion::Bounce, "HUP!"),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Scull.bmp", Motion::Shake),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Smile.bmp", Motion::Bounce, "YES!"),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Scare.bmp", Motion::Shake, "HELP!"),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\Source.bmp", Motion::None),
    SeatMan("Pomaro\\Graphics\\Bonus\\Man\\SourceH.bmp", Motion::None, "SAFE"),
    AwayMan("Pomaro\\Graphics\\Bonus\\Man\\Away\\{}.bmp"),
    // ---- The smokehouse ----
    {.path = "Pomaro\\Graphics\\Extra\\back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kHut, .accent = kSun, .ink = Rgb(0xFFF2D0), .scene = &kHutScene},
    {.path = "Pomaro\\Fonts\\ExtraFnt.bmp", .kind = Kind::Digits, .width = 22, .height = 36, .base = kBonusInk,
     .accent = Rgb(0x302000), .ink = kSun},
    ExtraMan("Pomaro\\Graphics\\Extra\\Cutting.bmp", 304, Motion::Shake, "CUT!"),
    ExtraMan("Pomaro\\Graphics\\Extra\\Man\\Finger.bmp", 304, Motion::Bounce),
    ExtraMan("Pomaro\\Graphics\\Extra\\Man\\Pull.bmp", 304, Motion::Shake, "PULL!"),
    ExtraMan("Pomaro\\Graphics\\Extra\\Man\\Source.bmp", 160, Motion::None),
    {.path = "Pomaro\\Graphics\\Extra\\Man\\Blink.bmp", .kind = Kind::Figure, .width = 160, .height = 224,
     .base = kShirtB, .accent = kSun, .ink = kSkinB, .shape = Shape::Man, .motion = Motion::Blink},
    {.path = "Pomaro\\Graphics\\Extra\\Man\\Cap.bmp", .kind = Kind::Figure, .width = 64, .height = 28,
     .base = Rgb(0x2A4A6A), .accent = Rgb(0xF4F4F0), .shape = Shape::Cap},
    Ham("Pomaro\\Graphics\\Extra\\Gammon.bmp"),
    Ham("Pomaro\\Graphics\\Extra\\Gammon1.bmp"),
    Ham("Pomaro\\Graphics\\Extra\\GammonWn.bmp", kSun, "PRIZE!", Motion::Opened),
    Ham("Pomaro\\Graphics\\Extra\\GammonDn.bmp", Rgb(0x707070), "EMPTY", Motion::Opened),
    Shadow("Pomaro\\Graphics\\Extra\\Shadows\\CapL.bmp", 64),
    Shadow("Pomaro\\Graphics\\Extra\\Shadows\\CapR.bmp", 64),
    Shadow("Pomaro\\Graphics\\Extra\\Shadows\\ManC.bmp", 160),
    Shadow("Pomaro\\Graphics\\Extra\\Shadows\\ManL.bmp", 304),
    Shadow("Pomaro\\Graphics\\Extra\\Shadows\\ManR.bmp", 304),
};

}  // namespace Pomaro::art
