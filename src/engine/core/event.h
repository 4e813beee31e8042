// Multicast events. Listeners are called in subscription order; one that is added while the event is raised first
// hears the next raise, one that is removed is not called any more. A subscription ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

namespace coloring {

using Action = std::function<void()>;

template <class... Args>
class Event {
 public:
  // The listener is a callable or a member function of the owner; it takes the event's arguments, or none.
  template <class Owner, class Listener>
  void Subscribe(Owner* owner, Listener listener) {
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->owner; });
    _subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, Bind(owner, std::move(listener))}));
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Object* owner) {
    for (const auto& subscription : _subscriptions) {
      if (subscription->owner.Get() == owner) subscription->owner = nullptr;
    }
  }

  bool HasListeners() const {
    for (const auto& subscription : _subscriptions) {
      if (subscription->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    // A copy, so that a listener may change the list or even destroy the event.
    for (const auto subscriptions = _subscriptions; const auto& subscription : subscriptions) {
      if (subscription->owner) subscription->listener(args...);
    }
  }

 private:
  struct Subscription {
    Handle<const Object> owner;
    std::function<void(Args...)> listener;
  };

  template <class Owner, class Listener>
  static std::function<void(Args...)> Bind([[maybe_unused]] Owner* owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Bind(owner, std::bind_front(listener, owner));
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
      return listener;
    } else {
      return [listener = std::move(listener)](Args...) mutable { listener(); };
    }
  }

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

// A class-wide event: `static inline StaticEvent<int> OnScore;`. Its listeners belong to the run.
template <class... Args>
class StaticEvent {
 public:
  template <class Owner, class Listener>
  void Subscribe(Owner* owner, Listener listener) const {
    _event->Subscribe(owner, std::move(listener));
  }
  void Unsubscribe(const Object* owner) const { _event->Unsubscribe(owner); }
  bool HasListeners() const { return _event->HasListeners(); }
  void Raise(Args... args) const { _event->Raise(args...); }

 private:
  PerRun<Event<Args...>> _event;
};

}  // namespace coloring
