// Sound on SDL2_mixer: each sample is a decoded chunk; an instance plays on a mixer channel. A
// sample has at most one instance: Play halts the running one first, so a sound restarts instead
// of overlapping itself. Channels are added when all are busy, so any number of different sounds
// can play at once.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// The decoder allocates each chunk's announced length before reading it, so a header could ask
// for gigabytes: every chunk of a WAV file must lie within the file. The decoder also takes a
// file whose RIFF header is missing (it starts with "WAVE" and the chunks follow). Empty when
// every chunk fits (or the file is no WAV file at all, which the decoder reports).
std::string ChunkProblem(const std::vector<uint8_t>& wav) {
    const auto starts = [&wav](size_t at, const char* tag) {
        return wav.size() >= at + 4 && std::equal(tag, tag + 4, wav.begin() + static_cast<long>(at));
    };
    size_t at = 0;
    if (starts(0, "RIFF")) {
        at = 12;
    } else if (starts(0, "WAVE")) {
        at = 4;
    } else {
        return {};
    }
    while (at + 8 <= wav.size()) {
        const uint64_t length = uint64_t{wav[at + 4]} | (uint64_t{wav[at + 5]} << 8) |
                                (uint64_t{wav[at + 6]} << 16) | (uint64_t{wav[at + 7]} << 24);
        if (length > wav.size() - at - 8) {
            return "chunk \"" +
                   std::string(wav.begin() + static_cast<long>(at), wav.begin() + static_cast<long>(at) + 4) +
                   "\" announces " + std::to_string(length) + " bytes, more than the file holds";
        }
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return {};
}

class MixerAudio : public Audio {
  public:
    MixerAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw std::runtime_error(std::string("Sound device not available: ") + SDL_GetError() +
                                     " (SDL_AUDIODRIVER=dummy runs without sound)");
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            const std::string error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error("Sound device not available: " + error +
                                     " (SDL_AUDIODRIVER=dummy runs without sound)");
        }
        channels_ = Mix_AllocateChannels(kFirstChannels);
    }

    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (Sample& s : samples_) {
            if (s.chunk) Mix_FreeChunk(s.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SampleHandle Load(const std::vector<uint8_t>& wav) override {
        if (wav.size() > INT_MAX) throw std::runtime_error("WAV not decoded: file too large");
        if (const std::string problem = ChunkProblem(wav); !problem.empty())
            throw std::runtime_error("WAV not decoded: " + problem);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) throw std::runtime_error(std::string("WAV not decoded: ") + Mix_GetError());
        for (size_t i = 0; i < samples_.size(); ++i) {
            if (!samples_[i].chunk) {
                samples_[i] = {chunk, -1};
                return static_cast<SampleHandle>(i);
            }
        }
        samples_.push_back({chunk, -1});
        return static_cast<SampleHandle>(samples_.size() - 1);
    }

    void Unload(SampleHandle sample) override {
        Sample* s = Find(sample);
        if (!s) return;
        Halt(*s);
        Mix_FreeChunk(s->chunk);
        *s = Sample{};
    }

    void Play(SampleHandle sample, bool looped) override {
        Sample* s = Find(sample);
        if (!s) return;
        Halt(*s);
        int channel = Mix_PlayChannel(-1, s->chunk, looped ? -1 : 0);
        if (channel < 0) {
            channels_ = Mix_AllocateChannels(channels_ * 2);
            channel = Mix_PlayChannel(-1, s->chunk, looped ? -1 : 0);
        }
        s->channel = channel;
    }

    void Stop(SampleHandle sample) override {
        if (Sample* s = Find(sample)) Halt(*s);
    }

    bool Playing(SampleHandle sample) const override {
        const Sample* s = const_cast<MixerAudio*>(this)->Find(sample);
        return s && OnItsChannel(*s) && Mix_Playing(s->channel) != 0;
    }

    void StopAll() override {
        Mix_HaltChannel(-1);
        for (Sample& s : samples_) s.channel = -1;
    }

  private:
    static constexpr int kFirstChannels = 16;
    struct Sample {
        Mix_Chunk* chunk = nullptr;
        int channel = -1;  // channel of its last instance, -1 for none
    };

    Sample* Find(SampleHandle sample) {
        if (sample < 0 || static_cast<size_t>(sample) >= samples_.size()) return nullptr;
        Sample& s = samples_[static_cast<size_t>(sample)];
        return s.chunk ? &s : nullptr;
    }
    // The channel may have finished and been given to another sample since.
    static bool OnItsChannel(const Sample& s) { return s.channel >= 0 && Mix_GetChunk(s.channel) == s.chunk; }
    static void Halt(Sample& s) {
        if (OnItsChannel(s) && Mix_Playing(s.channel)) Mix_HaltChannel(s.channel);
        s.channel = -1;
    }

    std::vector<Sample> samples_;
    int channels_ = 0;
};

}  // namespace

std::unique_ptr<Audio> CreateSdlAudio() { return std::make_unique<MixerAudio>(); }

std::string WavProblem(const std::vector<uint8_t>& wav) {
    if (wav.size() > INT_MAX) return "WAV file too large";
    if (std::string problem = ChunkProblem(wav); !problem.empty()) return problem;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    SDL_AudioSpec wav_format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wav_format, &samples, &length) == nullptr) return SDL_GetError();
    SDL_FreeWAV(samples);
    return {};
}

}  // namespace platform
