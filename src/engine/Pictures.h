// Pictures as the engine holds them: SDL surfaces in the back buffer's pixel format (XRGB8888),
// decoded and converted once when loaded, so drawing is a plain or colour-keyed row copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using TSurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes the bytes of a BMP file into a new picture. Raises EGameError "<what>: <decoder's message>".
TSurfacePtr DecodeBmp(const std::vector<uint8_t>& bytes, const std::string& what);

// A new, blank picture of the given size (raises EGameError when it cannot be made).
TSurfacePtr NewPicture(int width, int height);

// The rows [first_row, first_row + rows) of a picture, as a picture of their own.
TSurfacePtr CopyRows(SDL_Surface* picture, int first_row, int rows);

// A colour written 0xBBGGRR (blue high, red low) as a picture's pixel value.
constexpr uint32_t ColourToPixel(uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// Copies picture onto target with its top-left corner at (x, y), clipped at target's edges.
// keyed: pixels whose colour equals key_pixel exactly (the unused top byte aside) are left out.
// Does nothing when either surface is missing.
void DrawPicture(SDL_Surface* target, int x, int y, SDL_Surface* picture, bool keyed, uint32_t key_pixel);
