// The attendant's desk as a web page, served beside the console: the terminals with their games,
// state, meters and accounting identity, updating live; insert, cash-out, minimise and stop; the
// settings cells; the journal, newest first, for all terminals or one.
//
// The server's threads never touch the emulator: every request becomes a call queued for the
// emulator's own thread, which watches Fd() and calls Service(). The actions run as the console's
// commands, so they pass the same checks and say the same things; their parameters are numbers
// and setting names only, checked before a command is made of them.
#pragma once

#include <memory>
#include <string>

#include "Console.h"
#include "Emulator.h"
#include "platform/WebServer.h"

namespace controller {

class WebDesk {
  public:
    // Serves the desk at endpoint. Raises web::WebError as web::Server does.
    WebDesk(Emulator& emulator, const web::Endpoint& endpoint, const std::string& token);
    ~WebDesk();
    WebDesk(const WebDesk&) = delete;
    WebDesk& operator=(const WebDesk&) = delete;

    // Readable while requests wait for the emulator's thread.
    int Fd() const { return queue_.Fd(); }
    // Runs the waiting requests (on the emulator's thread).
    void Service() { queue_.RunPending(); }
    std::string Url() const { return server_->Url(); }
    uint16_t Port() const { return server_->Port(); }

    // What the page shows, as JSON: the terminals and the journal (newest first, at most
    // journal_n entries, of one terminal when terminal is 1..25).
    static std::string State(Emulator& emulator, int journal_n, int terminal);

  private:
    Emulator& emulator_;
    Console console_;
    web::MainQueue queue_;
    std::unique_ptr<web::Server> server_;
};

// The desk's page.
extern const char* const desk_page;

}  // namespace controller
