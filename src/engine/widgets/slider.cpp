/*
 * Keeps a number within its bounds and shows it by moving the anchors of the handle and the fill.
 * A press and a drag share one path: the touch becomes a distance along the track, then a value,
 * and SetValue raises the change event only if the stored value differs afterwards.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace coloring {
namespace {

void AnchorAlong(Node& node, Axis axis, float from, float to) {
  Placement placement = node.GetPlacement();
  placement.anchorMin[Along(axis)] = from;
  placement.anchorMax[Along(axis)] = to;
  node.SetPlacement(placement);
}

}  // namespace

Slider::Slider(Config config) : _config(std::move(config)) { SetValueWithoutNotify(_config.value); }

void Slider::SetValue(float value) {
  const float previous = Value();
  SetValueWithoutNotify(value);
  if (Value() != previous) OnValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes before the limits, so a fractional bound wins: with a maximum of 2.5, 2.7
  // rounds to 3 and ends as 2.5.
  _config.value = std::max(Min(), std::min(_config.wholeNumbers ? std::round(value) : value, Max()));
  const float fraction = NormalizedValue();
  if (_config.handle) AnchorAlong(*_config.handle, _config.axis, fraction, fraction);
  if (_config.fill) AnchorAlong(*_config.fill, _config.axis, 0, fraction);
}

float Slider::NormalizedValue() const { return Max() > Min() ? (Value() - Min()) / (Max() - Min()) : 0; }

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  const bool wasHeld = IsHeldBy(event);
  Control::OnPointerUp(event);
  if (wasHeld) OnReleased.Raise();
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  const Node& track = _config.handle ? *_config.handle->Parent() : GetNode();
  const int along = Along(_config.axis);
  const float distance = (track.WorldToLocal(event.position) - track.LocalRect().min)[along];
  // On a track 200 long with bounds 0 and 10, distance 50 gives 2.5; distance -20 gives -1, which
  // SetValue raises to 0.
  if (const float length = track.Size()[along]; length > 0) SetValue(std::lerp(Min(), Max(), distance / length));
}

}  // namespace coloring
