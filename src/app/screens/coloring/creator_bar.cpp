/*
 * Builds the mandala creator's panel, with a row of tools of which one is chosen, and a slider for
 * the number of segments. The pieces are gathered in a CreatorToolsView::Config, and the view is
 * added to the panel when all of them exist. The labels and badges follow the slider and the
 * toggles through their change events, so their first state is set by hand.
 */
#include "app/screens/coloring/creator_bar.h"

#include <algorithm>

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "app/screens/coloring/bar_layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "mandala/mandala_creator.h"
#include "ui/shell/creator_tools_view.h"
#include "ui/widgets/value_bindings.h"

namespace coloring {
namespace {

constexpr int kTools = 6;
constexpr float kToolSize = 60;
constexpr float kMostSegments = 32;
constexpr float kKnobSize = 38;
constexpr float kTrackHeight = 10;

// The first is on at the start.
Toggle& AddTool(Node& row, std::string name, std::string_view icon) {
  // The tool's index is the number of children before it, so the row may hold nothing but tools,
  // and kTools must match the number of AddTool calls. Six tools are anchored at 0, 0.2, 0.4, 0.6,
  // 0.8 and 1 of the row's width.
  const int place = row.ChildCount();
  const Placement placement = Placement::At({static_cast<float>(place) / (kTools - 1), 0.5f}, {}, glm::vec2(kToolSize));
  auto& toggle = row.AddChild(std::move(name), placement)
                     .Add<Toggle>(Toggle::Config{.isOn = place == 0, .group = row.Get<ToggleGroup>()});
  Node& face = kit::AddFace(toggle);
  kit::DressAsRound(face, {icon});
  Node& chosen = kit::AddBadge(face, icon, theme::kInk, Placement::Fill());
  // Set once here, because the event below reports only later changes.
  chosen.SetActive(toggle.IsOn());
  toggle.OnValueChanged.Subscribe(&chosen, &Node::SetActive);
  return toggle;
}

void AddTools(Node& content, CreatorToolsView::Config& config) {
  // The first and last tools are centred on the row's ends, so the row is inset by half a tool,
  // 30, to keep them within the content.
  Node& row = content.AddChild("Tools", Placement::Top(kToolSize, 38, kToolSize / 2));
  // Must come before the tools, as each looks the group up on the row when it is made.
  row.Add<ToggleGroup>();
  config.mirrored = AddTool(row, "CreatorMirrored", "symmetry-vertical");
  config.freehand = AddTool(row, "CreatorFreehand", "pencil-fill");
  config.straightLine = AddTool(row, "CreatorStraight", "slash-lg");
  config.ellipse = AddTool(row, "CreatorEllipse", "circle");
  config.diamond = AddTool(row, "CreatorDiamond", "diamond");
  config.triangle = AddTool(row, "CreatorTriangle", "triangle");
}

Slider& AddSegmentSlider(Node& content) {
  Node& node = content.AddChild("Segments", Placement::Bottom(60, 36));
  // The anchors span a line at half height, and the negative insets widen it by 5 up and down to a
  // track 10 high. The node around it is 60 high.
  const Placement middle =
      Placement::Between(anchor::kLeft, anchor::kRight, {.bottom = -kTrackHeight / 2, .top = -kTrackHeight / 2});
  Node& track = kit::AddDisc(node, "Track", middle, theme::kMist).GetNode();
  // The handle's middle moves within this node. It is 19 shorter than the track at both ends, so
  // at 1 and at 32 the knob's edge is flush with the track's.
  Node& travel = track.AddChild("Travel", Placement::Fill({.left = kKnobSize / 2, .right = kKnobSize / 2}));
  // Starts 19 further left than the travel, which is the track's own left end.
  Node& fill = kit::AddDisc(travel, "Fill", Placement::Fill({.left = -kKnobSize / 2}), theme::kAccent).GetNode();
  Node& handle = travel.AddChild("Handle");
  kit::AddDisc(handle, "Knob", Placement::Centered(glm::vec2(kKnobSize)), theme::kCard, kit::kSoftShadow);
  return node.Add<Slider>(Slider::Config{.min = 1,
                                         .max = kMostSegments,
                                         .value = MandalaCreator::kDefaultNumberOfSegments,
                                         .wholeNumbers = true,
                                         .handle = handle,
                                         .fill = fill});
}

void AddSegmentCaption(Node& content, Slider& slider) {
  Node& caption = content.AddChild("Caption", Placement::Bottom(28, 90));
  kit::AddTerm(caption, "Creator_segments", Placement::Fill({.right = 50}), {.alignment = anchor::kLeft});
  Label& number = kit::AddText(caption, "", Placement::Fill(), {.alignment = anchor::kRight});
  auto& text = caption.Add<SliderToText>(number);
  // The slider has its value already and won't announce it, so the first number is written here.
  text.SetText(slider.Value());
  slider.OnValueChanged.Subscribe(&text, &SliderToText::SetText);
}

}  // namespace

Node& BuildCreatorBar(Node& bar) {
  constexpr float kWidest = 480;
  Node& panel = bar.AddChild("CreateMandalaGUI", Placement::Fill());
  // A panel 800 wide gets insets of (800 - 480) / 2 = 160 and content 480 wide. At 400 the formula
  // gives -40, so the margin is used instead.
  const float inset = std::max(theme::kMargin, (panel.Size().x - kWidest) / 2);
  Node& content = panel.AddChild("Content", Placement::Fill({.left = inset, .right = inset}));

  CreatorToolsView::Config config{.segments = AddSegmentSlider(content)};
  AddSegmentCaption(content, *config.segments);
  AddTools(content, config);
  auto& view = panel.Add<CreatorToolsView>(config);

  // The mirror image of the undo button's place. The button belongs to the panel and not to the
  // inset content, so it stays at the screen's side on wide screens and still disappears with the
  // panel.
  const Placement aboveTheBar = bar_layout::InColumn(anchor::kTopRight, theme::kMargin + theme::kRoundButtonSize / 2);
  kit::AddRoundButton(panel, "Clear", aboveTheBar, {"trash-fill"}, [&view] { view.HandleClickClearButton(); });
  return panel;
}

}  // namespace coloring
