/*
 * Turns the host's queued finger and key events into a steady picture for each frame. InputFeed's
 * finger calls only append changes; BeginFrame then applies as many as one frame can show and
 * leaves the rest queued in order. The Input getters read the result, which stays the same until
 * the next BeginFrame.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

struct FingerChange {
  TouchPhase phase;
  int id;
  glm::vec2 position{};
};

struct Keys {
  bool back = false;
  bool any = false;
};

struct InputState {
  std::deque<FingerChange> changes;
  std::vector<Touch> touches;
  glm::vec2 pointer{};
  bool held = false;
  bool wasHeld = false;
  Keys keys, nextKeys;
};
PerRun<InputState> state;

bool AnyFingerDown() {
  return std::ranges::any_of(state->touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

// False when the change has to wait a frame, because it would hide an earlier one.
bool Apply(const FingerChange& change) {
  const auto touch = std::ranges::find(state->touches, change.id, &Touch::id);
  if (touch == state->touches.end()) {
    if (change.phase != TouchPhase::Began) return true;
    // While the list holds only lifted fingers, a new one waits, so that the pointer is seen
    // released for a frame. Otherwise held would stay true and PointerPressed would miss the new
    // press.
    if (!state->touches.empty() && !AnyFingerDown()) return false;
    state->touches.push_back({.id = change.id, .position = change.position});
    state->keys.any = true;
    return true;
  }
  // A finger that began or ended in this frame takes no further change until the next.
  if (touch->phase != TouchPhase::Held) return false;
  if (change.phase == TouchPhase::Ended) {
    // The last movement gets a frame of its own: a stroke follows the finger only while it is down.
    if (touch->delta != glm::vec2(0)) return false;
    touch->phase = TouchPhase::Ended;
  } else {
    // Moves within a frame add up: from x = 0 to 3 and then 5 leaves a delta of 5.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
  }
  return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }
glm::vec2 Input::PointerPosition() { return state->pointer; }
bool Input::PointerPressed() { return state->held && !state->wasHeld; }
bool Input::PointerHeld() { return state->held; }
bool Input::BackPressed() { return state->keys.back; }
bool Input::AnyPressed() { return state->keys.any; }

void InputFeed::FingerDown(int id, glm::vec2 position) { state->changes.push_back({TouchPhase::Began, id, position}); }
void InputFeed::FingerMove(int id, glm::vec2 position) { state->changes.push_back({TouchPhase::Held, id, position}); }
void InputFeed::FingerUp(int id) { state->changes.push_back({TouchPhase::Ended, id}); }

void InputFeed::LiftAllFingers() {
  state->changes.clear();
  // Queued changes are gone by now, so a finger whose start was still waiting never appears.
  for (const Touch& touch : state->touches) FingerUp(touch.id);
}

void InputFeed::PressBack() { state->nextKeys = {.back = true, .any = true}; }
void InputFeed::PressOtherKey() { state->nextKeys.any = true; }

void InputFeed::BeginFrame() {
  // Comes before the changes are applied, because a finger that begins sets keys.any as well.
  state->keys = std::exchange(state->nextKeys, {});
  // Lifted fingers must go before the next line, which would turn them back into held ones.
  std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state->touches) touch = {touch.id, touch.position, {}, TouchPhase::Held};
  while (!state->changes.empty() && Apply(state->changes.front())) state->changes.pop_front();

  // Reads the fingers after the changes, so held is this frame's state and wasHeld the previous
  // one's.
  state->wasHeld = std::exchange(state->held, AnyFingerDown());
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
}

}  // namespace coloring
