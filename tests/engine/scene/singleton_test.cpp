/*
 * Checks which instance a Singleton hands out: an active one already in the scene, or else one
 * created on a node of its own, which survives the unloading of the scene that first asked for it.
 */
#include "engine/scene/singleton.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace coloring {
namespace {

using SingletonTest = EngineTest;

class Keeper : public Singleton<Keeper> {};

TEST_F(SingletonTest, AMissingManagerIsCreatedOnceAndOutlivesTheScene) {
  Scene::Define("Level", [](Node&) { Keeper::Instance(); });
  Scene::Load("Level");
  const Keeper* keeper = Keeper::Instance();
  Scene::Unload("Level");

  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_EQ(keeper->GetNode().Name(), "Manager Keeper");
}

TEST_F(SingletonTest, TheFirstActiveOneIsUsedUntilAnyIsDestroyed) {
  Scene::Root().AddInactiveChild("Off").Add<Keeper>();
  const Keeper& first = Scene::Root().AddChild("First").Add<Keeper>();
  Node& second = Scene::Root().AddChild("Second");
  second.Add<Keeper>();
  EXPECT_EQ(Keeper::Instance(), &first);

  // Destroying even the one that was not in use ends the lookup, and no replacement is created.
  second.Destroy();
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace coloring
