#include "app/screens/index_screen.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "canvas/coloring.h"
#include "engine/core/application.h"
#include "engine/widgets/linear_layout.h"
#include "foundation/helpers/language_manager.h"
#include "ui/navigation/window_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/disable_object_when.h"

namespace coloring {
namespace {

constexpr float kRowHeight = 122;
constexpr float kRowGap = 18;

void AddTitle(Node& column) {
  kit::AddText(column, "Coloring", Placement::Top(110, 36), {.size = 76, .font = theme::TitleFont()});
  kit::AddText(column, "Book", Placement::Top(92, 112),
               {.size = 62, .color = theme::kAccent, .font = theme::TitleFont()});
}

void AddPagesCard(Node& column) {
  const Action choosePage = [] { WindowManager::instance()->BtnColoringPagesOverview(); };
  Node& face = kit::FaceOf(kit::AddButton(column, "IndexPages", Placement::Top(410, 212), choosePage));
  Node& card = kit::AddCard(face, "Card", Placement::Fill(), 30);
  kit::AddPicture(card, "Pictures/index_mandala", Placement::Fill({.left = 14, .bottom = 92, .right = 14, .top = 14}));
  Node& pill = kit::AddDisc(card, "Pill", Placement::Bottom(62, 20, 24), theme::kAccent).GetNode();
  kit::AddTerm(pill, "Index_choose_page", Placement::Fill({.left = 16, .right = 16}), {.size = 26, .color = kWhite});
}

// Whatever is active in it shares the width.
Node& AddRow(Node& column, int index) {
  const float fromTop = 644 + static_cast<float>(index) * (kRowHeight + kRowGap);
  Node& row = column.AddChild("Row", Placement::Top(kRowHeight, fromTop));
  row.Add<LinearLayout>(LinearLayout::Config{.spacing = kRowGap, .stretchAcross = true});
  return row;
}

struct Choice {
  std::string name;
  std::string term;
  std::string_view icon;
  Color color;
};

Node& AddChoice(Node& row, const Choice& choice, Action onClick) {
  Button& button = kit::AddButton(row, choice.name, {}, std::move(onClick));
  button.GetNode().Add<LayoutElement>(LayoutElement::Config{.preferredWidth = 0, .flexible = 1});
  Node& card = kit::AddCard(kit::FaceOf(button), "Card", Placement::Fill());
  kit::AddBadge(card, choice.icon, choice.color, Placement::At(anchor::kTop, {0, -46}, {60, 60}));
  kit::AddTerm(card, choice.term, Placement::Bottom(32, 10, 10));
  return button.GetNode();
}

}  // namespace

IndexScreen BuildIndexScreen(Node& screens) {
  // PENDING(catalogue): the background picture and IndexLayout
  Node& panel = kit::AddBackdrop(screens, "Index");
  const float width = std::clamp(Screen::UiSize().x - 80, Screen::UiSize().x * 0.5f, 560.f);
  Node& column = panel.AddChild("Column", Placement::Centered({std::max(width, 384.f), Screen::kUiHeight}));
  AddTitle(column);
  AddPagesCard(column);

  Node& upper = AddRow(column, 0);
  AddChoice(upper, {"IndexBlank", "Index_blank_page", "file-earmark-plus-fill", theme::kTeal},
            [] { Coloring::Instance()->ShowClearCanvas(); });
  AddChoice(upper, {"IndexMystery", "Index_mystery", "question-lg", theme::kViolet}, [] {
    WindowManager::instance()->BtnMysteryPage();
    PopupManager::instance()->ShowMysteryPopup(true);
  });

  Node& lower = AddRow(column, 1);
  Node& design = AddChoice(lower, {"IndexDesign", "Index_design", "flower1", theme::kSun}, [] {
    WindowManager::instance()->BtnMandalaCreator();
    Coloring::Instance()->ShowCreatorCanvas();
  });
  AddChoice(lower, {"IndexGallery", "Index_gallery", "images", theme::kAccent},
            [] { WindowManager::instance()->BtnSavedColoringPages(); });

  Node& extras = column.AddChild("Extras", Placement::Bottom(48, 24));
  extras.Add<LinearLayout>(LinearLayout::Config{.spacing = 22});
  const Placement small = Placement::Centered({48, 48});
  Node& review = kit::AddRoundButton(extras, "IndexReview", small, {"star-fill"}, [] {
                   PopupManager::instance()->ShowReviewClean();
                 }).GetNode();
  review.Add<DisableObjectWhen>(DisableObjectWhen::Config{.disableWhenReviewDone = true});
  // PENDING(services): "IndexMoreApps" (grid-fill, ShowMorePopup), shown only while a promotion list names OtherApps
  kit::AddRoundButton(extras, "IndexLanguage", small, {"translate"},
                      [] { LanguageManager::Instance()->SelectNextLanguage(); });

  return {panel, design, review};
}

}  // namespace coloring
