// Choosing a colour by touch, and the swatches that a drawing keeps.
#include "journeys/canvas_journey.h"
#include "ui/swatches/color_history.h"

namespace coloring {
namespace {

class Palette : public CanvasJourney {
 protected:
  // Gives the slide its time before reading, and returns bytes, so two results can be compared
  // exactly.
  Color32 ColorAfter(std::string_view button) {
    TapAndLetSlide(*this, button);
    return Canvas().CurColor().ToBytes();
  }
};

TEST_F(Palette, AFamilyAndAShadeChooseWhatTheNextTapPaints) {
  LaunchAndOpen();
  // The declarators run from left to right, so the shade is tapped while the green family is
  // active; that is why pale is compared with green below.
  const Color32 red = ColorAfter("Family0"), green = ColorAfter("Family3"), pale = ColorAfter("Shade6");
  EXPECT_GT(red.r, red.g);
  EXPECT_GT(green.g, green.r);
  EXPECT_GT(pale.b, green.b);
  TapPage(*this, regions[1]);
  EXPECT_THAT(ColorOf(1), IsNear(Color::FromBytes(pale)));
}

TEST_F(Palette, ThePickersColorCountsOnceItIsApplied) {
  LaunchAndOpen();
  const Color32 before = ColorAfter("Rainbow");
  Tap("PickerSquare");
  // Touching the hue control may not reach the canvas before ApplyColor does.
  EXPECT_EQ(ColorAfter("PickerHue"), before);
  const Color32 cyan = ColorAfter("ApplyColor");
  EXPECT_GT(cyan.g, cyan.r + 40);
  EXPECT_NEAR(cyan.g, cyan.b, 3);
  EXPECT_EQ(cyan.a, 255);
}

TEST_F(Palette, ThePickerStartsFromTheCurrentColourOnABlankPageToo) {
  Launch();
  OpenBlankPage(*this);
  const Color32 before = Canvas().CurColor().ToBytes();
  const auto pick = [this](const std::string& control) {
    TapAndLetSlide(*this, "Rainbow");
    Tap(control);
    const Color32 applied = ColorAfter("ApplyColor");
    EXPECT_FALSE(IsShown("ColorPickerPopup"));
    return applied;
  };
  // Has to come before the hue pick, which changes the canvas colour that the picker starts from.
  EXPECT_EQ(pick("PickerKeep"), before);
  EXPECT_NEAR(Color::FromBytes(pick("PickerHue")).ToHsv().h, 0.5f, 0.02f);
}

TEST_F(Palette, ASwatchComesBackWithItsDrawingOnly) {
  LaunchAndOpen();
  const Color32 kept = ColorAfter("Family3");
  TapAndLetSlide(*this, "SwatchPlus");
  TapPage(*this, regions[1]);
  GoHomeAndSave(*this);
  OpenBlankPage(*this);
  EXPECT_FALSE(IsShown("Swatch"));

  Restart();
  OpenNewestDrawing(*this);
  // If the colour came back by itself, the next check would pass without the swatch doing
  // anything.
  EXPECT_NE(Canvas().CurColor().ToBytes(), kept);
  EXPECT_EQ(ColorAfter("Swatch"), kept);
}

TEST_F(Palette, ASwatchIsMarkedOnlyWhileItsColourIsInUseSoTheEraserGivesBackTheColourPickedSince) {
  LaunchAndOpen();
  // Gives the eyedropper a colour to pick that differs from the kept one.
  Fill(1, kCherry);
  const Color32 kept = ColorAfter("Family3");
  TapAndLetSlide(*this, "SwatchPlus");
  const Node& check = *ShownNode("Swatch").FindDescendant("Check");
  const std::pair<const char*, Action> pickers[] = {
      {"the free picker",
       [this] { TapAndLetSlide(*this, "Rainbow"), Tap("PickerSquare"), TapAndLetSlide(*this, "ApplyColor"); }},
      {"the eyedropper", [this] { Hold(OnScreen(regions[1]), 0.7); }},
  };
  for (const auto& [picker, pick] : pickers) {
    // Returning to the swatch resets the state for each picker; otherwise the second round would
    // start with the mark already gone.
    ASSERT_EQ(ColorAfter("Swatch"), kept);
    ASSERT_TRUE(IsShown(check));
    pick();
    const Color32 picked = Canvas().CurColor().ToBytes();
    ASSERT_NE(picked, kept) << picker;
    EXPECT_FALSE(IsShown(check)) << picker;
    // The eraser goes on and off again, and the second tap must not fall back to the swatch's
    // colour.
    Tap("Eraser");
    Tap("Eraser");
    EXPECT_EQ(Canvas().CurColor().ToBytes(), picked) << picker;
  }
}

TEST(ColorHistory, SkipsUnreadableAndRepeatedItems) {
  // Four of the six items drop out: the empty one, the word, the repeat and the one with G, which
  // is no hex digit. The others keep their order.
  EXPECT_EQ(FormatColorHistory(ParseColorHistory("FF0000FF,,nonsense,FF0000FF,GG0000FF,FFFFFF80")),
            "FF0000FF,FFFFFF80");
}

}  // namespace
}  // namespace coloring
