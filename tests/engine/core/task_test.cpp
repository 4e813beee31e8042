/*
 * Checks when coroutine tasks resume and how they end. Start runs a task up to its first wait, and
 * RunFrames resumes it once that wait is over. Stopping a task or destroying its owner ends the
 * suspended coroutine and releases the arguments it holds.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;

Task Inner(std::vector<int>* frames) {
  co_await Frames(2);
  frames->push_back(Clock::FrameCount());
}

Task Outer(std::vector<int>* frames) {
  frames->push_back(Clock::FrameCount());
  co_await NextFrame();
  frames->push_back(Clock::FrameCount());
  // Inner ends in frame 3 and Outer goes on within that same frame, so the half second, 30 frames
  // here, ends in frame 33.
  co_await Inner(frames);
  co_await Seconds(0.5f);
  frames->push_back(Clock::FrameCount());
}

Task CountForever(std::shared_ptr<int> count) {
  // The increment follows the wait, so the count equals the number of frames lived through.
  for (;; ++*count) co_await NextFrame();
}

Task DestroyOwnNode(Component* owner, bool* wentOn) {
  co_await NextFrame();
  // Destroys the owner while its own task is running; the wait below must then not return.
  owner->GetNode().Destroy();
  co_await NextFrame();
  *wentOn = true;
}

TEST_F(TaskTest, RunsAtOnceAndThenWaitsAsAsked) {
  const Object owner;
  std::vector<int> frames;
  const TaskHandle task = Tasks::Start(owner, Outer(&frames));
  EXPECT_THAT(frames, ElementsAre(0));
  RunFrames(40);
  EXPECT_THAT(frames, ElementsAre(0, 1, 3, 33));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, EndsWhenStoppedOrWithItsOwnerAndReleasesWhatItHeld) {
  Node& node = Scene::Root().AddChild("Owner");
  auto& owner = node.Add<Component>();
  const auto stopped = std::make_shared<int>(), orphaned = std::make_shared<int>();
  TaskHandle task = owner.StartTask(CountForever(stopped));
  owner.StartTask(CountForever(orphaned));

  RunFrames(2);
  task.Stop();
  RunFrames(2);
  node.Destroy();
  RunFrames(2);

  EXPECT_EQ(*stopped, 2);
  EXPECT_EQ(*orphaned, 4);
  EXPECT_EQ(stopped.use_count() + orphaned.use_count(), 2);
}

TEST_F(TaskTest, MayDestroyItsOwner) {
  auto& owner = Scene::Root().AddChild("Owner").Add<Component>();
  bool wentOn = false;
  owner.StartTask(DestroyOwnNode(&owner, &wentOn));
  RunFrames(3);
  EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace coloring
