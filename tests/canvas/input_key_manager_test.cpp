/*
 * Checks the order in which the input manager raises its touch events as a finger goes down, stays
 * and lifts.
 */
#include "canvas/input_key_manager.h"

#include "support/engine_test.h"

namespace coloring {
namespace {

using InputKeyManagerTest = EngineTest;

TEST_F(InputKeyManagerTest, TellsOfEachTouchAndOnceOfALongOne) {
  std::string heard;
  const InputKeyManager* keys = InputKeyManager::Instance();
  InputKeyManager::OnTouchDown.Subscribe(keys, [&] { heard += "down "; });
  InputKeyManager::OnTouchHoldToSelect.Subscribe(keys, [&] { heard += "hold "; });
  InputKeyManager::OnTouchUp.Subscribe(keys, [&] { heard += "up "; });

  // A touch of 0.3 seconds gives no hold, one of 0.5 does, and one of 2 seconds still gives a
  // single one.
  for (const double seconds : {2.0, 0.3, 0.5}) Hold({100, 100}, seconds);

  EXPECT_EQ(heard, "down hold up down up down hold up ");
}

}  // namespace
}  // namespace coloring
