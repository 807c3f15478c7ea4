// Pictures and sounds read from an archive: the first byte chooses, the rest is the asset, packed
// into an archive as the pack tool stores it and decoded as the loaders do.
#include <SDL_surface.h>

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/Archive.h"
#include "engine/Pictures.h"
#include "pack/ArchiveWriter.h"
#include "platform/sdl/SdlAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const bool picture = (in.U8() & 1) == 0;
    const std::string path = picture ? "Fuzz\\Graphics\\Asset.bmp" : "Fuzz\\Sounds\\Asset.wav";
    pack::ArchiveWriter writer;
    writer.Add(path, in.Rest());
    auto archive = TResourceArchive::FromBytes(writer.Image(), "fuzz.dat");
    const TResourceId id = AssetToResource(path);
    TCryptResourceStream stream(archive.get(), id.ResName, id.ResType);
    const std::vector<uint8_t> bytes = stream.ReadToEnd();
    if (picture) {
        try {
            TSurfacePtr s = DecodeBmp(bytes, "fuzz");
            if (!s || s->w <= 0 || s->h <= 0) fuzz::Violated();
        } catch (const EGameError&) {
        }
    } else {
        (void)platform::WavProblem(bytes);
    }
    return 0;
}
