/*
 * Builds the bar under the canvas layer by layer and hands its parts to BottomBarView and
 * BottomBarController. BuildBottomBar adds the siblings in drawing order, while one
 * BottomBarController::Config is passed along or filled with the nodes that the helpers return.
 * The controller is added near the end, once that config is complete, so the button handlers look
 * it up when they are tapped. The panels for colouring, the mandala creator and the finished page
 * are siblings that fill the same bar.
 */
#include "app/screens/coloring/bottom_bar.h"

#include <algorithm>

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/screens/coloring/bar_layout.h"
#include "app/screens/coloring/creator_bar.h"
#include "app/screens/coloring/finish.h"
#include "app/screens/coloring/object_palettes.h"
#include "app/screens/coloring/palette.h"
#include "app/screens/coloring/style_bar.h"
#include "app/screens/coloring/tool_menu.h"
#include "canvas/drawer_main.h"
#include "tools/text/text_controller.h"
#include "ui/palette/sync_color_to_current_color.h"
#include "ui/shell/bottom_bar_controller.h"
#include "ui/shell/bottom_bar_view.h"
#include "ui/shell/ui2020_main_controller.h"
#include "ui/shell/undo_button_view.h"
#include "ui/widgets/disable_object_when.h"

namespace coloring {
namespace {

using bar_layout::InColumn;
using bar_layout::kColumnBottom;
using bar_layout::kColumnWidth;
using bar_layout::kLowerButton;
using bar_layout::kUpperButton;

// Looked up on each tap and not captured, for the buttons are built before the controller is
// added. Nothing may call this while the bar is still being built.
BottomBarController& Bar() { return *BottomBarController::Instance(); }

void AddSurface(Node& bar) {
  // Down to the screen's edge, or a zoomed page would show, and take touches, between the bar and an ad banner.
  Node& surface = bar.AddChild("Surface", Placement::Fill({.bottom = -theme::kMaxBannerRoom}));
  surface.Add<RoundedRect>(RoundedRect::Config{.color = theme::kPaper,
                                               .radius = CornerRadii::Top(theme::kCardRadius),
                                               .shadow = {.color = theme::kInk.WithAlpha(0.1f), .blur = 5}});
  surface.Add<TouchArea>();
}

Node& AddUndo(Node& bar, Node& controllers) {
  // The GUI mode switches this holder and not the button, so the button's own active state, which
  // the controller can reach through `undoButton`, is left alone. On the finish screen the button
  // is gone whatever that state is.
  Node& holder = bar.AddChild("UndoHolder", Placement::Fill());
  UI2020MainController::OnGuiModeChange.Subscribe(
      &holder, [&holder] { holder.SetActive(UI2020MainController::ActiveGuiMode() != GUIMode::ShareOnFinish); });

  // Measured from the bar's top edge: the middle is a margin and half a button up, so the button's
  // lower edge clears the bar by exactly one margin.
  const Placement aboveTheBar = InColumn(anchor::kTopLeft, theme::kMargin + theme::kRoundButtonSize / 2);
  Button& button = kit::AddRoundButton(holder, "Undo", aboveTheBar, {"arrow-counterclockwise"});
  Node& node = button.GetNode();
  auto& view = controllers.Add<UndoButtonView>(UndoButtonView::Config{node, node.FindDescendant("Icon")});
  button.OnClick.Subscribe(&view, &UndoButtonView::HandleUndoClick);
  return node;
}

// Returns what shows while it is on.
Node& AddEraser(Node& colorBar) {
  Button& button = kit::AddRoundButton(colorBar, "Eraser", InColumn(anchor::kBottomRight, kUpperButton),
                                       {"eraser-fill"}, [] { Bar().ToggleEraser(); });
  // The text tool borrows the colour bar, but has nothing to erase.
  DrawerMain::OnDrawingModeChange.Subscribe(
      &button, [&button](DrawingModes mode) { button.GetNode().SetActive(mode != DrawingModes::text); });

  // The badge covers the whole face, so the button itself needs no second look. It starts
  // inactive, and its handle goes to the controller as `eraserActiveIndicator`.
  Node& indicator = kit::AddBadge(kit::FaceOf(button), "eraser-fill", theme::kAccent, Placement::Fill());
  indicator.SetName("EraserOn");
  indicator.SetActive(false);
  return indicator;
}

void AddRainbow(Node& colorBar, BottomBarController::Config& config) {
  Button& button = kit::AddButton(colorBar, "Rainbow", InColumn(anchor::kBottomRight, kLowerButton),
                                  [] { Bar().HandleRainbowButtonClick(); });
  Node& face = kit::FaceOf(button);
  kit::AddDisc(face, "Disc", Placement::Fill(), theme::kCard, kit::kSoftShadow);
  kit::AddPicture(face, "Pictures/rainbow", Placement::Fill(Insets::All(4)));
  // A colour from the picker has no shade to mark, so the middle always shows what the next tap will paint.
  Node& hub = kit::AddDisc(face, "Hub", Placement::Centered({22, 22}), theme::kCard).GetNode();
  // The hub is 22 across and this disc is 2.5 in from each edge, so the current colour shows 17
  // across, inside a ring of card colour that sets it off from the rainbow.
  hub.Add<SyncColorToCurrentColor>(kit::AddDisc(hub, "CurrentColor", Placement::Fill(Insets::All(2.5f)), kWhite));
  config.rainbowButton = button.GetNode();
  config.rainbowActiveIndicator = kit::AddChosenRing(face);
}

// For testers: fills every region of the page. It floats over the row of swatches.
void AddTestButton(Node& colorBar) {
  // One button and one margin higher than a button right above the bar: (margin + size / 2) +
  // (size + margin) gives 2 margins and 1.5 sizes.
  const Placement placement = InColumn(anchor::kTopRight, 2 * theme::kMargin + 1.5f * theme::kRoundButtonSize);
  kit::AddRoundButton(colorBar, "TestFillAll", placement, {"magic"}, [] { Bar().handleTestButton(); })
      .GetNode()
      .Add<DisableObjectWhen>(
          DisableObjectWhen::Config{.disableWhenNotRunningAsBeta = true, .destroyThisObject = true});
}

// Centred, unless the screen is so narrow that a full row needs the room opposite the undo button.
Placement SwatchRowPlacement(float barWidth) {
  constexpr float kFullRow = 360;
  // With W for kColumnWidth: from a bar width of 360 + 2W up, the right inset is W and the row is
  // centred. Below that the inset shrinks with the bar and the row stays 360 wide, until at 366 +
  // W the inset reaches 6. On anything narrower the row itself gets shorter.
  const float right = std::clamp(barWidth - kColumnWidth - kFullRow, 6.f, kColumnWidth);
  // Both anchors lie on the bar's top edge, so the insets lift the row out of the bar: it reaches
  // from 9 to 55 above the edge and is 46 high.
  return Placement::Between(anchor::kTopLeft, anchor::kTopRight,
                            {.left = kColumnWidth, .bottom = 9, .right = right, .top = -55});
}

Node& AddColorBar(Node& panel, BottomBarController::Config& config) {
  Node& colorBar = panel.AddChild("ColorBar", Placement::Fill());

  BuildShades(colorBar.AddChild(
      "Shades", Placement::Fill({.left = kColumnWidth, .bottom = kColumnBottom, .right = kColumnWidth, .top = 14})));
  BuildFamilies(colorBar.AddChild("Families", Placement::Bottom(52, 18, theme::kMargin)));
  // The width is read once, here, so the bar must already have its final size when this runs.
  BuildSwatches(colorBar.AddChild("Swatches", SwatchRowPlacement(colorBar.Size().x)));

  config.eraserActiveIndicator = AddEraser(colorBar);
  AddRainbow(colorBar, config);
  AddTestButton(colorBar);
  return colorBar;
}

}  // namespace

BottomBar BuildBottomBar(Node& parent, Node& controllers) {
  BottomBar built;
  Node& bar = parent.AddChild("BottomBar", Placement::Bottom(theme::kBottomBarHeight));
  BottomBarController::Config config{.undoButton = AddUndo(bar, controllers), .rtBottomBar = bar};
  // The order of these siblings matters: this node comes before the surface and is covered by it,
  // while the panels that come after the surface lie on top.
  Node& behindTheBar = bar.AddChild("SettingsBar", Placement::Fill());
  AddSurface(bar);

  Node& coloring = bar.AddChild("ColoringGUI", Placement::Fill());
  config.drawingTools = AddColorBar(coloring, config);

  // The left column stays, for the way to the other tools.
  const Placement besideTheColumn = Placement::Fill({.left = kColumnWidth});
  config.stamps = coloring.AddChild("StampBar", besideTheColumn);
  BuildStampPalette(*config.stamps, controllers);
  config.fonts = coloring.AddChild("FontBar", besideTheColumn);
  built.fonts = BuildFontPanel(*config.fonts, controllers);

  config.styleSettingsButton = BuildStyleBar(coloring, behindTheBar, controllers);
  config.backButton =
      kit::AddRoundButton(coloring, "BackToFill", InColumn(anchor::kBottomLeft, kLowerButton), {"arrow-left"}, [] {
        Bar().GoBackToFillTool();
      }).GetNode();
  // The way back has a use only away from the fill tool, so the button starts hidden.
  config.backButton->SetActive(false);
  BuildToolMenu(coloring);

  // Braces evaluate their contents from left to right, so the creator's panel is always added
  // before the finish panel, and both after the colouring panel.
  controllers.Add<BottomBarView>(BottomBarView::Config{coloring, BuildCreatorBar(bar), BuildFinishBar(bar)});
  // Each handle in `config` has to be set by now, as the controller is built from it here.
  built.controller = controllers.Add<BottomBarController>(config);
  TextToolBars::Connect(*built.controller);
  return built;
}

}  // namespace coloring
