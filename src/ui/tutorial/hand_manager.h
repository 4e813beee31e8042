// The tutorial's hand: where it is and which gesture it makes. How a gesture looks is up to the hand's animator.
#pragma once

#include <string>

#include "engine/core/tween.h"
#include "engine/scene/animator.h"
#include "engine/scene/node.h"

namespace coloring {

class HandManager : public Component {
 public:
  enum class AnimationState { Pinch, Tap, FingerDown, FingerUp, Idle };

  // The animator's boolean for the state; Idle has none.
  static std::string ParameterOf(AnimationState state);

  // `hand` carries an Animator.
  explicit HandManager(Node& hand) : _hand(hand) {}

  // Positions are in the world, rotations in degrees.
  void AnimationDoPinch(glm::vec2 position, float rotationPosition, float sizePercentage);
  void AnimationDoTap(glm::vec2 position, float rotationPosition, float sizePercentage, bool flip);
  void AnimationDoFingerDown(glm::vec2 position, float rotationPosition);
  void AnimationDoFingerUp(float hideAfterSeconds);

  struct Drag {
    glm::vec2 startPosition{};
    glm::vec2 endPosition{};
    float rotationPosition = 0;
    float sizePercentage = 100;
    float seconds = 1;
  };

  // Both repeat until the hand is hidden. Without `jump`, the horizontal one keeps its height.
  void SetDragHorizontalLoop(const Drag& drag, bool jump);
  void SetDragVerticalLoop(const Drag& drag);

  void Show() { SetIdleState(); }
  void Hide();

  void EnableHand() { _hand->SetActive(true); }
  void DisableHand();
  void SetIdleState();
  void SetPinchState();
  void SetTapState();
  void SetFingerDownState() { Set(AnimationState::FingerDown, true); }
  void SetFingerUpState() { Set(AnimationState::FingerDown, false); }
  void SetHandPosition(glm::vec2 position) { _hand->SetPosition(position); }
  void SetHandRotation(float rotation) { _hand->SetRotation(rotation); }
  void SetHandSize(float sizePercentage) { _hand->SetScale(glm::vec2(sizePercentage / 100)); }
  void FlipHand() { _hand->SetScale(_hand->Scale() * glm::vec2(-1, 1)); }
  Task HideAfterSeconds(float seconds);

 private:
  void OnCreate() override;

  void Set(AnimationState state, bool value) { _animatorController->SetBool(ParameterOf(state), value); }
  void Place(glm::vec2 position, float rotation, float sizePercentage);
  void StartDragLoop(const Drag& drag, float jumpPower);
  Task DragLoop(Drag drag, float jumpPower);
  void StopDragLoop();

  Handle<Node> _hand;
  Handle<Animator> _animatorController;
  bool _animationRunning = false;
  TaskHandle _dragLoop;
  Tween _currentHandTween;
};

}  // namespace coloring
