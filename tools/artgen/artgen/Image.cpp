/*
 * Converts a picture in memory to the bytes of an uncompressed Windows bitmap and back. The
 * encoder appends the 54 header bytes field by field through the Put helpers, then sizes the
 * buffer once and fills the rows in place. The decoder reads the same fields back at fixed offsets
 * and checks the format, size and data length before it touches a pixel.
 */
#include "artgen/Image.h"

#include <stdexcept>

namespace artgen {
namespace {

// Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Neither reader checks bounds. DecodeBmp's minimum of 54 bytes covers its header reads, the last
// of which ends at byte 33.
uint32_t Get16(const std::vector<uint8_t>& in, size_t at) { return in[at] | in[at + 1] << 8; }
uint32_t Get32(const std::vector<uint8_t>& in, size_t at) { return Get16(in, at) | Get16(in, at + 2) << 16; }

}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& image, int depth) {
    if (depth != 24 && depth != 32) throw std::invalid_argument("BMP depth must be 24 or 32");
    if (image.width <= 0 || image.height <= 0) throw std::invalid_argument("BMP picture is empty");
    // The row loop reads width x height pixels through a plain pointer, so a shorter vector would
    // be read past its end.
    if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        throw std::invalid_argument("BMP picture's pixels do not fill its size");
    const uint32_t bytes_pp = static_cast<uint32_t>(depth) / 8;
    // Rounds the row up to a multiple of four bytes, as the format demands: five pixels at 24 bits
    // take 15 bytes and are stored in 16.
    const uint32_t row = (static_cast<uint32_t>(image.width) * bytes_pp + 3) & ~3u;
    const uint32_t data = row * static_cast<uint32_t>(image.height);
    constexpr uint32_t kHeaders = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(kHeaders + data);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaders + data);
    Put32(out, 0);
    Put32(out, kHeaders);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up rows
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(depth));
    Put32(out, 0);  // BI_RGB
    Put32(out, data);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // The rows are written through plain pointers into the zeroed (so already padded) data: the
    // pictures are large and a push per byte is slow in unoptimised and sanitized builds.
    out.resize(kHeaders + data, 0);
    uint8_t* dst = out.data() + kHeaders;
    // Starts at the picture's last row, because a positive height means the file's first row is
    // the bottom one.
    for (int y = image.height - 1; y >= 0; --y, dst += row) {
        const uint32_t* src = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        uint8_t* d = dst;
        for (int x = 0; x < image.width; ++x, d += bytes_pp) {
            const uint32_t p = src[x];
            d[0] = static_cast<uint8_t>(p);
            d[1] = static_cast<uint8_t>(p >> 8);
            d[2] = static_cast<uint8_t>(p >> 16);
            if (depth == 32) d[3] = 0xFF;
        }
    }
    return out;
}

Image DecodeBmp(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') throw std::runtime_error("not a BMP file");
    const uint32_t offset = Get32(bytes, 10);
    const uint32_t header = Get32(bytes, 14);
    if (header < 40) throw std::runtime_error("BMP header too old");
    const int32_t width = static_cast<int32_t>(Get32(bytes, 18));
    const int32_t raw_height = static_cast<int32_t>(Get32(bytes, 22));
    const uint32_t depth = Get16(bytes, 28);
    const uint32_t compression = Get32(bytes, 30);
    if (compression != 0) throw std::runtime_error("compressed BMP not supported");
    if (depth != 24 && depth != 32)
        throw std::runtime_error("BMP depth " + std::to_string(depth) + " not supported");
    // A negative height marks rows stored top to bottom.
    const bool bottom_up = raw_height > 0;
    const int32_t height = bottom_up ? raw_height : -raw_height;
    if (width <= 0 || height <= 0 || width > 16384 || height > 65536)
        throw std::runtime_error("bad BMP size");
    const size_t bytes_pp = depth / 8;
    const size_t row = (static_cast<size_t>(width) * bytes_pp + 3) & ~size_t{3};
    // Counts the last row's padding too, so a file that ends right after its last pixel is refused
    // when its rows need padding.
    if (offset + row * static_cast<size_t>(height) > bytes.size())
        throw std::runtime_error("BMP data truncated");
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const size_t src = offset + row * static_cast<size_t>(bottom_up ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const size_t at = src + static_cast<size_t>(x) * bytes_pp;
            image.At(x, y) = static_cast<uint32_t>(bytes[at]) | bytes[at + 1] << 8 | bytes[at + 2] << 16;
        }
    }
    return image;
}

}  // namespace artgen
