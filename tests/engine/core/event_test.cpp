/*
 * Checks that events survive changes made while they are being raised, and that subscriptions end
 * with their owner or with the run.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include <string>

namespace coloring {
namespace {

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
  Event<int> event;
  Object first, second, third, late;
  std::string heard;
  event.Subscribe(&first, [&](int n) {
    heard += "first" + std::to_string(n) + " ";
    // Takes effect within the same raise: "second" is never heard.
    event.Unsubscribe(&second);
    // A listener added during a raise is first called by the next one. The check on n keeps it
    // from being added twice.
    if (n == 1) event.Subscribe(&late, [&] { heard += "late "; });
  });
  event.Subscribe(&second, [&] { heard += "second "; });
  event.Subscribe(&third, [&] { heard += "third "; });

  event.Raise(1);
  event.Raise(2);

  EXPECT_EQ(heard, "first1 third first2 third late ");
}

TEST(Event, ASubscriptionEndsWithItsOwner) {
  struct Counter : Object {
    void Add(int n) { *total += n; }
    int* total = nullptr;
  };
  Event<int> event;
  int total = 0;
  {
    Counter counter;
    counter.total = &total;
    event.Subscribe(&counter, &Counter::Add);
    event.Raise(2);
  }
  // Would make the total 5, through a destroyed object, if the subscription had outlived the
  // counter.
  event.Raise(3);

  EXPECT_EQ(total, 2);
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  Object owner;
  bool heard = false;
  // The event dies in the middle of Raise, which must still reach the second listener.
  event->Subscribe(&owner, [&] { event.reset(); });
  event->Subscribe(&owner, [&] { heard = true; });
  event->Raise();
  EXPECT_TRUE(heard);
}

TEST(PerRun, ClassWideStateEndsWithTheRun) {
  static PerRun<int> count{7};
  static StaticEvent<> event;
  Object owner;
  {
    const RunStorage run;
    ++*count;
    event.Subscribe(&owner, [] {});
    EXPECT_EQ(*count, 8);
  }
  // The owner is still alive, so it is the end of the run that dropped the listener and put the
  // count back to 7.
  const RunStorage nextRun;
  EXPECT_EQ(*count, 7);
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace coloring
