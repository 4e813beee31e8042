#include "app/screens/coloring/finish.h"

#include "app/kit/dialog.h"
#include "engine/widgets/linear_layout.h"
#include "ui/panels/finish_popup_view.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {
namespace {

constexpr float kCaptionHeight = 24;
constexpr float kShareRowHeight = theme::kRoundButtonSize + kCaptionHeight + 2;
constexpr float kShareButtonWidth = 68;

// These two are hidden until their apps are found.
struct AppButtons {
  Node& facebook;
  Node& whatsApp;
};

AppButtons AddShareButtons(Node& row, const std::function<void(const std::string& method)>& share, Action puzzle) {
  row.Add<LinearLayout>(LinearLayout::Config{.spreadEvenly = true});
  const auto add = [&row](const std::string& name, std::string_view icon, Color color, Action onClick) -> Node& {
    Button& button =
        kit::AddButton(row, name, Placement::Centered({kShareButtonWidth, kShareRowHeight}), std::move(onClick));
    Node& face = kit::FaceOf(button);
    const Placement disc = Placement::At(anchor::kTop, {0, -theme::kRoundButtonSize / 2}, kit::kRoundButtonSize);
    kit::DressAsRound(face.AddChild("Disc", disc), {icon, color, kWhite});
    kit::AddTerm(face, "Finish_" + name, Placement::Bottom(kCaptionHeight), {.size = 15});
    return button.GetNode();
  };

  add("Share", "share-fill", theme::kAccent, std::bind_front(share, "all"));
  const AppButtons apps{add("ShareFacebook", "facebook", Color::FromHex(0x3B78E7), std::bind_front(share, "face")),
                        add("ShareWhatsApp", "whatsapp", Color::FromHex(0x2DB85C), std::bind_front(share, "whatsapp"))};
  apps.facebook.SetActive(false);
  apps.whatsApp.SetActive(false);
  add("ShareMail", "envelope-fill", theme::kSun, std::bind_front(share, "mail"));
  add("Puzzle", "puzzle-fill", theme::kViolet, std::move(puzzle));
  return apps;
}

kit::PillLook HomePill() { return {"Finish_home", theme::kTeal}; }

}  // namespace

Node& BuildFinishBar(Node& bottomBar) {
  Node& panel = bottomBar.AddChild("ShareOnFinishGUI", Placement::Fill());
  Node& column = panel.AddChild(
      "Column", Placement::Centered({std::min(panel.Size().x - 2 * theme::kMargin, 440.f), panel.Size().y}));
  kit::AddTerm(column, "Finish_title", Placement::Top(40, 14), {.size = theme::kHeadingSize});

  // PENDING(services): a ShareOnFinishController on `panel`, with `apps`; these two actions are its
  // SharePageWithMethod and TryPuzzle
  [[maybe_unused]] const AppButtons apps = AddShareButtons(
      column.AddChild("ShareButtons", Placement::Top(kShareRowHeight, 68)), [](const std::string&) {}, [] {});

  kit::AddPillButton(column, "Home", Placement::Bottom(theme::kPillHeight, 22), HomePill(),
                     [] { UI2020MainController::Instance()->GoHomeAfterFinish(); });
  return panel;
}

Node& BuildFinishPopup(Node& container, PopupView& view) {
  kit::Dialog dialog(container, "FinishPopup");
  Node& card = dialog.Card();
  const auto popup = [&card] { return card.Get<FinishPopupView>(); };

  dialog.CloseButton([popup] { popup()->ClosePopup(); });
  dialog.Heading("stars", theme::kSun, "Finish_title");
  dialog.Text("Finish_description");
  const AppButtons apps = AddShareButtons(
      dialog.Row("ShareButtons", kShareRowHeight),
      [popup](const std::string& method) { popup()->SharePageWithMethod(method); },
      [popup] { popup()->handlePuzzleButton(); });
  dialog.Pill("FinishHome", HomePill(), [popup] { popup()->handleHomeButton(); });
  card.Add<FinishPopupView>(FinishPopupView::Config{apps.facebook, apps.whatsApp, view});
  return card;
}

}  // namespace coloring
