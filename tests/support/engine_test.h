// The fixture for code that needs a scene, frames, touches, the resources or GL. See SimulatedRun for what it offers.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/simulated_run.h"

namespace coloring {

// The engine runs from the constructor on, so a derived fixture can build its nodes in its member initialisers. One
// whose members are still needed while the scene is destroyed calls Quit() in its destructor.
class EngineTest : public testing::Test, public SimulatedRun {
 protected:
  explicit EngineTest(glm::ivec2 size = {1080, 1920}) {
    screenSize = size;
    Start();
  }
};

}  // namespace coloring
