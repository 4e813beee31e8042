/*
 * Builds the start screen: a background picture and a centred column with the title, a large card
 * for choosing a page, two rows of smaller choices and a line of round extras. Taps go straight to
 * the window manager, the popups, the canvas or the language manager, which are looked up at that
 * moment and not during the build. Two events change the layout later: the ad banner's height
 * shrinks the column, and the remote settings show or hide one button. The caller gets back the
 * panel, the design choice and the review button.
 */
#include "app/screens/index_screen.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "canvas/coloring.h"
#include "catalogue/views/index_buttons.h"
#include "catalogue/views/index_layout.h"
#include "engine/core/application.h"
#include "engine/widgets/linear_layout.h"
#include "foundation/helpers/language_manager.h"
#include "foundation/remote/remote_settings.h"
#include "services/ads/ads_sdk_adapter.h"
#include "ui/navigation/window_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/promo_rules.h"
#include "ui/widgets/disable_object_when.h"

namespace coloring {
namespace {

constexpr float kRowHeight = 122;
constexpr float kRowGap = 18;

Node& AddPanel(Node& screens) {
  Node& panel = screens.AddChild("Index", Placement::Fill());
  panel.Add<TouchArea>();
  panel.SetClipsChildren(true);
  // The picture is wider than any screen, which shows its middle.
  const glm::vec2 size = glm::vec2(4.f / 3, 1) * std::max(Screen::kUiHeight, Screen::UiSize().x * 0.75f);
  // The size keeps a ratio of 4 to 3 and covers the full width: a screen 1600 units wide needs a
  // height of at least 1600 * 0.75 = 1200, which makes the picture at least 1600 wide. The panel
  // clips what sticks out.
  auto& background = panel.AddChild("Background", Placement::Centered(size)).Add<Image>();
  panel.Add<IndexLayout>(IndexLayout::Config{.imgBackground = background});
  return panel;
}

void AddPagesCard(Node& column) {
  const Action choosePage = [] { WindowManager::instance()->BtnColoringPagesOverview(); };
  // Takes up 212 to 622 from the top of the column, which leaves 22 before the first row at 644. A
  // change of height has to be matched in AddRow.
  Node& face = kit::FaceOf(kit::AddButton(column, "IndexPages", Placement::Top(410, 212), choosePage));
  Node& card = kit::AddCard(face, "Card", Placement::Fill(), 30);
  // The bottom inset clears the pill, which ends at 20 + 62 = 82, and leaves 10 between them.
  kit::AddPicture(card, "Pictures/index_mandala", Placement::Fill({.left = 14, .bottom = 92, .right = 14, .top = 14}));
  Node& pill = kit::AddDisc(card, "Pill", Placement::Bottom(62, 20, 24), theme::kAccent).GetNode();
  kit::AddTerm(pill, "Index_choose_page", Placement::Fill({.left = 16, .right = 16}), {.size = 26, .color = kWhite});
}

// Whatever is active in it shares the width.
Node& AddRow(Node& column, int index) {
  // Row 0 starts at 644 and row 1 at 644 + 122 + 18 = 784, which ends at 906.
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
  ScreenName leadsTo;
};

Node& AddChoice(Node& row, const Choice& choice, Action onClick) {
  Button& button = kit::AddButton(row, choice.name, {}, std::move(onClick));
  // A preferred width of 0 with equal flexibility makes the choices equally wide whatever their
  // texts are: two in a row of 560 get (560 - 18) / 2 = 271 each.
  button.GetNode().Add<LayoutElement>(LayoutElement::Config{.preferredWidth = 0, .flexible = 1});
  Node& card = kit::AddCard(kit::FaceOf(button), "Card", Placement::Fill());
  Node& badge = kit::AddBadge(card, choice.icon, choice.color, Placement::At(anchor::kTop, {0, -46}, {60, 60}));
  Node& text = kit::AddTerm(card, choice.term, Placement::Bottom(32, 10, 10)).GetNode();
  Image& icon = *badge.GetInChildren<Image>();
  // Both states use the same icon, so a selected choice differs only in the colour of its text.
  // The sprite is read from the badge here, after the badge has loaded it.
  button.GetNode().Add<IndexButtons>(IndexButtons::Config{.screenName = choice.leadsTo,
                                                          .image = icon,
                                                          .selectedImage = icon.GetSprite(),
                                                          .unselectedImage = icon.GetSprite(),
                                                          .buttonText = text.Get<Label>(),
                                                          .selectedTextColor = choice.color,
                                                          .unselectedTextColor = theme::kInk});
  return button.GetNode();
}

// Offered only where the remote settings promote other apps at all.
void AddMoreAppsButton(Node& parent, const Placement& placement) {
  Node& button = kit::AddRoundButton(parent, "IndexMoreApps", placement, {"grid-fill"}, [] {
                   PopupManager::instance()->ShowMorePopup(true);
                 }).GetNode();
  // Hidden until the settings arrive. Each later arrival decides afresh, so the button can also
  // disappear again.
  button.SetActive(false);
  RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(&button, [&button] {
    button.SetActive(IsPromotedAtAnyMoment(PopupType::OtherApps, RemoteSettings::Settings()));
  });
}

}  // namespace

IndexScreen BuildIndexScreen(Node& screens) {
  Node& panel = AddPanel(screens);
  const float width = std::clamp(Screen::UiSize().x - 80, Screen::UiSize().x * 0.5f, 560.f);
  Node& column = panel.AddChild("Column", Placement::Centered({std::max(width, 384.f), Screen::kUiHeight}));
  kit::AddAppTitle(column, 36);
  AddPagesCard(column);

  // It shrinks rather than lie under an ad banner.
  AdsSdkAdapter::OnBannerHeightSet.Subscribe(&column, [&column](int pixels) {
    const float taken = static_cast<float>(pixels) / Screen::PixelsPerUiUnit();
    // The column is as high as kUiHeight and scales about its centre, so shrinking it by `taken`
    // pulls in both ends by half of that. Moving it up by the same half puts the top back where it
    // was and frees the whole of `taken` at the bottom. For a banner of 100 units it moves up by
    // 50. A height of 0 restores the full size.
    column.SetScale(glm::vec2(1 - taken / Screen::kUiHeight));
    column.SetAnchoredPosition({0, taken / 2});
  });

  Node& upper = AddRow(column, 0);
  AddChoice(upper,
            {"IndexBlank", "Index_blank_page", "file-earmark-plus-fill", theme::kTeal, ScreenName::EmptyColoringPage},
            [] { Coloring::Instance()->ShowClearCanvas(); });
  AddChoice(upper, {"IndexMystery", "Index_mystery", "question-lg", theme::kViolet, ScreenName::Mystery}, [] {
    WindowManager::instance()->BtnMysteryPage();
    PopupManager::instance()->ShowMysteryPopup(true);
  });

  Node& lower = AddRow(column, 1);
  Node& design =
      AddChoice(lower, {"IndexDesign", "Index_design", "flower1", theme::kSun, ScreenName::MandalaCreator}, [] {
        WindowManager::instance()->BtnMandalaCreator();
        Coloring::Instance()->ShowCreatorCanvas();
      });
  AddChoice(lower, {"IndexGallery", "Index_gallery", "images", theme::kAccent, ScreenName::Gallery},
            [] { WindowManager::instance()->BtnSavedColoringPages(); });

  // Full size, since the column shrinks for an ad banner: by up to a seventh on a tablet.
  Node& extras = column.AddChild("Extras", Placement::Bottom(theme::kRoundButtonSize, 20));
  // No element here is flexible, so the buttons keep their size, and one that is inactive leaves
  // no gap.
  extras.Add<LinearLayout>(LinearLayout::Config{.spacing = 18});
  const Placement round = Placement::Centered(kit::kRoundButtonSize);
  Node& review = kit::AddRoundButton(extras, "IndexReview", round, {"star-fill"}, [] {
                   PopupManager::instance()->ShowReviewClean();
                 }).GetNode();
  // Takes the button away once a review has been done, which also closes up the row.
  review.Add<DisableObjectWhen>(DisableObjectWhen::Config{.disableWhenReviewDone = true});
  AddMoreAppsButton(extras, round);
  kit::AddRoundButton(extras, "IndexLanguage", round, {"translate"},
                      [] { LanguageManager::Instance()->SelectNextLanguage(); });

  // The order must match the fields of IndexScreen, since all three are nodes and a swap could go
  // unnoticed.
  return {panel, design, review};
}

}  // namespace coloring
