/*
 * Builds the bottom bar's panels for stamps and fonts and adds the controller of each tool. The
 * buttons made here are mostly templates: the controllers receive a function that adds one button
 * to a given parent, together with the containers to fill. The single button for non-Latin fonts
 * is the exception and is made at once.
 */
#include "app/screens/coloring/object_palettes.h"

#include "app/kit/scroll_area.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "engine/widgets/grid_layout.h"
#include "foundation/content/stamp_table.h"
#include "tools/stamp/stamp_controller.h"
#include "tools/stamp/stamp_selection_button.h"
#include "tools/stamp/velkors_scroll_rect_grid_fitter.h"
#include "tools/text/text_controller.h"
#include "tools/text/text_manager.h"
#include "tools/text/text_selection_button.h"

namespace coloring {
namespace {

StampSelectionButton& AddStampButton(Node& parent) {
  Node& node = parent.AddChild("StampButton");
  // The image is an argument and so is added to the node before the button that uses it. The node
  // has no placement of its own, as the grid fitter lays out the list.
  return node.Add<StampSelectionButton>(node.Add<Image>());
}

TextSelectionButton& AddFontButton(Node& parent, const std::string& sample) {
  constexpr float kRadius = 16;
  Node& node = parent.AddChild("FontButton");
  // The inset of 4 on each card keeps cards in touching cells 8 apart.
  Node& card = kit::AddCard(node, "Card", Placement::Fill(Insets::All(4)), kRadius);
  auto& highlight = card.AddChild("Highlight", Placement::Fill())
                        .Add<RoundedRect>(RoundedRect::Config{
                            .color = kTransparent, .radius = kRadius, .border = {3, theme::kViolet}});
  // Only the frame's drawing is switched off, not its node. It has the card's radius, so it
  // follows the card's edge when it shows.
  highlight.SetEnabled(false);
  Label& label = kit::AddText(card, sample, Placement::Fill({.left = 8, .right = 8}), {.size = 30});
  return node.Add<TextSelectionButton>(TextSelectionButton::Config{highlight, label});
}

}  // namespace

void BuildStampPalette(Node& bar, Node& controllers) {
  ScrollView& list = kit::AddScrollArea(bar, "StampList", Placement::Fill({.left = 4}), Axis::Horizontal);
  // The fitter arranges the list's content in three rows and tells dividers from stamps by name.
  // That name comes from the stamp table's own constant, so the two can't drift apart.
  auto& fitter = list.GetNode().Add<VelkorsScrollRectGridFitter>(
      VelkorsScrollRectGridFitter::Config{.NumberOfRows = 3,
                                          .ContentContainer = list.Content(),
                                          .BorderPadding = {6, theme::kMargin, 2 * theme::kMargin, theme::kMargin},
                                          .ItemPaddingLeftRight = 10,
                                          .ItemPaddingTopBottom = 10,
                                          .SegmentDividerName = std::string(content::kStampDivider),
                                          .SegmentDividerWidth = 22});
  controllers.Add<StampController>(
      StampController::Config{.buttonTemplate = AddStampButton, .scrollView = list, .gridFitter = fitter});
}

TextController& BuildFontPanel(Node& bar, Node& controllers) {
  Node& panel = bar.AddChild("Fonts", Placement::Fill({.left = 2, .right = theme::kMargin - 4}));
  kit::AddTerm(panel, "TextTool.Hint", Placement::Top(44, 26, 8), {.color = theme::kSoftInk});

  const Placement buttons = Placement::Bottom(120, 44);
  Node& latin = panel.AddChild("LatinFonts", buttons);
  // In the same place as the Latin fonts, so only one of the two may be active. This one starts
  // hidden.
  Node& nonLatin = panel.AddInactiveChild("NonLatinFonts", buttons);
  TextSelectionButton& only = AddFontButton(nonLatin, "Аб  أب  अआ  文字");
  // The font has to be set before the next line, which names the node after it. TextManager must
  // already exist when the panel is built.
  only.TextField().SetFont(TextManager::Instance()->NonLatinFont());
  only.GetNode().SetName(only.TextField().GetFont().name);
  // No grid lays out this container, so the lone button is placed by hand.
  only.GetNode().SetPlacement(Placement::Top(76, 0, 20));

  return controllers.Add<TextController>(TextController::Config{
      .fontMotherTemplate = [](Node& parent) -> TextSelectionButton& { return AddFontButton(parent, "Abc"); },
      .fontPanelContentLatin = latin,
      .fontPanelContentNonLatin = nonLatin,
      .gridLayout = latin.Add<GridLayout>(GridLayout::Config{.lanes = 4})});
}

}  // namespace coloring
