#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"

/// An event whose present handlers can be handed over as one callback.
class SnapshotEvent : public Event<> {
public:
    // The subscriptions are shared with snapshots, so they are only ever let go of, never marked as removed.
    ~SnapshotEvent() { subscriptions.clear(); }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        std::erase_if(subscriptions, [&](const auto& it) { return it->owner == owner && it->method == IdOf(method); });
    }

    // NOLINTNEXTLINE(bugprone-derived-method-shadowing-base-method)
    void RemoveAll(const Tracked* owner) {
        std::erase_if(subscriptions, [&](const auto& it) { return it->owner == owner; });
    }

    /// Calls the handlers that are here now, even if they are removed first, as long as their owners live.
    std::function<void()> Snapshot() const {
        const auto copy = std::make_shared<SnapshotEvent>();
        copy->subscriptions = subscriptions;
        return [copy] { (*copy)(); };
    }
};
