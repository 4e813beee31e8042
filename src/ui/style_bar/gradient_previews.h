// Pictures of a gradient in the current colour.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/singleton.h"
#include "tools/gradient/gradient_settings.h"

namespace coloring {

class GradientPainter;
class Image;

// Shows the preset of its own painter.
class gradientButtonController : public Component {
 public:
  struct Config {
    TexturePtr baseTexture;  // The preview's shape. It is copied, and so may be shared.
    Handle<Image> gradientImage;
    Handle<GradientPainter> gradientCreator;  // On the image's node.
  };

  explicit gradientButtonController(Config config) : _config(std::move(config)) {}

  void ChangeColor();

  // For a toggle: true gives the preset to the fill tool.
  void applyValues(bool thisButtonActive) const;

 private:
  Config _config;
  TexturePtr _buttonTexture;
};

// Keeps the settings button's preview on the gradient that the fill tool has.
class gradientSettingsButton : public Singleton<gradientSettingsButton> {
 public:
  explicit gradientSettingsButton(Handle<GradientPainter> settingButtonGradient)
      : _settingButtonGradient(std::move(settingButtonGradient)) {}

  void setActualGradient(GradientType type, float intensity, float rotation, bool inverse);

 private:
  Handle<GradientPainter> _settingButtonGradient;
};

// Gives it to the fill tool, and shows it on the settings button.
void UseGradient(const GradientSettings& gradient);

// Once for every preset that the user chooses, "none" too; a default that is applied by itself is no choice.
void ReportGradientChoice(GradientType type);

}  // namespace coloring
