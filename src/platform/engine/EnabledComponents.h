#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/EngineModule.h"
#include "platform/engine/World.h"

namespace henstorm {

/// The enabled components of one type in one world, for the back-end that visits them every frame
/// (the renderer), so it walks only those instead of every object. Components add themselves in
/// `OnEnable` and remove themselves in `OnDisable`; both are O(1), and removal moves the last entry
/// into the freed place, so the order is not the order of enabling. Main thread.
template <class T>
class EnabledComponents : public EngineModule {
public:
    /// One listed component and where it keeps its place in the list.
    struct Entry {
        T* component;
        std::uint32_t* slot;
    };
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    /// The world's list, made on first use.
    static EnabledComponents& Of(World& world) {
        if (auto* list = world.GetModule<EnabledComponents>()) return *list;
        return world.AddModule(std::make_unique<EnabledComponents>());
    }

    /// Lists `component`; `slot` (owned by it, `kUnlisted` while unlisted) follows its place.
    void Add(T& component, std::uint32_t& slot) {
        if (slot != kUnlisted) return;
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({&component, &slot});
    }
    /// Unlists the component whose place `slot` holds; an unlisted one is ignored.
    void Remove(std::uint32_t& slot) {
        if (slot == kUnlisted || slot >= entries_.size()) return;
        entries_[slot] = entries_.back();
        *entries_[slot].slot = slot;
        entries_.pop_back();
        slot = kUnlisted;
    }
    std::span<const Entry> entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace henstorm
