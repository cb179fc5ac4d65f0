/*
 * Keeps three counters in memory and in the settings store, and tells listeners about changes. The
 * Add and Remove methods go through Change, which limits the value, writes it and then raises the
 * event. Loading goes the other way, from store to memory, and raises nothing. Awake must run
 * before Start, because it decides whether this copy may load.
 */
#include "meta/DataManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "meta/GameKeys.h"
#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

void DataManager::Change(const IntSetting& key, int& counter, int delta, Event<int>& updated) {
    // The sum is taken in 64 bits, so a large delta cannot overflow before the clamp. For a key
    // range of 0 to 10, a counter of 8 and a delta of 5 give 13, kept as 10.
    const std::int64_t sum = std::int64_t{counter} + delta;
    counter = static_cast<int>(std::clamp<std::int64_t>(sum, key.min, key.max));
    // Without a store the counter still changes in memory and listeners still hear of it.
    if (SettingsStore* store = SettingsStore::Current()) key.Write(*store, counter);
    // Raised after the write, so a listener reading either place finds the new value. It is raised
    // even when the clamp left the counter as it was.
    updated.Raise(counter);
}

void DataManager::AddFreeAdNumber(int n) {
    Change(GameKeys::FreeAdsNumber, _freeadnum, n, FreeAdNumberUpdated);
}
void DataManager::RemoveFreeAdNumber(int n) {
    Change(GameKeys::FreeAdsNumber, _freeadnum, -n, FreeAdNumberUpdated);
}
void DataManager::AddCheckForADS(int n) {
    Change(GameKeys::CheckForAds, _checkforads, n, intCheckForAdsUpdated);
}
void DataManager::RemoveCheckForADS(int n) {
    Change(GameKeys::CheckForAds, _checkforads, -n, intCheckForAdsUpdated);
}
void DataManager::AddIntAds(int n) { Change(GameKeys::IntAds, _intads, n, IntAdsUpdated); }
void DataManager::RemoveIntAds(int n) { Change(GameKeys::IntAds, _intads, -n, IntAdsUpdated); }

void DataManager::ResetFreeAds() {
    // Overwrites the counters in memory, so a value placed there by a setter and not stored is
    // lost. Listeners are not told; a label must read the counters itself after a load.
    const SettingsStore* store = SettingsStore::Current();
    _freeadnum = store ? GameKeys::FreeAdsNumber.Read(*store, initialFreeAdNumber) : initialFreeAdNumber;
    _checkforads = store ? GameKeys::CheckForAds.Read(*store, initialcheckads) : initialcheckads;
    _intads = store ? GameKeys::IntAds.Read(*store, initialintads) : initialintads;
}

void DataManager::Reset() { ResetFreeAds(); }

void DataManager::Awake() { duplicate_ = !Instance.ClaimLongLived(*this); }

void DataManager::Start() {
    // A duplicate keeps its counters at zero and leaves the store unread.
    if (!duplicate_) ResetFreeAds();
}

void DataManager::OnDestroy() { Instance.Release(*this); }

// The events are static and outlive a single manager, so their subscriptions are cleared here and
// not in OnDestroy.
HENSTORM_CLASS_STATICS(DataManager, [] {
    DataManager::FreeAdNumberUpdated.Clear();
    DataManager::intCheckForAdsUpdated.Clear();
    DataManager::IntAdsUpdated.Clear();
})

HENSTORM_REGISTER_COMPONENT(DataManager, [](ComponentDeclaration<DataManager>& d) {
    d.Field("initialFreeAdNumber", &DataManager::initialFreeAdNumber);
    d.Field("initialcheckads", &DataManager::initialcheckads);
    d.Field("initialintads", &DataManager::initialintads);
    d.Method("AddFreeAdNumber", &DataManager::AddFreeAdNumber);
    d.Method("RemoveFreeAdNumber", &DataManager::RemoveFreeAdNumber);
    d.Method("AddCheckForADS", &DataManager::AddCheckForADS);
    d.Method("RemoveCheckForADS", &DataManager::RemoveCheckForADS);
    d.Method("AddIntAds", &DataManager::AddIntAds);
    d.Method("RemoveIntAds", &DataManager::RemoveIntAds);
    d.Method("ResetFreeAds", &DataManager::ResetFreeAds);
    d.Method("Reset", &DataManager::Reset);
});

}  // namespace henstorm
