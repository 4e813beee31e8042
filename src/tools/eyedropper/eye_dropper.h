// Takes a colour from the drawing when a finger rests on it. It reads no pixels, which gradients and lines would
// falsify, but the drawing's colour-id map: the colour of the last fill in each cell of 5 x 5 pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "canvas/pixels/pixel_mask.h"
#include "canvas/ports/color_sampler.h"
#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coloring {

class ColorIdGrid;
class CurrentDrawingModel;
class EyeDropperView;

class EyeDropper : public Singleton<EyeDropper>, public ColorSampler {
 public:
  static constexpr int RESOLUTION_FACTOR = 5;
  static constexpr float TIME_TRESHOLD_FOR_EYEDROPPER = 0.5f;

  struct Config {
    Handle<Node> eyeViewParent;
    std::function<EyeDropperView&(Node& parent)> eyeViewTemplate;
  };

  static inline StaticEvent<> OnEyeDropperActivated;  // Each time the magnifier is shown or moved.
  static inline StaticEvent<Color> OnColorPickedByEyedropper;

  explicit EyeDropper(Config config) : _config(std::move(config)) {}

  void InitialiseEyeDropper(int canvasWidth, int canvasHeight) override;
  void ForgetColors() override;

  // A blank page has no map, nor has a drawing that was saved without one. Nothing below does anything then.
  bool EyeDropperDisabled() const override { return _eyeDropperDisabled || !_drawing; }
  void SetEyeDropperDisabled(bool disabled) { _eyeDropperDisabled = disabled; }  // Until the next drawing.

  // ---- The map, in drawing pixels. A cell belongs to whatever covers its centre.

  Color GetColorForPositionOnCanvas(glm::ivec2 positionOnCanvas) const;
  Color GetColorOfPixels(std::span<const PixelRun> pixels) const;
  void RegisterColorOnPixels(std::span<const PixelRun> markedAreaPixels, Color curColor);
  void RegisterColorOnForFillObject(std::span<const std::int16_t> fillObjectIDForPixel, int objectID, Color curColor);
  void RegisterColorOnLine(const Node& /*line*/, Color /*color*/, PixelRect /*bounds*/) {}

  // Once all 256 ids are taken, that of the nearest colour.
  std::uint8_t getColorIdForCurrentColor(Color curColor);
  static glm::ivec2 getPositionOnRescaledCanvas(glm::ivec2 originalPositionOnCanvas);
  std::optional<glm::ivec2> findColoredPixelInNeighborhood(glm::ivec2 startPixel) const;

  // ---- The pick, in screen pixels

  bool EyeDropperBusy() const override { return _eyeDropperBusy; }
  void SetEyeDropperBusy(bool busy) { _eyeDropperBusy = busy; }
  void RegisterStartTouch(glm::vec2 touchPosition) override;
  void TryEyeDropperOnTouchMove(glm::vec2 touchPositionOnScreen) override;
  void HandleEndTouch() override;

  // Null before the first pick.
  EyeDropperView* EyeView() const { return _eyeView.Get(); }

 private:
  ColorIdGrid& Cells() const;
  Color ColorOfCell(glm::ivec2 cell) const;
  bool IsHeldLongEnough(glm::ivec2 pixel) const;
  void handleEyeView(glm::vec2 touchPositionOnScreen);

  Config _config;
  std::shared_ptr<CurrentDrawingModel> _drawing;
  glm::ivec2 _canvasSize{};
  double _timeStartTouch = 0;
  glm::ivec2 _positionStartTouchOnCanvas{};
  bool _eyeDropperDisabled = false;
  bool _eyeDropperBusy = false;
  Handle<EyeDropperView> _eyeView;
};

}  // namespace coloring
