// Module activation from game archives: two modules the size of a real game (200 pictures, about
// 12 MB of 32-bit pixels once loaded, and 30 sounds each) are switched back and forth, as the
// selector and a game are. Reports the time per activation and the resident size with no module,
// one module, and after a switch to the other one.
//
//   kalvero-bench-activation [--benchmark_counters_tabular=true] [--benchmark_repetitions=N]
// Also times drawing a full-screen picture, plain and colour-keyed.
#include <SDL_surface.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/archive/Fixtures.h"
#include "BenchMain.h"
#include "Measure.h"
#include "engine/DXCore.h"
#include "pack/ArchiveWriter.h"
#include "platform/headless/Headless.h"

namespace {

namespace fs = std::filesystem;

class TBenchModule : public TGameModule {};

// Two modules of one game's size, each with its own archive.
struct World {
    World() {
        char pattern[] = "/tmp/kalvero-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        dir = pattern;
        auto platform = platform::CreateHeadlessPlatform(true);
        app = std::make_unique<TDXApplication>(std::move(platform), "/opt/kalvero/kalvero");
        app->SetDisplayMode(640, 480);
        UseArchive = true;
        for (int m = 0; m < 2; ++m) modules.push_back(Build(m));
        // Resident size in this fresh process: nothing loaded, one module, after a switch.
        rss_idle_kb = bench::ResidentKb();
        modules[0]->Activate();
        rss_one_kb = bench::ResidentKb();
        held_one = HeldPixelBytes();
        modules[0]->Deactivate();
        modules[1]->Activate();
        rss_switched_kb = bench::ResidentKb();
        held_switched = HeldPixelBytes();
        samples_switched = static_cast<double>(
            static_cast<platform::HeadlessPlatform&>(app->Platform()).Sound().LoadedCount());
        modules[1]->Deactivate();
    }

    // Pixel bytes of every picture and frame loaded now, whatever its module.
    double HeldPixelBytes() const {
        double bytes = 0;
        for (const auto& b : bitmaps) bytes += static_cast<double>(b->Width()) * b->Height() * 4;
        for (const auto& a : anims) {
            for (const TPictureItem& f : a->FImages) bytes += static_cast<double>(f.Width()) * f.Height() * 4;
        }
        return bytes;
    }
    ~World() {
        bitmaps.clear();
        anims.clear();
        modules.clear();
        app.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // 4 full-screen backgrounds, 166 pictures of 30 to 110 pixels a side, and 30 animation
    // strips of 8 frames of 64 x 64: 200 pictures, about 12 MB of 32-bit pixels.
    std::unique_ptr<TBenchModule> Build(int m) {
        auto module = std::make_unique<TBenchModule>();
        pack::ArchiveWriter w;
        const std::string game = m == 0 ? "Kolvat" : "Pelunda";
        pixel_bytes = 0;
        for (int i = 0; i < 200; ++i) {
            int width = 640, height = 480;
            if (i >= 4 && i < 170) {
                width = 30 + (i * 37) % 81;
                height = 30 + (i * 53) % 81;
            } else if (i >= 170) {
                width = 64;
                height = 64 * 8;
            }
            const std::string path = game + "\\Graphics\\Picture" + std::to_string(i) + ".bmp";
            // 24-bit, the usual depth of painted game art, with some structure in it.
            const auto seed = static_cast<uint32_t>(i + m);
            w.Add(path, fixtures::Bmp24(width, height, [seed](int x, int y) {
                      return ((static_cast<uint32_t>(x) * 3 + seed) & 0xFF) << 16 |
                             ((static_cast<uint32_t>(y) * 5 + seed * 7) & 0xFF) << 8 |
                             ((static_cast<uint32_t>(x ^ y) + seed) & 0xFF);
                  }));
            pixel_bytes += static_cast<double>(width) * height * 4;
            if (i < 170) {
                auto b = std::make_unique<TDXBitmap>(module.get());
                b->SetFileName(path);
                if (i % 3 == 0) {
                    b->SetTransparentColor(clTransparentKey);
                    b->SetTransparent(true);
                }
                bitmaps.push_back(std::move(b));
            } else {
                auto a = std::make_unique<TDXAnim>(module.get());
                a->SetFileName(path, 8);
                anims.push_back(std::move(a));
            }
        }
        for (int i = 0; i < 30; ++i) {
            // 0.2 s to 2 s of sound.
            const std::string path = game + "\\Sounds\\Sound" + std::to_string(i) + ".wav";
            w.Add(path, fixtures::Wav(4410 + static_cast<uint32_t>(i) * 1400));
            app->FSounds->Add(path, module.get());
        }
        const std::string file = dir + "/" + game + ".dat";
        w.Write(file);
        archive_bytes = static_cast<double>(fs::file_size(file));
        module->FFileName = file;
        return module;
    }

    std::string dir;
    std::unique_ptr<TDXApplication> app;
    std::vector<std::unique_ptr<TBenchModule>> modules;
    std::vector<std::unique_ptr<TDXBitmap>> bitmaps;
    std::vector<std::unique_ptr<TDXAnim>> anims;
    double pixel_bytes = 0, archive_bytes = 0;
    long rss_idle_kb = 0, rss_one_kb = 0, rss_switched_kb = 0;
    double held_one = 0, held_switched = 0, samples_switched = 0;
};

World& TheWorld() {
    static World* world = new World();  // lives to the end of the program
    return *world;
}

// One iteration: the active module is deactivated and the other one activated.
void BM_SwitchModules(benchmark::State& state) {
    World& w = TheWorld();
    int active = 0;
    w.modules[0]->Activate();
    for (auto _ : state) {
        w.modules[static_cast<size_t>(active)]->Deactivate();
        active = 1 - active;
        w.modules[static_cast<size_t>(active)]->Activate();
    }
    w.modules[static_cast<size_t>(active)]->Deactivate();
    state.counters["module_pixels_MB"] = w.pixel_bytes / 1e6;
    state.counters["archive_MB"] = w.archive_bytes / 1e6;
    // Measured once, right after start-up (later runs reuse the allocator's memory).
    state.counters["rss_no_module_MB"] = static_cast<double>(w.rss_idle_kb) / 1024;
    state.counters["rss_one_module_MB"] = static_cast<double>(w.rss_one_kb) / 1024;
    state.counters["rss_after_switch_MB"] = static_cast<double>(w.rss_switched_kb) / 1024;
    // What the engine holds: only the active module's pictures and samples.
    state.counters["held_pixels_one_MB"] = w.held_one / 1e6;
    state.counters["held_pixels_after_switch_MB"] = w.held_switched / 1e6;
    state.counters["samples_after_switch"] = w.samples_switched;
}
BENCHMARK(BM_SwitchModules)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Activation alone (the deactivation that follows is not timed).
void BM_Activate(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        w.modules[0]->Activate();
        state.PauseTiming();
        w.modules[0]->Deactivate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Activate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Drawing a full-screen picture onto the back buffer, plain and with the colour key (arg 1).
void BM_DrawFullScreen(benchmark::State& state) {
    World& w = TheWorld();
    TDXBitmap picture(nullptr);
    picture.CreateBlank(640, 480);
    SDL_Surface* g = picture.Graphic();
    for (int y = 0; y < 480; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g->pixels) + y * g->pitch);
        for (int x = 0; x < 640; ++x) {
            row[x] =
                (x / 8 + y / 8) % 3 == 0 ? ColourToPixel(clTransparentKey) : static_cast<uint32_t>(x * y);
        }
    }
    picture.SetTransparentColor(clTransparentKey);
    picture.SetTransparent(state.range(0) != 0);
    for (auto _ : state) {
        picture.Draw();
        benchmark::DoNotOptimize(w.app->BackBuffer()->pixels);
    }
}
BENCHMARK(BM_DrawFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

KALVERO_BENCHMARK_MAIN("kalvero-bench-activation")
