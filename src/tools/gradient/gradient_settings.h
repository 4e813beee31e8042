// How a fill fades from its colour to another.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace coloring {

enum class GradientType { none, radial, diagonal, ripple };

std::string_view NameOf(GradientType type);

struct GradientSettings {
  GradientType gradientType = GradientType::none;
  bool useInverse = false;
  float intensity = 0;  // At 1 the strongest spot has the gradient colour itself.
  float rotation = 0;
  Color gradientColor = kWhite;

  bool operator==(const GradientSettings&) const = default;
};

// The preset of one button of the gradient selector.
class GradientSettingsModel : public Component {
 public:
  explicit GradientSettingsModel(GradientSettings preset) : gradient(preset) {}

  const GradientSettings gradient;
};

// What the intensity is multiplied by: on light and saturated colours a fade to white would hardly show.
float IntensityFactor(Color color);

}  // namespace coloring
