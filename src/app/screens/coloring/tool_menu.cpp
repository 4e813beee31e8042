/*
 * Builds the tool button in the bar's left column and the card above the bar that offers fill,
 * line, stamp and text. A tap on a tool calls the matching method of one shared
 * ToolSelectorController. ToolSelectorView, on the menu button, is given the card, the tool nodes
 * and the button's icon, and a tap on the menu button asks it to expand the menu.
 */
#include "app/screens/coloring/tool_menu.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "app/screens/coloring/bar_layout.h"
#include "engine/widgets/linear_layout.h"
#include "ui/tool_menu/tool_buttons.h"
#include "ui/tool_menu/tool_selector_view.h"

namespace coloring {
namespace {

constexpr float kCaptionHeight = 28;
constexpr float kSpacing = 36;

struct Tool {
  std::string name;
  DrawingModes mode;
  std::string_view icon;
  Color color;
  void (ToolSelectorController::*choose)();
};

// Pinned by its lower left corner to the bar's top left, so it stands above the bar and grows to
// the right. Its width starts at 0 because the layout fits it to the tools. The bottom padding
// keeps room for the captions, which hang below the buttons.
Node& AddCard(Node& bar) {
  Node& card = bar_layout::AddFloatingCard(bar, "ToolChoices",
                                           {.anchorMin = anchor::kTopLeft,
                                            .anchorMax = anchor::kTopLeft,
                                            .pivot = anchor::kBottomLeft,
                                            .anchoredPosition = {bar_layout::kFloat, bar_layout::kFloat},
                                            .sizeDelta = {0, 112}});
  card.Add<LinearLayout>(LinearLayout::Config{
      .padding = {.left = 26, .bottom = kCaptionHeight - 4, .right = 26}, .spacing = kSpacing, .fitContent = true});
  return card;
}

Node& AddTool(Node& card, ToolSelectorController& controller, const Tool& tool) {
  Button& button = kit::AddRoundButton(card, tool.name, {}, {tool.icon, tool.color, kWhite});
  button.OnClick.Subscribe(&controller, tool.choose);
  Node& node = button.GetNode();
  node.Add<ToolButtonView>(ToolButtonView::Config{tool.mode, kit::AddChosenRing(kit::FaceOf(button))});

  // Lies directly below the button. The side inset of 2 - 18 = -16 lets the text reach 16 past the
  // button on both sides, so captions of buttons 36 apart still keep a gap of 4.
  Node& caption = node.AddChild("Caption", Placement::Bottom(kCaptionHeight, -kCaptionHeight, 2 - kSpacing / 2));
  caption.Add<TouchArea>();
  // The tool's name is also the end of its term: ToolFill becomes Coloring_ToolFill.
  kit::AddTerm(caption, "Coloring_" + tool.name, Placement::Fill({.top = 4}), {.size = theme::kCaptionSize});
  return node;
}

}  // namespace

void BuildToolMenu(Node& bar) {
  Node& card = AddCard(bar);
  Button& button =
      kit::AddRoundButton(bar, "ToolMenu", bar_layout::InColumn(anchor::kBottomLeft, bar_layout::kUpperButton),
                          {"paint-bucket", theme::kInk, kWhite});

  // Outside the panel that the finish screen hides: coming back from there must not choose a tool.
  using Actions = ToolSelectorController;
  auto& actions = bar.Parent()->Add<Actions>();
  const auto add = [&](const Tool& tool) -> Node& { return AddTool(card, actions, tool); };
  // The initialisers run in the order in which they are written, and each `add` appends a button,
  // so this is also the order of the tools on the card.
  auto& view = button.GetNode().Add<ToolSelectorView>(ToolSelectorView::Config{
      .expandedPanel = card,
      .fillButton =
          add({"ToolFill", DrawingModes::fill, "paint-bucket", theme::kAccent, &Actions::ChangeDrawingModeToFill}),
      .lineButton =
          add({"ToolLine", DrawingModes::line, "brush-fill", theme::kTeal, &Actions::ChangeDrawingModeToLine}),
      .stampButton =
          add({"ToolStamp", DrawingModes::stamp, "emoji-smile-fill", theme::kSun, &Actions::ChangeDrawingModeToStamp}),
      .textButton = add({"ToolText", DrawingModes::text, "fonts", theme::kViolet, &Actions::ChangeDrawingModeText}),
      .activeToolImage = button.GetNode().GetInChildren<Image>()});
  button.OnClick.Subscribe(&view, &ToolSelectorView::ExpandToolsMenu);
}

}  // namespace coloring
