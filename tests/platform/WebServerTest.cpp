// The web server's address parsing, its request policy (token, page header, Host on loopback) and
// the queue that hands requests to the owner's thread.
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>

#include <atomic>
#include <thread>

#include "platform/WebServer.h"

namespace {

// Table-driven: a row with an address must parse to exactly that address and port, a row without
// one must throw. The loopback checks at the end work on plain address strings and need no parsing
// first.
TEST(WebServer, ParsesEndpoints) {
    struct Case {
        const char* text;
        const char* address;  // nullptr: refused
        uint16_t port;
    };
    // A bare port gets the loopback address, so 8080 listens on this machine only. 65535 is the
    // highest port that fits in 16 bits; 65536 must be refused, not wrapped to 0. An address with
    // three parts, a host name other than localhost, an empty port and text after the port are
    // refused too.
    const Case cases[] = {
        {"8080", "127.0.0.1", 8080},
        {"0.0.0.0:80", "0.0.0.0", 80},
        {"localhost:1", "localhost", 1},
        {"10.1.2.3:65535", "10.1.2.3", 65535},
        {"", nullptr, 0},
        {"http", nullptr, 0},
        {"65536", nullptr, 0},
        {"1.2.3:80", nullptr, 0},
        {"example.org:80", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {"127.0.0.1:80/x", nullptr, 0},
        {"-1", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The continue keeps a null address out of the comparisons below.
        if (!c.address) {
            EXPECT_THROW(web::ParseEndpoint(c.text), web::WebError);
            continue;
        }
        const web::Endpoint e = web::ParseEndpoint(c.text);
        EXPECT_EQ(e.address, c.address);
        EXPECT_EQ(e.port, c.port);
    }
    EXPECT_TRUE(web::IsLoopback("127.0.0.1"));
    EXPECT_TRUE(web::IsLoopback("127.3.2.1"));
    EXPECT_TRUE(web::IsLoopback("localhost"));
    EXPECT_FALSE(web::IsLoopback("0.0.0.0"));
    EXPECT_FALSE(web::IsLoopback("128.0.0.1"));
    EXPECT_FALSE(web::IsLoopback("localhost.example.org"));
}

TEST(WebServer, OffLoopbackNeedsAToken) {
    // The refusal comes from the constructor, before Start could open the server to the network.
    EXPECT_THROW(web::Server({"0.0.0.0", 0}, ""), web::WebError);
    web::WebOptions options;
    options.web = "0.0.0.0:8080";
    EXPECT_THROW(web::CheckWebOptions(options), CLI::ValidationError);
    options.token = "secret";
    EXPECT_NO_THROW(web::CheckWebOptions(options));
    // The same options pass through three states: address without token, both, and now the token
    // left over without an address.
    options.web = "";
    EXPECT_THROW(web::CheckWebOptions(options), CLI::ValidationError) << "a token without --web";
}

// Every request the pages or a stranger could send, against a server with a token and one without.
TEST(WebServer, ChecksEveryRequest) {
    struct Case {
        const char* name;
        bool with_token_server;
        const char* method;
        const char* path;
        httplib::Headers headers;
        int status;
    };
    const httplib::Headers page = {{"X-Kalvero-Request", "page"}};
    const httplib::Headers page_token = {{"X-Kalvero-Request", "page"}, {"X-Kalvero-Token", "s3cret"}};
    // 401 stands for a missing or wrong token, 403 for a post that lacks the page header, carries
    // its token only in the address or names a foreign host. One wrong token is the right one cut
    // short by a character, so a match on the beginning alone would show up here.
    const Case cases[] = {
        {"get without token", true, "GET", "/g", {}, 401},
        {"get with a wrong token", true, "GET", "/g?token=s3cre", {}, 401},
        {"get with the token in the address", true, "GET", "/g?token=s3cret", {}, 200},
        {"get with the token header", true, "GET", "/g", {{"X-Kalvero-Token", "s3cret"}}, 200},
        {"post from the page", true, "POST", "/p", page_token, 200},
        {"post without the page header", true, "POST", "/p", {{"X-Kalvero-Token", "s3cret"}}, 403},
        {"post with the token in the address only", true, "POST", "/p?token=s3cret", page, 403},
        {"post with a wrong token",
         true,
         "POST",
         "/p",
         {{"X-Kalvero-Request", "page"}, {"X-Kalvero-Token", "x"}},
         401},
        {"post under a foreign host name",
         true,
         "POST",
         "/p",
         {{"X-Kalvero-Request", "page"}, {"X-Kalvero-Token", "s3cret"}, {"Host", "evil.example:80"}},
         403},
        {"get without a token set", false, "GET", "/g", {}, 200},
        {"post from the page without a token set", false, "POST", "/p", page, 200},
        {"post without the page header, no token set", false, "POST", "/p", {}, 403},
        {"get of a route nobody registered", false, "GET", "/etc/passwd", {}, 404},
    };
    for (const bool with_token : {true, false}) {
        // Atomic because the handler runs on a server thread while this thread waits as the
        // client. Declared before the server, it also outlives the handler that holds a reference
        // to it.
        std::atomic<int> posted{0};
        web::Server server({"127.0.0.1", 0}, with_token ? "s3cret" : "");
        server.Get("/g", [](const web::Request&) { return web::Reply{200, "text/plain", "got"}; });
        server.Post("/p", [&](const web::Request&) {
            ++posted;
            return web::Reply{200, "text/plain", "posted"};
        });
        server.Start();
        // Port 0 lets the system pick a free port, so the client has to ask the server which one
        // it got.
        httplib::Client client("127.0.0.1", server.Port());
        int expected_posts = 0;
        for (const Case& c : cases) {
            if (c.with_token_server != with_token) continue;
            SCOPED_TRACE(c.name);
            const httplib::Result r = std::string(c.method) == "GET"
                                          ? client.Get(c.path, c.headers)
                                          : client.Post(c.path, c.headers, "", "text/plain");
            // A refusal must still be an HTTP answer. Without a response the result is empty, and
            // reading its status below would be invalid.
            ASSERT_TRUE(r) << httplib::to_string(r.error());
            EXPECT_EQ(r->status, c.status) << r->body;
            // In each pass one case adds to this count: the post from the page that is answered
            // with 200.
            if (std::string(c.method) == "POST" && c.status == 200) ++expected_posts;
        }
        EXPECT_EQ(posted, expected_posts) << "a refused request never reaches its handler";
    }
}

// Waits up to ten seconds for the descriptor. poll returns 0 on a timeout and -1 on an error, so a
// wake-up that never comes fails the test instead of hanging it.
bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 10000) == 1;
}

TEST(WebServer, MainQueueRunsCallsOnTheOwnersThread) {
    web::MainQueue queue;
    const std::thread::id owner = std::this_thread::get_id();
    std::thread::id ran_on;
    std::string answer, error;
    std::thread caller([&] {
        answer = queue
                     .Call([&] {
                         ran_on = std::this_thread::get_id();
                         return web::Reply{200, "text/plain", "done"};
                     })
                     .body;
        try {
            // The handler throws on the owner's thread, inside RunPending, yet the exception has
            // to come out of Call on the caller's thread with its type and message kept.
            queue.Call([]() -> web::Reply { throw std::invalid_argument("refused"); });
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
    });
    // Call blocks until its reply is there, so the caller makes its second call only after the
    // first was run; hence a wait and a run for each.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Readable(queue.Fd()));
        queue.RunPending();
    }
    // The strings and the thread id are plain variables written on other threads; they may be read
    // only after this join.
    caller.join();
    EXPECT_EQ(ran_on, owner);
    EXPECT_EQ(answer, "done");
    EXPECT_EQ(error, "refused");
}

TEST(WebServer, ClosingTheQueueReleasesWaitingCallers) {
    web::MainQueue queue;
    bool failed = false;
    std::thread caller([&] {
        try {
            queue.Call([] { return web::Reply{}; });
        } catch (const web::WebError&) {
            failed = true;
        }
    });
    // Waiting here makes sure the call is already queued when Close comes. RunPending is never
    // called, so only Close can release the caller; the last check covers a call made after
    // closing.
    ASSERT_TRUE(Readable(queue.Fd()));
    queue.Close();
    caller.join();
    EXPECT_TRUE(failed);
    EXPECT_THROW(queue.Call([] { return web::Reply{}; }), web::WebError);
}

}  // namespace
