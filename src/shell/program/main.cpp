// The terminal program.
//
//   kalvero [version] [--window] [--headless [--frames DIR --every N [--keep N]] [--keys FILE]]
//           [--web [ADDR:]PORT [--web-token TOKEN | --web-token-file FILE]]
//   kalvero --version
//
// A first argument of exactly "version" shows the version banner once the first game is up;
// --version prints the program's version and build and ends.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/DXCore.h"
#include "platform/CommandLine.h"
#include "platform/IniFile.h"
#include "platform/WebServer.h"
#include "platform/headless/Headless.h"
#include "shell/FrameRecorder.h"
#include "shell/KeyScript.h"
#include "shell/MultiCore.h"
#include "shell/Startup.h"
#include "shell/WebPanel.h"

// The order of the steps matters. Options are checked before any platform exists, the application
// takes the platform over, and the panel is up before the core, because the core's constructor may
// wait a long time for the controller and the page should be reachable meanwhile. The main loop
// comes last. Bad options end in ParseFailure's status, a platform or panel that cannot be created
// in 1.
static int Run(int argc, char** argv) {
    const bool show_version = shell::WantsVersionBanner(argc, argv);

    CLI::App cli{"Kalvero, a multi-game video slot terminal"};
    bool window = false, headless = false;
    std::string frames_dir, keys_file;
    int every = 100, keep = 0;
    cli.add_flag("--window", window, "start in a window instead of full screen (Alt+Enter switches)");
    cli.add_flag("--headless", headless, "run without a display (real clock, no sound)");
    cli.add_option("--frames", frames_dir, "headless: save the picture into DIR as PNG files");
    cli.add_option("--every", every, "headless: with --frames, save every N ticks (10 ms each)")
        ->check(cmdline::AtLeast(1));
    cli.add_option("--keep", keep, "headless: with --frames, keep only the newest N frames (0: all)")
        ->check(cmdline::AtLeast(0));
    cli.add_option("--keys", keys_file, "play a script of key presses (lines \"<tick> <key>\")");
    web::WebOptions web;
    web::AddWebOptions(cli, web, "the player's panel (screen, buttons, sounds)");
    cmdline::AddVersion(cli, "kalvero");
    try {
        // With a leading "version" the parser starts one argument later, so that the bare word
        // takes the program name's place and is not refused as an unknown argument. For "kalvero
        // version --window" argc goes from 3 to 2 and --window is still parsed.
        cli.parse(show_version ? argc - 1 : argc, show_version ? argv + 1 : argv);
        // Thrown as a CLI error inside the try, so that this rule between two options is reported
        // the same way as a mistake in a single one.
        if (!frames_dir.empty() && !headless) throw CLI::ValidationError("--frames needs --headless");
        web::CheckWebOptions(web);
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(cli, "kalvero", e);
    }

    std::unique_ptr<platform::Platform> platform;
    platform::HeadlessDisplay* headless_display = nullptr;
    try {
        if (headless) {
            auto h = platform::CreateHeadlessPlatform(false);
            // Taken before h gives up ownership. Moving the unique_ptr leaves the object where it
            // is, so this borrowed address stays good while the platform lives; on the SDL path it
            // stays null.
            headless_display = &h->Screen();
            platform = std::move(h);
        } else {
            platform = platform::CreateSdlPlatform(!window);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Critical error: %s\n", e.what());
        return 1;
    }

    TDXApplication app(std::move(platform), platform::ProgramPath());
    // These four are declared after app and are therefore destroyed before it, the panel first and
    // the core last. The panel relies on this, since its destructor still reaches into app.
    std::unique_ptr<shell::TMultiCore> core;
    std::unique_ptr<shell::FrameRecorder> recorder;
    std::unique_ptr<shell::KeyScriptPlayer> script;
    std::unique_ptr<shell::WebPanel> panel;
    if (web.Wanted()) {
        try {
            panel = std::make_unique<shell::WebPanel>(app, web.endpoint, web.token);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kalvero: %s\n", e.what());
            return 1;
        }
        std::printf("kalvero: %s\n", web::WebAddressLine("the player's panel", panel->Url(), web).c_str());
        // Flushed at once because stdout is buffered when it goes to a pipe, and whoever started
        // the program needs the address while the start-up below is still waiting.
        std::fflush(stdout);
    }
    GuardCritical([&] {
        // Set before the core is built, since its constructor already activates the first game and
        // so loads that game's assets.
        UseArchive = true;
        if (headless_display && !frames_dir.empty()) {
            // The recorder exists before the display mode is set and the core is built, so it is
            // in place during the whole start-up. Without --frames it is not made, and --every and
            // --keep then have no effect.
            recorder = std::make_unique<shell::FrameRecorder>(*headless_display, frames_dir, every, keep);
        }
        if (!keys_file.empty()) script = std::make_unique<shell::KeyScriptPlayer>(shell::LoadKeyScript(keys_file));
        app.SetDisplayMode(640, 480);
        shell::TCoreOptions options;
        options.program_folder = platform::ConfigFolder();
        core = std::make_unique<shell::TMultiCore>(options);
        // The core's constructor also returns when the program was ended while it waited for the
        // controller; the banner is then left out, as no game is up.
        if (show_version && !app.Terminated()) app.Platform().MessageBox("Kalvero", core->VersionBanner());
    });
    app.Run();
    return 0;
}

// Whatever escapes the program's own handling (an allocation failing) still ends with a message
// and the failure status.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", "kalvero", e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", "kalvero");
    }
    // Reached only from the two handlers, because a Run that completes returns its own status
    // above.
    return cmdline::exit_failure;
}
