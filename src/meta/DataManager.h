#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"

namespace henstorm {

struct IntSetting;

/// The long-lived holder of three stored counters ("FreeAdsNumber", "CheckForAds", "IntAds") with a
/// change event each. The first manager to wake becomes `Instance` and survives scene loads; a later
/// copy removes itself at the end of its frame and does nothing else. The counters load on the first
/// frame; each Add/Remove writes the counter through to the store (saved at the store's next commit)
/// and raises its event with the new value. Main thread.
class DataManager : public Behaviour {
public:
    /// The live manager, or nullptr (cleared when it is destroyed).
    static inline InstanceSlot<DataManager> Instance;
    /// Raised with the new value after each change of the matching counter.
    static inline Event<int> FreeAdNumberUpdated;
    static inline Event<int> intCheckForAdsUpdated;
    static inline Event<int> IntAdsUpdated;

    /// Defaults of the three stored counters (scene data).
    int initialFreeAdNumber = 10;
    int initialcheckads = 0;
    int initialintads = 0;

    /// The in-memory counters: reading and setting them neither stores nor notifies.
    int FreeAdNumber() const { return _freeadnum; }
    void SetFreeAdNumber(int value) { _freeadnum = value; }
    int intCheckForAds() const { return _checkforads; }
    void SetIntCheckForAds(int value) { _checkforads = value; }
    int IntAds() const { return _intads; }
    void SetIntAds(int value) { _intads = value; }

    void AddFreeAdNumber(int n);
    void RemoveFreeAdNumber(int n);
    void AddCheckForADS(int n);
    void RemoveCheckForADS(int n);
    void AddIntAds(int n);
    void RemoveIntAds(int n);
    /// Loads the three counters from the store (each with its `initial…` default).
    void ResetFreeAds();
    /// The same as `ResetFreeAds`.
    void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Adds `delta` to `counter`, writes it (kept in the key's range) and raises `updated`.
    static void Change(const IntSetting& key, int& counter, int delta, Event<int>& updated);

    bool duplicate_ = false;
    int _freeadnum = 0;
    int _checkforads = 0;
    int _intads = 0;
};

}  // namespace henstorm
