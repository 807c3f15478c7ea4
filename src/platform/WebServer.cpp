/*
 * Serves pages, request handlers and event streams over HTTP from a background thread, and
 * provides a queue through which other threads have work done by the thread that calls
 * `RunPending`. Options are registered by `AddWebOptions` and, after parsing, checked and
 * completed by `CheckWebOptions`. A `Server` binds its port when constructed, gets its routes, and
 * answers from `Start` until it is destroyed. Requests pass the pre-routing checks before they
 * reach a route. `MainQueue::Call` blocks its caller until the task has run or the queue is
 * closed.
 */
#include "platform/WebServer.h"

#include <CLI/CLI.hpp>

#include <arpa/inet.h>
#include <httplib.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace web {

namespace {

constexpr const char* token_header = "X-Kalvero-Token";
// Sent by the pages with every POST; a page of another site cannot send it without the server's
// consent, which it never gives, so such a page cannot make the terminal or the desk act.
constexpr const char* request_header = "X-Kalvero-Request";

// Compares in time that depends only on the lengths, so the answer's timing tells nothing about
// how much of a guess was right.
bool SameToken(const std::string& given, const std::string& expected) {
    if (given.size() != expected.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < given.size(); ++i) {
        // Differences are gathered with OR instead of returning at the first one, so the loop runs
        // over the full length whatever the bytes are.
        diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return diff == 0;
}

Request ToRequest(const httplib::Request& r) {
    Request out;
    // A parameter given more than once keeps its last value, since later assignments overwrite
    // earlier ones.
    for (const auto& [key, value] : r.params) out.params[key] = value;
    out.body = r.body;
    return out;
}

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.type.c_str());
    res.set_header("Cache-Control", "no-store");
}

}  // namespace

Endpoint ParseEndpoint(const std::string& text) {
    Endpoint e;
    std::string port = text;
    if (const size_t colon = text.rfind(':'); colon != std::string::npos) {
        e.address = text.substr(0, colon);
        port = text.substr(colon + 1);
        in_addr parsed{};
        if (e.address != "localhost" && inet_pton(AF_INET, e.address.c_str(), &parsed) != 1) {
            throw WebError("\"" + e.address + "\" is no IPv4 address (like 127.0.0.1 or 0.0.0.0)");
        }
    }
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The upper bound is tested before the cast to 16 bits, which would turn 65536 into 0. Port 0
    // is allowed and makes `Server` take a free port.
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value > 65535) {
        throw WebError("the port must be a whole number from 0 to 65535, not \"" + port + "\"");
    }
    e.port = static_cast<uint16_t>(value);
    return e;
}

bool IsLoopback(const std::string& address) {
    if (address == "localhost") return true;
    in_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
    return (ntohl(parsed.s_addr) >> 24) == 127;
}

// Only the first line counts, with surrounding blanks and a carriage return trimmed. A blank first
// line raises an error even when text follows below it.
std::string ReadTokenFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw WebError("cannot read the token file " + path);
    std::string line;
    std::getline(in, line);
    const size_t first = line.find_first_not_of(" \t\r\n");
    const size_t last = line.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) throw WebError("the token file " + path + " holds no token");
    return line.substr(first, last - first + 1);
}

void AddWebOptions(CLI::App& app, WebOptions& options, const std::string& what) {
    app.add_option("--web", options.web, "serve " + what + " on [ADDR:]PORT; ADDR is 127.0.0.1 unless given");
    auto* token =
        app.add_option("--web-token", options.token,
                       "with --web: the access token every request must carry (needed off loopback)");
    app.add_option("--web-token-file", options.token_file, "with --web: read the access token from FILE")
        ->excludes(token);
}

// Completes `options` in place: `endpoint` is parsed from `web`, and a token file's content
// replaces `token`. A `WebError` is raised again as a CLI11 error, so the program can report it
// like any other bad argument.
void CheckWebOptions(WebOptions& options) {
    if (!options.Wanted()) {
        if (!options.token.empty() || !options.token_file.empty())
            throw CLI::ValidationError("--web-token and --web-token-file need --web");
        return;
    }
    try {
        options.endpoint = ParseEndpoint(options.web);
        if (!options.token_file.empty()) options.token = ReadTokenFile(options.token_file);
        if (!IsLoopback(options.endpoint.address) && options.token.empty()) {
            throw WebError("serving on " + options.endpoint.address +
                           ", off loopback, needs an access token (--web-token or --web-token-file)");
        }
    } catch (const WebError& e) {
        throw CLI::ValidationError("--web", e.what());
    }
}

// Prints a placeholder and not the token, so the secret does not end up in a terminal or log.
std::string WebAddressLine(const std::string& what, const std::string& url, const WebOptions& options) {
    return what + " is at " + url + (options.token.empty() ? "" : " (add ?token=<the token> to the address)");
}

std::string JsonError(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

// `stopping` tells the event streams to end; `returned` is set by the server thread once listening
// is over, and the destructor waits for it.
struct Server::Impl {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> returned{false};
};

// Binds without answering yet, so the port is known, and a port in use is reported, before
// `Start`. The token rule is checked here as well, for callers that did not go through
// `CheckWebOptions`.
Server::Server(const Endpoint& endpoint, std::string token)
    : impl_(std::make_unique<Impl>()), address_(endpoint.address), token_(std::move(token)) {
    const bool loopback = IsLoopback(address_);
    if (!loopback && token_.empty()) {
        throw WebError("serving on " + address_ +
                       ", off loopback, needs an access token (--web-token or --web-token-file)");
    }
    httplib::Server& http = impl_->http;
    http.set_keep_alive_max_count(1000);
    http.set_payload_max_length(size_t{64} * 1024);
    http.set_pre_routing_handler([this, loopback](const httplib::Request& req, httplib::Response& res) {
        if (loopback) {
            // The Host header names the page's site; a name other than loopback's means the page was
            // reached through a foreign name that resolves here.
            std::string host = req.get_header_value("Host");
            // Drops the port, so "localhost:8080" is compared as "localhost". A missing Host
            // header gives an empty string, which is refused.
            if (const size_t colon = host.rfind(':'); colon != std::string::npos) host.resize(colon);
            if (!IsLoopback(host)) {
                Send(res, {403, "application/json", JsonError("this server answers only on loopback")});
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        const bool has_header = req.has_header(token_header);
        // With a token set, a POST must carry it in the header; a token in the query does not
        // count.
        if (req.method == "POST" && (!req.has_header(request_header) || (!token_.empty() && !has_header))) {
            Send(res, {403, "application/json",
                       JsonError("a request that changes state must come from the page (with its headers)")});
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!token_.empty()) {
            // Opening a page by its address cannot add headers, so GET may pass the token in the
            // query. A header that is present is the one compared, even if the query holds the
            // right token.
            const std::string given = has_header            ? req.get_header_value(token_header)
                                      : req.method == "GET" ? req.get_param_value("token")
                                                            : std::string();
            if (!SameToken(given, token_)) {
                Send(res, {401, "application/json", JsonError("the access token is missing or wrong")});
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    if (endpoint.port == 0) {
        const int port = http.bind_to_any_port(address_);
        if (port <= 0) throw WebError("cannot serve on " + address_);
        port_ = static_cast<uint16_t>(port);
    } else {
        if (!http.bind_to_port(address_, endpoint.port)) {
            throw WebError("cannot serve on " + address_ + ":" + std::to_string(endpoint.port) +
                           " (is the port in use?)");
        }
        port_ = endpoint.port;
    }
}

// `stopping` is set first because the listening call returns only after its workers finish, and an
// event stream would hold one forever. A handler blocked in `MainQueue::Call` also delays this
// until its task is run or that queue is closed. Without a `Start` there is no thread to wait for.
Server::~Server() {
    impl_->stopping = true;
    if (impl_->thread.joinable()) {
        // stop() only takes effect once the listening loop has started.
        while (!impl_->returned) {
            if (impl_->http.is_running()) impl_->http.stop();
            std::this_thread::yield();
        }
        impl_->thread.join();
    }
}

void Server::Page(const std::string& path, std::string html) {
    impl_->http.Get(path, [html = std::move(html)](const httplib::Request&, httplib::Response& res) {
        Send(res, {200, "text/html; charset=utf-8", html});
    });
}

// The handler runs on a worker thread of the HTTP library, possibly several at once, so state it
// shares needs a lock or a `MainQueue`. An exception becomes a 400 reply carrying its message.
void Server::Get(const std::string& path, std::function<Reply(const Request&)> handler) {
    impl_->http.Get(path,
                    [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
                        try {
                            Send(res, handler(ToRequest(req)));
                        } catch (const std::exception& e) {
                            Send(res, {400, "application/json", JsonError(e.what())});
                        }
                    });
}

void Server::Post(const std::string& path, std::function<Reply(const Request&)> handler) {
    impl_->http.Post(path,
                     [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
                         try {
                             Send(res, handler(ToRequest(req)));
                         } catch (const std::exception& e) {
                             Send(res, {400, "application/json", JsonError(e.what())});
                         }
                     });
}

void Server::Events(const std::string& path,
                    std::function<std::unique_ptr<EventSource>(const Request&)> factory) {
    Impl* impl = impl_.get();
    impl_->http.Get(
        path, [impl, factory = std::move(factory)](const httplib::Request& req, httplib::Response& res) {
            // Shared ownership is needed because the provider is stored in a `std::function`,
            // which must be copyable; the source lives as long as the stream.
            std::shared_ptr<EventSource> source;
            try {
                source = factory(ToRequest(req));
            } catch (const std::exception& e) {
                Send(res, {400, "application/json", JsonError(e.what())});
                return;
            }
            res.set_header("Cache-Control", "no-store");
            res.set_chunked_content_provider("text/event-stream",
                                             [impl, source](size_t, httplib::DataSink& sink) {
                                                 // Each call sends one piece of text and returns
                                                 // true, and the library then calls again. Empty text
                                                 // means nothing to send yet and leads to another
                                                 // look at `stopping` and the connection, so `Next`
                                                 // has to return now and then. Returning false drops
                                                 // a connection whose client has gone.
                                                 while (!impl->stopping) {
                                                     if (!sink.is_writable()) return false;
                                                     const std::string text = source->Next();
                                                     if (text.empty()) continue;
                                                     return sink.write(text.data(), text.size());
                                                 }
                                                 sink.done();
                                                 return true;
                                             });
        });
}

// Call once, after the routes are added: assigning over a running `std::thread` ends the program.
void Server::Start() {
    impl_->thread = std::thread([impl = impl_.get()] {
        impl->http.listen_after_bind();
        impl->returned = true;
    });
}

std::string Server::Url() const { return "http://" + address_ + ":" + std::to_string(port_) + "/"; }

// The descriptor becomes readable when a task is queued, so an event loop can wait on it. It is
// non-blocking so that `RunPending` returns at once when nothing is pending.
MainQueue::MainQueue() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) throw WebError("cannot create the request queue's event descriptor");
}

MainQueue::~MainQueue() {
    Close();
    close(fd_);
}

// Waits for the result, and an exception thrown by `fn` is raised again here. Calling it on the
// thread that runs `RunPending` would wait forever.
Reply MainQueue::Call(std::function<Reply()> fn) {
    std::future<Reply> result;
    {
        std::lock_guard lock(mutex_);
        // Tested under the same lock as the push, so no task can slip in after `Close` has emptied
        // the list and leave its caller waiting.
        if (closed_) throw WebError("the program is ending");
        tasks_.push_back({std::move(fn), {}});
        result = tasks_.back().done.get_future();
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(fd_, &one, sizeof one);
    return result.get();
}

void MainQueue::RunPending() {
    uint64_t count = 0;
    // One read resets the counter, however many calls raised it. It comes before the tasks are
    // taken: a task added later raises the counter again, whereas a read at the end could swallow
    // that signal.
    [[maybe_unused]] const ssize_t n = read(fd_, &count, sizeof count);
    for (;;) {
        Task task;
        {
            // The lock covers only the removal, so other threads can queue work while a task runs;
            // such work is picked up in the same pass.
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            task.done.set_value(task.fn());
        } catch (...) {
            task.done.set_exception(std::current_exception());
        }
    }
}

// Fails the waiting calls and refuses new ones. The tasks are swapped out first, so callers are
// woken without the lock held, and a second call finds nothing left to fail.
void MainQueue::Close() {
    std::deque<Task> failed;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        failed.swap(tasks_);
    }
    for (Task& task : failed)
        task.done.set_exception(std::make_exception_ptr(WebError("the program is ending")));
}

}  // namespace web
