/*
 * Works out the numbers that editing applies, without touching any node. HandleGesture alone keeps
 * state between calls, the last arm, so each of its steps is relative to the move before.
 */
#include "tools/placed/edit_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "foundation/helpers/velkors_device_info.h"

namespace coloring {

glm::vec2 WidthLimits::Clamp(glm::vec2 size) const {
  // An empty side has no aspect to keep, so a square of the least width comes back. Otherwise,
  // with limits of 100 and 400, 50 by 20 becomes 100 by 40.
  if (size.x <= 0 || size.y <= 0) return {min, min};
  const float width = std::clamp(size.x, min, max);
  return width == size.x ? size : glm::vec2(width, width * size.y / size.x);
}

bool WidthLimits::Allows(float width, float proposedWidth) const {
  return proposedWidth <= max && (proposedWidth >= min || proposedWidth >= width);
}

HandleGesture::Step HandleGesture::MoveTo(glm::vec2 arm, float halfDiagonal, bool isOutsideFrame) {
  constexpr float kDeadZone = 0.3f;
  if (glm::length(arm) < kDeadZone * halfDiagonal) {
    _allowedToUseToolSet = false;
    return {};
  }
  Step step;
  if (_allowedToUseToolSet && !NearlyEqual(arm, _clickDifference)) {
    step = {.degrees = SignedAngle(_clickDifference, arm),
            .scale = (halfDiagonal + glm::length(arm) - glm::length(_clickDifference)) / halfDiagonal};
  }
  // Set after the step is worked out, so the move that first leaves the frame still turns nothing;
  // the next one starts from its arm without a jump.
  _allowedToUseToolSet |= isOutsideFrame;
  _clickDifference = arm;
  return step;
}

ToolsetMetrics ToolsetMetrics::For(glm::vec2 screenSize, float dpi) {
  constexpr float kTabletInches = 10, kTabletToPhoneInches = 6.4f;
  constexpr float kTabletShare = 0.05f, kPhoneShare = 0.08f;
  constexpr float kFullScaleHeight = 900;

  const float inches = glm::length(screenSize) / dpi;
  // A diagonal of 10 inches gives 0.05 and one of 3.6 inches 0.08; beyond these the clamp below
  // holds the share.
  const float share = kTabletShare + (kTabletInches - inches) * (kPhoneShare - kTabletShare) / kTabletToPhoneInches;
  const float scale = std::clamp(screenSize.y / kFullScaleHeight, 0.5f, 1.0f);
  return {scale, std::clamp(share, kTabletShare, kPhoneShare) * screenSize.y / scale};
}

ToolsetMetrics ToolsetMetrics::OfThisScreen() { return For(Screen::Size(), VelkorsDeviceInfo::DPI()); }

float NormalizedDegrees(float degrees) {
  const float rest = std::fmod(degrees, 360.0f);
  // A tiny negative rest plus 360 can round to 360 itself, which the second fmod turns into 0.
  return rest < 0 ? std::fmod(rest + 360, 360.0f) : rest;
}

}  // namespace coloring
