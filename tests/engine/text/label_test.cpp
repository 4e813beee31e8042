/*
 * Draws labels on a 600 by 1000 screen and compares the pixels with what the label reports about
 * itself. Show replaces the whole scene with one centred label, and InkOf reads the screen and
 * measures the pixels near one colour. Several tests measure once, change the label and measure
 * again, so they compare two drawings instead of relying on fixed glyph sizes.
 */
#include "engine/text/label.h"

#include <set>

#include "engine/gfx/renderer.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace coloring {
namespace {

const Font kRound{"Round", "Quicksand", true};
const Font kScript{"Script", "Dancing Script"};
const Font kTypewriter{"Typewriter", "GNUTypewriter"};
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

// The pixels of one colour.
struct Ink {
  int count = 0;
  // Starts inside out, with min far beyond the screen and max at zero, so that the first Union
  // takes over the pixel's own rectangle. Without ink it stays that way, and only count is
  // meaningful.
  Rect bounds{{1e6f, 1e6f}, {}};
};

class LabelTest : public EngineTest {
 protected:
  LabelTest() : EngineTest({600, 1000}) {}

  // Destroys the label of an earlier call, whose reference must not be used afterwards, so that
  // InkOf never measures two labels at once.
  Label& Show(Label::Config config, glm::vec2 size = {400, 200}) {
    Scene::Root().DestroyChildren();
    return Scene::Root().AddChild("Label", Placement::Centered(size)).Add<Label>(std::move(config));
  }

  // The default picture is read anew at each call, so the result shows the label as it is at that
  // moment.
  static Ink InkOf(Color color = kBlack, const Bitmap& picture = Renderer::ReadScreen()) {
    Ink ink;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // The limit is a squared distance: colours up to about 0.14 apart count as equal, which
        // leaves out the half-covered pixels at the edges of a glyph.
        if (SquaredDistance(Color::FromBytes(picture.Pixel({x, y})), color) > 0.02f) continue;
        ++ink.count;
        ink.bounds = ink.bounds.Union(Rect::FromSize({x, y}, {1, 1}));
      }
    }
    return ink;
  }
};

TEST_F(LabelTest, AFontKnowsItsOwnCharactersOnly) {
  EXPECT_TRUE(kRound.HasCharacter(U'é'));
  EXPECT_FALSE(kRound.HasCharacter(U'Ж'));
  EXPECT_FALSE(kRound.HasCharacter(U'中'));
  EXPECT_TRUE(Font{}.HasCharacter(U'Ж'));
}

TEST_F(LabelTest, TheTextIsDrawnWhereItIsAligned) {
  for (const glm::vec2 alignment : {anchor::kTopLeft, anchor::kCenter, anchor::kBottomRight}) {
    const Label& label = Show({.text = "Hug", .font = kRound, .size = 60, .alignment = alignment});
    const Rect lines = Rect::Around(label.GetNode().LocalToWorld() * label.RenderedRect());
    // The 400 by 200 box is centred on the screen, so its lower corner is at (100, 400). Text and
    // box must agree at the aligned point, which for centred text is (300, 500) in both.
    EXPECT_THAT(lines.min + lines.Size() * alignment, IsNear(glm::vec2(100, 400) + glm::vec2(400, 200) * alignment));
    EXPECT_THAT(InkOf().bounds, IsNear(Rect{lines.min + glm::vec2(3, 3), lines.max - glm::vec2(3, 17)}, 3));
  }
}

TEST_F(LabelTest, ALongTextIsDrawnToItsLastGlyph) {
  const Label& label = Show({.text = std::string(250, 'H'), .size = 30, .wrap = true});
  EXPECT_THAT(InkOf().bounds.Size(), IsNear(label.RenderedSize(), 16));
}

TEST_F(LabelTest, WrappingBreaksAtSpacesAndLongWordsButNotAtThePreferredWidth) {
  Label& label = Show({.text = "Colour the owl", .font = kRound, .size = 33, .wrap = true});
  const glm::vec2 line{label.PreferredWidth(), label.PreferredHeight()};
  label.GetNode().SetSize(line);
  EXPECT_EQ(label.LineCount(), 1);
  // The exact preferred width still holds one line, and one unit less must wrap. This guards
  // against rounding that would break a text at its own width.
  label.GetNode().SetSize(line - 1.f);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 2 * line.y);

  // A single word of 60 letters offers no space to break at, so it has to be split inside the word
  // to stay within the width.
  label.SetText(std::string(60, 'm'));
  EXPECT_LE(label.RenderedSize().x, line.x);
}

TEST_F(LabelTest, AutoSizeFillsTheRectangleWithWholeWordsAndSurvivesBeingFittedToItself) {
  Label& label = Show({.text = "Happy birthday to you", .font = kRound, .wrap = true, .autoSize = {{10, 300}}});
  for (const auto& [room, lines] : {std::pair{glm::vec2(900, 60), 1}, {{400, 200}, 2}, {{120, 900}, 3}}) {
    label.GetNode().SetSize(room);
    const glm::vec2 rendered = label.RenderedSize();
    EXPECT_EQ(label.LineCount(), lines);
    // The larger ratio belongs to the side that limits the font size. A value of 1 means that the
    // text touches the room there and overflows nowhere.
    EXPECT_NEAR(std::max(rendered.x / room.x, rendered.y / room.y), 1, 0.001);
    // Shrinking the room to the text itself leaves no slack, so a small rounding error would
    // choose another line break or a smaller font.
    label.GetNode().SetSize(rendered);
    EXPECT_THAT(label.RenderedSize(), IsNear(rendered, 0.1f));
  }
  // Room without limit and no room at all end at the two bounds of the range, 300 and 10.
  label.GetNode().SetSize({5000, 5000});
  EXPECT_EQ(label.FontSize(), 300);
  label.GetNode().SetSize({0, 0});
  EXPECT_EQ(label.FontSize(), 10);
}

TEST_F(LabelTest, StylesShowInFontsThatLackThem) {
  for (const Font& font : {kTypewriter, kRound}) {
    Label& label = Show({.text = "H", .font = font, .size = 150});
    const Ink normal = InkOf();
    label.SetStyle(FontStyle::Bold);
    EXPECT_GT(InkOf().count, normal.count * 1.15) << font.name;
    label.SetStyle(FontStyle::Italic);
    EXPECT_GT(InkOf().bounds.max.x, normal.bounds.max.x + 10) << font.name;
    // An H has nothing below its baseline, so ink more than 10 lower can only come from the
    // underline.
    label.SetStyle(FontStyle::Underline);
    EXPECT_LT(InkOf().bounds.min.y, normal.bounds.min.y - 10) << font.name;
  }
}

TEST_F(LabelTest, GlyphsThatOverhangTheLineAreNotCutOff) {
  // The spaces give the overhanging strokes room inside the line, so this ink is the uncut
  // reference for the same letters without spaces.
  Label& label = Show({.text = " jf ", .font = kScript, .size = 200, .style = FontStyle::Italic});
  const Ink withRoom = InkOf();
  label.SetText("jf");
  EXPECT_GT(InkOf().bounds.Size().x, label.RenderedSize().x + 20);
  EXPECT_THAT(InkOf().bounds, IsNear(withRoom.bounds, 2));
}

TEST_F(LabelTest, TheOutlineAndColourTagsKeepTheirColoursUnderTheLabelsOwn) {
  Label& label =
      Show({.text = "H<color=#00ff00>H", .font = kRound, .size = 150, .outline = {0.1f, kBlue}, .richText = true});
  // The label's colour reaches only the first H, because the tag keeps the second one green, and
  // the outline stays blue around both.
  label.SetColor(kRed);
  const Rect red = InkOf(kRed).bounds, green = InkOf(kGreen).bounds;
  EXPECT_LT(red.max.x, green.min.x);
  // The outline width is a fraction of the font size: 0.1 of 150 is 15 on every side.
  EXPECT_THAT(InkOf(kBlue).bounds, IsNear(red.Union(green).Grown(15), 2));
  EXPECT_EQ(label.ParsedText(), "HH");

  label.SetOutline({});
  EXPECT_EQ(InkOf(kBlue).count, 0);
  label.GetNode().SetOpacity(0.5f);
  // Half of green (0, 1, 0) over the white background gives (0.5, 1, 0.5).
  EXPECT_THAT(InkOf({0.5f, 1, 0.5f}).bounds, IsNear(green, 1));
}

TEST_F(LabelTest, RightToLeftTextStartsAtTheRight) {
  Show({.text = "<color=#ff0000>مرحبا</color> بالعالم", .font = kRound, .size = 60, .richText = true});
  // The red word comes first in the string, so all of its ink must lie to the right of the black
  // word.
  EXPECT_GT(InkOf(kRed).bounds.min.x, InkOf().bounds.max.x);
}

TEST_F(LabelTest, MagnifiedTextIsAsSharpAsLargeText) {
  Show({.text = "Owl", .size = 200});
  const int solid = InkOf().count;

  Label& small = Show({.text = "Owl", .size = 10});
  Renderer::DrawFrame();
  const TexturePtr capture = Texture::CreateTarget({600, 600});
  // A square of 30 units around the screen's centre fills 600 pixels, a magnification of 20, so
  // text of size 10 must cover about as many pixels as text of size 200.
  Renderer::Render({.world = {{285, 485}, {315, 515}}}, capture);
  EXPECT_NEAR(InkOf(kBlack, capture->Read()).count, solid, solid * 0.04);

  Renderer::DrawFrame();
  // The same factor of 20 now comes from the node's scale instead of the camera's view, after a
  // frame at the ordinary scale.
  small.GetNode().SetScale({20, 20});
  EXPECT_NEAR(InkOf().count, solid, solid * 0.04);
}

TEST_F(LabelTest, ZoomingAndResizingRedrawTheTextOnlyNowAndThenAndWithinBounds) {
  Label& label = Show({.text = "Owl", .autoSize = {{1, 1000}}}, {100, 100});
  std::set<TexturePtr> zoomed, resized;
  // The scale grows from 1 to 3.97 in a hundred small steps. A redraw at each step would leave a
  // hundred textures in the set instead of at most five.
  for (int frame = 0; frame < 100; ++frame) zoomed.insert(label.GetMesh(1 + frame * 0.03f)->texture);
  for (int frame = 0; frame < 100; ++frame) {
    label.GetNode().SetSize(glm::vec2(100 + frame * 3));
    resized.insert(label.GetMesh(1)->texture);
  }
  EXPECT_LE(zoomed.size(), 5u);
  EXPECT_LE(resized.size(), 5u);

  const TexturePtr largest = label.GetMesh(500)->texture;
  EXPECT_LE(largest->Width(), 4096);
  // Beyond the size limit a larger scale gets the same texture again, so the request for 5000
  // costs no more than the one for 500.
  EXPECT_EQ(label.GetMesh(5000)->texture, largest);
}

TEST_F(LabelTest, TextWithoutInkOrWithoutScaleDrawsNothing) {
  for (const char* text : {"", " \n "}) {
    Show({.text = text, .wrap = true, .autoSize = {{10, 50}}, .outline = {0.1f}});
    EXPECT_EQ(InkOf().count, 0);
  }
  // A scale of zero leaves no size to draw glyphs at, and asking for the mesh must still not
  // throw.
  EXPECT_NO_THROW(Show({.text = "Owl"}).GetMesh(0));
}

}  // namespace
}  // namespace coloring
