#include "artgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using artgen::Sound;
using artgen::Tone;

// Every sound shape gives a 16-bit mono WAV of the asked length, loud but not clipped.
TEST(ArtgenSynth, EveryShapeEncodesAsPcmWav) {
    const Tone tones[] = {
        {Sound::Tone, 440, 300},        {Sound::Chime, 660, 800, 4, 4}, {Sound::Click, 1500, 80},
        {Sound::Coin, 1320, 600},       {Sound::Whoosh, 500, 500},      {Sound::Loop, 55, 800, 4},
        {Sound::Fanfare, 392, 1200, 5}, {Sound::Boom, 60, 1200},        {Sound::Buzz, 110, 400},
        {Sound::Beat, 80, 900, 3},      {Sound::Type, 2400, 1000, 8},
    };
    for (const Tone& t : tones) {
        SCOPED_TRACE(static_cast<int>(t.sound));
        const std::vector<uint8_t> wav = artgen::EncodeWav(artgen::Synthesize(t, 7));
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(wav[34], 16);  // bits per sample
        int rate = 0, channels = 0;
        const std::vector<float> back = artgen::DecodeWav(wav, &rate, &channels);
        EXPECT_EQ(rate, artgen::kSampleRate);
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(back.size(), static_cast<size_t>(t.ms) * artgen::kSampleRate / 1000);
        float peak = 0;
        for (float v : back) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.75f);
        EXPECT_LT(peak, 0.81f);
    }
}

// A looped sound has no click where its end meets its start: the jump there is no bigger than the
// ordinary steps between neighbouring samples.
TEST(ArtgenSynth, LoopIsSeamless) {
    const std::vector<float> s = artgen::Synthesize({Sound::Loop, 55, 800, 4}, 3);
    double typical = 0;
    for (size_t i = 1; i < s.size(); ++i)
        typical = std::max(typical, static_cast<double>(std::abs(s[i] - s[i - 1])));
    EXPECT_LE(std::abs(s.front() - s.back()), typical);
    EXPECT_LT(std::abs(s.front() - s.back()), 0.2);
}

TEST(ArtgenSynth, SameSeedSameBytesOtherSeedOtherNoise) {
    const Tone t{Sound::Whoosh, 500, 400};
    EXPECT_EQ(artgen::EncodeWav(artgen::Synthesize(t, 11)), artgen::EncodeWav(artgen::Synthesize(t, 11)));
    EXPECT_NE(artgen::EncodeWav(artgen::Synthesize(t, 11)), artgen::EncodeWav(artgen::Synthesize(t, 12)));
}
