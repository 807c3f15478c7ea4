// The nine games' selector icons ("<Game>\Graphics\MultIcon.bmp" and "MultIconGrey.bmp", 125 x 125,
// drawn by the selector over its bar). One style for all games, so the selector strip looks of a
// piece, and each game's own theme in it: a drawn figure of the game (game 0's safe) or, until a
// game has one, its glyph. Each game's art table takes its two entries with GameIconArt (id).
#pragma once

#include <span>
#include <string_view>

#include "art/ArtTable.h"

namespace artgen {

inline constexpr int kIconSize = 125;

// Name, picture and colours of each game's icon, by game id: the figure (drawn in the figure
// colour) when shape is set, else the glyph.
struct GameTheme {
    std::string_view name, glyph;
    Colour base, accent;
    Shape shape = Shape::None;
    Colour figure = Rgb(0xFFFFFF);
};

inline constexpr GameTheme kGameThemes[] = {
    {"Kolvat", "", Rgb(0x1B3A66), Rgb(0xF2C040), Shape::Safe, Rgb(0x8C9AB0)},
    {"Pelunda", "\u273F", Rgb(0xB01838), Rgb(0xFFD060)},
    {"Drovan", "\u2693", Rgb(0x143C8C), Rgb(0xF0C850)},
    {"Tabbun", "\u2600", Rgb(0xC05010), Rgb(0xFFE070)},
    {"Ulmarek", "\u265E", Rgb(0x2A7A22), Rgb(0xE8D060)},
    {"Fendor", "\u265C", Rgb(0x6A3A18), Rgb(0xF0B848)},
    {"Lurra", "\u263E", Rgb(0x3A1E8A), Rgb(0xE0C8FF)},
    {"Yaskul", "\u2744", Rgb(0x1C6C9C), Rgb(0xD8F4FF)},
    {"Pomaro", "\u266B", Rgb(0x9A1C80), Rgb(0xFFC0E8)},
};

constexpr Art IconArt(std::string_view path, int id, bool grey) {
    const GameTheme& t = kGameThemes[id];
    return Art{.path = path,
               .kind = Kind::Icon,
               .width = kIconSize,
               .height = kIconSize,
               .base = t.base,
               .accent = t.accent,
               .ink = t.shape == Shape::None ? Rgb(0xFFFFFF) : t.figure,
               .label = t.name,
               .glyph = t.glyph,
               .shape = t.shape,
               .param = grey ? 1 : 0};
}

// Index 2 id and 2 id + 1: the coloured and the grey icon of game id.
inline constexpr Art kGameIconArt[] = {
    IconArt("Kolvat\\Graphics\\MultIcon.bmp", 0, false),
    IconArt("Kolvat\\Graphics\\MultIconGrey.bmp", 0, true),
    IconArt("Pelunda\\Graphics\\MultIcon.bmp", 1, false),
    IconArt("Pelunda\\Graphics\\MultIconGrey.bmp", 1, true),
    IconArt("Drovan\\Graphics\\MultIcon.bmp", 2, false),
    IconArt("Drovan\\Graphics\\MultIconGrey.bmp", 2, true),
    IconArt("Tabbun\\Graphics\\MultIcon.bmp", 3, false),
    IconArt("Tabbun\\Graphics\\MultIconGrey.bmp", 3, true),
    IconArt("Ulmarek\\Graphics\\MultIcon.bmp", 4, false),
    IconArt("Ulmarek\\Graphics\\MultIconGrey.bmp", 4, true),
    IconArt("Fendor\\Graphics\\MultIcon.bmp", 5, false),
    IconArt("Fendor\\Graphics\\MultIconGrey.bmp", 5, true),
    IconArt("Lurra\\Graphics\\MultIcon.bmp", 6, false),
    IconArt("Lurra\\Graphics\\MultIconGrey.bmp", 6, true),
    IconArt("Yaskul\\Graphics\\MultIcon.bmp", 7, false),
    IconArt("Yaskul\\Graphics\\MultIconGrey.bmp", 7, true),
    IconArt("Pomaro\\Graphics\\MultIcon.bmp", 8, false),
    IconArt("Pomaro\\Graphics\\MultIconGrey.bmp", 8, true),
};

inline constexpr int kGameCount = 9;

// The two icon entries of game id (0..8).
constexpr std::span<const Art> GameIconArt(int id) {
    return std::span<const Art>(kGameIconArt).subspan(2 * id, 2);
}

}  // namespace artgen
