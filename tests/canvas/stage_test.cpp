/*
 * Checks small parts of the canvas stage: the line threshold and the glide as plain calculations,
 * the picture frame and the backdrop as components on nodes of a running scene.
 */
#include "canvas/stage/decorations.h"
#include "canvas/stage/line_art_view.h"
#include "canvas/stage/picture_frame_view.h"
#include "canvas/touch/glide.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace coloring {
namespace {

using StageTest = EngineTest;

TEST(EdgeThreshold, GrowsWithTheZoomUpToItsCap) {
  EXPECT_FLOAT_EQ(EdgeThreshold(1), 0.305f);
  EXPECT_FLOAT_EQ(EdgeThreshold(2), 0.43f);
  // The first two values rise by 0.125 per zoom step, which would give 0.805 here; the cap holds
  // it at 0.76.
  EXPECT_FLOAT_EQ(EdgeThreshold(5), 0.76f);
}

TEST(Glide, SlowsDownFromItsReleaseUntilItStops) {
  Glide glide;
  glide.Push({10, 0});
  // A push alone moves nothing while the finger is still down.
  EXPECT_FALSE(glide.Step());

  glide.Release();
  std::vector<float> steps;
  while (const auto step = glide.Step()) steps.push_back(step->x);
  // The first step is the whole push, and later ones shrink to about 0.68 of the one before.
  // Pointwise also compares the lengths, so the glide must stop after eight steps.
  EXPECT_THAT(steps, testing::Pointwise(testing::FloatNear(0.05f), {10.f, 6.8f, 4.6f, 3.1f, 2.1f, 1.45f, 1.f, 0.7f}));
}

TEST_F(StageTest, ThePictureFrameGoesRoundItsDesigns) {
  Image& corner = Scene::Root().AddChild("Corner").Add<Image>();
  auto& frame = corner.GetNode().Add<PictureFrameView>(
      PictureFrameView::Config{.corners = {{corner}, {Sprite{"gold"}, Sprite{"wood"}}}});

  frame.NextFrame();
  EXPECT_EQ(corner.GetSprite().name, "wood");
  frame.NextFrame();
  EXPECT_EQ(corner.GetSprite().name, "gold");
}

TEST_F(StageTest, ABackdropIsWidenedInProportionButNeverNarrowed) {
  // The texture is 2:1, so a cover 400 wide asks for a height of 200. A cover of 80 leaves the
  // width at 100.
  for (const auto& [cover, size] : {std::pair<glm::vec2, glm::vec2>{{400, 90}, {400, 200}}, {{80, 90}, {100, 90}}}) {
    Node& backdrop = Scene::Root().AddChild("Backdrop");
    backdrop.Add<Image>().SetTexture(Texture::CreateTarget({100, 50}));
    backdrop.Add<BackgroundCropping>(Scene::Root().AddChild("Cover", Placement::Centered(cover)));
    RunFrames();
    EXPECT_THAT(backdrop.Size(), IsNear(size));
  }
}

}  // namespace
}  // namespace coloring
