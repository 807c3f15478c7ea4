// The animal shapes as the painters draw them in a figure strip.
#include <gtest/gtest.h>

#include <vector>

#include "artgen/Generator.h"
#include "artgen/Image.h"

namespace {

using artgen::Image;
using artgen::Motion;
using artgen::Shape;

constexpr uint32_t kKey = artgen::ToPixel(artgen::kKeyColour);

constexpr Shape kAnimals[] = {Shape::Lion,   Shape::Elephant, Shape::Giraffe, Shape::Zebra,
                              Shape::Monkey, Shape::Parrot,   Shape::Snake,   Shape::Frog,
                              Shape::Turtle, Shape::Fish,     Shape::Bird,    Shape::Bush};

// A transparent 4-frame strip of shape moving with motion.
Image Strip(Shape shape, Motion motion) {
    const artgen::Art art = {.path = "Animal.bmp",
                             .kind = artgen::Kind::Figure,
                             .width = 100,
                             .height = 100,
                             .base = artgen::Rgb(0x2A8A3A),
                             .accent = artgen::Rgb(0xF4C030),
                             .shape = shape,
                             .motion = motion};
    artgen::Registered reg;
    reg.type = artgen::Registered::Type::Anim;
    reg.path = art.path;
    reg.frames = 4;
    reg.transparent = true;
    return artgen::PaintAsset(art, reg, {});
}

std::vector<uint32_t> Frame(const Image& strip, int i) {
    const auto rows = strip.pixels.begin() + static_cast<long>(i) * strip.width * (strip.height / 4);
    return {rows, rows + static_cast<long>(strip.width) * (strip.height / 4)};
}

size_t Differ(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

// Each shape covers a good part of its picture and looks unlike every other; a still strip keeps
// its frames alike (tails and wings stay put), and in a blinking one the animals' eyes close.
TEST(ArtgenAnimals, DistinctStillAndBlinking) {
    std::vector<std::vector<uint32_t>> seen;
    for (const Shape shape : kAnimals) {
        SCOPED_TRACE(static_cast<int>(shape));
        const Image still = Strip(shape, Motion::None);
        const std::vector<uint32_t> first = Frame(still, 0);
        size_t drawn = 0;
        for (const uint32_t p : first) drawn += p != kKey;
        EXPECT_GT(drawn, first.size() / 5);
        // A strip's frames are drawn at different heights, which moves a few edge pixels' shading.
        for (int f = 1; f < 4; ++f)
            EXPECT_LT(Differ(Frame(still, f), first), first.size() / 100) << "frame " << f;
        for (const auto& other : seen) EXPECT_GT(Differ(first, other), first.size() / 10);
        seen.push_back(first);
        if (shape == Shape::Bush) continue;  // no eyes
        const Image blink = Strip(shape, Motion::Blink);
        EXPECT_GT(Differ(Frame(blink, 0), Frame(blink, 1)), first.size() / 250);
    }
}
