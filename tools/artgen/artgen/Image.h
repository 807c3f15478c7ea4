// A plain RGB picture in memory and its BMP encoding. The BMP writer is deterministic: the same
// pixels always give the same bytes (no timestamps, fixed resolution fields).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/ArtTable.h"

namespace artgen {

// Pixels are 0x00RRGGBB, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t ToPixel(Colour c) {
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}
constexpr Colour FromPixel(uint32_t p) {
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

// Encodes a Windows bitmap, bottom-up, uncompressed. depth 24 (rows padded to four bytes) or 32
// (the fourth byte of every pixel is 0xFF). Raises std::invalid_argument for another depth or an
// empty picture.
std::vector<uint8_t> EncodeBmp(const Image& image, int depth);

// Decodes the bitmaps EncodeBmp writes (24 or 32 bits, uncompressed, either row order). Raises
// std::runtime_error with a message naming the fault for anything else.
Image DecodeBmp(const std::vector<uint8_t>& bytes);

}  // namespace artgen
