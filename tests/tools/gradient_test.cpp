/*
 * Checks how strong a gradient is for a colour, which part of it an image shows for a given tap,
 * and what the painter writes into a texture. The first two are plain calculations. The last
 * paints one image again and again with changed settings and reads pixels back.
 */
#include "engine/gfx/image.h"
#include "support/engine_test.h"
#include "support/matchers.h"
#include "tools/gradient/gradient_painter.h"

namespace coloring {
namespace {

constexpr Color kNavy{0, 0, 0.4f};

TEST(Gradient, IsStrongerOnLightAndVividColours) {
  // Yellow, both light and vivid, gets the most; white is light without being vivid and gets less,
  // and middle grey stays at 1.
  for (const auto& [color, factor] :
       {std::pair<Color, float>{{1, 1, 0}, 2}, {{1, 0, 0}, 1.4485f}, {{0.5f, 0.5f, 0.5f}, 1}, {kWhite, 1.7f}}) {
    EXPECT_NEAR(IntensityFactor(color), factor, 1e-4);
  }
}

TEST(Gradient, ReachesFromTheTapToTheFarthestEdge) {
  // From the centre the farthest edge is 100 away, so the gradient is 200 across and a height of
  // 100 shows its middle half. From the corner it is 200 away, hence 400 across, and the image
  // takes 0.5 to 1 by 0.5 to 0.75.
  const Crop centred = CropAround({0, 0}, {200, 100});
  EXPECT_THAT(Rect::FromSize(centred.offset, centred.size), IsNear(Rect{{0, 0.25f}, {1, 0.75f}}));
  const Crop cornered = CropAround({-100, -50}, {200, 100});
  EXPECT_THAT(Rect::FromSize(cornered.offset, cornered.size), IsNear(Rect{{0.5f, 0.5f}, {1, 0.75f}}));
}

using GradientPreview = EngineTest;

TEST_F(GradientPreview, FollowsTheSettingsAndKeepsTheImagesShape) {
  constexpr glm::ivec2 kHole{63, 0}, kTopLeft{4, 59}, kMiddle{32, 32}, kBottomRight{59, 4};
  Bitmap shape = Bitmap::Filled({64, 64}, kWhite32);
  // One transparent corner pixel stands for the image's shape; its alpha has to stay 0 through all
  // the repaints.
  shape.SetPixel(kHole, {0, 0, 0, 0});
  Image& image = Scene::Root().AddChild("Preview").Add<Image>();
  image.SetTexture(Texture::Create(shape));
  auto& painter = image.GetNode().Add<GradientPainter>();

  using enum GradientType;
  const struct {
    GradientSettings gradient;
    glm::ivec2 plain, faded;
  } cases[] = {{{radial, false, 1}, kTopLeft, kMiddle},
               {{radial, true, 1}, kMiddle, kTopLeft},
               {{diagonal, false, 1}, kBottomRight, kTopLeft},
               {{diagonal, false, 1, 180}, kTopLeft, kBottomRight}};
  for (const auto& [gradient, plain, faded] : cases) {
    // The settings go in before the call that paints with them. Painter and image are shared by
    // all cases, so a repaint must not build on the one before.
    painter.gradient = gradient;
    painter.setImageGradientWithFullPicture(kNavy);
    EXPECT_THAT(image.GetTexture()->ReadPixel(plain), IsNear(kNavy));
    EXPECT_THAT(image.GetTexture()->ReadPixel(faded), IsNear(kWhite));
    EXPECT_EQ(image.GetTexture()->ReadPixel(kHole).a, 0);
  }
}

}  // namespace
}  // namespace coloring
