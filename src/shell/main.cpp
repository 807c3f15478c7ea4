// The terminal program. Until the multi-game core exists it opens the display and runs an empty loop.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "engine/DXCore.h"
#include "platform/headless/Headless.h"

// Arguments other than the two flags are ignored. With both given --headless wins, since window is
// looked at only when the SDL platform is created.
int main(int argc, char** argv) {
    bool headless = false, window = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        if (std::strcmp(argv[i], "--window") == 0) window = true;
    }
    char path[PATH_MAX] = {0};
    // readlink writes no terminating zero and reports the length instead, so the string is built
    // from n. On failure it returns -1 and the name the program was called by is used.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string caption = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv[0]);
    std::unique_ptr<platform::Platform> platform;
    if (headless) {
        platform = platform::CreateHeadlessPlatform(false);
    } else {
        platform = platform::CreateSdlPlatform(!window);
    }
    TDXApplication app(std::move(platform), caption);
    GuardCritical([&] { app.SetDisplayMode(640, 480); });
    app.Run();
    return 0;
}
