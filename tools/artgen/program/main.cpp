// artgen: paints and synthesizes every module's pictures and sounds and writes them as archives
// next to the program, as plain files, or as contact sheets for review.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "artgen/Canvas.h"
#include "artgen/Generator.h"
#include "artgen/Modules.h"
#include "artgen/Output.h"
#include "artgen/Sheet.h"
#include "platform/CommandLine.h"

namespace {

// Generates the chosen modules and writes each requested form of output. Command-line errors
// return the status that cmdline::ParseFailure gives, other standard exceptions inside the second
// try return 1, and a full run returns 0.
int Run(int argc, char** argv) {
    CLI::App app{"Kalvero art generator: writes every module's pictures and sounds"};
    std::string out_dir, files_dir, sheet_dir;
    std::vector<std::string> only;
    bool verbose = false, list = false;
    app.add_option("--out", out_dir, "write each module's archive (Selector.dat, ...) into this folder");
    app.add_option("--files", files_dir, "write the assets as plain files below this folder");
    app.add_option("--sheet", sheet_dir, "write one contact sheet PNG per module into this folder");
    app.add_option("--module", only, "generate only this module (repeatable)");
    app.add_flag("--list", list, "list every module's assets");
    app.add_flag("-v,--verbose", verbose, "report timings and art entries no module registered");
    cmdline::AddVersion(app, "artgen");
    try {
        app.parse(argc, argv);
        // Thrown inside the parse try, so an empty request is reported the same way as a malformed
        // option.
        if (out_dir.empty() && files_dir.empty() && sheet_dir.empty() && !list)
            throw CLI::ValidationError("nothing to do; give --out, --files, --sheet or --list");
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(app, "artgen", e);
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    try {
        const auto& modules = artgen::AllModules();
        // Names are checked before a folder is created or a module generated, so a mistyped
        // --module leaves nothing behind on disk.
        for (const std::string& name : only) {
            bool known = false;
            for (const auto& m : modules) known = known || m.name == name;
            if (!known) throw CLI::ValidationError("--module", "no module named " + name + " (see --list)");
        }
        for (const std::string* dir : {&out_dir, &files_dir, &sheet_dir})
            if (!dir->empty()) std::filesystem::create_directories(*dir);
        // One slot per module, at the same index as in modules. A module that --module leaves out
        // keeps an empty vector. The size is fixed here because the sheet step below keeps
        // pointers to the slots.
        std::vector<std::vector<artgen::GeneratedAsset>> generated(modules.size());
        std::vector<std::string> notes;
        for (size_t i = 0; i < modules.size(); ++i) {
            const artgen::ModuleArt& m = modules[i];
            // An empty list means no filter, so every module is generated. Archives and plain
            // files are written inside this loop, so a failure in a later module leaves the output
            // of earlier ones on disk.
            if (!only.empty() && std::find(only.begin(), only.end(), m.name) == only.end()) continue;
            generated[i] = artgen::GenerateModule(m, m.registered(), &notes);
            if (list)
                for (const auto& a : generated[i])
                    std::cout << m.archive << "\t" << a.path << "\t" << a.bytes.size() << "\n";
            if (!out_dir.empty())
                artgen::WriteArchive((std::filesystem::path(out_dir) / m.archive).string(), generated[i]);
            if (!files_dir.empty()) artgen::WriteFiles(files_dir, generated[i]);
        }
        if (!sheet_dir.empty()) {
            // The sheets need a second pass: each WriteSheet call gets the assets of all modules,
            // which are complete only after the loop above. Modules that were filtered out are in
            // the list too, with no assets.
            std::vector<std::pair<const artgen::ModuleArt*, const std::vector<artgen::GeneratedAsset>*>> all;
            for (size_t i = 0; i < modules.size(); ++i) all.emplace_back(&modules[i], &generated[i]);
            for (size_t i = 0; i < modules.size(); ++i) {
                if (!only.empty() && std::find(only.begin(), only.end(), modules[i].name) == only.end())
                    continue;
                artgen::WriteSheet(modules[i], generated[i], all,
                                   (std::filesystem::path(sheet_dir) / (modules[i].name + ".png")).string());
            }
        }
        if (verbose) {
            for (const std::string& n : notes) std::cerr << "artgen: note: " << n << "\n";
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "artgen: done in %.2f s\n", s);
        }
    } catch (const CLI::Error& e) {
        // CLI::Error derives from std::exception, so it has to be caught first or a wrong --module
        // name would end as a plain failure with status 1.
        return cmdline::ParseFailure(app, "artgen", e);
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
        status = 1;
    }
    return status;
}

}  // namespace

// Catches what escapes Run, such as an exception while the options are being declared or one not
// derived from std::exception. Both handlers fall through to the return of 1.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "artgen: unexpected failure\n";
    }
    return 1;
}
