/*
 * Paints gradient previews in the current color and hands a chosen preset to the fill tool. A
 * preset goes through UseGradient, which sets the tool and the settings button together so that
 * they cannot drift apart on this path. Reporting is a separate call, left to whoever knows that
 * the user chose.
 */
#include "ui/style_bar/gradient_previews.h"

#include "canvas/drawer_main.h"
#include "engine/gfx/image.h"
#include "foundation/analytics/analytics_handler.h"
#include "tools/fill/fill_drawer.h"
#include "tools/gradient/gradient_painter.h"

namespace coloring {

void gradientButtonController::ChangeColor() {
  if (!_config.gradientCreator) return;
  // The copy is made on the first call and kept, so later color changes repaint the same texture
  // and leave the base texture unpainted.
  if (!_buttonTexture) {
    _buttonTexture = Texture::Create(_config.baseTexture->Read());
    _config.gradientImage->SetTexture(_buttonTexture);
  }
  _config.gradientCreator->setImageGradientWithFullPicture(DrawerMain::Instance()->CurColor());
}

void gradientButtonController::applyValues(bool thisButtonActive) const {
  // A toggle also calls this when it goes off; without the check, the preset being left would be
  // applied and reported.
  if (!thisButtonActive || !_config.gradientCreator) return;
  const GradientSettings& preset = _config.gradientCreator->gradient;
  UseGradient(preset);
  ReportGradientChoice(preset.gradientType);
}

void gradientSettingsButton::setActualGradient(GradientType type, float intensity, float rotation, bool inverse) {
  // Without a painter there is no preview to update, but UseGradient has already set the fill tool
  // by then.
  if (!_settingButtonGradient) return;
  GradientSettings& gradient = _settingButtonGradient->gradient;
  gradient.intensity = intensity;
  gradient.rotation = rotation;
  gradient.useInverse = inverse;
  gradient.gradientType = type;
  _settingButtonGradient->setImageGradientWithFullPicture(DrawerMain::Instance()->CurColor());
}

void UseGradient(const GradientSettings& gradient) {
  FillDrawer::Instance()->gradient = gradient;
  gradientSettingsButton::Instance()->setActualGradient(gradient.gradientType, gradient.intensity, gradient.rotation,
                                                        gradient.useInverse);
}

void ReportGradientChoice(GradientType type) {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ChangeGradient, "GradientType", NameOf(type));
  AnalyticsHandler::SetChangedGradient();
}

}  // namespace coloring
