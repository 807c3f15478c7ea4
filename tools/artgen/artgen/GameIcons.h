// The nine games' selector icons ("<Game>\Graphics\MultIcon.bmp" and "MultIconGrey.bmp", 125 x 125,
// drawn by the selector over its bar). One style for all games, so the selector strip looks of a
// piece; each game's art table takes its two entries with GameIconArt (id).
#pragma once

#include <span>

#include "artgen/ArtTable.h"

namespace artgen {

inline constexpr int kIconSize = 125;

#define KALVERO_ICON_PAIR(game, glyph_text, base_colour, accent_colour)                                      \
    Art{.path = game "\\Graphics\\MultIcon.bmp", .kind = Kind::Icon, .width = kIconSize, .height = kIconSize, \
        .base = base_colour, .accent = accent_colour, .ink = Rgb(0xFFFFFF), .label = game, .glyph = glyph_text, \
        .param = 0},                                                                                        \
        Art {                                                                                               \
        .path = game "\\Graphics\\MultIconGrey.bmp", .kind = Kind::Icon, .width = kIconSize,                 \
        .height = kIconSize, .base = base_colour, .accent = accent_colour, .ink = Rgb(0xFFFFFF),             \
        .label = game, .glyph = glyph_text, .param = 1                                                      \
    }

// Index 2 id and 2 id + 1: the coloured and the grey icon of game id.
inline constexpr Art kGameIconArt[] = {
    KALVERO_ICON_PAIR("Kolvat", "\u260E", Rgb(0x14605A), Rgb(0xF2C040)),
    KALVERO_ICON_PAIR("Pelunda", "\u273F", Rgb(0xB01838), Rgb(0xFFD060)),
    KALVERO_ICON_PAIR("Drovan", "\u2693", Rgb(0x143C8C), Rgb(0xF0C850)),
    KALVERO_ICON_PAIR("Tabbun", "\u2600", Rgb(0xC05010), Rgb(0xFFE070)),
    KALVERO_ICON_PAIR("Ulmarek", "\u265E", Rgb(0x2A7A22), Rgb(0xE8D060)),
    KALVERO_ICON_PAIR("Fendor", "\u265C", Rgb(0x6A3A18), Rgb(0xF0B848)),
    KALVERO_ICON_PAIR("Lurra", "\u263E", Rgb(0x3A1E8A), Rgb(0xE0C8FF)),
    KALVERO_ICON_PAIR("Yaskul", "\u2744", Rgb(0x1C6C9C), Rgb(0xD8F4FF)),
    KALVERO_ICON_PAIR("Pomaro", "\u266B", Rgb(0x9A1C80), Rgb(0xFFC0E8)),
};

#undef KALVERO_ICON_PAIR

inline constexpr int kGameCount = 9;

// The two icon entries of game id (0..8).
constexpr std::span<const Art> GameIconArt(int id) { return std::span<const Art>(kGameIconArt).subspan(2 * id, 2); }

}  // namespace artgen
