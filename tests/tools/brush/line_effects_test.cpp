/*
 * Checks two brush components by what they leave behind. The first swaps example textures on a
 * preview image and is judged by the image's colour and sprite. The second works on a camera that
 * renders a black square into a small texture, whose pixels are read back.
 */
#include "engine/gfx/camera.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "tools/brush/line_adjuster.h"
#include "tools/brush/set_example_line_texture.h"

namespace coloring {
namespace {

using LinePreview = EngineTest;

TEST_F(LinePreview, IsWhiteForARainbowAndGetsItsTintBack) {
  constexpr Color kTint{1, 0, 0, 1};
  const auto addImage = [](const std::string& name) -> Image& {
    return Scene::Root().AddChild(name).Add<Image>(Image::Config{.sprite = {.name = name}});
  };
  Image& image = addImage("preview");
  image.SetColor(kTint);
  auto& preview = image.GetNode().Add<SetExampleLineTexture>();

  // The second rainbow finds the image already white. Were that white kept as the tint to return
  // to, the red would be lost.
  for (int again = 0; again < 2; ++again) preview.setTexture(addImage("rainbow").GetNode());
  EXPECT_EQ(image.GetColor(), kWhite);
  preview.setTexture(addImage("hearts").GetNode());
  EXPECT_EQ(image.GetColor(), kTint);
  EXPECT_EQ(image.GetSprite().name, "hearts");
}

using LineAdjusterEffect = EngineTest;

TEST_F(LineAdjusterEffect, SoftensAHardEdge) {
  const TexturePtr target = Texture::CreateTarget({32, 32});
  Node& node = Scene::Root().AddChild("camera");
  Camera& camera = node.Add<Camera>(Camera::Config{.orthographicSize = 16, .targetTexture = target});
  // Centred in 32 pixels, the square covers 8 to 23: pixel 16 lies deep inside, 1 far outside and
  // 8 on its edge.
  node.AddChild("square", Placement::Centered({16, 16})).Add<Image>(Image::Config{.color = kBlack});
  node.Add<LineAdjuster>();
  camera.Render();
  EXPECT_LT(target->ReadPixel({16, 16}).r, 5);
  EXPECT_GT(target->ReadPixel({1, 16}).r, 250);
  // Accepts 20 to 140, so neither plain black nor plain white passes for a softened edge.
  EXPECT_NEAR(target->ReadPixel({8, 16}).r, 80, 60);
}

}  // namespace
}  // namespace coloring
