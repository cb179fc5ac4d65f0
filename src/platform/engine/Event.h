#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace henstorm {

/// Keeps a subscription alive; dropping it (or calling `Reset`) unsubscribes.
class EventToken {
public:
    EventToken() = default;
    EventToken(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}  // NOLINT
    EventToken(EventToken&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, {})) {}
    EventToken& operator=(EventToken&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, {});
        }
        return *this;
    }
    ~EventToken() { Reset(); }
    void Reset() {
        if (auto f = std::exchange(unsubscribe_, {})) f();
    }
    /// Keeps the listener for the event's whole life (class-level listeners that never leave).
    void Detach() { unsubscribe_ = {}; }

private:
    std::function<void()> unsubscribe_;
};

/// A multicast event. Raising with no listeners is fine; listeners may subscribe or unsubscribe while
/// it is being raised (new ones are first called on the next raise). Main thread.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener; it stays subscribed as long as the returned token lives.
    [[nodiscard]] EventToken Subscribe(Listener listener) {
        std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(listener)});
        return EventToken([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Raise(Args... args) {
        auto state = state_;  // a listener may drop the last outside reference
        ++state->raising;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (state->entries[i].listener) state->entries[i].listener(args...);
        if (--state->raising == 0 && state->hasHoles) {
            std::erase_if(state->entries, [](const Entry& e) { return !e.listener; });
            state->hasHoles = false;
        }
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& e : state_->entries) n += e.listener ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& e : state_->entries) e.listener = {};
        state_->hasHoles = true;
        if (state_->raising == 0) state_->entries.clear(), state_->hasHoles = false;
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int raising = 0;
        bool hasHoles = false;
        void Remove(std::uint64_t id) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].id != id) continue;
                if (raising > 0) {
                    entries[i].listener = {};
                    hasHoles = true;
                } else {
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace henstorm
