#include "engine/Pictures.h"

#include <SDL_image.h>
#include <SDL_rwops.h>
#include <SDL_surface.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/Errors.h"

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {
constexpr uint32_t kFormat = SDL_PIXELFORMAT_XRGB8888;

// Locks a surface for direct pixel access where SDL requires it.
class Locked {
  public:
    explicit Locked(SDL_Surface* s) : s_(s), locked_(SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0) {}
    ~Locked() {
        if (locked_) SDL_UnlockSurface(s_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    SDL_Surface* s_;
    bool locked_;
};

// Copies n pixels, leaving out those whose colour is key. Written without branches over
// non-overlapping rows so that it compiles to vector instructions (GCC is asked for them outright;
// clang takes no such attribute and vectorises the loop by itself).
#if defined(__clang__)
#define KALVERO_VECTORIZE
#else
#define KALVERO_VECTORIZE __attribute__((optimize("tree-vectorize")))
#endif
KALVERO_VECTORIZE void CopyKeyed(uint32_t* __restrict dst, const uint32_t* __restrict src, int n,
                                 uint32_t key) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = src[i];
        const uint32_t keep = ((p & 0xFFFFFF) == key) ? 0xFFFFFFFFu : 0u;
        dst[i] = (dst[i] & keep) | (p & ~keep);
    }
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// The decoder allocates the picture its header announces before reading a row, so a damaged
// header could ask for gigabytes. Every picture is limited in decoded size; uncompressed ones
// must also hold their pixel data. Empty when the header is sane, or not a BMP header at all
// (the decoder reports that).
std::string HeaderProblem(const std::vector<uint8_t>& b) {
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return {};
    const uint32_t info = b.size() >= 18 ? Le(b, 14, 4) : 0;
    if (b.size() < (info == 12 ? 26u : 54u)) return "file too short for its header";
    uint64_t width = 0, height = 0, bpp = 0, compression = 0;
    if (info == 12) {
        width = Le(b, 18, 2);
        height = Le(b, 20, 2);
        bpp = Le(b, 24, 2);
    } else {
        const auto w = static_cast<int32_t>(Le(b, 18, 4)), h = static_cast<int32_t>(Le(b, 22, 4));
        width = w < 0 ? 0 : static_cast<uint64_t>(w);
        height = h < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(h)) : static_cast<uint64_t>(h);
        bpp = Le(b, 28, 2);
        compression = Le(b, 30, 4);
    }
    if (bpp == 0) return "the header gives 0 bits per pixel";
    const uint64_t row = (width * bpp + 31) / 32 * 4;
    if (compression != 1 && compression != 2 && row * height > b.size()) {
        return "the header announces " + std::to_string(width) + " x " + std::to_string(height) + " at " +
               std::to_string(bpp) + " bits, more than the file's " + std::to_string(b.size()) +
               " bytes hold";
    }
    // Decoded, every pixel takes 4 bytes however few bits the file spends on it (a 1-bit picture
    // grows 32 times): the decoded size is bounded, far above any screen-sized strip.
    constexpr uint64_t kMaxDecodedBytes = 64ull << 20;
    if (width * height * 4 > kMaxDecodedBytes) {
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " would take " +
               std::to_string(width * height * 4) + " bytes decoded, more than " +
               std::to_string(kMaxDecodedBytes);
    }
    return {};
}

uint8_t* Row(SDL_Surface* s, int y) {
    return static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
}
}  // namespace

TSurfacePtr DecodeBmp(const std::vector<uint8_t>& bytes, const std::string& what) {
    if (bytes.size() > INT_MAX) throw EGameError(what + ": picture file too large");
    if (const std::string problem = HeaderProblem(bytes); !problem.empty())
        throw EGameError(what + ": " + problem);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) throw EGameError(what + ": " + SDL_GetError());
    // The BMP reader of the image library also takes run-length encoded files.
    TSurfacePtr decoded(IMG_LoadBMP_RW(rw));
    SDL_RWclose(rw);
    if (!decoded) throw EGameError(what + ": " + IMG_GetError());
    if (decoded->format->format == kFormat) return decoded;
    TSurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0));
    if (!converted) throw EGameError(what + ": " + SDL_GetError());
    return converted;
}

TSurfacePtr NewPicture(int width, int height) {
    TSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
    if (!s) throw EGameError(std::string("Cannot create a picture: ") + SDL_GetError());
    return s;
}

TSurfacePtr CopyRows(SDL_Surface* picture, int first_row, int rows) {
    TSurfacePtr out = NewPicture(picture->w, rows);
    Locked a(picture), b(out.get());
    const size_t row_bytes = static_cast<size_t>(picture->w) * 4;
    for (int y = 0; y < rows; ++y) std::memcpy(Row(out.get(), y), Row(picture, first_row + y), row_bytes);
    return out;
}

void DrawPicture(SDL_Surface* target, int x, int y, SDL_Surface* picture, bool keyed, uint32_t key_pixel) {
    if (target == nullptr || picture == nullptr) return;
    if (target->format->BytesPerPixel != 4) {
        // A target of another depth (never the back buffer): let SDL convert while copying.
        SDL_SetColorKey(picture, keyed ? SDL_TRUE : SDL_FALSE, key_pixel);
        SDL_Rect at{x, y, 0, 0};
        SDL_BlitSurface(picture, nullptr, target, &at);
        SDL_SetColorKey(picture, SDL_FALSE, 0);
        return;
    }
    // Clip in 64 bits so positions far off the screen cannot overflow.
    const int64_t x0 = std::max<int64_t>(0, x), y0 = std::max<int64_t>(0, y);
    const int64_t x1 = std::min<int64_t>(target->w, static_cast<int64_t>(x) + picture->w);
    const int64_t y1 = std::min<int64_t>(target->h, static_cast<int64_t>(y) + picture->h);
    if (x0 >= x1 || y0 >= y1) return;
    const int w = static_cast<int>(x1 - x0);
    const int sx = static_cast<int>(x0 - x), sy = static_cast<int>(y0 - y);
    Locked a(target), b(picture);
    const uint32_t key = key_pixel & 0xFFFFFF;
    for (int row = 0; row < static_cast<int>(y1 - y0); ++row) {
        auto* dst = reinterpret_cast<uint32_t*>(Row(target, static_cast<int>(y0) + row)) + x0;
        const auto* src = reinterpret_cast<const uint32_t*>(Row(picture, sy + row)) + sx;
        if (!keyed) {
            std::memcpy(dst, src, static_cast<size_t>(w) * 4);
            continue;
        }
        CopyKeyed(dst, src, w, key);
    }
}
