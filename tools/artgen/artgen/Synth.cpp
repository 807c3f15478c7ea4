/*
 * Turns a Tone into samples and converts samples to and from WAV bytes in memory. Render mixes the
 * chosen shape in doubles, using the Add functions, which add onto what the buffer already holds
 * and may exceed 1; Synthesize then scales the result to a fixed peak. EncodeWav and DecodeWav let
 * libsndfile work on a MemoryFile through the V callbacks. All randomness comes from one Noise per
 * Render call, so changing the number or order of its draws changes the sound made from a given
 * seed.
 */
#include "artgen/Synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The rate as a double, so that dividing a sample index by it gives fractional seconds.
constexpr double kRate = kSampleRate;

// A small deterministic noise source (xorshift32), values in -1..1.
class Noise {
  public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by a fixed
    // nonzero value.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, so the quotient lies above 0 and reaches 2, and
        // subtracting 1 centres it.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

  private:
    uint32_t state_;
};

// The floor of 10 ms gives at least 220 samples, so Render has no empty buffer and no zero length
// to divide by.
size_t Samples(int ms) { return static_cast<size_t>(std::max(ms, 10)) * kSampleRate / 1000; }

// Twelve steps double the frequency: 440 Hz goes to 880 at 12 and to 220 at -12.
double Semitones(double hz, double steps) { return hz * std::pow(2.0, steps / 12.0); }

// Attack-release envelope: linear attack, exponential decay with time constant decay_s.
double Envelope(double t, double attack_s, double decay_s) {
    if (t < 0) return 0;
    if (t < attack_s) return t / attack_s;
    // One decay_s after the attack the level is down to about 0.37. It does not reach zero, so the
    // end of the buffer may cut the tail.
    return std::exp(-(t - attack_s) / decay_s);
}

// Adds a bell-like note (inharmonic partials) starting at start_s.
void AddBell(std::vector<double>& out, double start_s, double hz, double gain, double decay_s) {
    // Each pair is a frequency ratio to hz and a strength; the ratios that are not whole numbers
    // make it sound like metal.
    static constexpr double kPartials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {5.4, 0.12}};
    const size_t from = static_cast<size_t>(start_s * kRate);
    for (size_t i = from; i < out.size(); ++i) {
        const double t = static_cast<double>(i - from) / kRate;
        double v = 0;
        // Higher partials fade faster in proportion to their ratio, so the note starts bright and
        // ends near its base pitch.
        for (const auto& p : kPartials)
            v += p[1] * std::sin(2 * kPi * hz * p[0] * t) * std::exp(-t * p[0] / decay_s);
        // Envelope serves mainly for the 3 ms attack that prevents a click; the audible decay
        // comes from the partials.
        out[i] += gain * v * Envelope(t, 0.003, 10.0);
    }
}

// Adds a note made of the first harmonics of a sawtooth (a brass-like timbre).
void AddBrass(std::vector<double>& out, double start_s, double len_s, double hz, double gain) {
    const size_t from = static_cast<size_t>(start_s * kRate);
    const size_t to = std::min(out.size(), static_cast<size_t>((start_s + len_s) * kRate));
    for (size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / kRate;
        double v = 0;
        // Harmonic k has strength 1/k, as in a sawtooth, and stopping at six softens the tone.
        for (int k = 1; k <= 6; ++k) v += std::sin(2 * kPi * hz * k * t) / k;
        // Falls from 1 to 0 over the last 40 ms of the note.
        const double release = std::min(1.0, (len_s - t) / 0.04);
        out[i] += gain * v * std::min(1.0, t / 0.015) * std::max(0.0, release);
    }
}

// Adds a click: a short decaying ping plus a noise tick.
void AddClick(std::vector<double>& out, double start_s, double hz, double gain, Noise& noise) {
    const size_t from = static_cast<size_t>(start_s * kRate);
    const size_t len = static_cast<size_t>(0.03 * kRate);
    // A click lasts at most 30 ms and is cut at the end of the buffer. Each sample written takes
    // one draw from the shared noise.
    for (size_t k = 0; k < len && from + k < out.size(); ++k) {
        const double t = static_cast<double>(k) / kRate;
        out[from + k] += gain * (0.7 * std::sin(2 * kPi * hz * t) * std::exp(-t / 0.006) +
                                 0.5 * noise.Next() * std::exp(-t / 0.002));
    }
}

// Adds a low thud with a falling pitch.
void AddThud(std::vector<double>& out, double start_s, double hz, double gain, double decay_s) {
    const size_t from = static_cast<size_t>(start_s * kRate);
    double phase = 0;
    for (size_t i = from; i < out.size(); ++i) {
        const double t = static_cast<double>(i - from) / kRate;
        // The pitch starts at 2.5 times hz and settles towards hz within a few 20 ms time
        // constants: 90 Hz begins at 225. Because the frequency changes, the phase is summed step
        // by step; hz * t would give the wrong pitch during the fall.
        phase += 2 * kPi * hz * (1.0 + 1.5 * std::exp(-t / 0.02)) / kRate;
        out[i] += gain * std::sin(phase) * Envelope(t, 0.002, decay_s);
    }
}

// A one-pole low-pass over the buffer; circular runs it twice around so the end meets the start.
void LowPass(std::vector<double>& x, double cutoff_hz, bool circular) {
    // The share of the gap to the input that y closes per sample: about 0.40 at 1800 Hz and 0.08
    // at 300 Hz.
    const double a = 1.0 - std::exp(-2 * kPi * cutoff_hz / kRate);
    double y = 0;
    // This first pass writes nothing; it just brings y to the state it has at the end of the
    // buffer, so the second pass starts as if the sound had already been looping.
    if (circular)
        for (double v : x) y += a * (v - y);
    for (double& v : x) {
        y += a * (v - y);
        v = y;
    }
}

std::vector<double> Render(const Tone& tone, uint32_t seed) {
    Noise noise(seed);
    const double f = std::max(tone.pitch, 20);
    const int notes = std::max(tone.notes, 1);
    std::vector<double> out(Samples(tone.ms), 0.0);
    // Taken from the buffer rather than tone.ms, because Samples rounds down and has a minimum;
    // fades and loops must fit the real length.
    const double len_s = static_cast<double>(out.size()) / kRate;
    switch (tone.sound) {
        case Sound::Tone:
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Fades in over 8 ms and out over 50 ms, so neither end clicks.
                const double env = std::min(1.0, t / 0.008) * std::min(1.0, (len_s - t) / 0.05);
                out[i] = env * (std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t) +
                                0.1 * std::sin(6 * kPi * f * t));
            }
            break;
        case Sound::Chime:
            // The notes start within the first 60% of the buffer, which leaves the last one time
            // to ring. Three notes in 1 s start at 0, 0.2 and 0.4 s, each tone.step semitones from
            // the one before.
            for (int n = 0; n < notes; ++n)
                AddBell(out, len_s * 0.6 * n / notes, Semitones(f, tone.step * n), 1.0, len_s * 0.35);
            break;
        case Sound::Click:
            AddClick(out, 0.0, f, 1.0, noise);
            break;
        case Sound::Coin:
            AddBell(out, 0.0, f, 1.0, len_s * 0.3);
            // The second bell, a fifth higher, follows after 70 ms, or after a third of a sound
            // shorter than 210 ms.
            AddBell(out, std::min(0.07, len_s / 3), f * 1.5, 0.9, len_s * 0.4);
            break;
        case Sound::Whoosh: {
            // Noise through a band-pass whose centre sweeps up and back, under a hump envelope.
            double low = 0, band = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double u = t / len_s;
                // The centre goes from half of f to three times f at the middle and back: 250,
                // 1500, 250 Hz for f = 500.
                const double centre = f * (0.5 + 2.5 * std::sin(kPi * u));
                // Capping the centre at a sixth of the rate keeps k at or below 1, where this
                // filter stays stable.
                const double k = 2 * std::sin(kPi * std::min(centre, kRate / 6) / kRate);
                const double x = noise.Next();
                // The order matters: low uses the previous band, high uses the new low, and band
                // is updated last.
                low += k * band;
                const double high = x - low - 0.5 * band;
                band += k * high;
                out[i] = band * std::pow(std::sin(kPi * u), 2);
            }
            break;
        }
        case Sound::Loop: {
            // A whole number of hum periods and of ratchet clicks fit the buffer exactly.
            const double hum = std::max(1.0, std::round(f * len_s)) / len_s;
            const int clicks = std::max(notes, 1) * 4;
            std::vector<double> rattle(out.size());
            for (double& v : rattle) v = noise.Next();
            // Filtered circularly, because an ordinary start from y = 0 would leave a jump where
            // the loop repeats.
            LowPass(rattle, 1800, true);
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Position within the current click, from 0 up to 1; the rattle's gain below jumps
                // to 1.4 at 0 and falls back towards 0.4.
                const double beat = std::fmod(t * clicks / len_s, 1.0);
                out[i] = 0.35 * std::sin(2 * kPi * hum * t) + 0.15 * std::sin(4 * kPi * hum * t) +
                         0.6 * rattle[i] * (0.4 + std::exp(-beat * 12));
            }
            break;
        }
        case Sound::Fanfare: {
            static constexpr int kSteps[] = {0, 4, 7, 12, 7, 12};
            // The upper limit matches the six entries of kSteps, which are semitones above f.
            const int count = std::clamp(notes, 2, 6);
            // One slot more than there are notes, because the last note holds for two. Four notes
            // in 1 s get 0.2 s slots, and the last sounds from 0.6 s to the end.
            const double note = len_s / (count + 1);
            for (int n = 0; n < count; ++n) {
                const double l = n == count - 1 ? note * 2 : note * 0.9;
                AddBrass(out, note * n, l, Semitones(f, kSteps[n]), 1.0);
            }
            break;
        }
        case Sound::Boom: {
            std::vector<double> rumble(out.size());
            for (double& v : rumble) v = noise.Next();
            // Two passes cut the high frequencies more steeply than one.
            LowPass(rumble, 300, false);
            LowPass(rumble, 300, false);
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Filtering leaves the rumble weak, so the factor 6 restores its balance against
                // the thud; Synthesize sets the overall level.
                out[i] = 6 * rumble[i] * Envelope(t, 0.004, len_s * 0.3);
            }
            AddThud(out, 0.0, std::min(f, 90.0), 0.8, len_s * 0.25);
            break;
        }
        case Sound::Buzz:
            for (size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                double v = 0;
                // Odd harmonics at strength 1/k approximate a square wave.
                for (int k = 1; k <= 9; k += 2) v += std::sin(2 * kPi * f * k * t) / k;
                const double env = std::min(1.0, t / 0.01) * std::min(1.0, (len_s - t) / 0.04);
                // The last factor swings the level between 0.5 and 1 twelve times a second.
                out[i] = v * env * (0.75 + 0.25 * std::sin(2 * kPi * 12 * t));
            }
            break;
        case Sound::Beat:
            for (int n = 0; n < notes; ++n) {
                // Beats are evenly spaced, so four in 2 s fall every 0.5 s; the click three
                // octaves above adds a sharp edge to each.
                AddThud(out, len_s * n / notes, f, 1.0, 0.06);
                AddClick(out, len_s * n / notes, f * 8, 0.4, noise);
            }
            break;
        case Sound::Type:
            for (int n = 0; n < notes; ++n) {
                // Delays each key by up to a quarter of a slot, so the typing sounds uneven but
                // the keys stay in order.
                const double jitter = 0.25 * (noise.Next() + 1) / 2;
                // Dividing by notes + 0.5 leaves room after the last key. Four keys in 0.9 s have
                // 0.2 s slots, and the last starts between 0.6 and 0.65 s. The pitch varies by up
                // to 15% either way.
                AddClick(out, len_s * (n + jitter) / (notes + 0.5), f * (1.0 + 0.15 * noise.Next()), 1.0,
                         noise);
            }
            break;
    }
    return out;
}

// Memory-backed virtual file for libsndfile.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    // May lie beyond the end after a seek: VRead then returns 0, and VWrite fills the gap with
    // zeros.
    sf_count_t position = 0;
};

sf_count_t VLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}
sf_count_t VSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Any whence other than SEEK_SET and SEEK_CUR counts from the end.
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : VLength(user);
    f->position = std::max<sf_count_t>(0, base + offset);
    return f->position;
}
sf_count_t VRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = VLength(user);
    // Limits the read to what is left: at position 90 of 100 bytes, a request for 20 returns 10.
    // Past the end, the outer max turns a negative rest into 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - f->position));
    if (n > 0) std::memcpy(ptr, f->bytes.data() + f->position, static_cast<size_t>(n));
    f->position += n;
    return n;
}
sf_count_t VWrite(const void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const size_t end = static_cast<size_t>(f->position + count);
    // Grows only when the write passes the end, so after a seek back, as when a header is updated,
    // the bytes are overwritten in place.
    if (end > f->bytes.size()) f->bytes.resize(end, 0);
    std::memcpy(f->bytes.data() + f->position, ptr, static_cast<size_t>(count));
    f->position += count;
    return count;
}
sf_count_t VTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// The initialisers must follow the field order of SF_VIRTUAL_IO: length, seek, read, write, tell.
SF_VIRTUAL_IO VirtualIo() { return SF_VIRTUAL_IO{VLength, VSeek, VRead, VWrite, VTell}; }

}  // namespace

std::vector<float> Synthesize(const Tone& tone, uint32_t seed) {
    const std::vector<double> raw = Render(tone, seed);
    double peak = 0;
    for (double v : raw) peak = std::max(peak, std::abs(v));
    // A peak of 2.5 gives a gain of 0.32. A silent buffer gets gain 0, which avoids dividing by
    // zero.
    const double gain = peak > 0 ? 0.8 / peak : 0.0;
    std::vector<float> out(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) out[i] = static_cast<float>(raw[i] * gain);
    return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples) {
    MemoryFile file;
    SF_VIRTUAL_IO io = VirtualIo();
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    // With no handle to ask, a null argument makes sf_strerror report the failed open.
    if (!sf) throw std::runtime_error(std::string("cannot encode WAV: ") + sf_strerror(nullptr));
    // Round to the nearest step and clip; libsndfile's own float conversion is then exact.
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    const sf_count_t written = sf_write_short(sf, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // Closing completes the WAV header, so it must come before file.bytes is returned. The checks
    // wait until after it, so the handle is released even on failure.
    const int closed = sf_close(sf);
    if (written != static_cast<sf_count_t>(pcm.size()) || closed != 0)
        throw std::runtime_error("cannot encode WAV");
    return file.bytes;
}

// Raises std::runtime_error when the bytes can't be opened. The rate and channels pointers may be
// null.
std::vector<float> DecodeWav(const std::vector<uint8_t>& bytes, int* rate, int* channels) {
    MemoryFile file{bytes, 0};
    SF_VIRTUAL_IO io = VirtualIo();
    // For reading, libsndfile wants the format field zero and fills in the rest from the header.
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) throw std::runtime_error(std::string("not a readable WAV: ") + sf_strerror(nullptr));
    std::vector<float> all(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(sf, all.data(), info.frames);
    sf_close(sf);
    if (rate) *rate = info.samplerate;
    if (channels) *channels = info.channels;
    std::vector<float> mono(static_cast<size_t>(info.frames));
    // Samples are interleaved by channel, and only the first channel is kept, not a mix: for
    // stereo that is all[0], all[2], all[4] and so on.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = all[i * static_cast<size_t>(info.channels)];
    return mono;
}

}  // namespace artgen
