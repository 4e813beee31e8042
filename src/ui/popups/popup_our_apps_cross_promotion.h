// Advertises the maker's other apps: one with its title and a store button, or a row of icons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace coloring {

class Button;
class Image;
class LocalizedLabel;

class PopupOurAppsCrossPromotion : public Component {
 public:
  enum class PromoPanels { None, SingleAppPanel, MultipleAppsPanel };

  struct App {
    // Identifies the app in the store link, in the list of clicked apps and in the remote choice
    // of the featured app.
    std::string GooglePlayPackageName;
    // The picture itself, not a name.
    Sprite IconPackageName;
    // A localization term, which the label translates; it is not the text to show.
    std::string TermPackageNameTitle;
  };

  struct Config {
    // AppToFeature returns pointers into this list and click handlers hold on to its elements, so
    // it has to stay unchanged once the panel is set up.
    std::vector<App> apps;
    int MaxMultipleAppsShown = 9;  // 0 or less for all.
    Handle<Node> PanelSingleAppPromotion;
    Handle<Node> PanelMultipleAppsPromotion;
    Handle<Image> ActivePromotionAppIcon;
    Handle<LocalizedLabel> ActiveLocalizedAppPromotionText;
    Handle<Button> ActiveButton;
    // Creates an icon button under the given parent. The row's limit relies on that, as it counts
    // the parent's children.
    std::function<Button&(Node& parent, const Sprite& icon)> iconTemplate;
    Handle<Node> PromotionPanelMultipleAppsRoot;
  };

  explicit PopupOurAppsCrossPromotion(Config config) : _config(std::move(config)) {}

  void OpenGooglePlayStoreUrl(const std::string& packageId);

 private:
  void OnCreate() override;

  void ShowPanel(PromoPanels panel);
  void SetupMultipleAppsPromotionPopup();
  void SetupSingleAppPromotionPopup();
  const App* AppToFeature() const;

  Config _config;
  // Tells OpenGooglePlayStoreUrl whether the click came from the single form, which then has to
  // give way to the row.
  PromoPanels _activePromoPanel = PromoPanels::None;
};

}  // namespace coloring
