/*
 * Connects a running application to a page in a browser. Outwards, taps set on the application
 * pass frames, played sounds and message box texts to the feed, and a request for /events is
 * answered with a connection to that feed. Inwards, /press looks the button's name up in the table
 * and hands the key to the main queue, whose pending calls run when the platform's watch on its
 * descriptor fires. The constructor sets the taps and the watch before it starts the server; the
 * destructor closes the queue, stops the server and only then removes the watch and the taps.
 */
#include "shell/WebPanel.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Application.h"
#include "engine/Sounds.h"

namespace shell {

namespace {

// The panel's buttons as the terminal's keys take them. Escape (ending the program) and Alt+Enter
// (full screen) are the machine's, not the player's, and are not on the page.
constexpr std::pair<const char*, uint16_t> buttons[] = {
    {"Start", platform::VK_DOWN},
    {"Double", platform::VK_UP},
    {"Lines", platform::VK_LEFT},
    {"Bet", platform::VK_RIGHT},
    {"Hold1", '1'},
    {"Hold2", '2'},
    {"Hold3", '3'},
    {"Hold4", '4'},
    {"Hold5", '5'},
    {"Help", 'J'},
    {"Exit", 'P'},
};

// "Kolvat\Sounds\Bet.wav" -> "Bet".
std::string SoundName(const std::string& path) {
    // The folder is cut off before the dot is searched for, so a dot in a folder name cannot be
    // taken for the start of an extension: "Kol.vat\Bet" gives "Bet".
    const size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

}  // namespace

// Names are compared exactly: "Hold1" gives the key '1', while "hold1" gives nullopt.
std::optional<uint16_t> ButtonKey(const std::string& name) {
    for (const auto& [button, key] : buttons) {
        if (name == button) return key;
    }
    return std::nullopt;
}

WebPanel::WebPanel(TDXApplication& app, const web::Endpoint& endpoint, const std::string& token)
    : app_(app), feed_(std::make_unique<FrameFeed>()) {
    server_ = std::make_unique<web::Server>(endpoint, token);
    // The taps hold the feed's plain address. It stays good for as long as they are set, because
    // feed_ is a member and is destroyed after the destructor's body has taken them off.
    app_.Display().frame_tap = [feed = feed_.get()](const SDL_Surface& frame) { feed->Publish(frame); };
    app_.FSounds->OnPlayed = [feed = feed_.get()](const TWaveItem& item) {
        feed->Say("sound", SoundName(item.FFileName) + (item.Looped() ? " (looped)" : ""));
    };
    app_.Platform().message_tap = [feed = feed_.get()](const std::string& caption, const std::string& text) {
        std::string shown = text;
        for (char& c : shown) {
            // Message texts may break their lines with a lone carriage return, as the version
            // banner does. As line feeds they show on the page, so "\r\r" becomes an empty line
            // there.
            if (c == '\r') c = '\n';
        }
        feed->Say("message", caption + ": " + shown);
    };
    watch_id_ = app_.Platform().Watch({queue_.Fd(), [this] { queue_.RunPending(); }});

    server_->Page("/", panel_page);
    server_->Post("/press", [this](const web::Request& request) {
        const auto it = request.params.find("button");
        // A request without the parameter and one with an unknown name both end as nullopt and are
        // refused with 400 on the server's side, without troubling the main thread.
        const std::optional<uint16_t> key = it == request.params.end() ? std::nullopt : ButtonKey(it->second);
        if (!key) return web::Reply{400, "application/json", web::JsonError("no such button")};
        // The key is injected inside the queued call, not here, because this handler runs on a
        // server thread and the platform belongs to the main one. The reply is made in the same
        // call, so it is sent after the key has been injected.
        return queue_.Call([this, key = *key] {
            app_.Platform().InjectKey(key);
            return web::Reply{200, "application/json", nlohmann::json{{"pressed", key}}.dump()};
        });
    });
    server_->Events("/events", [feed = feed_.get()](const web::Request&) { return feed->Connect(); });
    server_->Start();
}

WebPanel::~WebPanel() {
    // Requests waiting for the main thread are failed first, so the server's threads can end.
    queue_.Close();
    server_.reset();
    app_.Platform().Unwatch(watch_id_);
    app_.Display().frame_tap = nullptr;
    app_.Platform().message_tap = nullptr;
    // The sound list is held by a pointer that can be empty, so it is tested before its tap is
    // removed.
    if (app_.FSounds) app_.FSounds->OnPlayed = nullptr;
}

}  // namespace shell
