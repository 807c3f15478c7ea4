// The multi-game core: finds the installed games, registers the terminal with the controller, creates
// one module per installed game and the selector, and passes control between them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects.h"

class TIOManager;
class TSelector;

namespace shell {

// Creates the module of one game; the core sets its archive name afterwards.
using TGameModuleFactory = std::function<std::unique_ptr<TGameModule>(TIOManager* io_manager)>;

struct TGameEntry {
    int32_t id = 0;
    std::string file_name;       // the game's archive, e.g. "Kolvat.dat"
    TGameModuleFactory create;   // empty: this build has no module for the game, which is then left out
};

// The registered games in id order, with the modules this build contains.
std::vector<TGameEntry> StandardGames();

// Start-up parameters the program entry decides.
struct TCoreOptions {
    std::string program_folder;  // where Game.ini lives (the archives are found as LoadArchive says)
    std::vector<TGameEntry> games = StandardGames();
    // Creates the IO manager (the terminal's link to the controller); tests may point it elsewhere.
    std::function<std::unique_ptr<TIOManager>()> create_io_manager;
};

class TMultiCore {
public:
    static constexpr int32_t max_games = 100;

    // The whole start-up: returns when the first present game is active, or earlier when the
    // program was ended meanwhile (Escape or the controller's terminate command while waiting for
    // the controller). Raises on any failure.
    explicit TMultiCore(const TCoreOptions& options);
    ~TMultiCore();

    // Activates the selector (every game's OnClose).
    void ShowSelector();
    // Activates the game the selector has selected (the selector's OnClose).
    void StartSelected();
    // The controller's system command: 0 minimises the window, 1 ends the program.
    void IOCommand(uint8_t command);
    // The module of present-game index (0..99; ERangeError otherwise; nullptr past the present count).
    TGameModule* Modules(int32_t index) const;
    int32_t ModuleCount() const { return count_; }
    // Archive name and game id of present-game index (0..99).
    const std::string& FileNames(int32_t index) const;
    int32_t GameIds(int32_t index) const;
    // The banner of the "version" command line.
    std::string VersionBanner() const;

    std::unique_ptr<TIOManager> FIOManager;
    int32_t FCurrent = 0;
    std::unique_ptr<TSelector> FSelector;

private:
    std::array<TGameModule*, max_games> FModules{};
    std::array<std::string, max_games> FFileNames{};
    std::array<int32_t, max_games> FGameIds{};
    std::vector<std::unique_ptr<TGameModule>> owned_;
    int32_t count_ = 0;
};

}  // namespace shell
