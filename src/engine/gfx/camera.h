// An orthographic view of the scene, centred on its node. Only the main camera draws by itself, once per frame.
#pragma once

#include <functional>

#include "engine/gfx/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace coloring {

class Camera : public Component {
 public:
  // Makes `target` of what the camera has drawn into `source`. Both have the same size.
  using ImageEffect = std::function<void(const TexturePtr& source, const TexturePtr& target)>;

  struct Config {
    bool isMain = false;
    float orthographicSize = 0;  // Zero is half the screen's height: one world unit per pixel.
    LayerMask cullingMask = kAllLayers;
    Color clearColor = kWhite;
    TexturePtr targetTexture;
  };

  Camera() : Camera(Config{}) {}
  explicit Camera(Config config);

  // The one made with `isMain`, while it is enabled. Without one the screen shows the root's rectangle, on white.
  static Camera* Main();

  // Half the height of the view, in world units. The width follows from the target's shape.
  void SetOrthographicSize(float size);
  LayerMask CullingMask() const { return _config.cullingMask; }
  void SetCullingMask(LayerMask mask);
  Color ClearColor() const { return _config.clearColor; }
  void SetClearColor(Color color);

  // Null is the screen.
  void SetTargetTexture(TexturePtr target) { _config.targetTexture = std::move(target); }

  const ImageEffect& GetImageEffect() const { return _imageEffect; }
  void SetImageEffect(ImageEffect effect);

  // Draws the scene as it is now into the target, whether or not the camera is enabled. The screen is only ever drawn
  // through the main camera, so without a target this is Renderer::UpdateScreen.
  void Render();

  glm::ivec2 PixelSize() const;
  Rect WorldView() const;

 private:
  Config _config;
  ImageEffect _imageEffect;
};

}  // namespace coloring
