// Draws the scene. Everything here needs a current OpenGL ES 3 context, which must outlive the run.
#pragma once

#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/scene/layers.h"

namespace coloring {

class Renderer {
 public:
  // Brings the screen's texture up to date, repainting only what has changed.
  static void UpdateScreen();

  // The same, for the host. False if the screen looks as it did after the last call.
  static bool DrawFrame();

  // Shows the screen's texture, smoothly scaled, in that part of the default framebuffer, and clears the rest.
  static void Present(PixelRect windowViewport);
  // The colour of that rest, in a window of another shape than the screen. Black until it is set.
  static void SetBandColor(Color color);

  // These draw the frame first, if it is out of date. The screen is opaque: the bitmap is RGB24.
  static Bitmap ReadScreen();
  static Color32 ReadPixel(glm::ivec2 at);

  // Replaces all of `target` by all of `source`, through a material if one is given. The two may be the same.
  static void Blit(const TexturePtr& source, const TexturePtr& target, const Material* material = nullptr);
  static void Blit(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material) {
    Blit(source, target, material.get());
  }

  // What a camera does, without the camera: that part of the world, stretched over all of `target`.
  struct View {
    Rect world;
    LayerMask layers = kAllLayers;
    Color clearColor = kWhite;

    bool operator==(const View&) const = default;
  };
  static void Render(const View& view, const TexturePtr& target);

  // Waits until the GPU has done all it was asked, for measurements.
  static void Finish();
};

}  // namespace coloring
