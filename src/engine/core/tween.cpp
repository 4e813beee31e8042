/*
 * Keeps the tweens of a run in one list and moves each of them on once per Advance, handing its
 * function the eased progress. The list and the `previous` links own the states, while a Tween
 * handle only holds a weak pointer. An empty target marks a tween as ended, however it ended, and
 * Advance drops such entries last. The steps of a sequence all sit in the list from the start, and
 * each waits until the one before it has completed.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace coloring {

struct TweenState {
  Handle<const Object> target;  // Empty once the tween has ended.
  float duration = 0;
  std::function<void(float)> apply;
  float elapsed = 0;  // Negative during the delay.
  Ease ease = Ease::OutQuad;
  int plays = 1;
  bool backAndForth = false;
  std::vector<Action> onComplete;
  std::shared_ptr<TweenState> previous;  // The step of a sequence that this one waits for.
  // Tells a tween that reached its end from one that was killed, since both have an empty target.
  // A waiting step begins after the first and ends with the second.
  bool completed = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

float Evaluate(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::OutBack: {
      constexpr float kOvershoot = 1.7f;
      // Passes 1 and comes back: t = 0.5 gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875, while 0 and
      // 1 still map to themselves.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
  }
  return t;
}

// Earlier steps finish first, so that completion actions run in sequence order. The target is
// cleared before anything is called, so an action that completes the same tween again returns at
// once.
void Finish(TweenState& tween) {
  if (tween.previous) Finish(*tween.previous);
  if (!tween.target) return;
  tween.target = nullptr;
  tween.completed = true;
  // An even number of plays back and forth ends where it began: 2 plays end at 0, 3 at 1.
  tween.apply(tween.backAndForth && tween.plays % 2 == 0 ? 0.f : 1.f);
  for (const Action& action : tween.onComplete) action();
}

void Step(TweenState& tween, float seconds) {
  if (tween.previous && !tween.previous->completed) {
    // The step before was killed, so the rest of the sequence ends too, without its completion
    // actions.
    if (!tween.previous->target) tween.target = nullptr;
    return;
  }
  tween.elapsed += seconds;
  if (tween.elapsed < 0) return;
  constexpr float kSlack = 1e-5f;
  const bool isOver = tween.plays != Tween::kForever && tween.elapsed + kSlack >= tween.duration * tween.plays;
  // A duration of zero ends here even when repeated forever, which keeps it out of the division
  // below.
  if (isOver || tween.duration <= 0) return Finish(tween);

  float play = 0;
  // The whole part counts finished plays. With a duration of 0.5, 0.6 elapsed is 1.2 plays:
  // progress 0.2 in the second play, which back and forth turns into 0.8.
  const float progress = std::modf(tween.elapsed / tween.duration, &play);
  const bool backwards = tween.backAndForth && static_cast<int>(play) % 2 == 1;
  tween.apply(Evaluate(tween.ease, backwards ? 1 - progress : progress));
}

}  // namespace

Tween::Tween(const Object& target, float seconds, std::function<void(float)> apply) {
  _state = tweens->emplace_back(std::make_shared<TweenState>(TweenState{target, seconds, std::move(apply)}));
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = _state.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto state = _state.lock(); state && state->target && action)
    state->onComplete.push_back(std::move(action));
  return *this;
}

Tween Tween::Repeat(int count, bool backAndForth) const {
  if (const auto state = _state.lock()) {
    state->plays = count;
    state->backAndForth = backAndForth;
  }
  return *this;
}

Tween Tween::Then(Tween next) const {
  // Goes back to the first step of `next`, so that a whole sequence can be appended. If this tween
  // is already gone, that step has nothing to wait for.
  std::shared_ptr<TweenState> first = next._state.lock();
  while (first && first->previous) first = first->previous;
  if (first) first->previous = _state.lock();
  return next;
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->target;
}

void Tween::Complete() const {
  if (const auto state = _state.lock()) Finish(*state);
}

void Tween::Kill() const {
  for (auto state = _state.lock(); state; state = state->previous) state->target = nullptr;
}

void Tweens::Kill(const Object& target) {
  for (const auto& tween : *tweens) {
    if (tween->target.Get() == &target) tween->target = nullptr;
  }
}

void Tweens::KillAll() {
  for (const auto& tween : *tweens) tween->target = nullptr;
}

void Tweens::Complete(const Object& target) {
  // Iterates over a copy, because completion actions may start tweens and so change the list.
  for (const auto running = *tweens; const auto& tween : running) {
    if (tween->target.Get() == &target) Finish(*tween);
  }
}

void Tweens::Advance(float seconds) {
  // Decided up front, so that a step of a sequence does not also use the time that ended the step before it.
  std::vector<std::pair<std::shared_ptr<TweenState>, float>> steps;
  for (const auto& tween : *tweens) {
    steps.emplace_back(tween, tween->previous && !tween->previous->completed ? 0 : seconds);
  }
  // The calls made here may add tweens to the list, which then first move in the next Advance.
  // They may also end tweens that are still to come, hence the check of the target.
  for (const auto& [tween, step] : steps) {
    if (tween->target) Step(*tween, step);
  }
  std::erase_if(*tweens, [](const auto& tween) { return !tween->target; });
}

}  // namespace coloring
