/*
 * Drives a colour picker and its widgets with simulated taps, drags and typing, then checks the
 * resulting colour, HSV state and pixels. The widget tests change the colour from one side and
 * read it back from the other. Their widgets are not handed the fixture's picker when built;
 * sitting below its node is the only link the tests give them.
 */
#include <gmock/gmock.h>

#include "engine/gfx/renderer.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "support/engine_test.h"
#include "support/matchers.h"
#include "ui/picker/color_input_field.h"
#include "ui/picker/get_color_in_rect.h"
#include "ui/picker/memory_color.h"

namespace coloring::Tintkit {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Picker : public EngineTest {
 protected:
  Node& AddWidget() {
    return _picker.GetNode().AddChild("Widget", Placement::At(anchor::kBottomLeft, {300, 300}, {400, 400}));
  }

  ColorPicker& _picker = Scene::Root().AddChild("Picker", Placement::Fill()).Add<ColorPicker>();
};

TEST_F(Picker, TheHueSurvivesBlackAndWhiteButNotGrey) {
  _picker.SetColor(kBlue);
  _picker.SetColor(kWhite);
  // Blue has hue 2/3 and white has no hue of its own, so the old one is kept; the grey below
  // resets it to 0.
  EXPECT_EQ(_picker.hsv, (HSV{2.f / 3, 0, 1, 1}));
  _picker.SetColor({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(_picker.hsv.h, 0);
}

TEST_F(Picker, OnlyACodeWithThreeHexadecimalPairsIsTaken) {
  constexpr Color32 kOrange{255, 128, 0}, kUnchanged{0, 0, 255};
  for (const auto& [code, expected] : {std::pair{"#FF8000", kOrange},
                                       {"#FF8000FF", kOrange},
                                       {"FF8000", kUnchanged},
                                       {"#FF80zz", kUnchanged},
                                       {"", kUnchanged}}) {
    // Starting each row from blue makes a refused code visible, since the colour then still reads
    // 0, 0, 255.
    _picker.SetColor(kBlue);
    _picker.SetColorByColorCode(code);
    EXPECT_EQ(_picker.GetColor().ToBytes(), expected) << code;
  }
}

TEST_F(Picker, TheSquarePicksTheColourThatItShowsAndADragStopsAtItsEdge) {
  Node& square = AddWidget();
  square.Add<GradationSurface>();
  square.Add<GradationRect>(ColorAxis::Saturation, ColorAxis::Value);
  Node& marker = square.AddChild("Marker");
  square.Add<GetColorInRect>(GetColorInRect::Config{ColorAxis::Saturation, ColorAxis::Value, marker});
  _picker.Show(kGreen);

  Tap({250, 390});
  EXPECT_THAT(Renderer::ReadPixel({250, 390}), IsNear(_picker.GetColor()));
  EXPECT_LT(glm::distance(marker.Position(), {250, 390}), 0.01f);

  Drag({250, 390}, {900, 900});
  // The drag ends beyond the square, so both axes stop at 1, and full saturation and value at
  // green's hue give pure green.
  EXPECT_THAT(_picker.GetColor().ToBytes(), IsNear(kGreen));
}

TEST_F(Picker, AnAlphaRectFadesWithItsAxisAndFollowsAnotherPickerWhenMoved) {
  auto& veil = AddWidget().Add<AlphaRect>(AlphaRect::Config{ColorAxis::Value, /*InverseValue=*/true});
  _picker.Show(HSV{0, 1, 0.25f});
  // The axis is inverted: 1 - 0.25 = 0.75.
  EXPECT_EQ(veil.colors[2].a, 0.75f);

  auto& other = Scene::Root().AddChild("Other").Add<ColorPicker>();
  veil.SetColorPicker(other);
  other.Show(HSV{0, 1, 0.5f});
  // Black has value 0, so the veil would go to alpha 1 here if it still followed the first picker.
  _picker.Show(kBlack);
  EXPECT_EQ(veil.colors[2].a, 0.5f);
}

TEST_F(Picker, ANumberFieldClampsWhatIsTypedAndForgetsWhatIsNoNumber) {
  Node& node = AddWidget();
  const auto& field = node.Add<TextField>(TextField::Config{node.Add<Label>(Label::Config{})});
  node.Add<ColorInputField>(ColorAxis::Hue);
  // The order of the rows matters: 180 is the entry that the next three fall back to. Standard
  // float parsing accepts "nan" as a number, so it needs its own row.
  for (const auto& [typed, shown] :
       {std::pair{"180", "180"}, {"many", "180"}, {"nan", "180"}, {"", "180"}, {"9999", "359"}}) {
    Tap(node.Position());
    Backspace(3);
    Type(typed);
    Enter();
    EXPECT_EQ(field.Text(), shown) << typed;
  }
  // The clamped 359 is the top of the field's range and maps to a stored hue of exactly 1.
  EXPECT_EQ(_picker.hsv.h, 1);
}

TEST_F(Picker, KeptColoursAreBoundedAndTheOneLastUsedIsDeleted) {
  const auto makeButton = [](Node& parent) -> Node& {
    Node& button = parent.AddChild("Kept");
    button.Add<Button>();
    button.Add<GradationUI>();
    return button;
  };
  auto& memory = AddWidget().Add<MemoryColor>(MemoryColor::Config{makeButton, 3});
  memory.SetColors(std::array{kRed, kGreen, kBlue, kWhite});
  EXPECT_THAT(memory.GetColors(), ElementsAre(kRed, kGreen, kBlue));

  // DeleteButton removes the colour last clicked, so this click on the second child has to come
  // first.
  memory.GetNode().Child(1).Get<Button>()->OnClick.Raise();
  EXPECT_EQ(_picker.GetColor(), kGreen);
  memory.DeleteButton();
  EXPECT_THAT(memory.GetColors(), ElementsAre(kRed, kBlue));
  memory.Clear();
  EXPECT_EQ(memory.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace coloring::Tintkit
