/*
 * Fills the popup root from the bottom up with the wait panel, the layer of popups and the privacy
 * panel, and puts the PopupManager on the layer. On the way the builders store in one config the
 * labels, the icon and the panels that the manager works with, so the manager can only be added
 * once they have all run. Button handlers that need it call PopupManager::instance() when pressed,
 * because it does not exist while they are being wired.
 */
#include "app/screens/popups.h"

#include "app/kit/dialog.h"
#include "app/kit/shapes.h"
#include "canvas/coloring.h"
#include "engine/scene/animator.h"
#include "foundation/ports/navigator.h"
#include "foundation/scene_layers.h"
#include "foundation/settings/settings_theme.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_privacy_policy.h"
#include "ui/popups/popup_screen.h"

namespace coloring {
namespace {

using kit::Closes;
using kit::PopupKind;

// The topic completes both terms: "clear" gives Popup_title_clear and Popup_description_clear, so
// a new topic needs both texts. Yes is the same kit::Confirms() for every type, so what is deleted
// is not decided here.
void AddDeleteQuestion(Node& layer, PopupType type, const std::string& topic) {
  kit::Dialog dialog = kit::AddPopup(layer, type);
  dialog.Heading("trash-fill", theme::kAccent, "Popup_title_" + topic);
  dialog.Text("Popup_description_" + topic);
  dialog.YesNo(kit::Confirms(), Closes(type), {"Button_delete"}, kit::QuietPill("Button_keep"));
}

// No goes through the manager's ShowMysteryPopup(false) instead of the plain Closes that the other
// questions use, so putting it off is also something the manager hears of.
void AddMysteryQuestion(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::MysteryQuestion);
  dialog.Heading("question-lg", theme::kViolet, "Popup_title_mystery");
  dialog.Text("Popup_description_mystery");
  dialog.YesNo([] { Coloring::Instance()->ShowMysteryCanvas(); },
               [] { PopupManager::instance()->ShowMysteryPopup(false); }, {"Popup_mystery_start", theme::kViolet},
               kit::QuietPill("Button_later"));
}

// Yes ends the run, and what could not be written is lost. It guards the way out, so nothing may cover it, not even an
// ad.
void AddCloseQuestion(Node& layer, PopupManager::Config& config) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::CloseAndLoseDrawing);
  // The sorting goes on the node of the PopupScreen above the card, so that the whole popup is
  // raised and not just the card.
  dialog.Card().GetInParents<PopupScreen>()->GetNode().SetSorting(sorting_layer::kAlerts);
  // Both texts are set as it opens, for what is lost and why.
  config.CloseQuestionTitle = dialog.LongHeading("exclamation-triangle-fill", theme::kAccent, "");
  config.CloseQuestionText = dialog.Text("");
  dialog.YesNo(kit::Confirms(), Closes(PopupType::CloseAndLoseDrawing), {"Button_close_anyway"},
               kit::QuietPill("Button_stay"));
}

// The text starts empty and its label is handed back for the config, so that one popup can serve
// for different notices.
LocalizedLabel& AddNotification(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::Notification);
  dialog.Heading("exclamation-lg", theme::kSun, "Popup_title_notification");
  LocalizedLabel& text = dialog.Text("");
  dialog.Pill("Dismiss", {"Button_ok", theme::kTeal}, Closes(PopupType::Notification));
  return text;
}

// Both review popups have the same content and differ in type and kind. The dialog is returned so
// that the caller can add more to one of them.
kit::Dialog AddReview(Node& layer, PopupType type, PopupKind kind) {
  kit::Dialog dialog = kit::AddPopup(layer, type, kind);
  dialog.Heading("star-fill", theme::kSun, "Popup_title_review");
  dialog.Text("Popup_description_review");
  dialog.YesNo([] { PopupManager::instance()->BtnRateApp(); }, Closes(type), {"Popup_review_rate"},
               kit::QuietPill("Button_later"));
  return dialog;
}

void AddUpdateNotification(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::UpdateNotification, PopupKind::Promotion);
  dialog.Heading("gift-fill", theme::kTeal, "Popup_title_update");
  dialog.Text("Popup_description_update");
  // The address is asked for when the button is pressed, not when the popup is built.
  dialog.YesNo([] { Navigator::Get().OpenUrl(SettingsTheme::AppMarketUrl()); }, Closes(PopupType::UpdateNotification),
               {"Popup_update_now", theme::kTeal}, kit::QuietPill("Button_later"));
}

void AddZoomExplanation(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::ZoomExplain, PopupKind::Promotion);
  dialog.Heading("zoom-in", theme::kTeal, "Popup_title_zoom");
  dialog.Text("Popup_description_zoom");
  dialog.Pill("Dismiss", {"Button_ok", theme::kTeal}, Closes(PopupType::ZoomExplain));
}

void AddExampleVideo(Node& layer) {
  // A sample, for a publisher to replace.
  static constexpr std::string_view kVideoLink = "https://example.com/coloring-book/video";
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::ExampleYoutube);
  dialog.Heading("play-fill", theme::kAccent, "Popup_title_example_video");
  dialog.Text("Popup_description_example_video");
  // The handler can use kVideoLink without capturing it because the constant is static. As a plain
  // local it would have to be captured.
  dialog.YesNo([] { Navigator::Get().OpenUrl(kVideoLink); }, Closes(PopupType::ExampleYoutube),
               {"Popup_example_video_watch"}, kit::QuietPill("Button_later"));
}

// A row with an image stands where the other popups have their heading. Image and text are empty
// at first and are passed on through the config, since the app to show is not known while this is
// built.
void AddSpecificApp(Node& layer, PopupManager::Config& config) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::SpecificApp, PopupKind::Promotion);
  config.SpecificAppIcon = dialog.Row("Heading", 120).Add<Image>(Image::Config{.preserveAspect = true});
  dialog.Title("Popup_title_specific_app");
  config.SpecificAppText = dialog.Text("");
  dialog.YesNo([] { PopupManager::instance()->OpenSpecificAppUrl(); }, Closes(PopupType::SpecificApp),
               {"Button_get_app"}, kit::QuietPill("Button_later"));
}

Node& AddWaitPanel(Node& popupRoot) {
  Node& panel = popupRoot.AddInactiveChild("WaitPanel", Placement::Fill());
  // Covers the whole panel and takes the touches, so what lies beneath cannot be pressed during
  // the wait. The popups lie above it and stay usable.
  panel.Add<TouchArea>();
  Node& pill = kit::AddDisc(panel, "Pill", Placement::Centered({132, 68}), theme::kCard, kit::kSoftShadow).GetNode();
  kit::AddWaitDots(pill);
  return panel;
}

// This panel has no PopupType and lies on the root, beside the layer, so it is dressed by a Dialog
// made directly on it and not by kit::AddPopup. The policy component is added first, since the
// three buttons hold a reference to it. Accepting is the only answer offered; the links merely
// open the texts.
Node& AddPrivacyPanel(Node& popupRoot) {
  Node& panel = kit::AddBackdrop(popupRoot, "PrivacyPanel", theme::kScrim);
  panel.SetActive(false);
  auto& policy = panel.Add<PopupPrivacyPolicy>();
  kit::Dialog dialog(panel);
  dialog.Heading("shield-lock-fill", theme::kTeal, "Popup_title_privacy");
  dialog.Text("Popup_description_privacy");
  dialog.Pill("PrivacyAccept", {"Popup_privacy_accept"}, [&policy] { policy.Btn_Accept(); });
  Node& links = dialog.Row("Links", 44);
  // The two links share the row: the first runs from the left edge to the middle, the second from
  // the middle to the right edge.
  kit::AddPillButton(links, "PrivacyPolicy", Placement::Between(anchor::kBottomLeft, anchor::kTop),
                     kit::LinkPill("Popup_privacy_policy"), [&policy] { policy.Btn_PrivacyPolicy(); });
  kit::AddPillButton(links, "PrivacyTerms", Placement::Between(anchor::kBottom, anchor::kTopRight),
                     kit::LinkPill("Popup_privacy_terms"), [&policy] { policy.Btn_TermsOfService(); });
  return panel;
}

}  // namespace

Popups BuildPopups(Node& popupRoot) {
  PopupManager::Config config;
  // Under the popups, so that a notice can be answered while the wait panel still lingers.
  config.waitPanel = AddWaitPanel(popupRoot);
  Node& layer = popupRoot.AddChild("PopupLayer", Placement::Fill());
  layer.Add<Animator>();
  // Added after the layer, and so a later sibling that lies over the popups.
  config.popupPrivacyPolicy = AddPrivacyPanel(popupRoot);

  AddDeleteQuestion(layer, PopupType::ClearDrawing, "clear");
  AddDeleteQuestion(layer, PopupType::DeleteDrawingFromGallery, "delete_drawing");
  AddDeleteQuestion(layer, PopupType::DeleteCreatedMandala, "delete_mandala");
  AddMysteryQuestion(layer);
  config.NotificationText = AddNotification(layer);
  AddCloseQuestion(layer, config);

  AddReview(layer, PopupType::ReviewClean, PopupKind::Plain);
  // Only the promotion gets the link to stop being asked; the plain review popup is left with its
  // two buttons.
  AddReview(layer, PopupType::Review, PopupKind::Promotion).Link("DontAsk", "Button_dont_ask", [] {
    PopupManager::instance()->DontAskReviewPopup();
  });
  AddUpdateNotification(layer);
  AddZoomExplanation(layer);
  AddExampleVideo(layer);
  AddSpecificApp(layer, config);

  // The popupPrivacyPolicy is dereferenced here, so AddPrivacyPanel must have run. A popup that
  // needs a field in the config has to be built above this line.
  return {layer, *config.popupPrivacyPolicy, layer.Add<PopupManager>(config)};
}

}  // namespace coloring
