// The player's panel in a browser: the terminal serves one page showing its screen as presented,
// the panel's buttons under it, the sounds as they play and what its message boxes say.
//
// The server runs on threads of its own and never touches the engine: a button press is handed to
// the main thread through a watched descriptor and enters the key path as an injected key, which
// the application dispatches between ticks like any other key press. Frames reach the page through
// the platform's frame tap (see FrameFeed).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/WebServer.h"
#include "shell/FrameFeed.h"

class TDXApplication;

namespace shell {

// The panel's buttons and their keys; nullopt for a name that is no button.
std::optional<uint16_t> ButtonKey(const std::string& name);

class WebPanel {
  public:
    // Serves the panel at endpoint and taps app's display, sounds and message boxes. Raises
    // web::WebError as web::Server does. The panel must end before app.
    WebPanel(TDXApplication& app, const web::Endpoint& endpoint, const std::string& token);
    ~WebPanel();
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

    std::string Url() const { return server_->Url(); }
    uint16_t Port() const { return server_->Port(); }
    FrameFeed& Feed() { return *feed_; }

  private:
    TDXApplication& app_;
    std::unique_ptr<FrameFeed> feed_;
    web::MainQueue queue_;
    int watch_id_ = 0;
    std::unique_ptr<web::Server> server_;
};

// The panel's page.
extern const char* const panel_page;

}  // namespace shell
