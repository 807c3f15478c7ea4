// The numbers of one game's mathematics: symbol roles, pay lines, pay table, prize tables and
// reel strips. Each game declares one constant TMathConfig in its configuration unit; its TMath
// copies it into the mathematics object at creation (TBaseMath::ApplyConfig).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace math {

// Screen geometry: 3 rows by 5 reels, row-major, row 0 on top.
inline constexpr int reel_count = 5;
inline constexpr int row_count = 3;
inline constexpr int cell_count = reel_count * row_count;
// Positions on every reel strip.
inline constexpr int strip_length = 225;

// The screen index of (row, reel).
constexpr size_t Cell(int row, int reel) {
    return static_cast<size_t>(row) * reel_count + static_cast<size_t>(reel);
}

// One pay-table entry: Count of Symbol on a line pays Multiplier x the bet per line.
struct TPayEntry {
    int32_t Symbol = 0;
    int32_t Count = 0;
    int32_t Multiplier = 0;
    friend constexpr bool operator==(const TPayEntry&, const TPayEntry&) = default;
};

// A pay line: the row (0 top .. 2 bottom) it uses on each of the five reels.
using TLineShape = std::array<uint8_t, reel_count>;
using TStrip = std::array<uint8_t, strip_length>;
using TStripSet = std::array<TStrip, reel_count>;

// Reads a strip written as symbols 0..9 and A..D (for 10..13); spaces and slashes are ignored,
// so a strip is written in groups of three with a slash after every fifteen positions. A text
// that does not hold exactly 225 symbols fails to compile when parsed in a constant expression.
consteval TStrip ParseStrip(const char* text) {
    TStrip strip{};
    int count = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (c == ' ' || c == '/') continue;
        int symbol = -1;
        if (c >= '0' && c <= '9') symbol = c - '0';
        if (c >= 'A' && c <= 'D') symbol = c - 'A' + 10;
        if (symbol < 0) throw std::logic_error("strip text holds a character that is no symbol");
        if (count >= strip_length) throw std::logic_error("strip text holds more than 225 symbols");
        strip[static_cast<size_t>(count++)] = static_cast<uint8_t>(symbol);
    }
    if (count != strip_length) throw std::logic_error("strip text holds fewer than 225 symbols");
    return strip;
}

// The mathematical part of a game's configuration. A symbol role of -1 is switched off; 0 is a
// real symbol.
struct TMathConfig {
    int32_t SymbolCount = 0;
    int32_t Wild = -1;
    std::span<const uint8_t> WildFor;
    int32_t BonusSymbol = 0;
    int32_t FeatureSymbolB = 0;
    int32_t FeatureSymbolC = 0;
    std::span<const TLineShape> Lines;
    std::span<const TPayEntry> PayTable;
    std::span<const int32_t> SuperPrizes;
    std::span<const int32_t> ExtraPrizes;
    std::span<const int32_t> BonusPrizes;
    const TStripSet* Strips = nullptr;
};

}  // namespace math
