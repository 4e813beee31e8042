/*
 * Checks what the renderer puts on a screen of 200 by 200 pixels, and when it draws at all. Tests
 * build nodes with graphics, cameras, materials or mesh effects, then read single pixels back,
 * often on both sides of an expected edge. Others render into a texture and compare it whole.
 * Reading pixels brings the screen up to date but must not count as presenting a frame, which
 * DrawFrame reports.
 */
#include "engine/gfx/renderer.h"

#include "engine/core/random.h"
#include "engine/gfx/adjustments.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/rounded_rect.h"
#include "engine/gfx/vector_line.h"
#include "gfx_test.h"

namespace coloring {
namespace {

using RendererTest = GfxTest;

constexpr Rect kWholeScreen{{0, 0}, {200, 200}};

TEST_F(RendererTest, DrawsBySortingLayerThenOrderThenTree) {
  Layers::DefineSortingLayers(std::array<std::string_view, 2>{"Back", "Front"});
  Node& front = AddNode();
  // The layer outweighs the order: -5 in Front still covers 2 in Back, and the child drawn below
  // inherits this sorting.
  front.SetSorting("Front", -5);
  AddImage({{0, 0}, {10, 10}}, {.color = kRed}, front);
  AddImage({{0, 0}, {20, 10}}, {.color = kGreen}).GetNode().SetSorting("Back", 2);
  AddImage({{0, 0}, {40, 10}}, {.color = kBlack}).GetNode().SetSorting("Back", 1);
  // Shares layer and order with the black image and covers it because it comes later in the tree.
  AddImage({{0, 0}, {30, 10}}, {.color = kBlue}).GetNode().SetSorting("Back", 1);
  // All four images start at x = 0 and the ones on top are narrower, so each step of 10 uncovers
  // the next one down.
  for (int x = 5; Color expected : {kRed, kGreen, kBlue, kBlack, kWhite}) {
    EXPECT_THAT(At(std::exchange(x, x + 10), 5), IsNear(expected));
  }
}

TEST_F(RendererTest, ChildrenInheritOpacityAndClipping) {
  Node& outer = AddNode({{0, 0}, {100, 100}});
  Node& inner = AddNode({{50, 0}, {150, 100}}, outer);
  AddImage({{-50, 0}, {150, 200}}, {.color = kBlack}, inner);
  for (Node* node : {&outer, &inner}) {
    node->SetClipsChildren(true);
    node->SetOpacity(0.5f);
  }
  // Inner reaches from 50 to 150 and outer ends at 100, so only 50 to 99 show. The two opacities
  // multiply to 0.25, which leaves white at 0.75.
  for (int x : {50, 99}) EXPECT_THAT(At(x, 50), IsNear(Color{0.75f, 0.75f, 0.75f}));
  for (int x : {49, 100}) EXPECT_THAT(At(x, 50), IsNear(kWhite));
}

TEST_F(RendererTest, ReportsAFrameOnlyOnceAndOnlyIfItDiffers) {
  Image& image = AddImage({{0, 0}, {10, 10}}, {.color = kRed});
  EXPECT_TRUE(Renderer::DrawFrame());
  EXPECT_FALSE(Renderer::DrawFrame());
  // Lies outside the screen, so the scene changes but the picture does not.
  AddImage({{300, 0}, {310, 10}}, {.color = kRed});
  EXPECT_FALSE(Renderer::DrawFrame());
  image.SetColor(kBlue);
  EXPECT_THAT(At(5, 5), IsNear(kBlue));
  EXPECT_TRUE(Renderer::DrawFrame()) << "reading the screen must not keep the frame from the window";
}

TEST_F(RendererTest, BuildsNoMeshForWhatCannotBeSeenAndKeepsTheOthers) {
  struct Probe : Graphic {
    // Records one entry for each build, so the lists show both how often a mesh was built and at
    // what scale.
    void BuildMesh(Mesh&) override { scales.push_back(PixelsPerUnit()); }
    std::vector<float> scales;
  };
  Probe& covered = AddNode(kWholeScreen).Add<Probe>();
  AddImage(kWholeScreen, {.color = kRed});
  Probe& outside = AddNode({{300, 0}, {400, 10}}).Add<Probe>();
  Probe& seen = AddNode({{0, 0}, {10, 10}}).Add<Probe>();
  seen.GetNode().SetScale({3, 3});
  Renderer::DrawFrame();
  // Moving a node must reuse its mesh, which is why one entry of 3 is expected after two frames.
  seen.GetNode().SetPosition({50, 50});
  Renderer::DrawFrame();
  EXPECT_THAT(covered.scales, testing::IsEmpty());
  EXPECT_THAT(outside.scales, testing::IsEmpty());
  EXPECT_THAT(seen.scales, testing::ElementsAre(3));
}

TEST_F(RendererTest, ACameraCopiesAnOpaquePictureExactly) {
  const Bitmap noise = Noise({1081, 1533}, TextureFormat::RGB24);
  Node& node = AddImage(Rect::FromSize({-17, 31}, noise.size), {Sprite::Of(Texture::Create(noise))}).GetNode();
  const TexturePtr target = Texture::CreateTarget(noise.size, TextureFormat::RGB24);
  // The camera sits at the centre of the image and sees half its height each way, so one unit is
  // one pixel. The odd sizes put that centre in the middle of a pixel, where a rounding slip would
  // shift the copy.
  node.Add<Camera>(Camera::Config{.orthographicSize = 1533 / 2.f, .targetTexture = target}).Render();
  EXPECT_TRUE(target->Read() == noise);
}

TEST_F(RendererTest, ACameraSeesOnlyItsLayersAndGivesStraightAlpha) {
  AddImage(kWholeScreen, {.color = kBlue});
  AddImage({{0, 0}, {100, 200}}, {.color = kRed.WithAlpha(0.5f)}).GetNode().SetLayer("Art");
  const TexturePtr target = Texture::CreateTarget({2, 1});
  // Sees 100 units in height and, with a target of 2 by 1, 200 in width, so each target pixel
  // covers half the screen.
  AddNode(kWholeScreen).Add<Camera>(Camera::Config{false, 50, Layers::Mask("Art"), kTransparent, target}).Render();
  // Red stays at full strength beside its alpha of 0.5, so the colour is not premultiplied, and
  // the blue image on another layer is absent.
  EXPECT_EQ(target->Read(), Row({kRed.WithAlpha(0.5f), kTransparent}));
}

TEST_F(RendererTest, TheMainCameraDecidesWhatTheScreenShows) {
  AddImage({{0, 0}, {10, 10}}, {.color = kRed});
  // The camera stands at the origin and shows 100 units on 200 pixels, so the image from 0 to 10
  // fills pixels 100 to 119.
  Camera& camera = AddNode().Add<Camera>(Camera::Config{.isMain = true, .orthographicSize = 50, .clearColor = kGreen});
  EXPECT_THAT(At(119, 119), IsNear(kRed));
  EXPECT_THAT(At(120, 120), IsNear(kGreen));
  camera.SetImageEffect(
      [](const TexturePtr& source, TexturePtr target) { ApplyAdjustment(Rotate{180}, source, target); });
  // Turned by 180 degrees, the square moves from 100..120 to 80..100.
  EXPECT_THAT(At(90, 90), IsNear(kRed));
}

TEST_F(RendererTest, AMaterialFollowsItsValues) {
  const MaterialPtr material = Material::Create("color_overlay");
  material->Set("uColor", kRed).Set("uMask", TexturePtr());
  AddImage(kWholeScreen, {}).SetMaterial(material);
  EXPECT_THAT(At(5, 5), IsNear(kRed));
  // Only the material is touched here, so the image using it has to notice the change by itself.
  material->Set("uColor", kBlue.WithAlpha(0.5f));
  EXPECT_THAT(At(5, 5), IsNear(Color{0.5f, 0.5f, 1}));
}

TEST_F(RendererTest, AMeshEffectColoursTheVerticesWhileItIsEnabled) {
  struct Fade : MeshEffect {
    void ModifyMesh(Mesh& mesh) override {
      // Positions are relative to the node's centre, so the left edge turns red and the right edge
      // blue. A quarter of the way across, the mix is 0.75 to 0.25.
      for (Vertex& vertex : mesh.vertices) vertex.color = (vertex.position.x < 0 ? kRed : kBlue).ToBytes();
    }
  };
  Fade& fade = AddImage(kWholeScreen, {}).GetNode().Add<Fade>();
  EXPECT_THAT(At(50, 5), IsNear(Color{0.75f, 0, 0.25f}));
  fade.SetEnabled(false);
  EXPECT_THAT(At(50, 5), IsNear(kWhite));
}

TEST_F(RendererTest, AnImageKeepsItsAspect) {
  const Sprite sprite = Sprite::Of(Texture::Create(Row({kRed, kGreen, kBlue}), {.filter = FilterMode::Point}));
  AddImage({{0, 100}, {90, 200}}, {.sprite = sprite, .preserveAspect = true});
  // A sprite of 3 by 1 in a width of 90 is 30 high; centred on y = 150 it ends at 165.
  EXPECT_THAT(At(45, 164), IsNear(kGreen));
  EXPECT_THAT(At(45, 165), IsNear(kWhite));
}

TEST_F(RendererTest, ARoundedRectHasItsCornersBorderAndShadow) {
  AddNode({{20, 20}, {180, 180}})
      .Add<RoundedRect>(RoundedRect::Config{kRed, {0, 40, 0, 0}, {4, kBlue}, {kBlack, {0, -10}, 8}});
  // The border takes the outermost 4 of the pixels up to 180, so blue begins at 176.
  EXPECT_THAT(At(100, 175), IsNear(kRed));
  EXPECT_THAT(At(100, 176), IsNear(kBlue));
  EXPECT_THAT(At(179, 179), IsNear(kBlue));
  // The second radius, 40, belongs to the top left corner; the top right one above stays square.
  EXPECT_THAT(At(22, 178), IsNear(kWhite));
  // The shadow's lower edge is moved from 20 to 10, so this pixel lies just inside it, where the
  // blur is a little over half dark.
  EXPECT_THAT(At(100, 10), IsNear(Color{0.44f, 0.44f, 0.44f}, 8));
  EXPECT_THAT(At(100, 1), IsNear(kWhite));
}

TEST_F(RendererTest, AScaledCircleIsSmoothAndHasItsTrueArea) {
  Node& node = AddNode({{98, 98}, {102, 102}});
  node.Add<RoundedRect>(RoundedRect::Config{kBlack, RoundedRect::kRound});
  // The circle is only 4 units wide, so a mesh made for that size would show its corners when
  // enlarged to 80 pixels.
  node.SetScale({20, 20});
  const Bitmap screen = Renderer::ReadScreen();
  double area = 0;
  int partlyCovered = 0;
  for (std::uint8_t value : screen.data) {
    area += (255 - value) / 255.0 / 3;
    partlyCovered += value > 0 && value < 255;
  }
  EXPECT_NEAR(area, 3.1416 * 40 * 40, 5);
  // A soft edge one pixel wide touches about as many pixels as the circumference is long, here
  // 251.
  EXPECT_NEAR(partlyCovered / 3.0, 2 * 3.1416 * 40, 30);
}

// Enough lines for the screen to keep a backdrop, and every kind of change on top of them, among them and beneath them.
TEST_F(RendererTest, RepaintingOnlyWhatChangedGivesThePixelsOfAFullRedraw) {
  const auto somewhere = [] { return glm::vec2(Random::Value(), Random::Value()) * 200.f; };
  // Translucent colours make a wrong order or a line painted twice visible in the pixels.
  const auto someColor = [] { return Color::FromHsv({static_cast<float>(Random::Value()), 1, 1}).WithAlpha(0.7f); };
  const TexturePtr paper = Texture::Create(Noise({8, 8}));
  AddImage({{20, 20}, {180, 180}}, {Sprite::Of(paper)});
  Node& card = AddNode({{-20, 0}, {120, 140}});
  card.Add<RoundedRect>(RoundedRect::Config{.radius = 10, .shadow = {kBlack, {}, 5}});
  card.SetSorting("Top");
  std::vector<VectorLine*> lines;
  const auto addLine = [&] {
    lines.push_back(&AddNode().Add<VectorLine>(VectorLine::Config{MakePointList(0), 6, Joins::Weld}));
    *lines.back()->Points() = {somewhere(), somewhere()};
    lines.back()->SetColor(someColor());
    // Four lines in a row share an order, so their place in the tree matters too.
    lines.back()->GetNode().SetSortingOrder(static_cast<int>(lines.size()) / 4);
    lines.back()->Draw();
  };
  const auto extendLine = [&] {
    lines.back()->Points()->push_back(somewhere());
    lines.back()->Draw();
  };
  const auto anyLine = [&]() -> Node& { return lines[Random::Range(0, static_cast<int>(lines.size()))]->GetNode(); };
  const std::vector<Action> changes{
      addLine,
      extendLine,
      extendLine,
      [&] { lines.back()->SetColor(someColor()); },
      [&] { anyLine().SetActive(false); },
      [&] { anyLine().SetSortingOrder(Random::Range(0, 60)); },
      [&] { anyLine().SetRotation(5); },
      [&] { card.SetPosition(somewhere()); },
      [&] {
        Bitmap changed = paper->Read();
        changed.SetPixel({3, 3}, someColor().ToBytes());
        paper->SetPixels(std::move(changed));
      },
  };
  for (int i = 0; i < 150; ++i) addLine();

  const TexturePtr redrawn = Texture::CreateTarget({200, 200});
  for (int frame = 0; frame < 80; ++frame) {
    // One or two changes fall between frames, so they also have to combine correctly.
    for (int count = Random::Range(1, 3); count > 0; --count) changes[Random::Range(0, std::ssize(changes))]();
    Renderer::Render({kWholeScreen}, redrawn);
    // The screen was updated piece by piece and the target drawn anew; even one differing pixel
    // fails.
    ASSERT_TRUE(Renderer::ReadScreen() == redrawn->Read().Converted(TextureFormat::RGB24)) << "in frame " << frame;
  }
}

}  // namespace
}  // namespace coloring
