// kalvero-pack: builds, lists, extracts and verifies game archives.
//   kalvero-pack build DIR OUT.dat     every BMP and WAV below DIR, under its path relative to DIR
//   kalvero-pack list ARCHIVE          one line per asset: type, resource name, size, asset path
//   kalvero-pack extract ARCHIVE DIR   the assets back into files below DIR
//   kalvero-pack verify ARCHIVE        checks the file's checksum and that every asset decodes;
//                                      exit status 1 if not
//   kalvero-pack --version
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "pack/Pack.h"
#include "platform/CommandLine.h"

static int Run(int argc, char** argv) {
    constexpr const char* program = "kalvero-pack";
    CLI::App app{"Builds, lists, extracts and verifies game archives"};
    app.require_subcommand(1);
    std::string dir, out, archive;

    CLI::App* build = app.add_subcommand("build", "Build an archive from a folder of BMP and WAV files");
    build->add_option("DIR", dir, "Folder of assets")->required();
    build->add_option("OUT", out, "Archive file to write")->required();
    CLI::App* list = app.add_subcommand("list", "List an archive's assets");
    list->add_option("ARCHIVE", archive, "Archive file")->required();
    CLI::App* extract = app.add_subcommand("extract", "Extract an archive's assets into a folder");
    extract->add_option("ARCHIVE", archive, "Archive file")->required();
    extract->add_option("DIR", dir, "Folder to write into")->required();
    CLI::App* verify =
        app.add_subcommand("verify", "Check the file's checksum and that every asset decodes as BMP or WAV");
    verify->add_option("ARCHIVE", archive, "Archive file")->required();
    cmdline::AddVersion(app, program);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(app, program, e);
    }
    try {
        if (build->parsed()) {
            pack::ArchiveWriter writer;
            const size_t n = pack::AddFolder(writer, dir, std::cerr);
            writer.Write(out);
            std::cout << "wrote " << out << ": " << n << " assets\n";
        } else if (list->parsed()) {
            for (const pack::ListedEntry& e : pack::ListArchive(*pack::OpenForTool(archive))) {
                std::cout << e.type << '\t' << e.name << '\t' << e.size << '\t' << e.asset_path << '\n';
            }
        } else if (extract->parsed()) {
            const size_t n = pack::ExtractArchive(*pack::OpenForTool(archive), dir, std::cerr);
            std::cout << "extracted " << n << " assets into " << dir << '\n';
        } else if (verify->parsed()) {
            const std::vector<std::string> problems = pack::VerifyArchiveFile(archive);
            for (const std::string& p : problems) std::cout << p << '\n';
            if (!problems.empty()) {
                std::cout << archive << ": " << problems.size() << " problem(s)\n";
                return cmdline::exit_failure;
            }
            std::cout << archive << ": " << pack::ListArchive(*pack::OpenForTool(archive)).size()
                      << " assets, checksum right, all decode\n";
        }
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << '\n';
        return cmdline::exit_failure;
    }
    return cmdline::exit_success;
}

// Whatever escapes the program's own handling (an allocation failing) still ends with a message
// and the failure status.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", "kalvero-pack", e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", "kalvero-pack");
    }
    return cmdline::exit_failure;
}
