// The web panel: what its stream carries (the whole frame first, then exactly the changed part, as
// PNG pictures equal to the presented pixels) and how a button press reaches the key path.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/DXCore.h"
#include "platform/headless/Headless.h"
#include "shell/WebPanel.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // XRGB
};

// Returns the picture as plain 0xRRGGBB words, row by row without padding. Where loading fails it
// returns an empty picture, so the size check in ExpectShows stops there.
Picture DecodePng(const std::string& base64) {
    std::vector<uint8_t> bytes(base64.size());
    // EVP_DecodeBlock counts the bytes of the base64 padding as data, so n may be up to two too
    // long. The PNG decoder stops at the picture's own end mark and does not mind. The buffer is
    // as long as the text, more than the three quarters needed.
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                  static_cast<int>(base64.size()));
    EXPECT_GT(n, 0);
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), n), 1);
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return {};
    // A PNG may load as palette or 24-bit pixels; one fixed format lets whole words be compared.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    Picture p{s->w, s->h, {}};
    for (int y = 0; y < s->h; ++y) {
        // Rows are found through pitch, in bytes, because a surface may pad them beyond width * 4.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.pixels.push_back(row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(s);
    return p;
}

// The frame events of the stream's next answers, until one arrives (a bounded number of waits).
std::vector<nlohmann::json> NextFrames(web::EventSource& source) {
    // An answer without a frame event is dropped and the next one awaited; an answer with several
    // returns them all, in order.
    for (int i = 0; i < 80; ++i) {
        std::vector<nlohmann::json> frames;
        const std::string text = source.Next();
        for (size_t at = 0; (at = text.find("event: frame\ndata: ", at)) != std::string::npos;) {
            // 19 is the length of the marker just found, so at now stands on the first character
            // of the JSON, which runs to the end of its line.
            at += 19;
            const size_t end = text.find('\n', at);
            frames.push_back(nlohmann::json::parse(text.substr(at, end - at)));
        }
        if (!frames.empty()) return frames;
    }
    ADD_FAILURE() << "no frame came";
    return {};
}

class Frame {
  public:
    Frame(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888)) {
        for (int y = 0; y < h; ++y) {
            // Colour depends on the position, so a shifted or wrongly cut picture does not match:
            // (10, 7) gives red 70, green 35, blue 17. From x = 37 the red term passes 255 and
            // spills into the unused top byte, which Get masks off.
            for (int x = 0; x < w; ++x)
                Set(x, y, static_cast<uint32_t>((x * 7) << 16 | (y * 5) << 8 | ((x + y) & 0xFF)));
        }
    }
    ~Frame() { SDL_FreeSurface(surface_); }
    void Set(int x, int y, uint32_t v) {
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch)[x] = v;
    }
    uint32_t Get(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                 y * surface_->pitch)[x] &
               0xFFFFFF;
    }
    const SDL_Surface& Surface() const { return *surface_; }

  private:
    SDL_Surface* surface_;
};

// Compares an update with the part of the frame it claims to cover: its pixel (0, 0) belongs at
// the event's x and y. The assertions leave only this helper, at the first wrong pixel, and the
// calling test goes on.
void ExpectShows(const nlohmann::json& event, const Frame& frame) {
    const Picture p = DecodePng(event["png"].get<std::string>());
    ASSERT_EQ(p.width, event["w"].get<int>());
    ASSERT_EQ(p.height, event["h"].get<int>());
    const int x0 = event["x"], y0 = event["y"];
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            ASSERT_EQ(p.pixels[static_cast<size_t>(y * p.width + x)], frame.Get(x0 + x, y0 + y))
                << x << "," << y;
        }
    }
}

TEST(FrameFeed, StreamsTheWholeFrameThenTheChangedPart) {
    shell::FrameFeed feed(0);
    auto source = feed.Connect();
    Frame frame(64, 48);
    feed.Publish(frame.Surface());
    std::vector<nlohmann::json> first = NextFrames(*source);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]["whole"].get<bool>());
    EXPECT_EQ(first[0]["width"], 64);
    ExpectShows(first[0], frame);

    // Two pixels change: the update covers exactly the rectangle between them.
    frame.Set(10, 7, 0xFF0000);
    frame.Set(20, 30, 0x00FF00);
    feed.Publish(frame.Surface());
    std::vector<nlohmann::json> next = NextFrames(*source);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FALSE(next[0]["whole"].get<bool>());
    EXPECT_EQ(next[0]["x"], 10);
    EXPECT_EQ(next[0]["y"], 7);
    // Both ends count: 20 - 10 + 1 = 11 columns and 30 - 7 + 1 = 24 rows.
    EXPECT_EQ(next[0]["w"], 11);
    EXPECT_EQ(next[0]["h"], 24);
    ExpectShows(next[0], frame);

    // A page that connects now starts from the whole current frame.
    auto late = feed.Connect();
    // Nothing is published after the late connection, so the feed has to supply this picture from
    // what it kept.
    std::vector<nlohmann::json> whole = NextFrames(*late);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0]["whole"].get<bool>());
    ExpectShows(whole[0], frame);
}

TEST(FrameFeed, CarriesTheLogAsJsonText) {
    shell::FrameFeed feed(0);
    auto source = feed.Connect();
    // A raw line break would end the data line of the event, so it must travel as an escape inside
    // a JSON string. The angle brackets pass through unchanged.
    feed.Say("message", "Game: Critical error:\n\"quoted\" <b>");
    std::string text;
    for (int i = 0; i < 8 && text.empty(); ++i) text = source->Next();
    EXPECT_EQ(text, "event: message\ndata: \"Game: Critical error:\\n\\\"quoted\\\" <b>\"\n\n");
}

TEST(WebPanel, ButtonsAreThePanelsKeys) {
    const std::pair<const char*, uint16_t> keys[] = {
        {"Start", platform::VK_DOWN},
        {"Double", platform::VK_UP},
        {"Lines", platform::VK_LEFT},
        {"Bet", platform::VK_RIGHT},
        {"Hold1", '1'},
        {"Hold5", '5'},
        {"Help", 'J'},
        {"Exit", 'P'},
    };
    for (const auto& [name, key] : keys) EXPECT_EQ(shell::ButtonKey(name), key) << name;
    // Names must match exactly, including their case; anything else yields no key, even the name
    // of a real key that has no button.
    for (const char* name : {"Escape", "start", "", "Hold6", "../Start"})
        EXPECT_FALSE(shell::ButtonKey(name)) << name;
}

// A press from the page is injected on the main thread, when the application handles its descriptors.
TEST(WebPanel, PressEntersTheKeyPathOnTheMainThread) {
    TDXApplication app(platform::CreateHeadlessPlatform(true), "/opt/kalvero/kalvero");
    // Port 0 lets the system pick a free port, which panel.Port() then reports to the client.
    shell::WebPanel panel(app, {"127.0.0.1", 0}, "");
    int status = 0;
    // The request blocks until it is answered, so it needs a thread of its own while this one
    // keeps handling the descriptors.
    std::thread page([&] {
        httplib::Client client("127.0.0.1", panel.Port());
        const httplib::Result result = client.Post("/press", {{"X-Kalvero-Request", "page"}}, "button=Start",
                                                   "application/x-www-form-urlencoded");
        if (result) status = result->status;
    });
    for (int i = 0; i < 1000 && app.Platform().PendingInjected() == 0; ++i) {
        EXPECT_EQ(app.Platform().PendingInjected(), 0u) << "nothing injects but the main thread";
        // The deadline is an absolute time, 10 ms from now; with 1000 rounds the loop gives up
        // after about ten seconds of waiting.
        app.Platform().WaitForIo(app.Platform().NowUs() + 10000);
        app.Platform().ProcessIo();
    }
    // status is a plain int written by the other thread, so it may be read only after the join.
    page.join();
    EXPECT_EQ(status, 200);
    platform::Event event;
    ASSERT_TRUE(app.Platform().NextEvent(event));
    EXPECT_EQ(event.kind, platform::EventKind::KeyDown);
    EXPECT_EQ(event.key, platform::VK_DOWN);
}

}  // namespace
