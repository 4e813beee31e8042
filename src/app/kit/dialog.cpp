/*
 * Stacks the rows of a popup in one vertical layout, so the order of the calls is the order on the
 * card. AddPopup builds the screen, the dimmed backdrop and the card, then ties them to a bool of
 * the animator on `popups`; when that bool changes, Animate shows or hides the panel. The actions
 * for the buttons go back through PopupManager.
 */
#include "app/kit/dialog.h"

#include "app/kit/shapes.h"
#include "engine/core/application.h"
#include "engine/scene/animator.h"
#include "engine/scene/node_tweens.h"
#include "engine/widgets/linear_layout.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/promo_popup_screen.h"

namespace coloring::kit {
namespace {

constexpr float kPadding = 26;

Placement CardPlacement(float width) {
  // The height is 0 because the card's layout fits it to the content. The width is worked out
  // once, when the dialog is built.
  return Placement::Centered({std::min(width, Screen::UiSize().x - 2 * theme::kMargin), 0});
}

// Kills the running tween first: a hide that is still under way would otherwise finish later and
// switch off a panel that has just been shown again. Touches are refused from the start of a hide,
// so a second tap cannot hit a card that is already leaving.
void Animate(Node& panel, Node& card, bool shown) {
  Tweens::Kill(card);
  panel.SetIgnoresTouches(!shown);
  if (shown) {
    panel.SetActive(true);
    card.SetScale(glm::vec2(0.85f));
    TweenScale(card, 1, 0.22f).Eased(Ease::OutBack);
  } else if (panel.WorldBounds().IsEmpty()) {
    // With empty bounds there is nothing to see shrinking, so the panel goes at once.
    panel.SetActive(false);
  } else {
    TweenScale(card, 0.6f, 0.08f).Eased(Ease::InQuad).OnComplete([&panel] { panel.SetActive(false); });
  }
}

}  // namespace

// The dialog holds only a reference to the card, which belongs to the scene. Copies of a dialog
// therefore fill the same card, and AddPopup can return one by value.
Dialog::Dialog(Node& parent, std::string name, float width)
    : _card(AddCard(parent, std::move(name), CardPlacement(width), 34)) {
  _card.Add<TouchArea>();
  _card.Add<LinearLayout>(LinearLayout::Config{.axis = Axis::Vertical,
                                               .padding = Insets::All(kPadding),
                                               .spacing = theme::kGap,
                                               .stretchAcross = true,
                                               .fitContent = true});
}

// A card 440 wide leaves 388 for its rows.
float Dialog::InnerWidth() const { return _card.Size().x - 2 * kPadding; }

Node& Dialog::Row(std::string name, float height) {
  return _card.AddChild(std::move(name), Placement::Centered({InnerWidth(), height}));
}

void Dialog::Badge(std::string_view icon, Color color) {
  constexpr float kBadgeSize = 80;
  AddBadge(Row("Heading", kBadgeSize), icon, color, Placement::Centered({kBadgeSize, kBadgeSize}));
}

LocalizedLabel& Dialog::Heading(std::string_view icon, Color color, std::string term) {
  Badge(icon, color);
  return Title(std::move(term));
}

LocalizedLabel& Dialog::LongHeading(std::string_view icon, Color color, std::string term) {
  Badge(icon, color);
  return AddTerm(_card, std::move(term), {}, {.size = theme::kHeadingSize, .wrap = true});
}

LocalizedLabel& Dialog::Title(std::string term) {
  // As the first line it shares its row with the close button.
  const float inset = _card.FindDescendant("Heading") || !_card.FindDescendant("Close") ? 0 : 36;
  return AddTerm(Row("Title", 38), std::move(term), Placement::Fill({.left = inset, .right = inset}),
                 {.size = theme::kHeadingSize});
}

LocalizedLabel& Dialog::Text(std::string term) {
  LocalizedLabel& text = AddTerm(_card, std::move(term), {}, {.color = theme::kSoftInk, .wrap = true});
  // An empty row still takes part in the spacing, so what follows the text stands two gaps away
  // instead of one.
  Row("Gap", 0);
  return text;
}

Button& Dialog::Pill(std::string name, const PillLook& look, Action onClick) {
  return AddPillButton(_card, std::move(name), Placement::Centered({InnerWidth(), theme::kPillHeight}), look,
                       std::move(onClick));
}

Button& Dialog::Link(std::string name, std::string term, Action onClick) {
  return AddPillButton(_card, std::move(name), Placement::Centered({InnerWidth(), 44}), LinkPill(std::move(term)),
                       std::move(onClick));
}

void Dialog::YesNo(Action onYes, Action onNo, const PillLook& yes, const PillLook& no) {
  Node& row = Row("Answers", theme::kPillHeight);
  // Each pill gives up half a gap at the middle of the row, which leaves one whole gap between the
  // two.
  AddPillButton(row, "No", Placement::Between(anchor::kBottomLeft, anchor::kTop, {.right = theme::kGap / 2}), no,
                std::move(onNo));
  AddPillButton(row, "Yes", Placement::Between(anchor::kBottom, anchor::kTopRight, {.left = theme::kGap / 2}), yes,
                std::move(onYes));
}

void Dialog::CloseButton(Action onClose) {
  Button& close =
      AddButton(_card, "Close", Placement::At(anchor::kTopRight, {-38, -42}, kRoundButtonSize), std::move(onClose));
  // Keeps the cross pinned to the corner; the layout would otherwise stack it as one more row.
  close.GetNode().Add<LayoutElement>(LayoutElement::Config{.ignoreLayout = true});
  AddIcon(FaceOf(close), "x-lg", theme::kSoftInk, 0.42f);
}

Dialog AddPopup(Node& popups, PopupType type, PopupKind kind, float width) {
  const std::string name(NameOf(type));
  Node& screen = popups.AddChild("Popup" + name, Placement::Fill());
  const PopupScreen::Config config{.Type = type, .TriggerName = "show" + name};
  kind == PopupKind::Promotion ? screen.Add<PromoPopupScreen>(config) : screen.Add<PopupScreen>(config);

  Node& panel = AddBackdrop(screen, name, theme::kScrim);
  panel.SetActive(false);
  Dialog dialog(panel, "Card", width);
  dialog.CloseButton(Closes(type));
  // The name must be the same one that the screen got in its config. The lambda takes the card's
  // node and not the dialog, which is a local that ends with this function.
  popups.Get<Animator>()->OnBool(config.TriggerName,
                                 [&panel, &card = dialog.Card()](bool shown) { Animate(panel, card, shown); });
  return dialog;
}

Action Closes(PopupType type) {
  // The manager is looked up at the click, so the action can be made before there is one.
  return [type] { PopupManager::instance()->ClosePopup(type); };
}

Action Confirms() {
  return [] { PopupManager::instance()->BtnUserPressedConfirm(); };
}

}  // namespace coloring::kit
