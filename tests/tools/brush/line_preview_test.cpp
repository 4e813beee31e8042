/*
 * Swaps example textures on one preview image and checks that a rainbow turns it white, while the
 * next ordinary texture brings back its earlier tint and shows its own sprite.
 */
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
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

  // Twice in a row, because the second call meets an image that is white already and must still
  // remember red.
  for (int again = 0; again < 2; ++again) preview.setTexture(addImage("rainbow").GetNode());
  EXPECT_EQ(image.GetColor(), kWhite);
  preview.setTexture(addImage("hearts").GetNode());
  EXPECT_EQ(image.GetColor(), kTint);
  EXPECT_EQ(image.GetSprite().name, "hearts");
}

}  // namespace
}  // namespace coloring
