/*
 * Connects the web server's threads to the emulator, which belongs to another thread. Request
 * parameters are checked on the server's side, then the work is passed through queue_ and its
 * reply awaited; it runs when the emulator's thread calls Service(). Actions become console
 * command lines run by console_, while StateSource polls WebDesk::State and sends the JSON when it
 * differs from the last one sent. Terminals are numbered from 1 on the web side and from 0 in the
 * emulator. Routes are registered before the server starts, and the queue closes before the server
 * goes.
 */
#include "WebDesk.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

namespace controller {

namespace {

// A parameter that must be a whole number: digits only, so nothing else can reach the command line.
std::string Digits(const web::Request& request, const std::string& name) {
    const auto it = request.params.find(name);
    std::string value = it == request.params.end() ? std::string() : it->second;
    // Nine digits give at most 999999999, which fits an int, so the std::stoi in Integer cannot
    // overflow. A missing parameter is treated like an empty one and refused.
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument(name + " must be a whole number");
    }
    return value;
}

// A setting's name, one of those the console's "set" takes.
std::string SettingName(const web::Request& request) {
    const auto it = request.params.find("setting");
    const std::vector<std::string>& names = Console::Settings();
    // Only an exact match with a listed name passes, so the returned text cannot bring spaces or
    // further words into the command line.
    if (it == request.params.end() || std::find(names.begin(), names.end(), it->second) == names.end()) {
        throw std::invalid_argument("no such setting");
    }
    return it->second;
}

int Integer(const web::Request& request, const std::string& name, int fallback, int min, int max) {
    // Only a missing parameter takes the fallback, which is not range-checked. One that is present
    // but empty still fails in Digits.
    if (request.params.find(name) == request.params.end()) return fallback;
    const int value = std::stoi(Digits(request, name));
    if (value < min || value > max) {
        throw std::invalid_argument(name + " must be from " + std::to_string(min) + " to " +
                                    std::to_string(max));
    }
    return value;
}

nlohmann::json JournalJson(const JournalEntry& j) {
    nlohmann::json e = {{"id", j.id}, {"time", j.time}, {"event", j.event}, {"detail", j.detail}};
    // Wire index 0 is sent as 1. The page takes a null terminal for the controller itself, so a
    // real terminal must never be sent as 0.
    e["terminal"] = j.terminal ? nlohmann::json(*j.terminal + 1) : nlohmann::json(nullptr);
    // Null keeps a missing amount apart from an amount of 0, which the page does print.
    e["amount"] = j.amount ? nlohmann::json(*j.amount) : nlohmann::json(nullptr);
    return e;
}

// One connection's stream of the desk's state: sent when it changes, looked at four times a second.
class StateSource : public web::EventSource {
  public:
    StateSource(web::MainQueue& queue, Emulator& emulator, int journal_n, int terminal)
        : queue_(queue), emulator_(emulator), journal_n_(journal_n), terminal_(terminal) {}

    // The first call finds last_ empty and answers without delay; later ones sleep 250 ms first.
    // The sleep is outside the queued call, so it does not hold up the emulator's thread.
    std::string Next() override {
        if (!last_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(250));
        std::string state;
        try {
            state = queue_
                        .Call([this] {
                            return web::Reply{200, "application/json",
                                              WebDesk::State(emulator_, journal_n_, terminal_)};
                        })
                        .body;
        } catch (const std::exception&) {
            return {};  // the program is ending
        }
        if (state == last_) return {};
        last_ = state;
        // The blank line ends the event. A single data line is enough because dump() without
        // indentation writes no line breaks and escapes those inside strings.
        return "event: state\ndata: " + state + "\n\n";
    }

  private:
    web::MainQueue& queue_;
    Emulator& emulator_;
    int journal_n_;
    int terminal_;
    std::string last_;
};

}  // namespace

// Reads the emulator directly, so it must run on the emulator's thread; StateSource gets there
// through the queue.
std::string WebDesk::State(Emulator& emulator, int journal_n, int terminal) {
    nlohmann::json terminals = nlohmann::json::array();
    for (const TerminalInfo& t : emulator.Terminals()) {
        const std::vector<int32_t> cells = emulator.Meters(t.index);
        nlohmann::json meters = nlohmann::json::array();
        // The page looks settings up by position in this array, so the cells must stay in order
        // from 0 with none left out.
        for (int i = 0; i < meter_cells; ++i) {
            meters.push_back(
                {{"cell", i}, {"name", meter_names[i]}, {"value", cells[static_cast<size_t>(i)]}});
        }
        const std::vector<uint8_t>* memory = emulator.Memory(t.index);
        // A terminal without memory counts as difference 0 and so is sent with holds true.
        const int64_t difference = memory ? AccountingDifference(*memory) : 0;
        terminals.push_back({{"terminal", t.index + 1},
                             {"address", t.address},
                             {"port", t.port},
                             {"games", t.games},
                             {"online", t.online},
                             {"pending", t.pending_requests},
                             {"meters", meters},
                             {"difference", difference},
                             {"holds", difference == 0}});
    }
    // A terminal of 0 asks for all entries; 3 asks for those of wire index 2.
    std::vector<JournalEntry> entries =
        terminal > 0 ? emulator.Journal(journal_n, terminal - 1) : emulator.Journal(journal_n);
    nlohmann::json journal = nlohmann::json::array();
    // Walks backwards because the page lists the newest entry first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) journal.push_back(JournalJson(*it));
    return nlohmann::json{{"terminals", terminals}, {"journal", journal}, {"filter", terminal}}.dump();
}

WebDesk::WebDesk(Emulator& emulator, const web::Endpoint& endpoint, const std::string& token)
    : emulator_(emulator), console_(emulator) {
    server_ = std::make_unique<web::Server>(endpoint, token);
    server_->Page("/", desk_page);
    server_->Events("/events", [this](const web::Request& request) {
        // The count and terminal are fixed for the life of a stream, so choosing another terminal
        // means opening a new one. Without parameters it sends 50 entries for all terminals.
        return std::make_unique<StateSource>(queue_, emulator_, Integer(request, "n", 50, 1, 1000),
                                             Integer(request, "terminal", 0, 0, max_terminals));
    });
    // Each action is the console command it names, made of checked numbers only.
    const auto action = [this](const std::string& path,
                               std::function<std::string(const web::Request&)> command) {
        // The handlers keep this, so the desk must stay at one address while the server runs.
        server_->Post(path, [this, command = std::move(command)](const web::Request& request) {
            // Builds the command before anything is queued, so a bad parameter throws here and
            // never reaches the emulator's thread.
            const std::string line = command(request);
            return queue_.Call([this, line] {
                const ConsoleResult r = console_.Execute(line);
                if (r.error) {
                    // Searching back from position 0 matches only at the start. "error: no such
                    // terminal" becomes "no such terminal", the prefix being 7 characters long.
                    const std::string text = r.text.rfind("error: ", 0) == 0 ? r.text.substr(7) : r.text;
                    return web::Reply{400, "application/json", web::JsonError(text)};
                }
                return web::Reply{200, "application/json", nlohmann::json{{"text", r.text}}.dump()};
            });
        });
    };
    action("/insert", [](const web::Request& r) {
        // Amount 100 for terminal 3 gives "insert 100 3". The terminal goes last, as in the other
        // commands, and keeps its number from 1.
        return "insert " + Digits(r, "amount") + " " + Digits(r, "terminal");
    });
    action("/cashout", [](const web::Request& r) { return "cashout " + Digits(r, "terminal"); });
    action("/minimise", [](const web::Request& r) { return "minimise " + Digits(r, "terminal"); });
    action("/stop", [](const web::Request& r) { return "stop " + Digits(r, "terminal"); });
    action("/set", [](const web::Request& r) {
        return "set " + SettingName(r) + " " + Digits(r, "value") + " " + Digits(r, "terminal");
    });
    // Comes last, so no request can arrive before its route exists.
    server_->Start();
}

WebDesk::~WebDesk() {
    // Requests waiting for the emulator's thread are failed first, so the server's threads can end.
    queue_.Close();
    // Done here by hand while queue_ and console_, which the handlers use, are still alive.
    server_.reset();
}

}  // namespace controller
