#include "app/wiring/foundation.h"

#include "app/theme.h"
#include "engine/core/application.h"
#include "engine/text/label.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/language_manager.h"
#include "foundation/performance/set_performance.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/scene_layers.h"
#include "foundation/settings/ab_test.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/day_tool.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

// A line at the very top of the screen, over everything. It is measured in pixels.
Label& AddFrameRateOverlay(Node& scene) {
  constexpr int kTopmost = 30'000;
  constexpr Color kDarkBlue{0, 0, 0.5f, 1};
  const int height = Screen::Height() * 2 / 100;
  const int fontSize = Screen::Height() * 2 / 110;

  Node& node = scene.AddChild("FrameRateOverlay", Placement::Top(static_cast<float>(height)));
  node.SetSorting(sorting_layer::kOverlay, kTopmost);
  node.SetLayer(object_layer::kUI);
  return node.Add<Label>(Label::Config{.font = theme::UiFont(),
                                       .size = static_cast<float>(fontSize),
                                       .color = kDarkBlue,
                                       .alignment = anchor::kTopLeft});
}

}  // namespace

void BuildFoundation(Node& scene) {
  // After the app settings, which switch the log on. They ask the day counter before its turn, and it counts then.
  scene.AddChild("AppSettings").Add<AppSettings>();
  scene.AddChild("DayTool").Add<DayTool>();
  scene.AddChild("SettingsTheme").Add<SettingsTheme>();
  scene.AddChild("AnalyticsHandler").Add<AnalyticsHandler>();
  scene.AddChild("RemoteSettings").Add<RemoteSettings>();
  scene.AddChild("ABTest").Add<ABTest>();

  SetPerformance::Config performance;
  if (AppSettings::IsRunningAsBeta()) {
    const Handle<Label> overlay = AddFrameRateOverlay(scene);
    performance.showOverlay = [overlay](const std::string& line) { overlay->SetText(line); };
  }
  scene.AddChild("SetPerformance").Add<SetPerformance>(std::move(performance));

  scene.AddChild("LanguageManager").Add<LanguageManager>();
  scene.AddChild("SaveLoad").Add<SaveLoad>();
}

}  // namespace coloring
