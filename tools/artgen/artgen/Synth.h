// Sound synthesis: every Sound shape of the art tables rendered as 16-bit PCM mono samples and
// encoded as a WAV file with libsndfile. Deterministic: noise comes from a generator seeded by the
// caller (the asset path), never from the clock.
#pragma once

#include <cstdint>
#include <vector>

#include "art/ArtTable.h"

namespace artgen {

inline constexpr int kSampleRate = 22050;

// The samples of tone, in -1..1, peak-normalised to 0.8. A Loop's length is a whole number of
// periods of everything in it and its filters run circularly, so playing it looped has no seam.
std::vector<float> Synthesize(const Tone& tone, uint32_t seed);

// Encodes samples as a mono 16-bit PCM WAV at kSampleRate. Raises std::runtime_error on failure.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples);

// Decodes a WAV file (any format libsndfile reads) to mono samples; for tests and the sheet.
std::vector<float> DecodeWav(const std::vector<uint8_t>& bytes, int* rate = nullptr, int* channels = nullptr);

}  // namespace artgen
