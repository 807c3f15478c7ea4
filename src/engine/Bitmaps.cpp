#include "engine/Bitmaps.h"

#include "engine/Application.h"

TDXBitmap::TDXBitmap(TGameModule* module) : FModule(module) {
    if (!DXApplication) throw EGameError("bitmap created without an application");
    FStackItem = DXApplication->FBitmaps.Add(this);
}

TDXBitmap::~TDXBitmap() {
    if (DXApplication && FStackItem) FStackItem->FObject = nullptr;
}

TDXAnim::TDXAnim(TGameModule* module) : TDXObject(module) { FStackItem = DXApplication->FAnims.Add(this); }

TDXAnim::~TDXAnim() {
    if (DXApplication && FStackItem) FStackItem->FObject = nullptr;
}
