/*
 * Builds the three parts of the colour bar: the honeycomb of shades, the row of colour families
 * and the swatches. Each part is laid out with plain kit buttons, which then get a view and in
 * most cases a controller, and have their clicks connected. Places and looks are decided here,
 * while the attached components handle the choice of a colour. Shades and families are all created
 * at once. Swatches are not: the swatch controller is handed AddSwatch, the function that makes
 * one.
 */
#include "app/screens/coloring/palette.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/screens/coloring/color_families.h"
#include "ui/palette/family_button.h"
#include "ui/palette/main_color_selector_controller.h"
#include "ui/palette/shade_button.h"
#include "ui/swatches/swatch_color_button_view.h"
#include "ui/swatches/swatch_controller.h"
#include "ui/swatches/swatch_view.h"

namespace coloring {
namespace {

// Keeps the palest colours apart from the paper.
constexpr Border kHairline{1, theme::kInk.WithAlpha(0.08f)};
// A button is as wide as the step between two swatches, so neighbours one step apart meet without
// overlapping. The discs in them are drawn smaller.
constexpr glm::vec2 kSwatchSize{SwatchView::DISTANCE_BETWEEN_BUTTONS, SwatchView::DISTANCE_BETWEEN_BUTTONS};

Image& AddCheckMark(Node& disc) {
  Image& check = kit::AddIcon(disc, "check-lg", kWhite, 0.6f);
  check.GetNode().SetName("Check");
  check.GetNode().SetActive(false);
  return check;
}

// `placement` must carry a real size in sizeDelta, because the disc is measured from it: a cell 50
// wide gets a disc of 47, which leaves 3 between neighbours in a row.
void AddShade(Node& area, const SpecificColorButtonModel& model, const Placement& placement) {
  Button& button = kit::AddButton(area, "Shade" + std::to_string(area.ChildCount()), placement);
  const float diameter = placement.sizeDelta.x - 3;
  RoundedRect& disc = kit::AddDisc(kit::FaceOf(button), "Disc", Placement::Centered(glm::vec2(diameter)), kWhite);
  disc.SetBorder(kHairline);
  Image& check = AddCheckMark(disc.GetNode());

  Node& node = button.GetNode();
  // The mark is white, and columns 0 and 1 of every row ask for a darkened one.
  auto& view =
      node.Add<SpecificColorButtonView>(SpecificColorButtonView::Config{.colorImage = disc,
                                                                        .toggleActiveIndicator = check.GetNode(),
                                                                        .toggleIndicatorImage = check,
                                                                        .darkenActiveIndicator = model.Column < 2});
  button.OnClick.Subscribe(&node.Add<SpecificColorButtonController>(model, view),
                           &SpecificColorButtonController::ThisSpecificColorButtonClicked);
}

void AddFamily(Node& area, const PrimaryColorModel& model, const Placement& placement) {
  Button& button = kit::AddButton(area, "Family" + std::to_string(area.ChildCount()), placement);
  constexpr float kRadius = 12;
  Node& chip = kit::FaceOf(button).AddChild("Chip", Placement::Fill({.left = 3, .bottom = 2, .right = 3, .top = 2}));
  auto& color = chip.Add<RoundedRect>(RoundedRect::Config{.radius = kRadius});
  // Half a unit larger than the chip on each side, and hidden at first. It has no fill, so the
  // family's colour stays visible inside it.
  Node& ring = chip.AddInactiveChild("Chosen", Placement::Fill(Insets::All(-0.5f)));
  ring.Add<RoundedRect>(RoundedRect::Config{.color = kTransparent, .radius = kRadius, .border = {3, theme::kInk}});

  auto& controller = button.GetNode().Add<PrimaryColorButtonController>(model);
  button.GetNode().Add<PrimaryColorButtonView>(PrimaryColorButtonView::Config{controller, color, ring});
  button.OnClick.Subscribe(&controller, &PrimaryColorButtonController::OnThisPrimaryButtonClickHandler);
}

Node& AddSwatchDisc(const Button& button) {
  return kit::AddDisc(kit::FaceOf(button), "Rim", Placement::Fill(Insets::All(3)), theme::kCard, kit::kSoftShadow)
      .GetNode();
}

// SwatchController receives this as a function, so the signature has to fit its config. The colour
// disc sits 3 inside the rim, which sits 3 inside the button's face.
SwatchColorButtonView& AddSwatch(Node& parent) {
  Button& button = kit::AddButton(parent, "Swatch", Placement::Centered(kSwatchSize));
  RoundedRect& circle = kit::AddDisc(AddSwatchDisc(button), "Disc", Placement::Fill(Insets::All(3)), kWhite);
  auto& view = button.GetNode().Add<SwatchColorButtonView>(
      SwatchColorButtonView::Config{circle, AddCheckMark(circle.GetNode())});
  // The event carries true for a press and false for its end. Only the press is passed on here;
  // the view's release handler runs on the click.
  button.OnPressed.Subscribe(&view, [&view](bool pressed) {
    if (pressed) view.OnPressButton();
  });
  button.OnClick.Subscribe(&view, &SwatchColorButtonView::OnReleaseButton);
  return view;
}

}  // namespace

void BuildShades(Node& area) {
  area.Add<MainColorSelectorController>();
  // A honeycomb: the rows interlock.
  const float pitch = std::min(area.Size().x / 7, area.Size().y / 2.76f);
  // Seven columns need 7 pitches of width. Three rows that are 0.88 apart need 2 * 0.88 + 1 = 2.76
  // pitches of height, so those two factors must change together. An area of 420 by 138 would
  // allow 60 and 50; the smaller one wins and gives cells of 50 by 44.
  const glm::vec2 cell{pitch, pitch * 0.88f};
  for (const auto& [row, columns, y] : {std::tuple{SpecificColorRow::top, 6, 1.f},
                                        {SpecificColorRow::middle, 7, 0.f},
                                        {SpecificColorRow::bottom, 6, -1.f}}) {
    for (int column = 0; column < columns; ++column) {
      // Counted from the middle of the row: six columns run from -2.5 to 2.5 and seven from -3 to
      // 3, which shifts neighbouring rows by half a cell. Only column 3 of the middle row gives
      // exactly 0, so there is one default shade.
      const float x = static_cast<float>(column) - static_cast<float>(columns - 1) / 2;
      AddShade(area, {.Row = row, .Column = column, .IsDefault = x == 0},
               Placement::At(anchor::kCenter, glm::vec2(x, y) * cell, cell));
    }
  }
}

void BuildFamilies(Node& area) {
  const std::vector<PrimaryColorModel> families = ColorFamilies();
  // The shares are anchors and not units, so the chips follow the area's size. With ten families
  // the second would run from 0.1 to 0.2.
  const float share = 1 / static_cast<float>(families.size());
  for (float left = 0; const PrimaryColorModel& family : families) {
    AddFamily(area, family, Placement::Between({left, 0}, {left + share, 1}));
    left += share;
  }
}

void BuildSwatches(Node& area) {
  Node& row = area.AddChild("SwatchRow", Placement::Centered(kSwatchSize));
  Node& swatches = row.AddChild("SwatchButtons");
  Button& plus = kit::AddButton(row, "SwatchPlus", Placement::Centered(kSwatchSize));
  kit::AddIcon(AddSwatchDisc(plus), "plus-lg", theme::kInk);
  // The view is created while the config is being filled, so it exists before the controller does.
  // No swatch is made at this point.
  auto& controller = area.Add<SwatchController>(
      SwatchController::Config{AddSwatch, swatches, plus.GetNode(), area.Add<SwatchView>(row)});
  plus.OnClick.Subscribe(&controller, &SwatchController::HandlePlusButtonClick);
}

}  // namespace coloring
