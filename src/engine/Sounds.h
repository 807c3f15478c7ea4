// The sound bank: every module registers its WAV sounds here when it is built and plays them by
// the index it got. A sound's samples are on the audio device only while its module is loaded.
// On the headless backend the bank also records every play, stop and mute with its tick, so
// tests can check which sound played when.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects.h"
#include "platform/Platform.h"

class TSounds;

// One registered sound.
class TWaveItem {
  public:
    // Plays from the start, stopping the item's running instance first, so it never overlaps
    // itself; looped items play until stopped. Does nothing while the item is disabled (muted)
    // or while its samples are not loaded (its module was never activated, or is inactive).
    void Play();
    // Stops the item's playing instance.
    void Stop();
    bool Playing() const;
    bool Loaded() const { return sample_ >= 0; }
    bool Looped() const { return FLooped; }
    // Changing the looped flag stops the sound.
    void SetLooped(bool value);

    TGameModule* FModule = nullptr;
    std::string FFileName;  // asset path
    bool FEnabled = true;
    bool FLooped = false;

  private:
    friend class TSounds;
    TWaveItem(TSounds* owner, int index) : owner_(owner), index_(index) {}
    TSounds* owner_;
    int index_;
    platform::SampleHandle sample_ = -1;
};

// What the recording bank logs.
struct TSoundEvent {
    enum Kind { Load, Unload, Play, Stop, Mute, Unmute };
    uint64_t tick;  // DXApplication->TickCount() at the time
    Kind kind;
    int index;    // the sound; -1 for Mute and Unmute
    bool heard;   // Play: the sound started (false when muted or not loaded)
    bool looped;  // Play: it loops
};

class TSounds {
  public:
    // Binds to DXApplication's audio device (the application creates the bank).
    TSounds();
    ~TSounds();
    TSounds(const TSounds&) = delete;
    TSounds& operator=(const TSounds&) = delete;

    // Registers a sound of module; loads nothing. Returns its index (registration order, from 0).
    int Add(const std::string& path, TGameModule* module);
    // The item at index; ERangeError outside 0..Count()-1.
    TWaveItem& Item(int index);
    int Count() const { return static_cast<int>(FWaveList.size()); }

    // Loads the item's samples from the open archive (or plain file): the loader's error when the
    // asset is missing, "<path>: <decoder's message>" when it does not decode.
    void Load(int index);
    // Stops the item and drops its samples.
    void Unload(int index);
    // Load / Unload every item registered by module, in registration order.
    void LoadModule(TGameModule* module);
    void UnloadModule(TGameModule* module);

    // Sets every item's enabled flag to value and stops every item; Play does nothing on a
    // disabled item. Items added later start enabled.
    void SetEnabled(bool value);

    // The recorded events, oldest first (only while the platform's audio records, as the headless
    // backend's does; the oldest are dropped beyond kMaxEvents).
    bool Recording() const { return FDXSound->Recording(); }
    const std::deque<TSoundEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    static constexpr size_t kMaxEvents = 1u << 18;

    // Called on the main thread each time an item starts playing (the web panel's view).
    std::function<void(const TWaveItem&)> OnPlayed;

    platform::Audio* FDXSound = nullptr;
    std::vector<std::unique_ptr<TWaveItem>> FWaveList;
    TDXApplication* FApplication = nullptr;
    bool FEnabled = true;

  private:
    friend class TWaveItem;
    void Record(TSoundEvent::Kind kind, int index, bool heard = false, bool looped = false);
    std::deque<TSoundEvent> events_;
};
