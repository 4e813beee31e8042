/*
 * Adds the two share popups, the question about the puzzle app and the promotion of other apps to
 * the popup layer. Both share popups use the same frame and the same row of buttons, and differ in
 * what the buttons do. The app buttons of the first go to a controller on its own row, while those
 * of the gallery's popup are returned, for the caller to pass on to the SocialManager.
 */
#include "app/screens/service_popups.h"

#include "app/kit/dialog.h"
#include "app/kit/shapes.h"
#include "app/screens/share_buttons.h"
#include "engine/widgets/grid_layout.h"
#include "services/sharing/puzzle.h"
#include "services/sharing/share_on_finish_controller.h"
#include "ui/popups/popup_our_apps_cross_promotion.h"

namespace coloring {
namespace {

// Returns the row still empty, for the caller to fill with buttons.
Node& AddSharePopup(Node& layer, PopupType type) {
  kit::Dialog dialog = kit::AddPopup(layer, type);
  dialog.Heading("share-fill", theme::kTeal, "Popup_title_share");
  dialog.Row("Gap", 0);  // The room that a text would leave above the buttons.
  return dialog.Row("ShareButtons", kShareRowHeight);
}

void AddShareDrawing(Node& layer) {
  Node& row = AddSharePopup(layer, PopupType::ShareDrawing);
  // Both handlers are static functions of the controller, so they can be wired before the
  // controller is added to the row. It has to come after the buttons, because its config takes two
  // of them.
  const AppButtons apps =
      AddShareButtons(row, ShareOnFinishController::SharePageWithMethod, ShareOnFinishController::TryPuzzle);
  row.Add<ShareOnFinishController>(ShareOnFinishController::Config{apps.facebook, apps.whatsApp});
}

SocialManager::Config AddShareFromGallery(Node& layer) {
  // This handler and the next close the popups before they act. The other way round, a popup
  // opened by the sharing or by the puzzle would be closed along with the rest.
  const auto share = [](const std::string& mode) {
    PopupLayer::Get().CloseAllPopups();
    SocialManager::ShareImageFromGallery(mode);
  };
  const auto puzzle = [] {
    PopupLayer::Get().CloseAllPopups();
    Puzzle::Instance()->puzzleFromGallery();
  };
  const AppButtons apps = AddShareButtons(AddSharePopup(layer, PopupType::ShareFromGallery), share, puzzle);
  // The fields are filled by position and all come from nodes, so a swapped pair would still
  // compile.
  return {apps.facebook, apps.twitter, apps.whatsApp};
}

void AddPuzzleQuestion(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::PuzzleAskDownload);
  dialog.Heading("puzzle-fill", theme::kViolet, "Popup_title_puzzle");
  dialog.Text("Popup_description_puzzle");
  dialog.YesNo([] { Puzzle::Instance()->GoToPuzzleAppDownloadPage(); }, kit::Closes(PopupType::PuzzleAskDownload),
               {"Button_get_app", theme::kViolet}, kit::QuietPill("Button_later"));
}

// Samples, for a publisher to replace.
std::vector<PopupOurAppsCrossPromotion::App> OtherApps() {
  std::vector<PopupOurAppsCrossPromotion::App> apps;
  for (const std::string name : {"puzzle", "paint", "animalpuzzle", "doodle", "music", "space"}) {
    // One name leads to everything else: "doodle" completes the id, the id completes the path of
    // the icon, and OtherApp_doodle is the term for the text. A new name therefore needs an icon
    // and a text to match.
    const std::string id = "org.example." + name;
    apps.push_back({id, LoadSprite("OtherAppIcons/iconsheet/" + id), "OtherApp_" + name});
  }
  return apps;
}

// The template for one icon in the promotion of several apps. It gets an empty placement, as the
// grid of that panel lays it out.
Button& AddAppIcon(Node& parent, const Sprite& icon) {
  Button& button = kit::AddButton(parent, icon.name, {});
  kit::FaceOf(button).Add<Image>(Image::Config{.sprite = icon});
  return button;
}

void AddOtherApps(Node& layer) {
  kit::Dialog dialog = kit::AddPopup(layer, PopupType::OtherApps, kit::PopupKind::Promotion);
  dialog.Title("Popup_title_other_apps");

  // Of these 260 units the icon takes the top 140 and the text those from 148 to 188, which leaves
  // 72 for the button at the bottom.
  Node& single = dialog.Row("SingleApp", 260);
  // The height of 0 is only a start: the grid fits the row to its content once icons are added.
  Node& several = dialog.Row("MultipleApps", 0);
  several.Add<GridLayout>(GridLayout::Config{.lanes = 3, .spacing = glm::vec2(theme::kGap), .fitContent = true});
  dialog.Card().Add<PopupOurAppsCrossPromotion>(PopupOurAppsCrossPromotion::Config{
      .apps = OtherApps(),
      .PanelSingleAppPromotion = single,
      .PanelMultipleAppsPromotion = several,
      .ActivePromotionAppIcon =
          single.AddChild("AppIcon", Placement::Top(140)).Add<Image>(Image::Config{.preserveAspect = true}),
      .ActiveLocalizedAppPromotionText = kit::AddTerm(single, "", Placement::Top(40, 148), {.size = 24}),
      .ActiveButton = kit::AddPillButton(single, "GetApp", Placement::Bottom(theme::kPillHeight), {"Button_get_app"}),
      .iconTemplate = AddAppIcon,
      .PromotionPanelMultipleAppsRoot = several});
}

}  // namespace

// The returned config refers to buttons inside the gallery's share popup, so it is of use only
// while that popup's nodes exist.
SocialManager::Config BuildServicePopups(Node& popupLayer) {
  AddShareDrawing(popupLayer);
  AddPuzzleQuestion(popupLayer);
  AddOtherApps(popupLayer);
  return AddShareFromGallery(popupLayer);
}

}  // namespace coloring
