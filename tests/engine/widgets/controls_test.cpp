/*
 * Operates buttons, toggles, sliders and text fields with simulated fingers and keys, and checks
 * the events they raise. Each test subscribes through the fixture's listener and collects what it
 * hears in order, so both missing and repeated events show up.
 */
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kLeft{{100, 100}, {300, 200}}, kRight{{500, 100}, {700, 200}};

class ButtonTest : public WidgetTest {
 protected:
  ButtonTest() {
    button.OnClick.Subscribe(&listener, [this] { ++clicks; });
    button.OnPressed.Subscribe(&listener, [this](bool pressed) { looks.push_back(pressed); });
  }

  // Members are initialised before the constructor's body runs, so the button, the counter and the
  // list exist by the time it subscribes.
  Button& button = AddBox(kLeft).Add<Button>();
  int clicks = 0;
  std::vector<bool> looks;
};

TEST_F(ButtonTest, TwoFingersMakeOnePressAndOneClick) {
  // Both fingers land on the button, yet the second one neither presses it again nor adds a click
  // of its own.
  Pinch(kLeft.Center(), 40, 40);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(looks, ElementsAre(true, false));
}

TEST_F(ButtonTest, HidingItUnderTheFingerEndsThePress) {
  FingerDown(kLeft.Center());
  RunFrames();
  button.GetNode().SetActive(false);
  // The press ends as soon as the node is hidden, with no frame run in between. Showing the button
  // again before the finger lifts does not revive the click.
  EXPECT_THAT(looks, ElementsAre(true, false));
  button.GetNode().SetActive(true);
  FingerUp();
  RunFrames();
  EXPECT_EQ(clicks, 0);
}

using ControlTest = WidgetTest;

TEST_F(ControlTest, AGroupKeepsExactlyOneToggleOn) {
  ToggleGroup& group = Scene::Root().AddChild("Group").Add<ToggleGroup>();
  Toggle& left = AddBox(kLeft).Add<Toggle>(Toggle::Config{.isOn = true, .group = group});
  Toggle& right = AddBox(kRight).Add<Toggle>(Toggle::Config{.group = group});
  std::vector<std::string> changes;
  left.OnValueChanged.Subscribe(&listener, [&](bool on) { changes.emplace_back(on ? "left on" : "left off"); });
  right.OnValueChanged.Subscribe(&listener, [&](bool on) { changes.emplace_back(on ? "right on" : "right off"); });

  Tap(kRight.Center());
  Tap(kRight.Center());
  // The old toggle reports before the new one. The second tap hits the toggle that is already on,
  // which a group does not let go off, so it reports nothing.
  EXPECT_THAT(changes, ElementsAre("left off", "right on"));
  EXPECT_EQ(group.ActiveToggle(), &right);
}

TEST_F(ControlTest, ALoneToggleFlipsWithEveryTap) {
  Toggle& toggle = AddBox(kLeft).Add<Toggle>();
  Tap(kLeft.Center());
  EXPECT_TRUE(toggle.IsOn());
  Tap(kLeft.Center());
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ControlTest, ASliderFollowsTheFingerInWholeStepsAndStopsAtItsEnd) {
  Node& node = AddBox(kLeft);
  Node& fill = node.AddChild("Fill", Placement::Fill());
  Node& handle = node.AddChild("Handle", Placement::Centered({20, 20}));
  auto& slider =
      node.Add<Slider>(Slider::Config{.min = 2, .max = 6, .wholeNumbers = true, .handle = handle, .fill = fill});
  std::vector<float> values;
  int releases = 0;
  slider.OnValueChanged.Subscribe(&listener, [&](float value) { values.push_back(value); });
  slider.OnReleased.Subscribe(&listener, [&] { ++releases; });

  // The box is 200 wide and has four steps of 50. A touch at 160 is 0.3 of the way, which is 2 +
  // 0.3 * 4 = 3.2 and rounds to 3, so the handle jumps to 150.
  Tap({160, 150});
  EXPECT_THAT(handle.Position(), IsNear(glm::vec2(150, 150)));
  EXPECT_THAT(fill.WorldBounds(), IsNear(Rect{{100, 100}, {150, 200}}));
  Drag({160, 150}, {900, 900}, 60);
  // The drag starts on the value 3 that the tap has already set, so 3 is not reported twice.
  // Beyond the right edge the value stays at 6.
  EXPECT_THAT(values, ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(releases, 2);
}

TEST_F(ControlTest, ATextFieldReportsItsTextOnEnterOrOnATouchElsewhere) {
  Node& node = AddBox(kLeft);
  Label& label = node.Add<Label>(Label::Config{});
  auto& field = node.Add<TextField>(TextField::Config{.label = label, .text = "12"});
  std::vector<std::string> edits;
  field.OnEndEdit.Subscribe(&listener, [&](const std::string& text) { edits.push_back(text); });

  Tap(kLeft.Center());
  Backspace();
  Type("80");
  // Backspace takes the 2 off the initial 12, and the typed 80 makes it 180. The bar is the caret,
  // which is part of the label's text only while editing and never of the reported text.
  EXPECT_EQ(label.Text(), "180|");
  Enter();
  EXPECT_EQ(label.Text(), "180");

  Tap(kLeft.Center());
  Type("!");
  // No Enter this time: the touch outside the field ends the edit and reports it.
  Tap(kRight.Center());
  EXPECT_THAT(edits, ElementsAre("180", "180!"));
  EXPECT_FALSE(field.IsEditing());
}

}  // namespace
}  // namespace coloring
