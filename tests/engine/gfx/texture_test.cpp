/*
 * Checks that textures keep their pixels on the way to the GPU and back, and that image
 * adjustments compute the right colours. Tests create textures from small bitmaps, draw or blit
 * them, change them and read them again. A change made with SetPixels has to reach whatever
 * depends on the texture, such as images and mipmaps. GL objects belong to one engine run, whereas
 * a texture may outlive it and has to be usable in the next.
 */
#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include "engine/gfx/adjustments.h"
#include "gfx_test.h"

namespace coloring {
namespace {

using enum TextureFormat;
using TextureTest = GfxTest;

// Uses no fixture, so creating, replacing and reading pixels has to work on the CPU alone. The new
// pixels may also differ in size, here 2 by 1 after 3 by 1.
TEST(Texture, CanBeMadeChangedAndReadWithoutARunOrGl) {
  const TexturePtr texture = Texture::CreateTarget({3, 1});
  EXPECT_EQ(texture->Read(), Row({kTransparent, kTransparent, kTransparent}));
  texture->SetPixels(Row({kTransparent, kRed}));
  EXPECT_EQ(texture->Read(), Row({kTransparent, kRed}));
}

TEST_F(TextureTest, ACompressedOneThatHasMadeRoomForOthersIsDrawnAsBefore) {
  const Bitmap blocks = Noise({4, 4}, DXT1);
  const TexturePtr untouched = Texture::Create(blocks), drawnInto = Texture::Create(blocks);
  const TexturePtr copy = Texture::CreateTarget({4, 4}, RGB24);
  Renderer::Blit(drawnInto, copy);
  // Draws the same picture into a compressed texture, so both must later match the same blocks
  // although only one was a render target.
  Renderer::Blit(untouched, drawnInto);

  std::vector<TexturePtr> others;
  // The vector keeps all 40 textures alive, so they compete for room instead of being freed one by
  // one.
  for (int i = 0; i < 40; ++i) Renderer::Blit(others.emplace_back(Texture::Create(blocks)), copy);
  for (const TexturePtr& texture : {untouched, drawnInto}) {
    Renderer::Blit(texture, copy);
    EXPECT_EQ(copy->Read(), blocks.Converted(RGB24));
  }
}

TEST_F(TextureTest, ComesBackFromTheGpuAsItWent) {
  for (const Bitmap& bitmap : {Noise({5, 3}), Noise({5, 3}, RGB24), Noise({5, 3}, ARGB32), Noise({5, 3}, DXT1),
                               Bitmap{{3, 1}, Alpha8, {0, 100, 255}}, Row({kRed.WithAlpha(0.2f), kTransparent})}) {
    const TexturePtr texture = Texture::Create(bitmap), copy = Texture::CreateTarget(bitmap.size, bitmap.format);
    Renderer::Blit(texture, copy);
    EXPECT_EQ(texture->Read(), bitmap);
    // The copy is compared in its own format, since a target need not have the format that was
    // asked for.
    EXPECT_EQ(copy->Read(), bitmap.Converted(copy->Format()));
  }
}

TEST_F(TextureTest, AChangedTextureShowsOnTheScreen) {
  const TexturePtr texture = Texture::Create(Row({kRed, kRed}), {.filter = FilterMode::Point});
  AddImage({{0, 0}, {200, 200}}, {Sprite::Of(texture)});
  EXPECT_THAT(At(150, 5), IsNear(kRed));
  texture->SetPixels(Row({kRed, kBlue.WithAlpha(0.5f)}));
  // The texture was opaque until now; the white behind it has to show through the new translucent
  // pixel.
  EXPECT_THAT(At(150, 5), IsNear(Color{0.5f, 0.5f, 1}));
  // With four pixels instead of two each covers 50 units, so 140 falls in the third and 160 in the
  // fourth.
  texture->SetPixels(Row({kRed, kRed, kRed, kGreen}));
  EXPECT_THAT(At(140, 5), IsNear(kRed));
  EXPECT_THAT(At(160, 5), IsNear(kGreen));
}

TEST_F(TextureTest, MipmapsAverageAShrunkenPictureAndFollowItsChanges) {
  Bitmap dots = Bitmap::Filled({64, 64}, {0, 0, 0});
  // Sets one pixel in each 4 by 4 square, so the average red is 255 / 16, about 16. Sampling
  // without mipmaps would mostly hit or miss single dots.
  for (int i = 0; i < 16 * 16; ++i) dots.SetPixel({i % 16 * 4, i / 16 * 4}, {255, 0, 0});
  const TexturePtr texture = Texture::Create(dots, {.mipmaps = true});
  AddImage({{0, 0}, {8, 8}}, {Sprite::Of(texture)});
  EXPECT_THAT(At(3, 3), IsNear(Color32{16, 0, 0}));
  // The smaller levels must be rebuilt as well, or the old dots would still show at this size.
  texture->SetPixels(Bitmap::Filled({64, 64}, kBlue.ToBytes()));
  EXPECT_THAT(At(3, 3), IsNear(kBlue));
}

TEST_F(TextureTest, GlObjectsEndWithTheRunEvenIfATextureOutlivesIt) {
  // Keeping the pixels lets the texture be uploaded again after the restart has ended its GL
  // object.
  const TexturePtr texture = Texture::Create(Row({kRed}), {.keepPixels = true});
  AddImage({{0, 0}, {10, 10}}, {Sprite::Of(texture)});
  Renderer::DrawFrame();
  Restart();
  for (GLuint name = 1; name < 50; ++name) EXPECT_FALSE(glIsTexture(name) || glIsProgram(name) || glIsBuffer(name));
  AddImage({{0, 0}, {10, 10}}, {Sprite::Of(texture)});
  EXPECT_THAT(At(5, 5), IsNear(kRed));
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(TextureTest, ResourcesAreSharedWhileTheyAreHeld) {
  Sprite glow = LoadSprite("LineTextures/glow");
  EXPECT_EQ(glow.name, "glow");
  EXPECT_EQ(LoadSprite("LineTextures/glow"), glow);
  // The exchange drops the last sprite held here, so the texture expires unless the loader itself
  // keeps it alive.
  const std::weak_ptr texture = std::exchange(glow, {}).texture;
  EXPECT_TRUE(texture.expired());
  EXPECT_FALSE(LoadSprite("LineTextures/none"));
}

Bitmap Adjusted(Bitmap source, std::initializer_list<Adjustment> steps) {
  TexturePtr result;
  // The target starts out null, and ApplyAdjustments has to create it.
  ApplyAdjustments(steps, Texture::Create(std::move(source)), result);
  return result->Read();
}

TEST_F(TextureTest, EachAdjustmentDoesItsPart) {
  const Bitmap row = Row({kRed, kGreen, kBlue, kTransparent});
  const TexturePtr blackAndWhite = Texture::Create(Row({kBlack, kWhite, kBlack, kWhite}));
  EXPECT_EQ(Adjusted(row, {ColorOverlay{kBlue}}), Row({kBlue, kBlue, kBlue, kBlue}));
  // The mask's alpha decides: its transparent fourth pixel leaves the source as it was.
  EXPECT_EQ(Adjusted(row, {ColorOverlay{kBlue, {Texture::Create(row)}}}), Row({kBlue, kBlue, kBlue, kTransparent}));
  EXPECT_EQ(Adjusted(row, {ColorReplace{.keyColor = kGreen, .threshold = 0.3f}}),
            Row({kRed, kWhite, kBlue, kTransparent}));
  // With the flag set, the black mask pixels are replaced and the white ones kept.
  EXPECT_EQ(Adjusted(row, {ColorReplace{.mask = {blackAndWhite, true}}}), Row({kWhite, kGreen, kWhite, kTransparent}));
  // Crop takes fractions, a size and then an offset, so it keeps green and blue; the turn then
  // swaps them.
  EXPECT_EQ(Adjusted(row, {Crop{{0.5f, 1}, {0.25f, 0}}, Rotate{180}}), Row({kBlue, kGreen}));
  EXPECT_THAT(Adjusted(Row({kRed, kBlue, kRed, kRed}), {Resize{{1, 1}}}).Pixel({}), IsNear(Color{0.75f, 0, 0.25f}));

  const Bitmap noise = Noise({4, 4});
  // The bottom right pixel moves to the top right, so positive angles turn counterclockwise.
  EXPECT_THAT(Adjusted(noise, {Rotate{90}}).Pixel({3, 3}), IsNear(noise.Pixel({3, 0})));

  const Color dark{0.25f, 0, 0}, light{0.75f, 0, 0};
  const Bitmap edge = Row({dark, dark, light, light});
  EXPECT_NEAR(Adjusted(edge, {GaussianBlur{1}}).Pixel({1, 0}).r, 102, 2);
  // Sharpening pushes the dark pixel away from its brighter neighbour, from 64 down to 32.
  EXPECT_NEAR(Adjusted(edge, {Sharpen{1}}).Pixel({1, 0}).r, 32, 2);
}

TEST_F(TextureTest, AnAdjustmentReusesAFittingTargetEvenIfItIsTheSourceOrTheMask) {
  const TexturePtr texture = Texture::Create(Row({kRed, kTransparent}));
  TexturePtr target = texture;
  // One texture is source, mask and target at once, so the result must not depend on pixels
  // already overwritten.
  ApplyAdjustment(ColorOverlay{kBlue, {texture}}, texture, target);
  EXPECT_EQ(target, texture);
  EXPECT_EQ(texture->Read(), Row({kBlue, kTransparent}));
}

TEST_F(TextureTest, AFaintGradientIsDitheredInsteadOfBanded) {
  // A third of a step of a byte, which rounding alone would lose.
  const Bitmap faint = Adjusted(Bitmap::Filled({30, 30}, {0, 0, 0}), {ColorReplace{.intensity = 1 / 255.f / 3}});
  int sum = 0;
  for (int i = 0; i < 900; ++i) sum += faint.Pixel({i % 30, i / 30}).r;
  // Dithering should lift about one pixel in three to 1, and a third of 900 is 300.
  EXPECT_NEAR(sum, 300, 40);
}

}  // namespace
}  // namespace coloring
