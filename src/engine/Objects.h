// The engine's object model: engine objects, timers, game objects, modules and the registries
// (stacks) in which every object enters itself when it is created.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Errors.h"

class TGameModule;
class TDXApplication;
class TDXBitmap;

// An ordered registry entry holding one object. The entry outlives its object: when an object is
// destroyed (only tests do that) the entry is cleared and every walk skips it.
template <class T>
struct TStackItem {
    T* FObject = nullptr;
};

// An ordered collection of non-owning object references, in insertion order.
template <class T>
class TStack {
public:
    using Item = TStackItem<T>;
    // Appends an item holding obj; the item's address stays valid for the stack's lifetime.
    Item* Add(T* obj) {
        items_.push_back(std::make_unique<Item>(Item{obj}));
        return items_.back().get();
    }
    // The item at index (0-based); raises ERangeError outside 0..Count()-1.
    Item* Items(int index) const {
        CheckIndex(index, static_cast<long long>(items_.size()), "stack item");
        return items_[static_cast<size_t>(index)].get();
    }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::deque<std::unique_ptr<Item>> items_;
};

class TDXObject;
class TTimer;
class TGameObject;
class TDXAnim;

using TTimerStackItem = TStackItem<TTimer>;
using TGameObjectsStackItem = TStackItem<TGameObject>;
using TDXObjectsStackItem = TStackItem<TDXObject>;
using TDXBitmapStackItem = TStackItem<TDXBitmap>;
using TDXAnimStackItem = TStackItem<TDXAnim>;
using TTimerStack = TStack<TTimer>;
using TGameObjectsStack = TStack<TGameObject>;
using TDXObjectsStack = TStack<TDXObject>;
using TDXBitmapStack = TStack<TDXBitmap>;
using TDXAnimStack = TStack<TDXAnim>;

// Root of all engine objects: belongs to a module (or none) and enters FObjects on creation.
class TDXObject {
public:
    explicit TDXObject(TGameModule* module);
    virtual ~TDXObject();
    TDXObject(const TDXObject&) = delete;
    TDXObject& operator=(const TDXObject&) = delete;

    TGameModule* FModule = nullptr;
    int32_t FTag = 0;  // free for the owner

private:
    TDXObjectsStackItem* FObjectsItem = nullptr;
};

// An engine timer, ticked by the application once per 10 ms tick while its module is active (or it
// has no module). Periodic: fires OnTimer every FInterval ticks while enabled.
class TTimer : public TDXObject {
public:
    explicit TTimer(TGameModule* module);
    ~TTimer() override;

    // Sets FEnabled; enabling also restarts the period (FCount = 0).
    void SetEnabled(bool value);
    bool Enabled() const { return FEnabled; }
    void Reset() { FCount = 0; }
    // Counts one tick and fires OnTimer when the count reaches FInterval (every tick for 0 or 1).
    void Tick();

    int32_t FCount = 0;
    std::function<void(TTimer*)> OnTimer;
    TTimerStackItem* FStackItem = nullptr;
    bool FEnabled = false;
    int32_t FInterval = 0;
};

// An object that can hold the input focus and paints itself from its 2-tick redraw timer.
class TGameObject : public TDXObject {
public:
    explicit TGameObject(TGameModule* module);
    ~TGameObject() override;

    // Slot 0: called when another object took the focus from this one.
    virtual void Deactivated() {}
    // Slot 1: a key while this object holds the focus and its module is active.
    virtual void KeyDown(uint16_t /*key*/) {}
    // Slot 2: paint; Full from RepaintAll, not Full from the redraw timer.
    virtual void Redraw(bool /*full*/) {}

    // Takes the input focus from whichever object holds it (calling that object's Deactivated).
    void TakeFocus();
    bool Focused() const { return FFocused; }

    bool FFocused = false;
    std::unique_ptr<TTimer> FRedrawTimer;

private:
    void RedrawTick(TTimer* sender);
    TGameObjectsStackItem* FGameObjectsItem = nullptr;
};

// A screen of the program (a game or the selector): the unit of activation and resource loading.
class TGameModule : public TGameObject {
public:
    TGameModule();
    ~TGameModule() override;

    // Loads the module's resources, stops a key dispatch in progress, becomes active, fires OnActivate.
    virtual void Activate();
    // Unloads the module's resources, becomes inactive, fires OnClose.
    virtual void Deactivate();
    void DoStart();

    TDXBitmap* GetIcon() const { return FIcon; }
    void SetIcon(TDXBitmap* bitmap) { FIcon = bitmap; }
    TDXBitmap* GetIconGrey() const { return FIconGrey; }
    void SetIconGrey(TDXBitmap* bitmap) { FIconGrey = bitmap; }

    // Opens the module's archive and reloads its pictures, animations and sounds, then the
    // persistent pictures of every module from their own archives.
    virtual void LoadResources();
    // Drops the module's non-persistent pictures, its animations and its samples.
    virtual void UnloadResources();

    bool FActive = false;
    std::function<void()> OnActivate;
    std::function<void()> OnClose;
    std::function<void()> OnStart;
    std::function<void()> OnLoad;
    std::function<void()> OnUnload;
    TDXBitmap* FIcon = nullptr;
    TDXBitmap* FIconGrey = nullptr;
    std::string FVersion;
    std::string FFileName;
};
