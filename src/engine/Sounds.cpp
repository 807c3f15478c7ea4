/*
 * Keeps a list of sounds whose index is fixed at registration, and loads, plays and stops them
 * through the application's audio device. An item's sample handle links the two: while it is -1,
 * playing is silent and stopping skips the device. Modules add their sounds first; LoadModule and
 * UnloadModule then walk the list for the items that carry the module's pointer. On a recording
 * device these steps also add events to one bounded queue.
 */
#include "engine/Sounds.h"

#include "engine/Application.h"
#include "engine/Archive.h"

// ---- TWaveItem ---------------------------------------------------------------------------------

void TWaveItem::Play() {
    const bool heard = FEnabled && Loaded();
    if (heard) owner_->FDXSound->Play(sample_, FLooped);
    // Recorded even when nothing sounds, so the log shows a muted or unloaded play with heard =
    // false.
    owner_->Record(TSoundEvent::Play, index_, heard, FLooped);
    if (heard && owner_->OnPlayed) owner_->OnPlayed(*this);
}

void TWaveItem::Stop() {
    if (Loaded()) owner_->FDXSound->Stop(sample_);
    owner_->Record(TSoundEvent::Stop, index_);
}

bool TWaveItem::Playing() const { return Loaded() && owner_->FDXSound->Playing(sample_); }

void TWaveItem::SetLooped(bool value) {
    if (value == FLooped) return;
    FLooped = value;
    // The device gets the flag only in Play, so a running instance would keep its old looping.
    Stop();
}

// ---- TSounds -----------------------------------------------------------------------------------

TSounds::TSounds() : FApplication(DXApplication) {
    if (!FApplication) throw EGameError("sound bank created without an application");
    FDXSound = &FApplication->Platform().GetAudio();
}

TSounds::~TSounds() {
    for (auto& item : FWaveList) {
        // The device is borrowed, not owned, and must outlive the bank.
        if (item->Loaded()) FDXSound->Unload(item->sample_);
    }
}

int TSounds::Add(const std::string& path, TGameModule* module) {
    const int index = Count();
    FWaveList.push_back(std::unique_ptr<TWaveItem>(new TWaveItem(this, index)));
    FWaveList.back()->FFileName = path;
    FWaveList.back()->FModule = module;
    return index;
}

TWaveItem& TSounds::Item(int index) {
    CheckIndex(index, Count(), "sound");
    return *FWaveList[static_cast<size_t>(index)];
}

void TSounds::Load(int index) {
    TWaveItem& item = Item(index);
    const std::vector<uint8_t> wav = ReadAsset(item.FFileName);
    platform::SampleHandle sample = -1;
    try {
        // Decoding comes before the old samples are dropped: when it throws, the item keeps its
        // previous handle.
        sample = FDXSound->Load(wav);
    } catch (const std::exception& e) {
        throw EGameError(item.FFileName + ": " + e.what());
    }
    if (item.Loaded()) FDXSound->Unload(item.sample_);
    item.sample_ = sample;
    Record(TSoundEvent::Load, index);
}

void TSounds::Unload(int index) {
    TWaveItem& item = Item(index);
    if (!item.Loaded()) return;
    FDXSound->Stop(item.sample_);
    FDXSound->Unload(item.sample_);
    item.sample_ = -1;
    Record(TSoundEvent::Unload, index);
}

void TSounds::LoadModule(TGameModule* module) {
    for (int i = 0; i < Count(); ++i) {
        if (FWaveList[static_cast<size_t>(i)]->FModule == module) Load(i);
    }
}

void TSounds::UnloadModule(TGameModule* module) {
    for (int i = 0; i < Count(); ++i) {
        if (FWaveList[static_cast<size_t>(i)]->FModule == module) Unload(i);
    }
}

void TSounds::SetEnabled(bool value) {
    FEnabled = value;
    Record(value ? TSoundEvent::Unmute : TSoundEvent::Mute, -1);
    for (auto& item : FWaveList) {
        item->FEnabled = value;
        if (item->Loaded()) FDXSound->Stop(item->sample_);
    }
}

void TSounds::Record(TSoundEvent::Kind kind, int index, bool heard, bool looped) {
    if (!Recording()) return;
    // The oldest event makes room, which holds the queue at 262144 entries.
    if (events_.size() >= kMaxEvents) events_.pop_front();
    events_.push_back({FApplication->TickCount(), kind, index, heard, looped});
}
