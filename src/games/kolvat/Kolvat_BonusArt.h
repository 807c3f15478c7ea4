// Game 0's bonus pictures: the safe room with its four safes, what the safes hold (a ledger, gold,
// a goblet, dynamite), the foam and the blast, the radio room with its two consoles, the radio
// operator and the adversary (the man at the desk below the reels is in the main art table). Read
// by the art generator beside the game's main art table; the game's code does not include this
// file.
#pragma once

#include "art/ArtTable.h"

namespace Kolvat::art {

using namespace artgen;

// Base of both the vault background, Back.bmp, and the SafeFnt.bmp digits, so one edit here moves
// the two together. If either were given its own literal, the digits and the room they belong to
// could drift apart. The radio room does not use it: its Back.bmp has a separate base, 0x18242A.
inline constexpr Colour kVaultRoom = Rgb(0x1A2630);
// Shared by the four safes painted into the vault background and by the separate pictures of a
// safe being bent, opening and standing open, as well as the hand picture. The painted safe and
// its animated versions have to agree, because a different steel would show as a colour jump when
// one replaces the other. The exploded safe deliberately stays out of this, with its own darker
// base 0x2A2420.
inline constexpr Colour kSafeSteel = Rgb(0x5A6470);
// The accent that ties both rooms together: safes, console doors, prizes and the man's pictures
// take it, and it is also the base of the safe flare and the ink of the ExtraFnt.bmp digits. A
// change here therefore reaches well beyond the gold prize. The man's Loss.bmp is the exception
// among his pictures, using the grey-blue accent 0x8090A0.
inline constexpr Colour kBonusGold = Rgb(0xE8B448);
// Despite its name this is used as a background colour, not as the ink of an entry: it is the
// paper of the three number panels and the base of BnsFont.bmp, Panel.bmp and ExtraFnt.bmp. Keep
// it dark, since the digits set against it have bright inks, 0xFF5A30 in BnsFont.bmp and
// kBonusGold in ExtraFnt.bmp.
inline constexpr Colour kBonusInk = Rgb(0x061218);
// Goes into the ink field of the man's figures, and also colours the safe hand and the radio
// operator. RdstEye.bmp takes it as base instead, so the operator's blinking eyes keep the same
// skin tone as his face. The adversary has his own ink, 0xC0D0A0, and does not follow a change
// made here.
inline constexpr Colour kManSkin = Rgb(0xE8B890);
// Base of all nine pictures of the man, from the vault animations to the typing, loss and win
// poses, so he stays recognisable when one picture gives way to another. The radio operator and
// the adversary have bases of their own, which keeps the three figures distinct.
inline constexpr Colour kManCoat = Rgb(0x30486A);
// Base of the two console bars painted into the radio room and of RdstBrth.bmp, which is animated
// separately. Pults.bmp, the "ON AIR" panel, uses the brighter green 0x2E6A2A instead, so it
// stands out from a console at rest.
inline constexpr Colour kRadioSet = Rgb(0x1E2A18);

// The panel's numbers: total bet right-aligned at 176, win at 400, credit at 592.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {96, 0, 100, 34}, .label = "", .paper = kBonusInk},
    {.rect = {300, 0, 120, 34}, .label = "", .paper = kBonusInk},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kBonusInk},
};
// Four closed safes on the floor of the vault, a safe's width apart.
inline constexpr SceneFigure kSafes[] = {
    {.shape = Shape::Safe, .rect = {112, 160, 112, 152}, .base = kSafeSteel, .accent = kBonusGold},
    {.shape = Shape::Safe, .rect = {224, 160, 112, 152}, .base = kSafeSteel, .accent = kBonusGold},
    {.shape = Shape::Safe, .rect = {336, 160, 112, 152}, .base = kSafeSteel, .accent = kBonusGold},
    {.shape = Shape::Safe, .rect = {448, 160, 112, 152}, .base = kSafeSteel, .accent = kBonusGold},
};
// The figures must agree with TBonus::SafeX, which gives 112 + 112 * s: safe 3 is at 448, the x of
// the last entry in kSafes. Their feet are at 160 + 152 = 312, equal to TBonus::floor_y, where the
// falling digits bounce. Moving the safes here alone would leave the game's overlays and digits
// out of place. The title box starts at y 370, below that floor, and ends at 460, inside the
// 480-high background.
inline constexpr Scene kVaultScene = {
    .title = "THE VAULT", .subtitle = "HOLD 2 - 5 OPENS A SAFE", .panels = kBonusPanels,
    .title_box = {160, 370, 460, 90}, .figures = kSafes};

// The radio room: two consoles, each with its lamp above and a window where someone may appear.
inline constexpr SceneFigure kConsoles[] = {
    {.shape = Shape::Door, .rect = {144, 144, 160, 176}, .base = Rgb(0x3A3024), .accent = kBonusGold},
    {.shape = Shape::Door, .rect = {464, 144, 160, 176}, .base = Rgb(0x3A3024), .accent = kBonusGold},
    {.shape = Shape::Lamp, .rect = {176, 48, 64, 64}, .base = Rgb(0x602020), .accent = Rgb(0x803030)},
    {.shape = Shape::Lamp, .rect = {496, 48, 64, 64}, .base = Rgb(0x602020), .accent = Rgb(0x803030)},
    {.shape = Shape::Bar, .rect = {64, 224, 160, 112}, .base = kRadioSet, .accent = Rgb(0x60A060),
     .ink = Rgb(0xC0FFC0), .label = "CONSOLE 2"},
    {.shape = Shape::Bar, .rect = {384, 224, 160, 112}, .base = kRadioSet, .accent = Rgb(0x60A060),
     .ink = Rgb(0xC0FFC0), .label = "CONSOLE 4"},
};
// The right console's door, lamp and bar repeat the left one's 320 pixels further on: 144 becomes
// 464, 176 becomes 496 and 64 becomes 384. Shift a whole set together to keep the pairs matched.
// The labels name the Hold keys, 2 and 4, whereas TBonus::PickSide numbers the same consoles 0 and
// 1. The bars end at 224 + 112 = 336, leaving 24 pixels before the title box. The number panels
// are the same array as in the vault, so an edit to them changes both rooms.
inline constexpr Scene kRadioScene = {
    .title = "RADIO ROOM", .subtitle = "HOLD 2 OR HOLD 4: ONE PASSWORD", .panels = kBonusPanels,
    .title_box = {150, 360, 480, 100}, .figures = kConsoles};

// Sizes work in groups that should change together. Safe pictures are 112x152, like the painted
// safes. Contents, meaning prizes, dynamite and foam, are 80x96; TBonus::ContentX starts them 16
// pixels inside the safe, so safe 0's content spans 128 to 208 within 112 to 224, centred.
// Radist.bmp, both adversary pictures and Fon.bmp match the 160x176 doors, Pults.bmp and
// FlareDr.bmp the 160x112 bars, and Lamps.bmp the 64x64 lamps. Designated initialisers must follow
// the field order of Art, and omitted fields take its defaults. Only the two backgrounds point to
// a scene, which must be declared above.
inline constexpr Art kBonusArt[] = {
    // ---- The vault ----
    {.path = "Kolvat\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVaultRoom, .accent = kBonusGold, .ink = Rgb(0xFFF2D0), .scene = &kVaultScene},
    {.path = "Kolvat\\Fonts\\BnsFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kBonusInk,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Kolvat\\Fonts\\SafeFnt.bmp", .kind = Kind::Digits, .width = 18, .height = 26, .base = kVaultRoom,
     .accent = Rgb(0x402000), .ink = Rgb(0xFFE060)},
    {.path = "Kolvat\\Graphics\\Bonus\\FlareSf.bmp", .kind = Kind::Figure, .width = 112, .height = 152,
     .base = kBonusGold, .accent = Rgb(0xFFF0A0), .shape = Shape::Star, .motion = Motion::Grow},
    {.path = "Kolvat\\Graphics\\Bonus\\ManBeat.bmp", .kind = Kind::Figure, .width = 96, .height = 128,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Bonus\\SafeBend.bmp", .kind = Kind::Figure, .width = 112, .height = 152,
     .base = kSafeSteel, .accent = kBonusGold, .shape = Shape::Safe, .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Bonus\\SafeHand.bmp", .kind = Kind::Figure, .width = 80, .height = 64,
     .base = kSafeSteel, .accent = kBonusGold, .ink = kManSkin, .glyph = "\u261B", .shape = Shape::Glyph,
     .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Bonus\\OpeninSf.bmp", .kind = Kind::Figure, .width = 112, .height = 152,
     .base = kSafeSteel, .accent = kBonusGold, .shape = Shape::SafeHollow, .motion = Motion::Open},
    {.path = "Kolvat\\Graphics\\Bonus\\OpenedSf.bmp", .kind = Kind::Figure, .width = 112, .height = 152,
     .base = kSafeSteel, .accent = kBonusGold, .shape = Shape::SafeHollow, .motion = Motion::Opened},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Book.bmp", .kind = Kind::Panel, .width = 80, .height = 96,
     .base = Rgb(0x6A2A18), .accent = kBonusGold, .ink = Rgb(0xFFE8B0), .label = "LEDGER"},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Gold.bmp", .kind = Kind::Figure, .width = 80, .height = 96,
     .base = Rgb(0x101010), .accent = kBonusGold, .ink = Rgb(0xFFF0A0), .label = "GOLD", .shape = Shape::Coin,
     .motion = Motion::Spin},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Goblet.bmp", .kind = Kind::Figure, .width = 80, .height = 96,
     .base = Rgb(0x6A4A10), .accent = kBonusGold, .ink = Rgb(0xFFF0A0), .label = "GOBLET", .glyph = "\u26B1",
     .shape = Shape::Glyph, .motion = Motion::Pulse},
    {.path = "Kolvat\\Graphics\\Bonus\\ManSmile.bmp", .kind = Kind::Figure, .width = 48, .height = 48,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Blink},
    {.path = "Kolvat\\Graphics\\Bonus\\Explode.bmp", .kind = Kind::Figure, .width = 208, .height = 256,
     .base = Rgb(0x802010), .accent = Rgb(0xFFB030), .ink = Rgb(0xFFF0C0), .shape = Shape::Bomb,
     .motion = Motion::Explode},
    {.path = "Kolvat\\Graphics\\Bonus\\Dinamite.bmp", .kind = Kind::Figure, .width = 80, .height = 96,
     .base = Rgb(0xB02018), .accent = Rgb(0xFFC040), .ink = Rgb(0xFFFFFF), .label = "TNT", .shape = Shape::Bomb,
     .motion = Motion::Flash},
    {.path = "Kolvat\\Graphics\\Bonus\\FoamAnim.bmp", .kind = Kind::Figure, .width = 80, .height = 96,
     .base = Rgb(0x2A3A48), .accent = Rgb(0xD8E8F0), .ink = Rgb(0xFFFFFF), .shape = Shape::Cloud,
     .motion = Motion::Grow},
    {.path = "Kolvat\\Graphics\\Bonus\\Foam.bmp", .kind = Kind::Figure, .width = 80, .height = 96,
     .base = Rgb(0x2A3A48), .accent = Rgb(0xD8E8F0), .ink = Rgb(0xFFFFFF), .label = "FOAM", .shape = Shape::Cloud},
    {.path = "Kolvat\\Graphics\\Bonus\\ManBlow.bmp", .kind = Kind::Figure, .width = 112, .height = 128,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Open},
    {.path = "Kolvat\\Graphics\\Bonus\\SafeExpl.bmp", .kind = Kind::Figure, .width = 112, .height = 152,
     .base = Rgb(0x2A2420), .accent = Rgb(0xC05020), .shape = Shape::Safe, .motion = Motion::Opened},
    {.path = "Kolvat\\Graphics\\Bonus\\FireBlwr.bmp", .kind = Kind::Figure, .width = 40, .height = 64,
     .base = Rgb(0xC02018), .accent = Rgb(0xD02018), .ink = Rgb(0xFFFFFF), .label = "FIRE",
     .shape = Shape::Can},
    {.path = "Kolvat\\Graphics\\Bonus\\FrBlwrMn.bmp", .kind = Kind::Figure, .width = 56, .height = 72,
     .base = Rgb(0xC02018), .accent = Rgb(0xD02018), .ink = Rgb(0xFFFFFF), .label = "x1", .shape = Shape::Can},
    // ---- The man of the bonus: idling beside the safes, and his poses in the radio room ----
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Scratch.bmp", .kind = Kind::Figure, .width = 112, .height = 160,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\ScrtchBk.bmp", .kind = Kind::Figure, .width = 112, .height = 160,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Blink},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Select.bmp", .kind = Kind::Figure, .width = 112, .height = 160,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Bounce},
    {.path = "Kolvat\\Graphics\\Extra\\TypePswd.bmp", .kind = Kind::Figure, .width = 160, .height = 220,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Loss.bmp", .kind = Kind::Figure, .width = 160, .height = 220,
     .base = kManCoat, .accent = Rgb(0x8090A0), .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Blink},
    {.path = "Kolvat\\Graphics\\Bonus\\Man\\Win.bmp", .kind = Kind::Figure, .width = 160, .height = 220,
     .base = kManCoat, .accent = kBonusGold, .ink = kManSkin, .shape = Shape::Man, .motion = Motion::Bounce},
    // ---- The radio room ----
    {.path = "Kolvat\\Graphics\\Extra\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = Rgb(0x18242A), .accent = Rgb(0x60A060), .ink = Rgb(0xE0FFE0), .scene = &kRadioScene},
    {.path = "Kolvat\\Graphics\\Extra\\FlareDr.bmp", .kind = Kind::Figure, .width = 160, .height = 112,
     .base = Rgb(0x18242A), .accent = Rgb(0xA0FFA0), .shape = Shape::Star, .motion = Motion::Pulse},
    {.path = "Kolvat\\Graphics\\Extra\\Radist.bmp", .kind = Kind::Figure, .width = 160, .height = 176,
     .base = Rgb(0x2A4A2A), .accent = kBonusGold, .ink = kManSkin, .label = "RADIO OPERATOR", .shape = Shape::Man,
     .motion = Motion::Grow},
    {.path = "Kolvat\\Graphics\\Extra\\Pults.bmp", .kind = Kind::Panel, .width = 160, .height = 112,
     .base = Rgb(0x2E6A2A), .accent = Rgb(0xA0FFA0), .ink = Rgb(0xFFFFFF), .label = "ON AIR"},
    {.path = "Kolvat\\Graphics\\Extra\\Lamps.bmp", .kind = Kind::Figure, .width = 64, .height = 64,
     .base = Rgb(0x3A4A50), .accent = Rgb(0xFF4020), .shape = Shape::Lamp},
    {.path = "Kolvat\\Graphics\\Extra\\RdstBrth.bmp", .kind = Kind::Panel, .width = 96, .height = 64,
     .base = kRadioSet, .accent = Rgb(0x60A060), .ink = Rgb(0xC0FFC0), .label = "((( )))", .motion = Motion::Pulse},
    {.path = "Kolvat\\Graphics\\Extra\\RdstEye.bmp", .kind = Kind::Figure, .width = 64, .height = 24,
     .base = kManSkin, .accent = Rgb(0x202020), .ink = Rgb(0xFFFFFF), .glyph = "\u25C9\u25C9", .shape = Shape::Glyph,
     .motion = Motion::Blink},
    {.path = "Kolvat\\Graphics\\Extra\\Heart.bmp", .kind = Kind::Figure, .width = 32, .height = 32,
     .base = Rgb(0xE02040), .accent = Rgb(0xFF8090), .shape = Shape::Heart, .motion = Motion::Pulse},
    {.path = "Kolvat\\Graphics\\Extra\\Panel.bmp", .kind = Kind::Panel, .width = 112, .height = 40,
     .base = kBonusInk, .accent = kBonusGold},
    {.path = "Kolvat\\Fonts\\ExtraFnt.bmp", .kind = Kind::Digits, .width = 20, .height = 34, .base = kBonusInk,
     .accent = Rgb(0x302000), .ink = kBonusGold},
    {.path = "Kolvat\\Graphics\\Extra\\Gorvik.bmp", .kind = Kind::Figure, .width = 160, .height = 176,
     .base = Rgb(0x5A1010), .accent = Rgb(0x202020), .ink = Rgb(0xC0D0A0), .label = "ADVERSARY",
     .shape = Shape::Man, .motion = Motion::Grow},
    {.path = "Kolvat\\Graphics\\Extra\\GorvikPlay.bmp", .kind = Kind::Figure, .width = 160, .height = 176,
     .base = Rgb(0x5A1010), .accent = Rgb(0x202020), .ink = Rgb(0xC0D0A0), .shape = Shape::Man,
     .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\Extra\\Fon.bmp", .kind = Kind::Panel, .width = 160, .height = 176,
     .base = Rgb(0x2A0808), .accent = Rgb(0x802020)},
};

}  // namespace Kolvat::art
