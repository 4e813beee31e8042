// A small screen to draw on, and pictures to draw.
#pragma once

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace coloring {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Opaque, and no two neighbours alike.
inline Bitmap Noise(glm::ivec2 size, TextureFormat format = TextureFormat::RGBA32) {
  // Filled as RGB24, so random bytes land only in colour channels and the conversion below adds
  // full alpha.
  Bitmap noise = Bitmap::Filled(size, {}, TextureFormat::RGB24);
  std::uint32_t state = 1;
  // The fixed seed gives the same picture on each call; the top byte of the wrapping 32-bit state
  // is used.
  for (std::uint8_t& byte : noise.data) byte = (state = state * 1664525 + 1013904223) >> 24;
  return noise.Converted(format);
}

inline Bitmap Row(std::initializer_list<Color> colors) {
  Bitmap row = Bitmap::Filled({colors.size(), 1}, {});
  for (int x = 0; Color color : colors) row.SetPixel({x++, 0}, color.ToBytes());
  return row;
}

class GfxTest : public EngineTest {
 protected:
  GfxTest() : EngineTest({200, 200}) {}

  // Takes the rectangle from the parent's bottom left corner, so {{0, 0}, {10, 10}} is centred on
  // (5, 5).
  static Node& AddNode(Rect rect = {}, Node& parent = Scene::Root()) {
    return parent.AddChild("Node", Placement::At(anchor::kBottomLeft, rect.Center(), rect.Size()));
  }
  static Image& AddImage(Rect rect, Image::Config config, Node& parent = Scene::Root()) {
    return AddNode(rect, parent).Add<Image>(std::move(config));
  }
  // Tests call this straight after changing the scene, so the read itself has to bring the screen
  // up to date.
  static Color32 At(int x, int y) { return Renderer::ReadPixel({x, y}); }
};

}  // namespace coloring
