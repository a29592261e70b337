#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    /// Removes every handler of `owner`, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    /// The bytes of a pointer to a member function; all zero for a lambda.
    using MethodId = std::array<unsigned char, sizeof(void (Tracked::*)())>;

    struct Subscription {
        Ref<const Tracked> owner;
        MethodId method{};
        bool removed = false;

        bool IsLive() const { return !removed && owner; }
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    void Subscribe(std::shared_ptr<Subscription> subscription);
    void Unsubscribe(const Tracked* owner, const MethodId& method);

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

/// A list of handlers, called in the order of adding. A handler ends with its owner, and may take
/// the event's arguments or none. One added while the event is being raised waits for the next time.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a member function of `owner` (a second time has no effect) or a lambda that lives as long as `owner`.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        auto subscription = std::make_shared<TypedSubscription>();
        subscription->owner = owner;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscription->method = IdOf(handler);
            subscription->call = Adapt(std::bind_front(handler, owner));
        } else {
            subscription->call = Adapt(std::move(handler));
        }
        Subscribe(std::move(subscription));
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Unsubscribe(owner, IdOf(method));
    }

    /// Raises the event.
    void operator()(Args... args) const {
        // A copy, because a handler may change the list or destroy the event itself.
        for (const auto& subscription : std::vector(subscriptions)) {
            if (subscription->IsLive()) Guarded([&] { static_cast<TypedSubscription&>(*subscription).call(args...); });
        }
    }

private:
    struct TypedSubscription : Subscription {
        std::function<void(Args...)> call;
    };

    template <class Handler>
    static std::function<void(Args...)> Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler](Args...) mutable { handler(); };
        }
    }
};
