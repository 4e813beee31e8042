/*
 * Builds the two places where a finished drawing can be shared, turned into a puzzle or left for
 * home. Both use AddShareButtons and the same home pill, but the bar calls ShareOnFinishController
 * and UI2020MainController, while the popup sends its buttons to the FinishPopupView on its own
 * card.
 */
#include "app/screens/coloring/finish.h"

#include "app/kit/buttons.h"
#include "app/kit/dialog.h"
#include "app/screens/share_buttons.h"
#include "ui/panels/finish_popup_view.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/ui2020_main_controller.h"
#include "ui/tutorial/tutorial_bumb.h"

namespace coloring {
namespace {

kit::PillLook HomePill() { return {"Finish_home", theme::kTeal}; }

}  // namespace

Node& BuildFinishBar(Node& bottomBar) {
  Node& panel = bottomBar.AddChild("ShareOnFinishGUI", Placement::Fill());
  // As wide as the panel less its margins, but at most 440.
  Node& column = panel.AddChild(
      "Column", Placement::Centered({std::min(panel.Size().x - 2 * theme::kMargin, 440.f), panel.Size().y}));
  kit::AddTerm(column, "Finish_title", Placement::Top(40, 14), {.size = theme::kHeadingSize});

  const AppButtons apps =
      AddShareButtons(column.AddChild("ShareButtons", Placement::Top(kShareRowHeight, 68)),
                      ShareOnFinishController::SharePageWithMethod, ShareOnFinishController::TryPuzzle);
  panel.Add<ShareOnFinishController>(ShareOnFinishController::Config{apps.facebook, apps.whatsApp});

  // The node comes from AddShareButtons, so this has to follow that call, and the name must stay
  // the same there.
  Node& share = *column.FindDescendant("Share");
  share.Get<Button>()->OnClick.Subscribe(&share.Add<tutorialBumb>(1), &tutorialBumb::endTutorial);

  // The main controller is added after the bottom bar is built, so it is looked up on the tap.
  kit::AddPillButton(column, "Home", Placement::Bottom(theme::kPillHeight, 22), HomePill(),
                     [] { UI2020MainController::Instance()->GoHomeAfterFinish(); });
  return panel;
}

Node& BuildFinishPopup(Node& container, PopupView& view) {
  kit::Dialog dialog(container, "FinishPopup");
  Node& card = dialog.Card();
  // The view needs the share buttons' handles and is added last, so the handlers fetch it from the
  // card when they run. They copy this lambda, since the local one is gone by then.
  const auto popup = [&card] { return card.Get<FinishPopupView>(); };

  dialog.CloseButton([popup] { popup()->ClosePopup(); });
  dialog.Heading("stars", theme::kSun, "Finish_title");
  dialog.Text("Finish_description");
  const AppButtons apps = AddShareButtons(
      dialog.Row("ShareButtons", kShareRowHeight),
      [popup](const std::string& method) { popup()->SharePageWithMethod(method); },
      [popup] { popup()->handlePuzzleButton(); });
  dialog.Pill("FinishHome", HomePill(), [popup] { popup()->handleHomeButton(); });
  card.Add<FinishPopupView>(FinishPopupView::Config{{apps.facebook, apps.whatsApp}, view});
  return card;
}

}  // namespace coloring
