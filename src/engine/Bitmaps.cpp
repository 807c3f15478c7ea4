/*
 * Draws still pictures, strip animations and decimal numbers onto the application's back buffer.
 * Pictures and animations enter the application's registries on construction, which is how module
 * activation finds them and calls Reload or Release. Loading decodes a whole asset first and only
 * then replaces the held image, so a failed load keeps the previous one. Transparency is stored
 * twice, on the owner and on its picture items, because a load creates fresh items that Reload
 * must bring back in line. TDigitFont drives a TDXAnim by hand, using one frame per digit.
 */
#include "engine/Bitmaps.h"

#include <SDL_surface.h>

#include "engine/Application.h"
#include "engine/Archive.h"

namespace {
// Construction needs a registry to enter, so a missing application is an error here, whereas
// Target merely yields null and DrawPicture then returns without drawing.
TDXApplication& App() {
    if (!DXApplication) throw EGameError("picture created without an application");
    return *DXApplication;
}

// Reads and decodes the picture of an asset path (archive or plain file, as UseArchive says).
TSurfacePtr LoadPicture(const std::string& path) {
    return DecodeBmp(ReadAsset(path), "Picture \"" + path + "\"");
}

SDL_Surface* Target() { return DXApplication ? DXApplication->BackBuffer() : nullptr; }
}  // namespace

// ---- TPictureItem ------------------------------------------------------------------------------

int TPictureItem::Width() const { return FPicture ? FPicture->w : 0; }
int TPictureItem::Height() const { return FPicture ? FPicture->h : 0; }

void TPictureItem::Draw(SDL_Surface* target, int x, int y) const {
    // The key is stored as 0xBBGGRR but DrawPicture compares raw pixel values, hence the
    // conversion on each draw.
    DrawPicture(target, x, y, FPicture.get(), FTransparent, ColourToPixel(FTransparentColor));
}

// ---- TDXBitmap ---------------------------------------------------------------------------------

TDXBitmap::TDXBitmap(TGameModule* module) : FModule(module) { FStackItem = App().FBitmaps.Add(this); }

TDXBitmap::~TDXBitmap() {
    // The entry is cleared, not removed, so the indices of other entries stay put while a registry
    // is being walked. It belongs to the application, so it is touched only while one exists.
    if (DXApplication && FStackItem) FStackItem->FObject = nullptr;
}

void TDXBitmap::SetFileName(const std::string& path) { FFileName = path; }

// The path is recorded before loading, so after a failure FFileName names the new asset while
// FImages still holds the old picture.
void TDXBitmap::LoadFromFile(const std::string& path) {
    FFileName = path;
    TPictureItem item;
    item.FPicture = LoadPicture(path);
    FImages = std::move(item);
}

void TDXBitmap::Reload() {
    // A picture built by CreateBlank without a recorded path keeps its pixels here.
    if (!FFileName.empty()) LoadFromFile(FFileName);
    if (FTransparent) {
        SetTransparent(true);
        SetTransparentColor(FTransparentColor);
    }
}

void TDXBitmap::Release() { FImages = TPictureItem(); }

void TDXBitmap::CreateBlank(int width, int height) {
    TPictureItem item;
    item.FPicture = NewPicture(width, height);
    // Unlike LoadFromFile, a blank picture takes over the current flags at once, so no later
    // Reload is needed for them.
    item.FTransparent = FTransparent;
    item.FTransparentColor = FTransparentColor;
    FImages = std::move(item);
}

void TDXBitmap::SetTransparent(bool value) {
    FTransparent = value;
    FImages.FTransparent = value;
}

void TDXBitmap::SetTransparentColor(uint32_t colour) {
    FTransparentColor = colour;
    FImages.FTransparentColor = colour;
}

void TDXBitmap::Draw() { FImages.Draw(Target(), X, Y); }

// ---- TDXAnim -----------------------------------------------------------------------------------

TDXAnim::TDXAnim(TGameModule* module) : TDXObject(module) {
    FStackItem = App().FAnims.Add(this);
    FTimer = std::make_unique<TTimer>(module);
    // The timer is owned by this object and destroyed with it, so the captured pointer stays valid
    // for as long as the timer can fire.
    FTimer->OnTimer = [this](TTimer*) { Step(); };
}

TDXAnim::~TDXAnim() {
    if (DXApplication && FStackItem) FStackItem->FObject = nullptr;
}

void TDXAnim::SetFileName(const std::string& path, int32_t frames) {
    FFileName = path;
    FFrameCount = frames;
    FHasFile = true;
}

void TDXAnim::LoadFromFile(const std::string& path, int32_t frames) {
    FFileName = path;
    FFrameCount = frames;
    if (frames < 1) {
        throw EGameError("Animation \"" + path + "\": frame count " + std::to_string(frames) + " is below 1");
    }
    const TSurfacePtr strip = LoadPicture(path);
    // Integer division: a strip of 105 rows with 10 frames gives frames of 10 rows and leaves 5
    // unused; 9 rows with 10 frames gives 0 and is refused below.
    const int height = strip->h / frames;
    if (height < 1) {
        throw EGameError("Animation \"" + path + "\": a strip of " + std::to_string(strip->h) +
                         " rows is too short for " + std::to_string(frames) + " frames");
    }
    // Frames are cut into a separate vector so that an exception from CopyRows cannot leave
    // FImages half filled.
    std::vector<TPictureItem> cut(static_cast<size_t>(frames));
    for (int32_t i = 0; i < frames; ++i)
        cut[static_cast<size_t>(i)].FPicture = CopyRows(strip.get(), i * height, height);
    FImages = std::move(cut);
}

void TDXAnim::Reload() {
    if (!FFileName.empty()) LoadFromFile(FFileName, FFrameCount);
    if (FTransparent) {
        SetTransparent(true);
        SetTransparentColor(FTransparentColor);
    }
}

void TDXAnim::Release() { FImages.clear(); }

void TDXAnim::SetTransparent(bool value) {
    FTransparent = value;
    // Only frames present now are changed; the owner's copy of the flag is what Reload applies to
    // frames loaded later.
    for (TPictureItem& item : FImages) item.FTransparent = value;
}

void TDXAnim::SetTransparentColor(uint32_t colour) {
    FTransparentColor = colour;
    for (TPictureItem& item : FImages) item.FTransparentColor = colour;
}

int32_t TDXAnim::FrameWidth() const {
    CheckIndex(0, static_cast<long long>(FImages.size()), "animation frame");
    return FImages[0].Width();
}

int32_t TDXAnim::FrameHeight() const {
    CheckIndex(0, static_cast<long long>(FImages.size()), "animation frame");
    return FImages[0].Height();
}

// Forward: the range's first frame (clamped to the last frame), or 0 without a range start.
// Backward: the range's stop index, or the last frame without one.
void TDXAnim::Rewind() {
    FFinished = false;
    if (FForward) {
        if (FFirstFrame != -1) {
            FFrame = FFirstFrame > FFrameCount - 1 ? FFrameCount - 1 : FFirstFrame;
        } else {
            FFrame = 0;
        }
    } else {
        FFrame = FLastFrame != -1 ? FLastFrame : FFrameCount - 1;
    }
    if (OnFrame) OnFrame(this);
}

// FLastFrame is an exclusive bound when set: forward play over a range shows FFirstFrame ..
// FLastFrame - 1, backward play from FLastFrame shows FLastFrame .. FFirstFrame + 1.
void TDXAnim::Step() {
    // FFinished blocks stepping until Rewind clears it, so restarting the timer alone does not
    // replay an animation that has ended.
    if (FFinished || !IsPlaying()) return;
    const int32_t previous = FFrame;
    FFrame += FForward ? 1 : -1;
    bool end = FFrame >= FFrameCount || FFrame < 0;
    // With FFirstFrame 2 and FLastFrame 5, forward play shows 2, 3, 4 and ends on reaching 5;
    // backward play shows 5, 4, 3 and ends on reaching 2.
    if (FLastFrame != -1) end = end || FFrame == (FForward ? FLastFrame : FFirstFrame);
    if (end) {
        if (FLooped) {
            Rewind();
        } else {
            FFinished = true;
            // Stepping back keeps the last shown frame on screen and keeps FFrame a valid index
            // for Draw.
            FFrame = previous;
            // The timer stops before OnEnd runs, so a handler may call Rewind and SetPlaying(true)
            // without having its restart undone.
            SetPlaying(false);
            if (OnEnd) OnEnd(this);
        }
    }
    if (OnFrame) OnFrame(this);
}

void TDXAnim::Draw() {
    // The check uses the frames actually loaded, since FFrameCount keeps its value after Release.
    CheckIndex(FFrame, static_cast<long long>(FImages.size()), "animation frame");
    FImages[static_cast<size_t>(FFrame)].Draw(Target(), X, Y);
}

// ---- TDigitFont --------------------------------------------------------------------------------

TDigitFont::TDigitFont(TGameModule* module) : FAnim(std::make_unique<TDXAnim>(module)) {
    FAnim->FLooped = false;
}

void TDigitFont::DrawNumber(int32_t x, int32_t y, int64_t value) {
    if (value < 0)
        throw EGameError("DrawNumber: negative value " + std::to_string(value) + " (the font has no sign)");
    if (FAlignment > faCentre) {
        throw EGameError("DrawNumber: alignment " + std::to_string(FAlignment) + " is not 0, 1 or 2");
    }
    const std::string digits = std::to_string(value);
    const int64_t count = static_cast<int64_t>(digits.size());
    const int64_t w = FAnim->FrameWidth();
    FAnim->Y = y;
    // With no stop index set, FFirstFrame alone selects the digit when Rewind runs with FForward
    // at its default of true.
    FAnim->FLastFrame = -1;
    for (int64_t i = 0; i < count; ++i) {
        // For 123 with digits 10 wide and x = 100, the left edges are 100, 110, 120 aligned left,
        // 80, 90, 100 aligned right and 90, 100, 110 centred. FRight ends as 130, 110 and 120
        // respectively. The sums are done in 64 bits and narrowed only when stored.
        int64_t at = x + i * w;
        if (FAlignment == faRight) at = x - (count - 1 - i) * w;
        if (FAlignment == faCentre) at = x - ((count - 1) * w) / 2 + i * w;
        FAnim->X = static_cast<int32_t>(at);
        FRight = static_cast<int32_t>(at + w);
        // The digit character becomes a frame number, so '7' selects frame 7; this relies on the
        // strip holding the digits in ascending order.
        FAnim->FFirstFrame = digits[static_cast<size_t>(i)] - '0';
        FAnim->Rewind();
        FAnim->Draw();
    }
}
