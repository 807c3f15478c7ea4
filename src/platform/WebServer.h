// A small HTTP server for the programs' web pages (the player's panel, the attendant's desk), on a
// thread of its own, and the queue that hands its requests to the program's main thread.
//
// The server answers only the routes its owner registers: pages are fixed texts, handlers take
// named parameters and never a path, a file or a command. It listens on loopback unless told
// otherwise, and an address off loopback needs an access token. When a token is set, every request
// carries it (header X-Kalvero-Token, or for a GET the parameter token, so a page's address can be
// opened as is). Requests that change state are POSTs carrying the header X-Kalvero-Request (and the
// token in its header when one is set), which a page of another site cannot send without the
// server's consent (which it never gives). On loopback the
// Host header must name loopback, so a foreign name resolved to 127.0.0.1 reaches nothing. The
// token is never logged, and requests are not logged at all.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// Declared only: the programs that build a command line include CLI11 themselves, and the units that
// merely pass an App along do not pay for compiling the whole library.
namespace CLI {
class App;
class Error;
class Validator;
}  // namespace CLI

namespace web {

class WebError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Endpoint {
    std::string address = "127.0.0.1";
    uint16_t port = 0;  // 0: the system picks one (tests)
};

// "[ADDR:]PORT" (an IPv4 address or "localhost"; PORT 0..65535). Raises WebError saying what is wrong.
Endpoint ParseEndpoint(const std::string& text);
// True for 127.0.0.0/8 and "localhost".
bool IsLoopback(const std::string& address);
// The token in a file: its first line without surrounding blanks. Raises WebError when the file
// cannot be read or holds no token.
std::string ReadTokenFile(const std::string& path);

// The command-line options every program with a web page takes: --web [ADDR:]PORT, --web-token
// TOKEN, --web-token-file FILE.
struct WebOptions {
    std::string web;
    std::string token;
    std::string token_file;
    Endpoint endpoint;  // set by CheckWebOptions
    bool Wanted() const { return !web.empty(); }
};
// Adds the options; what: the page served, for the help text.
void AddWebOptions(CLI::App& app, WebOptions& options, const std::string& what);
// After parsing: reads the endpoint and the token file. Raises CLI::ValidationError saying what is
// wrong, so the program ends with its usage status.
void CheckWebOptions(WebOptions& options);
// "<what> is at <url>", with a reminder of the token when one is set.
std::string WebAddressLine(const std::string& what, const std::string& url, const WebOptions& options);

struct Request {
    std::map<std::string, std::string> params;  // query and form parameters
    std::string body;
};

struct Reply {
    int status = 200;
    std::string type = "application/json";
    std::string body;
};

// One connection's event stream: Next waits a little (at most about a quarter of a second) for
// the connection's next event and returns its text in the event-stream format, or "" for nothing
// yet. Each connection gets its own object from the stream's factory.
class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual std::string Next() = 0;
};

class Server {
  public:
    // Binds the endpoint (the port is known when this returns). Raises WebError when the address
    // is off loopback and token is empty, or when the address cannot be bound.
    Server(const Endpoint& endpoint, std::string token);
    // Stops listening, ends every event stream and waits for the server's threads.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Routes; register them all before Start.
    void Page(const std::string& path, std::string html);
    void Get(const std::string& path, std::function<Reply(const Request&)> handler);
    void Post(const std::string& path, std::function<Reply(const Request&)> handler);
    // An event stream per connection; the factory sees the request's parameters.
    void Events(const std::string& path, std::function<std::unique_ptr<EventSource>(const Request&)> factory);
    // Starts serving on the server's thread.
    void Start();

    uint16_t Port() const { return port_; }
    // The address to open in a browser ("http://ADDR:PORT/"; the token is not part of it).
    std::string Url() const;
    bool HasToken() const { return !token_.empty(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string address_;
    std::string token_;
    uint16_t port_ = 0;
};

// Hands work from other threads to the thread that owns the program's state: that thread watches
// Fd() (readable while work is queued) and calls RunPending().
class MainQueue {
  public:
    MainQueue();
    ~MainQueue();
    MainQueue(const MainQueue&) = delete;
    MainQueue& operator=(const MainQueue&) = delete;

    int Fd() const { return fd_; }
    // Runs fn on the owner's thread and returns its result; rethrows what it raises. Raises
    // WebError when the queue is closed (the program is ending) before fn ran.
    Reply Call(std::function<Reply()> fn);
    // Runs every queued call (on the owner's thread).
    void RunPending();
    // Refuses further calls and fails the queued ones, so no server thread waits for ever.
    void Close();

  private:
    struct Task {
        std::function<Reply()> fn;
        std::promise<Reply> done;
    };
    int fd_ = -1;
    std::mutex mutex_;
    std::deque<Task> tasks_;
    bool closed_ = false;
};

// The body of a refused request: {"error": message}.
std::string JsonError(const std::string& message);

}  // namespace web
