// Pictures, frame animations and digit fonts. Each belongs to a module, records its asset path
// when the module is built and loads its picture when the module is activated (from the module's
// archive, or from plain files when UseArchive is off). Pictures are converted to the back
// buffer's format once at load, so drawing is a plain or colour-keyed copy, clipped at the edges.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/KeyColour.h"
#include "engine/Objects.h"
#include "engine/Pictures.h"

struct SDL_Surface;

// One picture item: a picture (or none) and how it is drawn.
class TPictureItem {
  public:
    bool Empty() const { return !FPicture; }
    int Width() const;
    int Height() const;
    // Copies the picture onto target at (x, y), leaving out key-coloured pixels when transparent.
    void Draw(SDL_Surface* target, int x, int y) const;

    TSurfacePtr FPicture;
    bool FTransparent = false;
    uint32_t FTransparentColor = 0;  // 0xBBGGRR
};

// A picture drawn at a position. Registered in FBitmaps on creation.
class TDXBitmap {
  public:
    explicit TDXBitmap(TGameModule* module);
    virtual ~TDXBitmap();
    TDXBitmap(const TDXBitmap&) = delete;
    TDXBitmap& operator=(const TDXBitmap&) = delete;

    // Records the asset path; loads nothing.
    void SetFileName(const std::string& path);
    // Records the path and loads the picture now (transparency off). Raises the loader's error
    // ("Resource <name> not found", "Cannot open file ...", or the decoder's message).
    void LoadFromFile(const std::string& path);
    // Loads again from the recorded path, if any, then reapplies transparency when FTransparent.
    virtual void Reload();
    // Drops the picture; the path and the flags stay.
    virtual void Release();
    // Replaces the picture by a blank one of that size, for pictures built in memory.
    void CreateBlank(int width, int height);

    void SetTransparent(bool value);
    void SetTransparentColor(uint32_t colour);
    // The picture itself, for drawing into (nullptr while none is loaded).
    SDL_Surface* Graphic() const { return FImages.FPicture.get(); }
    // Makes what was drawn into Graphic the picture that Draw shows. The picture is its own
    // display surface here, so there is nothing to copy and nothing can fail.
    void Restore() {}
    // Copies the picture onto the back buffer at (X, Y); an empty picture draws nothing.
    void Draw();

    bool Loaded() const { return !FImages.Empty(); }
    int Width() const { return FImages.Width(); }
    int Height() const { return FImages.Height(); }

    int32_t X = 0;
    int32_t Y = 0;
    TPictureItem FImages;
    TGameModule* FModule = nullptr;
    std::string FFileName;
    bool FTransparent = false;
    uint32_t FTransparentColor = 0;
    bool FPersistent = false;

  private:
    TDXBitmapStackItem* FStackItem = nullptr;
};

// Frames cut from one vertical strip, stepped by a frame timer of the same module. Registered in
// FAnims (and FObjects) on creation.
class TDXAnim : public TDXObject {
  public:
    explicit TDXAnim(TGameModule* module);
    ~TDXAnim() override;

    // Records the asset path and the frame count; loads nothing.
    void SetFileName(const std::string& path, int32_t frames);
    // Records both and loads now: the strip is cut into frames equal frames of height
    // (strip height div frames); rows left over at the bottom are ignored. Raises the loader's
    // error, or EGameError when frames is below 1 or the strip is shorter than frames rows.
    void LoadFromFile(const std::string& path, int32_t frames);
    // Loads again from the recorded path, if any, then reapplies transparency when FTransparent.
    virtual void Reload();
    // Removes all frames; drawing a released animation raises ERangeError.
    virtual void Release();

    void SetTransparent(bool value);
    void SetTransparentColor(uint32_t colour);
    // Width of frame 0 (ERangeError when no frame is loaded).
    int32_t FrameWidth() const;
    int32_t FrameHeight() const;
    int32_t FramesLoaded() const { return static_cast<int32_t>(FImages.size()); }
    bool IsPlaying() const { return FTimer->FEnabled; }
    // Starts or stops the frame timer; starting restarts the frame period.
    void SetPlaying(bool value) { FTimer->SetEnabled(value); }
    // Ticks per frame.
    void SetInterval(int32_t ticks) { FTimer->FInterval = ticks; }
    // Selects the first frame of the played range (see the rules in Bitmaps.cpp); fires OnFrame.
    void Rewind();
    // Frame timer handler: advances one frame, ending or looping at the range's end.
    void Step();
    // Copies frame FFrame onto the back buffer at (X, Y); ERangeError when there is no such frame.
    void Draw();

    bool FHasFile = false;
    std::vector<TPictureItem> FImages;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FFrameCount = 0;
    std::unique_ptr<TTimer> FTimer;
    std::function<void(TDXAnim*)> OnEnd;
    std::function<void(TDXAnim*)> OnFrame;
    bool FFinished = false;
    int32_t FFrame = 0;
    int32_t FFirstFrame = 0;  // -1: none
    int32_t FLastFrame = -1;  // exclusive stop index; -1: none
    bool FForward = true;
    bool FLooped = true;
    std::string FFileName;
    bool FTransparent = false;
    uint32_t FTransparentColor = 0;

  private:
    TDXAnimStackItem* FStackItem = nullptr;
};

// Ten digit frames (0 to 9, top to bottom, all of one width) for drawing numbers.
class TDigitFont {
  public:
    // Alignments of DrawNumber's X.
    enum : uint8_t { faLeft = 0, faRight = 1, faCentre = 2 };

    explicit TDigitFont(TGameModule* module);

    // Records the strip's asset path (10 frames).
    void SetFileName(const std::string& path) { FAnim->SetFileName(path, 10); }
    // Draws value's decimal digits. Left: X is the first digit's left edge; right: X is the last
    // digit's left edge; centred: the number is centred on X + W/2. FRight is then the x just
    // right of the last digit. Raises EGameError for a negative value (the font has no sign)
    // or an alignment other than 0, 1 and 2.
    void DrawNumber(int32_t x, int32_t y, int64_t value);
    void SetTransparent(bool value) { FAnim->SetTransparent(value); }
    void SetTransparentColor(uint32_t colour) { FAnim->SetTransparentColor(colour); }

    std::unique_ptr<TDXAnim> FAnim;
    uint8_t FAlignment = faLeft;
    int32_t FRight = 0;
};
