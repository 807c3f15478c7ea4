// The common transparent colour of the pictures. A picture drawn transparently leaves out its
// pixels of this colour; the art generator paints it where a picture is to be see-through. The one
// definition every layer and tool refers to.
#pragma once

#include <cstdint>

// Written 0xBBGGRR: red 0x48, green 0x00, blue 0x50.
inline constexpr uint32_t clTransparentKey = 0x500048;
