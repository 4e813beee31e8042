#include "engine/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

// Rates are per second, lengths in the list's units.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 18;
constexpr float kTrackingRate = 28;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.05f;

// How much of a pull shows just past an end. It tapers off so that the content never leaves the view.
constexpr float kGive = 0.55f;

float Stretch(float pull, float viewLength) { return kGive * pull / (1 + kGive * std::abs(pull) / viewLength); }

float PullOf(float stretch, float viewLength) {
  return stretch / (kGive * std::max(1 - std::abs(stretch) / viewLength, 0.01f));
}

}  // namespace

float ScrollAxis::Extent::Clamp(float position) const { return std::clamp(position, 0.f, range); }

float ScrollAxis::Pull(float position, float distance, Extent extent) {
  if (extent.viewLength <= 0) return position;
  const float end = extent.Clamp(position);
  const float pulled = end + PullOf(position - end, extent.viewLength) + distance;
  return extent.Clamp(pulled) + Stretch(pulled - extent.Clamp(pulled), extent.viewLength);
}

void ScrollAxis::Track(float distance, float seconds) {
  if (seconds > 0) _velocity = std::lerp(distance / seconds, _velocity, std::exp(-kTrackingRate * seconds));
}

float ScrollAxis::Coast(float position, float seconds, Extent extent) {
  const float rest = extent.Clamp(_target.value_or(position));
  if (std::abs(position - rest) < kRestingDistance && std::abs(_velocity) < kRestingSpeed) {
    Stop();
    return rest;
  }
  if (_target || position != rest) return Spring(position, rest, seconds);

  const float kept = std::exp(-kFriction * seconds);
  const float next = position + _velocity * (1 - kept) / kFriction;
  _velocity *= kept;
  // The spring takes over at the end itself, so that a long frame cannot throw the content out of view.
  const float end = extent.Clamp(next);
  return next == end ? next : Spring(end, end, (next - end) / (next - position) * seconds);
}

// Critically damped, and solved exactly, so that it is the same at any frame rate.
float ScrollAxis::Spring(float position, float rest, float seconds) {
  const float offset = position - rest;
  const float push = _velocity + kSpringRate * offset;
  const float decay = std::exp(-kSpringRate * seconds);
  _velocity = (_velocity - kSpringRate * push * seconds) * decay;
  return rest + (offset + push * seconds) * decay;
}

}  // namespace coloring
