/*
 * Plays the gestures of the tutorial's hand by setting animator parameters and moving its node.
 * Each gesture passes through SetIdleState, which shows the hand, clears the earlier gesture and
 * sets _animationRunning. That flag keeps the drag loop going and holds off a delayed hiding.
 */
#include "ui/tutorial/hand_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/node_tweens.h"

namespace coloring {
namespace {

constexpr float kJumpPower = 90;

}  // namespace

std::string HandManager::ParameterOf(AnimationState state) {
  // Looked up by the enumerator's value, so the names must stand in the order of AnimationState.
  constexpr std::array kNames{"Pinch", "Tap", "FingerDown", "FingerUp", ""};
  return kNames[static_cast<std::size_t>(state)];
}

void HandManager::OnCreate() {
  _animatorController = _hand->Get<Animator>();
  DisableHand();
}

void HandManager::AnimationDoPinch(glm::vec2 position, float rotationPosition, float sizePercentage) {
  SetPinchState();
  Place(position, rotationPosition, sizePercentage);
}

void HandManager::AnimationDoTap(glm::vec2 position, float rotationPosition, float sizePercentage, bool flip) {
  SetTapState();
  Place(position, rotationPosition, sizePercentage);
  if (flip) FlipHand();
}

void HandManager::AnimationDoFingerDown(glm::vec2 position, float rotationPosition) {
  SetFingerDownState();
  SetHandPosition(position);
  SetHandRotation(rotationPosition);
}

void HandManager::AnimationDoFingerUp(float hideAfterSeconds) {
  SetFingerUpState();
  // Lets a drag loop end after its present round, and allows the delayed hiding to take effect.
  _animationRunning = false;
  // With zero or less, the hand stays in view.
  if (hideAfterSeconds > 0) StartTask(HideAfterSeconds(hideAfterSeconds));
}

Task HandManager::HideAfterSeconds(float seconds) {
  co_await Seconds(seconds);
  // A gesture begun during the wait has set the flag again, and its hand must not vanish.
  if (!_animationRunning) Hide();
}

void HandManager::SetDragHorizontalLoop(const Drag& drag, bool jump) {
  Log::Info("SetDragLoop");
  Drag level = drag;
  // Without a jump the end takes the start's height: a drag from (10, 20) to (200, 50) ends at
  // (200, 20).
  if (!jump) level.endPosition.y = drag.startPosition.y;
  StartDragLoop(level, jump ? kJumpPower : 0);
}

void HandManager::SetDragVerticalLoop(const Drag& drag) {
  Log::Info("SetDragLoop Vertical");
  StartDragLoop(drag, 0);
}

void HandManager::StartDragLoop(const Drag& drag, float jumpPower) {
  // An earlier loop must end first, or two would move the same hand.
  StopDragLoop();
  // Also sets _animationRunning, without which the loop would end before its first round.
  SetIdleState();
  Place(drag.startPosition, drag.rotationPosition, drag.sizePercentage);
  _dragLoop = StartTask(DragLoop(drag, jumpPower));
}

// The drag is taken by value because the task goes on after the caller's copy is gone.
Task HandManager::DragLoop(Drag drag, float jumpPower) {
  const float secondsBack = 0.6f * drag.seconds;
  while (_animationRunning) {
    SetFingerDownState();
    co_await Seconds(1);
    _currentHandTween = Tween(*_hand, drag.seconds, [this, drag, jumpPower](float t) {
      // The added height is 0 at both ends and equals jumpPower halfway: 4 * 90 * 0.5 * 0.5 = 90.
      SetHandPosition(Lerp(drag.startPosition, drag.endPosition, t) + glm::vec2(0, 4 * jumpPower * t * (1 - t)));
    });
    // The tween runs on its own, so the task waits as long before lifting the finger.
    co_await Seconds(drag.seconds);
    SetFingerUpState();
    co_await Seconds(0.5f);
    _currentHandTween = TweenPosition(*_hand, drag.startPosition, secondsBack);
    co_await Seconds(secondsBack);
  }
}

void HandManager::StopDragLoop() {
  _dragLoop.Stop();
  // Ending the task does not end a movement that it has started, so the tween is killed too.
  _currentHandTween.Kill();
}

void HandManager::Hide() {
  // Must come before DisableHand, as it shows the hand and sets the flag, both of which that call
  // undoes.
  SetIdleState();
  DisableHand();
}

void HandManager::DisableHand() {
  _hand->SetActive(false);
  StopDragLoop();
  _animationRunning = false;
}

void HandManager::SetIdleState() {
  using enum AnimationState;
  EnableHand();
  for (const AnimationState state : {FingerDown, FingerUp, Tap, Pinch}) Set(state, false);
  _animationRunning = true;
}

void HandManager::SetPinchState() {
  SetIdleState();
  Set(AnimationState::Pinch, true);
}

void HandManager::SetTapState() {
  SetIdleState();
  Set(AnimationState::Tap, true);
}

void HandManager::Place(glm::vec2 position, float rotation, float sizePercentage) {
  SetHandPosition(position);
  SetHandRotation(rotation);
  SetHandSize(sizePercentage);
}

}  // namespace coloring
