/*
 * Checks component hooks, anchored layout and scene revisions. A witness component writes each
 * hook it receives into a string owned by the test, which has to outlive the component. Layout
 * tests compare world coordinates worked out by hand, before and after the parent changes.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace coloring {
namespace {

using NodeTest = EngineTest;

class Witness : public Component {
 public:
  explicit Witness(std::string* story) : _story(story) {}

 private:
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnUpdate() override { Tell("update"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void Tell(const std::string& hook) { *_story += GetNode().Name() + "." + hook + " "; }

  std::string* _story;
};

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, glm::vec2(expected)) < 0.01f; }

TEST_F(NodeTest, ComponentsLiveThroughTheirHooksInOrder) {
  std::string story;
  const auto told = [&] { return std::exchange(story, {}); };
  Node& a = Scene::Root().AddInactiveChild("a");
  a.Add<Witness>(&story);
  const Handle<Witness> inner = a.AddChild("b").Add<Witness>(&story);
  RunFrames(1);
  // Even the create hook waits until the node is active.
  EXPECT_EQ(told(), "");

  a.SetActive(true);
  RunFrames(1);
  // Create and enable run together for each component, parent first; all starts follow, then all
  // updates.
  EXPECT_EQ(told(), "a.create a.enable b.create b.enable a.start b.start a.update b.update ");

  inner->GetNode().SetActive(false);
  RunFrames(1);
  inner->GetNode().SetActive(true);
  // Switching a node on again calls enable, but not create or start.
  EXPECT_EQ(told(), "b.disable a.update b.enable ");

  a.Destroy();
  // Handles and lookups lose the node at once, before a further frame has run.
  EXPECT_FALSE(inner);
  EXPECT_EQ(Scene::Find("b"), nullptr);
  RunFrames(1);
  EXPECT_EQ(told(), "a.disable b.disable a.destroy b.destroy ");
}

TEST_F(NodeTest, AnchoredRectanglesFollowTheirParent) {
  Node& panel = Scene::Root().AddChild("Panel", Placement::At(anchor::kBottomLeft, {300, 200}, {400, 200}));
  const Node& bar = panel.AddChild("Bar", Placement::Top(20, 5, 10));
  const Node& body = panel.AddChild("Body", Placement::Fill({.left = 10, .top = 30}));
  // The panel covers x from 100 to 500 and y from 100 to 300. The bar is 20 high, 5 below the top
  // and 10 in from each side.
  EXPECT_EQ(bar.WorldBounds(), (Rect{{110, 275}, {490, 295}}));
  EXPECT_EQ(body.WorldBounds(), (Rect{{110, 100}, {500, 270}}));

  panel.SetSize({200, 100});
  panel.SetScale({2, 2});
  panel.SetRotation(90);
  // Relative to the panel's centre, the bar's top left corner is (-90, 45). Doubled and turned by
  // 90 degrees this gives (-90, -180), which added to (300, 200) is (210, 20).
  EXPECT_THAT(bar.WorldCorners()[1], IsAt(glm::vec2(210, 20)));
  EXPECT_TRUE(bar.Contains({220, 200}));
  EXPECT_FALSE(bar.Contains({300, 200}));
}

TEST_F(NodeTest, OnlyAChangeThatCanBeSeenInvalidatesTheScreen) {
  Node& shown = Scene::Root().AddChild("Shown");
  Node& hidden = Scene::Root().AddInactiveChild("Hidden");
  const auto revision = Scene::Revision();
  // Sets the scale the node already has, so nothing changes.
  shown.SetScale({1, 1});
  hidden.SetScale({2, 2});
  EXPECT_EQ(Scene::Revision(), revision);
  shown.SetOpacity(0.5f);
  EXPECT_NE(Scene::Revision(), revision);
}

}  // namespace
}  // namespace coloring
