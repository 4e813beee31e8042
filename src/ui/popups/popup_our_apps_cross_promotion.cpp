/*
 * Fills the panel that promotes other apps, either with one featured app or with a row of icons.
 * OnCreate picks the form from the remote mode, and the single form falls back to the row when
 * AppToFeature finds nothing. Both kinds of button lead to OpenGooglePlayStoreUrl, which remembers
 * the clicked app in the preferences so that it is not featured again. After a click in the single
 * form the panel changes to the row, and never back, so the row is filled only once.
 */
#include "ui/popups/popup_our_apps_cross_promotion.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/text/localization.h"
#include "engine/text/localized_label.h"
#include "engine/widgets/button.h"
#include "foundation/helpers/store_links.h"
#include "foundation/helpers/strings.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "ui/popups/popup_manager.h"

namespace coloring {
namespace {

std::string ClickedApps() { return Preferences::Get().GetString(pref::kAppCrossPromoClicked); }

// By whole ids, since one id may begin another.
bool WasClicked(const std::string& packageId) { return std::ranges::count(Split(ClickedApps(), ','), packageId) > 0; }

// Rejects malformed ids and the running app itself, which should not advertise its own store page.
bool IsAnotherApp(const std::string& packageId) {
  return IsPackageId(packageId) && packageId != SettingsTheme::PackageName();
}

// Clicked apps are barred from the single form only; the row tests IsAnotherApp and goes on
// showing them.
bool MayBeFeatured(const std::string& packageId) { return IsAnotherApp(packageId) && !WasClicked(packageId); }

}  // namespace

void PopupOurAppsCrossPromotion::OnCreate() {
  Log::Info("Setting up the cross-promotion panel");
  const std::string& mode = RemoteSettings::Settings().popup_otherapps_mode;
  // Range leaves out its upper bound, so "5050" draws 0 or 1 and features one app in half of the
  // cases. Modes other than "single" and "5050" give the row.
  const bool showsOne = mode == "single" || (mode == "5050" && Random::Range(0, 2) == 0);
  showsOne ? SetupSingleAppPromotionPopup() : SetupMultipleAppsPromotionPopup();
}

void PopupOurAppsCrossPromotion::ShowPanel(PromoPanels panel) {
  _activePromoPanel = panel;
  _config.PanelSingleAppPromotion->SetActive(panel == PromoPanels::SingleAppPanel);
  _config.PanelMultipleAppsPromotion->SetActive(panel == PromoPanels::MultipleAppsPanel);
}

void PopupOurAppsCrossPromotion::SetupMultipleAppsPromotionPopup() {
  ShowPanel(PromoPanels::MultipleAppsPanel);
  Node& row = *_config.PromotionPanelMultipleAppsRoot;
  for (const App& app : _config.apps) {
    if (!IsAnotherApp(app.GooglePlayPackageName)) continue;
    // The handler keeps a reference into _config.apps, so that list must not change after the
    // setup.
    _config.iconTemplate(row, app.IconPackageName).OnClick.Subscribe(this, [this, &app] {
      OpenGooglePlayStoreUrl(app.GooglePlayPackageName);
    });
    // Tested after adding, when the count is at least 1. A maximum of 9 stops after the ninth
    // icon, while 0 or a negative number never matches and lets all through.
    if (row.ChildCount() == _config.MaxMultipleAppsShown) break;
  }
}

void PopupOurAppsCrossPromotion::SetupSingleAppPromotionPopup() {
  Log::Info("SETTING SINGLE APP PROMOPOPUP");
  const App* app = AppToFeature();
  // Nothing to feature, for instance because the user has already clicked each listed app.
  if (!app) return SetupMultipleAppsPromotionPopup();
  ShowPanel(PromoPanels::SingleAppPanel);
  _config.ActivePromotionAppIcon->SetSprite(app->IconPackageName);
  Log::Info("PROMOPOPUP term: {}", Localization::Text(app->TermPackageNameTitle));
  _config.ActiveLocalizedAppPromotionText->SetTerm(app->TermPackageNameTitle);
  _config.ActiveButton->OnClick.Subscribe(this, [this, app] { OpenGooglePlayStoreUrl(app->GooglePlayPackageName); });
}

const PopupOurAppsCrossPromotion::App* PopupOurAppsCrossPromotion::AppToFeature() const {
  const std::vector<App>& apps = _config.apps;
  // The remotely named app goes first, unless it is malformed, this app itself or already clicked;
  // then a random one is sought below.
  if (const std::string& wanted = RemoteSettings::Settings().popup_otherapp_singleapp; MayBeFeatured(wanted)) {
    // One that is not listed has neither icon nor title.
    const auto listed = std::ranges::find(apps, wanted, &App::GooglePlayPackageName);
    return listed == apps.end() ? nullptr : &*listed;
  }
  // Starts at a random place and goes round once. With 4 apps and first = 3 the order is 3, 0, 1,
  // 2, so an app that qualifies is found wherever it stands.
  const std::size_t first = Random::Range(0, static_cast<int>(apps.size()));
  for (std::size_t i = 0; i < apps.size(); ++i) {
    if (const App& app = apps[(first + i) % apps.size()]; MayBeFeatured(app.GooglePlayPackageName)) return &app;
  }
  return nullptr;
}

void PopupOurAppsCrossPromotion::OpenGooglePlayStoreUrl(const std::string& packageId) {
  const std::optional<std::string> link = StoreLink(packageId, "CrossPromo_");
  if (!link) return;
  Log::Info("Opening the store page of {}", packageId);
  UrlOpener::Get().Open(*link);
  // Keeps the stored list free of duplicates, since icons in the row can be clicked again.
  if (!WasClicked(packageId))
    Preferences::Get().SetString(pref::kAppCrossPromoClicked, ClickedApps() + "," + packageId);
  // Must precede CloseAllPopups, which is the closing it is meant for.
  PopupManager::instance()->SetPopupInstantClose(true);
  PopupManager::instance()->CloseAllPopups();
  // The featured app now counts as clicked, so the panel shows the row the next time it opens.
  if (_activePromoPanel == PromoPanels::SingleAppPanel) SetupMultipleAppsPromotionPopup();
}

}  // namespace coloring
