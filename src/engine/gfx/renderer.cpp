/*
 * Keeps the screen's picture in a texture and redraws it when the scene's revision has moved on.
 * UpdateScreen does that work, then runs the camera's image effect if there is one. DrawFrame,
 * ReadScreen and ReadPixel call it first, whereas Present shows the texture as it stands. Blit and
 * Render draw into textures of the caller through PaintAll.
 */
#include "engine/gfx/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/frame/screen_picture.h"
#include "engine/gfx/gpu/painter.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

struct ScreenState {
  const TexturePtr& Shown() const { return afterEffect ? afterEffect : picture.GetTexture(); }

  ScreenPicture picture{Screen::Size()};
  // Null unless the main camera had an image effect at the last update.
  TexturePtr afterEffect;
  std::uint64_t revision = 0;
  // Stays set until DrawFrame takes it, so a frame that was painted for ReadScreen or ReadPixel is
  // still reported to the host.
  bool hasNewFrame = false;
};
PerRun<ScreenState> screen;
PerRun<Color> bandColor{kBlack};

// A texture cannot be sampled while it is drawn into.
bool Samples(const Material* material, const TexturePtr& texture) {
  const auto isIt = [&](const auto& entry) { return entry.second == Material::Value(texture); };
  return material && std::ranges::any_of(material->GetValues(), isIt);
}

bool Samples(const DrawItem& item, const TexturePtr& texture) {
  return item.mesh->texture == texture || item.mesh->secondTexture == texture || Samples(item.material.get(), texture);
}

// If the target is also sampled, paints into a temporary texture of the same size and copies that
// over. The copy has another source and no material, so the call back into Blit paints directly
// and the recursion ends there.
template <class Paint>
void PaintAll(const TexturePtr& target, bool targetIsSampled, Paint paint) {
  const TexturePtr painted = targetIsSampled ? Texture::CreateTarget(target->Size()) : target;
  Painter painter(*painted);
  paint(painter, PixelRect{{}, target->Size()});
  if (targetIsSampled) Renderer::Blit(painted, target);
}

}  // namespace

void Renderer::UpdateScreen() {
  if (screen->revision == Scene::Revision()) return;
  const Camera* camera = Camera::Main();
  // The clear colour is made opaque, as the screen has no alpha. Without a camera, the view starts
  // at the origin and shows one unit per screen pixel.
  const View view = camera ? View{camera->WorldView(), camera->CullingMask(), camera->ClearColor().WithAlpha(1)}
                           : View{{{}, Screen::Size()}};
  screen->hasNewFrame |= screen->picture.Show(view);
  if (camera && camera->GetImageEffect()) {
    if (!screen->afterEffect) screen->afterEffect = Texture::CreateTarget(Screen::Size());
    // Runs at each new revision, even if the picture itself was not repainted.
    camera->GetImageEffect()(screen->picture.GetTexture(), screen->afterEffect);
    screen->hasNewFrame = true;
  } else if (std::exchange(screen->afterEffect, nullptr)) {
    screen->hasNewFrame = true;
  }
  // Taken last, because building meshes and drawing into textures count as changes.
  screen->revision = Scene::Revision();
}

bool Renderer::DrawFrame() {
  UpdateScreen();
  return std::exchange(screen->hasNewFrame, false);
}

void Renderer::SetBandColor(Color color) { *bandColor = color.WithAlpha(1); }

void Renderer::Present(PixelRect windowViewport) {
  if (windowViewport.IsEmpty()) return;
  Painter painter(windowViewport.Max());
  // The window's full size is not known here, so the clear reaches as far as the largest bitmap
  // side.
  painter.Clear({{}, glm::ivec2(Bitmap::kMaxSide)}, *bandColor);
  // Below half size, bilinear filtering alone skips pixels.
  const Material shrink("shrink");
  // For a screen 1000 pixels high, a viewport of 499 uses the material and one of 500 does not.
  painter.Stretch(*screen->Shown(), windowViewport, windowViewport.size.y * 2 < Screen::Height() ? &shrink : nullptr);
}

Bitmap Renderer::ReadScreen() {
  UpdateScreen();
  return screen->Shown()->Read().Converted(TextureFormat::RGB24);
}

Color32 Renderer::ReadPixel(glm::ivec2 at) {
  UpdateScreen();
  return screen->Shown()->ReadPixel(at);
}

void Renderer::Blit(const TexturePtr& source, const TexturePtr& target, const Material* material) {
  if (!source || !target) throw std::invalid_argument("A blit needs a source and a target");
  PaintAll(target, source == target || Samples(material, target),
           [&](Painter& painter, PixelRect whole) { painter.Stretch(*source, whole, material); });
}

void Renderer::Render(const View& view, const TexturePtr& target) {
  if (!target) throw std::invalid_argument("Rendering needs a target");
  // Built before painting, because the items decide whether the target is sampled and a detour is
  // needed.
  const DrawList items = BuildDrawList(view, target->Size());
  PaintAll(target, std::ranges::any_of(items, [&](const DrawItem& item) { return Samples(item, target); }),
           [&](Painter& painter, PixelRect whole) { Repaint(painter, {view.clearColor}, items, whole); });
}

void Renderer::Finish() { glFinish(); }

}  // namespace coloring
