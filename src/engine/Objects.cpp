/*
 * Registers engine objects with the application and builds timers, input focus and module
 * activation on those registries. Objects add themselves when constructed and blank their entry
 * when destroyed, so each walk must test FObject for null. Activating a module reloads the assets
 * whose FModule points to it, then the persistent pictures of the modules, and only then marks it
 * active. Each game object also owns a redraw timer that paints it while it has the focus.
 */
#include "engine/Objects.h"

#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Bitmaps.h"
#include "engine/Sounds.h"

namespace {
TDXApplication& App() {
    if (!DXApplication) throw EGameError("engine object created without an application");
    return *DXApplication;
}
}  // namespace

// ---- TDXObject ---------------------------------------------------------------------------------

TDXObject::TDXObject(TGameModule* module) : FModule(module) { FObjectsItem = App().FObjects.Add(this); }

TDXObject::~TDXObject() {
    if (DXApplication && FObjectsItem) FObjectsItem->FObject = nullptr;
}

// ---- TTimer ------------------------------------------------------------------------------------

TTimer::TTimer(TGameModule* module) : TDXObject(module) { FStackItem = App().FTimers.Add(this); }

TTimer::~TTimer() {
    if (DXApplication && FStackItem) FStackItem->FObject = nullptr;
}

void TTimer::SetEnabled(bool value) {
    FEnabled = value;
    // Enabling a timer that already runs also starts its period afresh, which delays the next
    // firing.
    if (value) FCount = 0;
}

void TTimer::Tick() {
    if (!FEnabled) return;
    ++FCount;
    if (FCount >= FInterval) {
        // The count is reset before the handler runs, so changes the handler makes to the timer
        // stand. With FInterval 3, OnTimer fires on ticks 3, 6, 9 and so on.
        FCount = 0;
        if (OnTimer) OnTimer(this);
    }
}

// ---- TGameObject -------------------------------------------------------------------------------

TGameObject::TGameObject(TGameModule* module) : TDXObject(module) {
    FGameObjectsItem = App().FGameObjects.Add(this);
    // The timer has no module, so it is not held back by module activity; RedrawTick checks the
    // owner's module itself.
    FRedrawTimer = std::make_unique<TTimer>(nullptr);
    FRedrawTimer->FInterval = 2;
    FRedrawTimer->OnTimer = [this](TTimer* sender) { RedrawTick(sender); };
    FRedrawTimer->SetEnabled(true);
}

TGameObject::~TGameObject() {
    if (DXApplication && FGameObjectsItem) FGameObjectsItem->FObject = nullptr;
}

void TGameObject::TakeFocus() {
    // Focus is set before the others are told, so a Deactivated override already sees the new
    // holder. If this object was the sole holder, no Deactivated call is made.
    FFocused = true;
    TGameObjectsStack& objects = App().FGameObjects;
    for (int i = 0; i < objects.Count(); ++i) {
        TGameObject* other = objects.Items(i)->FObject;
        if (!other || other == this || !other->FFocused) continue;
        other->FFocused = false;
        other->Deactivated();
    }
}

void TGameObject::RedrawTick(TTimer*) {
    // A deactivated module keeps the focus until the next module takes it; if that activation fails
    // no module is active, and painting from the released pictures would fail on every tick.
    if (FFocused && (!FModule || FModule->FActive)) Redraw(false);
}

// ---- TGameModule -------------------------------------------------------------------------------

TGameModule::TGameModule() : TGameObject(this) {}

TGameModule::~TGameModule() = default;

void TGameModule::Activate() {
    // Loading comes first because it can throw: FActive then stays as it was and OnActivate does
    // not fire.
    LoadResources();
    App().FKeyHandled = true;
    FActive = true;
    if (OnActivate) OnActivate();
}

void TGameModule::Deactivate() {
    // Resources go while FActive is still true, so OnUnload sees an active module and OnClose an
    // inactive one.
    UnloadResources();
    FActive = false;
    if (OnClose) OnClose();
}

void TGameModule::DoStart() {
    if (OnStart) OnStart();
}

namespace {
std::string NotLoaded(const std::string& file_name) { return "file \"" + file_name + "\" not loaded"; }
}  // namespace

namespace {
// Closes the current archive on every way out, so a failing asset never leaves it open.
struct ArchiveCloser {
    ~ArchiveCloser() { CloseArchive(); }
};
}  // namespace

void TGameModule::LoadResources() {
    TDXApplication& app = App();
    if (!OpenArchive(FFileName)) throw EGameError(NotLoaded(FFileName));
    {
        // The inner block ends the closer's life before the loop below opens other archives, so
        // one archive is closed before the next is opened.
        ArchiveCloser closer;
        for (int i = 0; i < app.FBitmaps.Count(); ++i) {
            TDXBitmap* bitmap = app.FBitmaps.Items(i)->FObject;
            if (bitmap && bitmap->FModule == this) bitmap->Reload();
        }
        for (int i = 0; i < app.FAnims.Count(); ++i) {
            TDXAnim* anim = app.FAnims.Items(i)->FObject;
            if (anim && anim->FModule == this) anim->Reload();
        }
        if (app.FSounds) app.FSounds->LoadModule(this);
        // OnLoad runs while the module's archive is still open, so a handler can read further
        // assets from it.
        if (OnLoad) OnLoad();
    }
    // Persistent pictures (the games' selector icons) stay loaded whichever module is active.
    for (int i = 0; i < app.FBitmaps.Count(); ++i) {
        TDXBitmap* bitmap = app.FBitmaps.Items(i)->FObject;
        // Pictures without a module are skipped, as the archive name comes from the module.
        // Persistent pictures of this module pass through here too and are loaded a second time.
        if (!bitmap || !bitmap->FModule || !bitmap->FPersistent) continue;
        const std::string& file_name = bitmap->FModule->FFileName;
        if (!OpenArchive(file_name)) throw EGameError(NotLoaded(file_name));
        // Created only after a successful open, and destroyed at the end of each pass, even when
        // Reload throws.
        ArchiveCloser closer;
        bitmap->Reload();
    }
}

void TGameModule::UnloadResources() {
    TDXApplication& app = App();
    for (int i = 0; i < app.FBitmaps.Count(); ++i) {
        TDXBitmap* bitmap = app.FBitmaps.Items(i)->FObject;
        // Persistent pictures are spared because other modules may still show them.
        if (bitmap && bitmap->FModule == this && !bitmap->FPersistent) bitmap->Release();
    }
    for (int i = 0; i < app.FAnims.Count(); ++i) {
        TDXAnim* anim = app.FAnims.Items(i)->FObject;
        if (anim && anim->FModule == this) anim->Release();
    }
    if (app.FSounds) app.FSounds->UnloadModule(this);
    if (OnUnload) OnUnload();
}
