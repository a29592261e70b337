/*
 * Unsubscribing only marks a subscription as removed; it stays in the list until the next
 * Subscribe or Clear drops it.
 */
#include "engine/core/event.h"

#include <algorithm>

void EventBase::RemoveAll(const Tracked* owner) {
    for (const auto& subscription : subscriptions) subscription->removed |= subscription->owner == owner;
}

void EventBase::Clear() {
    // Whoever else shares a subscription can still see that it was removed.
    for (const auto& subscription : subscriptions) subscription->removed = true;
    subscriptions.clear();
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(subscriptions, &Subscription::IsLive);
}

void EventBase::Subscribe(std::shared_ptr<Subscription> subscription) {
    // Done first, so that a removed subscription of the same owner and method does not block the
    // new one.
    std::erase_if(subscriptions, [](const auto& other) { return !other->IsLive(); });
    const auto isSame = [&](const auto& other) {
        return other->owner == subscription->owner && other->method == subscription->method;
    };
    // A subscription with a default method id never counts as a duplicate.
    if (subscription->method != MethodId{} && std::ranges::any_of(subscriptions, isSame)) return;
    subscriptions.push_back(std::move(subscription));
}

void EventBase::Unsubscribe(const Tracked* owner, const MethodId& method) {
    for (const auto& subscription : subscriptions) {
        subscription->removed |= subscription->owner == owner && subscription->method == method;
    }
}
