// Pictures, animations and digit fonts. (Minimal form: the registries and the reload/release hooks
// that module activation calls; loading, drawing and fonts come with the archive work.)
#pragma once

#include <cstdint>
#include <string>

#include "engine/Objects.h"

struct SDL_Surface;

// A picture at a position, loaded from an asset path; registered in FBitmaps on creation.
class TDXBitmap {
public:
    explicit TDXBitmap(TGameModule* module);
    virtual ~TDXBitmap();
    TDXBitmap(const TDXBitmap&) = delete;
    TDXBitmap& operator=(const TDXBitmap&) = delete;

    // Loads the picture again from its recorded asset path (if any) and reapplies transparency.
    virtual void Reload() {}
    // Drops the picture; the asset path stays recorded.
    virtual void Release() {}

    TGameModule* FModule = nullptr;
    bool FPersistent = false;

private:
    TDXBitmapStackItem* FStackItem = nullptr;
};

// A frame animation; registered in FAnims on creation.
class TDXAnim : public TDXObject {
public:
    explicit TDXAnim(TGameModule* module);
    ~TDXAnim() override;
    virtual void Reload() {}
    virtual void Release() {}

private:
    TDXAnimStackItem* FStackItem = nullptr;
};
