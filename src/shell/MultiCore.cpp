#include "shell/MultiCore.h"

#include "engine/DXCore.h"
#include "games/GameRegistry.h"
#include "link/IOManage.h"
#include "link/LinkSettings.h"
#include "platform/IniFile.h"
#include "selector/Selector.h"
#include "shell/Startup.h"

namespace shell {

std::vector<TGameEntry> StandardGames() {
    std::vector<TGameEntry> entries;
    // A game without a module factory gets an empty one.
    for (const games::TGameInfo& game : games::Games())
        entries.push_back({game.Id, game.FileName, game.CreateModule});
    return entries;
}

namespace {
// An archive counts as installed when it is found and opens as an archive.
bool ArchivePresent(const std::string& file_name) {
    if (!OpenArchive(file_name)) return false;
    CloseArchive();
    return true;
}
}  // namespace

TMultiCore::TMultiCore(const TCoreOptions& options) {
    // 1. Probe the archives in id order.
    std::vector<TGameModuleFactory> factories;
    for (const TGameEntry& game : options.games) {
        if (!game.create || !ArchivePresent(game.file_name)) continue;
        CheckIndex(count_, max_games, "game");
        FFileNames[static_cast<size_t>(count_)] = game.file_name;
        FGameIds[static_cast<size_t>(count_)] = game.id;
        factories.push_back(game.create);
        ++count_;
    }
    if (count_ == 0) {
        const std::string data = platform::DataFolder();
        throw EGameError(std::string("No game is installed: no game archive (") +
                         games::Games().front().FileName + " ... " + games::Games().back().FileName +
                         ") was found in \"" + platform::ProgramFolder() + "\"" +
                         (data.empty() ? "" : ", in \"" + data + "\"") + " or in the working folder");
    }

    // 2-4. The terminal's index from Game.ini.
    const std::string ini_path = GameIniPath(options.program_folder);
    const int local_index = ReadLocalIndex(ini_path);

    // 5-6. The link to the controller, and registration with the present games.
    if (options.create_io_manager) {
        FIOManager = options.create_io_manager();
    } else {
        FIOManager = std::make_unique<TIOManager>(nullptr, true, udplink::ReadLinkSettings(ini_path));
    }
    FIOManager->OnSystemCommand = [this](uint8_t command) { IOCommand(command); };
    // The waits for the controller deliver keys and its commands: after Escape (the goodbye is
    // already said) or the terminate command the start-up goes no further.
    if (DXApplication->Terminated()) return;
    std::vector<uint8_t> ids;
    ids.reserve(static_cast<size_t>(count_));
    for (int32_t i = 0; i < count_; ++i) ids.push_back(static_cast<uint8_t>(FGameIds[static_cast<size_t>(i)]));
    FIOManager->Register(local_index, ids);
    if (DXApplication->Terminated()) return;

    // 7. One module per present game.
    for (int32_t i = 0; i < count_; ++i) {
        owned_.push_back(factories[static_cast<size_t>(i)](FIOManager.get()));
        TGameModule* module = owned_.back().get();
        module->FFileName = FFileNames[static_cast<size_t>(i)];
        FModules[static_cast<size_t>(i)] = module;
        if (DXApplication->Terminated()) return;
    }

    // 8-9. The selector, with every game's icons, and the callbacks between them.
    FSelector = std::make_unique<TSelector>(FIOManager.get());
    FSelector->OnClose = [this] { StartSelected(); };
    FSelector->FFileName = "Selector.dat";
    FSelector->FCount = count_;
    for (int32_t i = 0; i < count_; ++i) {
        TGameModule* module = FModules[static_cast<size_t>(i)];
        module->OnClose = [this] { ShowSelector(); };
        FSelector->SetIcon(i, module->GetIcon());
        FSelector->SetIconGrey(i, module->GetIconGrey());
    }

    if (DXApplication->Terminated()) return;

    // 10. The first present game starts.
    FCurrent = 0;
    FModules[static_cast<size_t>(FCurrent)]->DoStart();
}

TMultiCore::~TMultiCore() = default;

void TMultiCore::ShowSelector() { FSelector->Activate(); }

void TMultiCore::StartSelected() {
    const int32_t index = FSelector->FSelected;
    TGameModule* module = Modules(index);
    if (!module) throw ERangeError("no game at selector index " + std::to_string(index));
    module->Activate();
}

void TMultiCore::IOCommand(uint8_t command) {
    switch (command) {
        case 0: DXApplication->Platform().Minimise(); break;
        case 1: DXApplication->EndLoop(); break;
        default: break;
    }
}

TGameModule* TMultiCore::Modules(int32_t index) const {
    CheckIndex(index, max_games, "module");
    return FModules[static_cast<size_t>(index)];
}

const std::string& TMultiCore::FileNames(int32_t index) const {
    CheckIndex(index, max_games, "file name");
    return FFileNames[static_cast<size_t>(index)];
}

int32_t TMultiCore::GameIds(int32_t index) const {
    CheckIndex(index, max_games, "game id");
    return FGameIds[static_cast<size_t>(index)];
}

std::string TMultiCore::VersionBanner() const {
    std::vector<BannerEntry> entries;
    for (int32_t i = 0; i < count_; ++i) {
        const TGameModule* module = FModules[static_cast<size_t>(i)];
        entries.push_back({module->FFileName, module->FVersion});
    }
    return shell::VersionBanner(entries);
}

}  // namespace shell
