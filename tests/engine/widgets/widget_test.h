// The fixture of the widget tests: nodes placed by their rectangle on the screen.
#pragma once

#include <string>

#include "support/engine_test.h"
#include "support/matchers.h"

namespace coloring {

class WidgetTest : public EngineTest {
 protected:
  static Node& AddBox(const Rect& onScreen, Node& parent = Scene::Root(), std::string name = "Box") {
    Node& node = parent.AddChild(std::move(name), Placement::Centered(onScreen.Size()));
    node.SetPosition(onScreen.Center());
    return node;
  }

  // Owns the test's subscriptions.
  Object listener;
};

}  // namespace coloring
