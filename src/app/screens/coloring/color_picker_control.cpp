/*
 * Puts together the free colour picker as one row of a dialog, with a ColorPicker on the row's
 * node and the parts as its children. The square and the hue strip share MakePickable, which turns
 * any area into a surface with a marker for one or two colour axes. Below them come the number
 * fields with a preview, then the kept colours. The dropper works outside the dialog: its overlay
 * is a sibling of the popup and hides the popup while it is there.
 */
#include "app/screens/coloring/color_picker_control.h"

#include "app/kit/shapes.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/text_field.h"
#include "ui/picker/color_input_field.h"
#include "ui/picker/dropper.h"
#include "ui/picker/get_color_in_rect.h"
#include "ui/picker/gradation.h"
#include "ui/picker/memory_color.h"

namespace coloring {
namespace {

using namespace Tintkit;

constexpr float kSquareHeight = 230;
constexpr float kRowHeight = 44;
constexpr glm::vec2 kButtonSize{kRowHeight, kRowHeight};

// Rows count from 0, the hue strip. Row 1 starts at 230 + gap + (44 + gap) below the control's
// top, and so on, with one gap above each row.
Placement RowBelowSquare(int index) {
  return Placement::Top(kRowHeight,
                        kSquareHeight + theme::kGap + static_cast<float>(index) * (kRowHeight + theme::kGap));
}

// A rim in the card's colour rounds the corners off; then the marker goes on top.
void MakePickable(Node& area, ColorAxis x, ColorAxis y) {
  constexpr float kRadius = 16, kRim = 8;
  // The rim's outer edge is 7 outside the area, as 1 - 8 is a negative inset. Its border of 8
  // therefore reaches 1 inside, enough to cover the area's edge, and its inner corners get the
  // radius 24 - 8 = 16.
  area.AddChild("Rim", Placement::Fill(Insets::All(1 - kRim)))
      .Add<RoundedRect>(
          RoundedRect::Config{.color = kTransparent, .radius = kRadius + kRim, .border = {kRim, theme::kCard}});
  RoundedRect& marker = kit::AddDisc(area, "Marker", Placement::Centered({28, 28}), kTransparent);
  marker.SetBorder({6, theme::kInk.WithAlpha(0.5f)});
  // The white ring covers the dark border from 1 to 5 of its 6 units, which leaves a dark line of
  // 1 on both sides of the white. So the marker can be seen on light and dark colours alike.
  kit::AddDisc(marker.GetNode(), "Ring", Placement::Fill(Insets::All(1)), kTransparent).SetBorder({4, kWhite});
  area.Add<GetColorInRect>(GetColorInRect::Config{x, y, marker.GetNode()});
}

void AddSquare(Node& control) {
  Node& square = control.AddChild("PickerSquare", Placement::Top(kSquareHeight));
  square.Add<GradationSurface>();
  square.Add<GradationRect>(ColorAxis::Saturation, ColorAxis::Value);
  MakePickable(square, ColorAxis::Saturation, ColorAxis::Value);
}

void AddHueStrip(Node& control) {
  Node& strip = control.AddChild("PickerHue", RowBelowSquare(0));
  // At full saturation and value just one of red, green and blue changes within each sixth of the
  // hue circle, so blending two end colours across a sector gives the exact hues. Sector 1, for
  // example, runs from yellow at 1/6 to green at 2/6. Fewer sectors would skip hues.
  constexpr int kSectors = 6;
  for (int sector = 0; sector < kSectors; ++sector) {
    const float from = static_cast<float>(sector) / kSectors, to = static_cast<float>(sector + 1) / kSectors;
    const Color left = Color::FromHsv({from, 1, 1}), right = Color::FromHsv({to, 1, 1});
    Node& part = strip.AddChild("Sector", Placement::Between({from, 0}, {to, 1}));
    part.Add<GradationSurface>();
    part.Add<GradationUI>().colors = {left, left, right, right};
  }
  // The strip picks along its width only, so the second axis is None.
  MakePickable(strip, ColorAxis::Hue, ColorAxis::None);
}

void AddNumberField(Node& row, const std::string& letter, ColorAxis axis) {
  Node& field = kit::AddDisc(row, "Picker" + letter, {}, theme::kMist.WithAlpha(0.6f)).GetNode();
  // With no preferred width and the same flexible share, the three fields divide equally what the
  // preview and the dropper button leave of the row.
  field.Add<LayoutElement>(LayoutElement::Config{.preferredWidth = 0, .flexible = 1});
  kit::AddText(field, letter, Placement::At(anchor::kLeft, {17, 0}, {18, 30}), {theme::kCaptionSize, theme::kSoftInk});
  field.Add<TextField>(TextField::Config{kit::AddText(field, "", Placement::Fill({.left = 24, .right = 8}))});
  field.Add<ColorInputField>(axis);
}

// Keeps a node invisible for as long as its own node is there.
class Conceals : public Component {
 public:
  explicit Conceals(Node& node) : _node(node) {}

 private:
  // Opacity is used and not the active state, so the node's components go on running while it
  // can't be seen. Disabling sets it to 1 and not to an earlier value, so this suits only nodes
  // that are normally opaque.
  void OnEnable() override { _node->SetOpacity(0); }
  void OnDisable() override { _node->SetOpacity(1); }

  Handle<Node> _node;
};

DropperGetColor& AddDropperOverlay(Node& popup) {
  // Beside the popup and not in it, or the hint would turn invisible together with the popup.
  Node& overlay = popup.Parent()->AddChild("DropperOverlay", Placement::Fill());
  overlay.Add<DropperGraphicRaycaster>();
  overlay.Add<Conceals>(popup);
  const Placement top = Placement::At(anchor::kTop, {0, -45}, {270, theme::kRoundButtonSize});
  Node& hint = kit::AddDisc(overlay, "Hint", top, theme::kInk).GetNode();
  kit::AddTerm(hint, "Picker_dropper_hint", Placement::Fill({.left = 18, .right = 18}), {.color = kWhite});
  return overlay.Add<DropperGetColor>();
}

void AddNumbersRow(Node& control, ColorPicker& picker, Node& popup) {
  Node& row = control.AddChild("Numbers", RowBelowSquare(1));
  row.Add<LinearLayout>(LinearLayout::Config{.spacing = 8, .stretchAcross = true});
  RoundedRect& preview = kit::AddDisc(row, "PickerPreview", Placement::Centered(kButtonSize), kWhite, kit::kSoftShadow);
  picker.OnChange_Color.Subscribe(&preview, &Graphic::SetColor);
  AddNumberField(row, "R", ColorAxis::Red);
  AddNumberField(row, "G", ColorAxis::Green);
  AddNumberField(row, "B", ColorAxis::Blue);
  // The overlay hides the popup as soon as it is enabled, so it is not built with the row but by
  // this function, when the dropper asks for it. `popup` is held by reference and must live as
  // long as the button.
  kit::AddRoundButton(row, "PickerDropper", Placement::Centered(kButtonSize), {"eyedropper"})
      .GetNode()
      .Add<Dropper>(Dropper::Config{[&popup]() -> DropperGetColor& { return AddDropperOverlay(popup); }, theme::kMist});
}

Node& AddKeptColor(Node& parent) {
  Button& button = kit::AddButton(parent, "KeptColor", Placement::Centered(kButtonSize));
  RoundedRect& swatch = kit::AddDisc(kit::FaceOf(button), "Swatch", Placement::Fill(Insets::All(3)), kWhite);
  swatch.GetNode().Add<GradationUI>();
  kit::AddDisc(swatch.GetNode(), "Ring", Placement::Fill(), kTransparent).SetBorder({1.5f, theme::kShadow});
  return button.GetNode();
}

void AddKeptColorsRow(Node& control) {
  Node& row = control.AddChild("Kept", RowBelowSquare(2));
  // The width of the keep or forget button, and 6 to spare between it and the colours.
  constexpr float kButtonRoom = kRowHeight + 6;
  Node& kept = row.AddChild("KeptColors", Placement::Fill({.left = kButtonRoom, .right = kButtonRoom}));
  kept.Add<LinearLayout>(LinearLayout::Config{.alignment = anchor::kLeft});
  // As many colours as fit whole, since the cast drops the fraction: a row 400 wide leaves 400 - 2
  // * 50 = 300, and 300 / 44 gives 6. The row must have its width by now.
  auto& memory =
      kept.Add<MemoryColor>(MemoryColor::Config{AddKeptColor, static_cast<std::size_t>(kept.Size().x / kRowHeight)});
  kit::AddRoundButton(row, "PickerKeep", Placement::At(anchor::kLeft, {kRowHeight / 2, 0}, kButtonSize), {"plus-lg"},
                      [&memory] { memory.AddButton(); });
  kit::AddRoundButton(row, "PickerForget", Placement::At(anchor::kRight, {-kRowHeight / 2, 0}, kButtonSize),
                      {"dash-lg"}, [&memory] { memory.DeleteButton(); });
}

}  // namespace

ColorPicker& AddColorPickerControl(kit::Dialog& dialog, Node& popup) {
  // The last row ends at 230 + 3 * (44 + gap), so the final 4 is free room beneath it.
  Node& control = dialog.Row("ColorPickerControl", kSquareHeight + 3 * (kRowHeight + theme::kGap) + 4);
  // Added before the parts, for the numbers row subscribes its preview to this picker.
  auto& picker = control.Add<ColorPicker>();
  AddSquare(control);
  AddHueStrip(control);
  AddNumbersRow(control, picker, popup);
  AddKeptColorsRow(control);
  return picker;
}

}  // namespace coloring
