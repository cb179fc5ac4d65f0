#pragma once

#include <string>

#include "framework/rewards/WorldClockBehaviour.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/World.h"

namespace henstorm {

/// The world clock for a game's own daily-reward controller T (which derives from
/// `DailyRewardsCore<T>`): the same fetch and running clock as `DailyRewardsManager`, without its cycles
/// and reports; the controller calls `InitializeDate()` when it wants the time. With `isSingleton` the
/// first T survives scene loads and a later one destroys its object. Main thread.
template <class T>
class DailyRewardsCore : public WorldClockBehaviour<Behaviour> {
public:
    /// Stays across scene loads and keeps the first instance.
    bool isSingleton = true;

    /// The live T: the registered one, else the first on an active object, else a new object
    /// "[DailyRewardsCore]" with a T (scenes are never saved, so nothing of it outlives the run).
    static T* instance() {
        if (instance_) return instance_;
        World& world = World::Current();
        for (GameObject* object : world.objects())
            if (T* found = object->GetComponent<T>(); found && object->activeInHierarchy()) return found;
        GameObject& made = world.CreateObject("[DailyRewardsCore]", nullptr, false);
        T& added = made.AddComponent<T>();
        made.SetActive(true);
        return &added;
    }

    /// Fetches the time (one cycle of tries).
    void InitializeDate() { this->StartRoutine(this->IEInitializeDate()); }

    void Awake() override {
        if (isSingleton) {
            if (!instance_.ClaimLongLived(static_cast<T&>(*this))) return;
        } else if (instance_) {
            GameObject::Destroy(&this->gameObject());
            return;
        } else {
            instance_.Claim(static_cast<T&>(*this));
        }
    }
    void OnDestroy() override { instance_.Release(static_cast<T&>(*this)); }

protected:
    void LogRetry(int count) override {
        Log::Error("Error Loading World Clock. Retrying connection " + std::to_string(count));
    }
    void LogFailure(const std::string& error) override { Log::Error("Error Loading World Clock:" + error); }
    const char* ClockName() const override { return "DailyRewardsCore"; }

private:
    static inline InstanceSlot<T> instance_;
};

}  // namespace henstorm
