/*
 * Turns a camera's settings into a view for the renderer and keeps track of the run's main camera.
 * Setters invalidate the scene, those for plain values only when the value really changes.
 */
#include "engine/gfx/camera.h"

#include "engine/core/application.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

PerRun<Handle<Camera>> mainCamera;

}  // namespace

Camera::Camera(Config config) : _config(std::move(config)) {
  // Half the screen's height makes one world unit one pixel, as the size is measured from the
  // centre to the top edge.
  if (_config.orthographicSize <= 0) _config.orthographicSize = static_cast<float>(Screen::Height()) / 2;
  // A main camera made later replaces the earlier one.
  if (_config.isMain) *mainCamera = this;
}

// Null while the main camera is inactive or gone; no other camera takes its place.
Camera* Camera::Main() { return *mainCamera && (*mainCamera)->IsActiveAndEnabled() ? mainCamera->Get() : nullptr; }

void Camera::SetOrthographicSize(float size) {
  if (std::exchange(_config.orthographicSize, size) != size) Scene::Invalidate();
}

void Camera::SetCullingMask(LayerMask mask) {
  if (std::exchange(_config.cullingMask, mask) != mask) Scene::Invalidate();
}

void Camera::SetClearColor(Color color) {
  if (std::exchange(_config.clearColor, color) != color) Scene::Invalidate();
}

void Camera::SetImageEffect(ImageEffect effect) {
  _imageEffect = std::move(effect);
  Scene::Invalidate();
}

void Camera::Render() {
  const TexturePtr& target = _config.targetTexture;
  if (!target) return Renderer::UpdateScreen();
  // The effect reads one texture and writes another, so the scene is first drawn into one of its
  // own.
  const TexturePtr drawn = _imageEffect ? Texture::CreateTarget(target->Size()) : target;
  Renderer::Render({WorldView(), _config.cullingMask, _config.clearColor}, drawn);
  if (_imageEffect) _imageEffect(drawn, target);
}

glm::ivec2 Camera::PixelSize() const { return _config.targetTexture ? _config.targetTexture->Size() : Screen::Size(); }

Rect Camera::WorldView() const {
  const glm::vec2 pixels = PixelSize();
  // The width follows the shape of the output: 1080 x 1920 with a size of 960 gives half extents
  // of 540 and 960.
  const glm::vec2 half = pixels * (_config.orthographicSize / pixels.y);
  return {GetNode().Position() - half, GetNode().Position() + half};
}

}  // namespace coloring
