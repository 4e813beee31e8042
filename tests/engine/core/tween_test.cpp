/*
 * Checks sequenced, completed, killed and overlapping tweens on one node's rotation. The fixture
 * builds a two-step tween and counts its completions, and the tests step frames and sample the
 * angle. Half a second is 30 frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/node_tweens.h"
#include "support/engine_test.h"

namespace coloring {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Turn(float toDegrees) { return TweenProperty(_node, &Node::Rotation, &Node::SetRotation, toDegrees, 0.5f); }

  Tween OutAndBack() {
    // Frames 0 to 30 wait, 30 to 60 turn to 90, and 60 to 90 turn back to 30. The second step is
    // built while the rotation is still 0, so its start must be read when it begins.
    return Turn(90).Delay(0.5f).Eased(Ease::Linear).Then(Turn(30).Eased(Ease::Linear)).OnComplete([this] {
      ++_completions;
    });
  }

  Node& _node = Scene::Root().AddChild("Moving");
  int _completions = 0;
};

TEST_F(TweenTest, EachStepOfASequenceStartsWhereTheLastOneEnded) {
  OutAndBack();
  for (const float expected : {0, 0, 45, 90, 60, 30}) {
    EXPECT_EQ(_completions, 0);
    RunFrames(15);
    EXPECT_NEAR(_node.Rotation(), expected, 0.01f);
  }
  EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndKillingStopsDead) {
  const Tween completed = OutAndBack();
  completed.Complete();
  EXPECT_EQ(_node.Rotation(), 30);
  EXPECT_EQ(_completions, 1);

  const Tween killed = OutAndBack();
  RunFrames(45);
  killed.Kill();
  RunFrames(90);
  // This run starts from 30, so 15 frames into its turn it is halfway to 90.
  EXPECT_NEAR(_node.Rotation(), 60, 0.01f);
  EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, EndsWithItsTarget) {
  OutAndBack();
  RunFrames(40);
  _node.Destroy();
  RunFrames(90);
  EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, OverlappingPunchesEndWhereTheyBegan) {
  PunchRotation(_node, 30, {.vibrato = 1, .elasticity = 0});
  RunFrames(9);
  EXPECT_NEAR(_node.Rotation(), 30, 0.01f);
  // Starts while the node is displaced by 30, yet must settle at the original 0.
  PunchRotation(_node, 30, {});
  RunFrames(30);
  EXPECT_NEAR(_node.Rotation(), 0, 0.001f);
}

}  // namespace
}  // namespace coloring
