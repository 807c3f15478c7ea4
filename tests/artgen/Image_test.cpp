/*
 * Tests the BMP encoder and decoder against each other and against SDL. Small computed pictures
 * are encoded, decoded and compared pixel by pixel, then bad input and the byte order of colours
 * are checked.
 */
#include "artgen/Image.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The channels follow x and y differently, so swapped rows, columns or channels show up. Green is
// not masked, so x must stay below 20 (19 * 13 = 247) to keep out of red.
artgen::Image Pattern(int w, int h) {
    artgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) =
                static_cast<uint32_t>((x * 37 + y * 101) & 0xFF) << 16 | (x * 13) << 8 | (y * 7 & 0xFF);
    return image;
}

}  // namespace

// Widths 1..5 cover every row padding of 24-bit rows; both depths decode back to the same pixels,
// both through our decoder and through SDL's, which is what the engine loads pictures with.
TEST(ArtgenBmp, EncodesPixelsSdlReadsBack) {
    for (int depth : {24, 32}) {
        for (int w = 1; w <= 5; ++w) {
            SCOPED_TRACE("depth " + std::to_string(depth) + " width " + std::to_string(w));
            const artgen::Image in = Pattern(w, 3);
            const std::vector<uint8_t> bytes = artgen::EncodeBmp(in, depth);
            // Headers take 54 bytes and rows are padded to multiples of 4: width 3 at 24 bits has
            // 9 bytes, padded to 12, so 90 in all.
            EXPECT_EQ(bytes.size(), 54 + 3 * ((w * depth / 8 + 3) / 4 * 4));
            EXPECT_EQ(artgen::DecodeBmp(bytes).pixels, in.pixels);
            SDL_Surface* raw =
                SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
            ASSERT_NE(raw, nullptr) << SDL_GetError();
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_XRGB8888, 0);
            // Freed before the assertion, which would otherwise return without releasing it.
            SDL_FreeSurface(raw);
            ASSERT_NE(s, nullptr);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x) {
                    // The pitch is in bytes, hence the division by 4; the mask drops the unused
                    // top byte.
                    const uint32_t p =
                        static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
                    EXPECT_EQ(p, in.At(x, y)) << x << "," << y;
                }
            SDL_FreeSurface(s);
        }
    }
}

TEST(ArtgenBmp, RefusesWhatItCannotWriteOrRead) {
    EXPECT_THROW(artgen::EncodeBmp(Pattern(2, 2), 16), std::invalid_argument);
    EXPECT_THROW(artgen::EncodeBmp(artgen::Image(), 24), std::invalid_argument);
    artgen::Image short_of_pixels = Pattern(4, 4);
    short_of_pixels.pixels.pop_back();
    EXPECT_THROW(artgen::EncodeBmp(short_of_pixels, 32), std::invalid_argument);
    std::vector<uint8_t> bytes = artgen::EncodeBmp(Pattern(4, 4), 24);
    // The full file has 54 + 4 * 12 = 102 bytes, so 60 keep the headers but cut the pixels short.
    EXPECT_THROW(artgen::DecodeBmp({bytes.begin(), bytes.begin() + 60}), std::runtime_error);
    bytes[0] = 'X';
    EXPECT_THROW(artgen::DecodeBmp(bytes), std::runtime_error);
}

TEST(ArtgenBmp, KeyColourByteOrder) {
    // 0x500048 is written blue-green-red: red 0x48, blue 0x50; in a BMP the bytes are B, G, R.
    artgen::Image image(1, 1, artgen::ToPixel(artgen::kKeyColour));
    const std::vector<uint8_t> bytes = artgen::EncodeBmp(image, 24);
    EXPECT_EQ(bytes[54], 0x50);
    EXPECT_EQ(bytes[55], 0x00);
    EXPECT_EQ(bytes[56], 0x48);
    EXPECT_EQ(artgen::ToBGR(artgen::FromBGR(0x123456)), 0x123456u);
    EXPECT_EQ(artgen::Rgb(0x480050), artgen::kKeyColour);
}
