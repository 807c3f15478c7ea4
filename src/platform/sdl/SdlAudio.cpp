// Silent stand-in until the mixer-based device lands: accepts every call and plays nothing.
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {
class SilentAudio : public Audio {
public:
    SampleHandle Load(const std::vector<uint8_t>&) override { return next_++; }
    void Unload(SampleHandle) override {}
    void Play(SampleHandle, bool) override {}
    void Stop(SampleHandle) override {}
    bool Playing(SampleHandle) const override { return false; }
    void StopAll() override {}

private:
    SampleHandle next_ = 0;
};
}  // namespace

std::unique_ptr<Audio> CreateSdlAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace platform
