// Moves and scales its node, the zoom container, which holds everything of the open drawing. The node's position is
// the drawing's centre on the screen, and its own units are drawing pixels.
#pragma once

#include "canvas/touch/glide.h"
#include "engine/core/tween.h"
#include "engine/scene/singleton.h"

namespace coloring {

class ZoomController : public Singleton<ZoomController> {
 public:
  static constexpr float MINZoomFactorDefault = 1;
  static constexpr float ZoomEpsilonPushForce = 0.02f;  // A pinch that scales less than this is a pan, and glides.
  static constexpr float SMALL_FACTOR = 0.75f;

  // After every pinch and drag step, and at the start of an animation; not for a glide, nor for the views of saving.
  Event<> OnZoomChanged;

  // The scale at which the page just fits the viewport, and the largest one.
  static float MinZoomFactor() { return *_minZoomFactor; }
  static float MaxZoomFactor() { return *_maxZoomFactor; }
  void SetMinZoomFactor(float minFactor);
  void SetMinZoomFactor(const Node& refTransform);  // Fits that node to the viewport, and zooms out.
  void SetDefaultMinZoomScale();

  glm::vec2 CurrentZoomFactor() const { return GetNode().Scale(); }
  bool ZoomIsSmall() const { return NearlyEqual(CurrentZoomFactor(), glm::vec2(_smallZoomFactor)); }

  // ---- Views

  void ZoomOut();
  void ResetZoom() { ZoomOut(); }
  void SetZoom(float factor);
  void RegisterCurrentZoomStatus();
  void RestorePreviousZoomStatus();
  void GoToSmallDirectly();
  void AnimateToSmall(Action afterAnimation = {});
  void AnimateToZoomOut(bool bumpAtEnd, Action afterAnimation = {});
  void AnimateBump();
  void ZoomInEditor();

  // ---- Gestures, in screen pixels

  bool Zooming() const { return _zooming; }
  void SetZooming(bool zooming);
  void SetStartMultitouchValues(glm::vec2 finger1, glm::vec2 finger2);
  void Zoom(glm::vec2 finger1, glm::vec2 finger2);
  void ResetStartMultitouchValues() { _pinch = {}; }

  void SetStartDraggingPosition(glm::vec2 fingerPosition);
  void HandleSingleFingerDragging(glm::vec2 fingerPosition);

  void EnablePush() { _glide.Release(); }
  void ResetPush() { _glide.Stop(); }

  // No edge of the page comes inside the area that it covers when zoomed out.
  void KeepWithinScreenBorders();

 private:
  struct Pinch {
    float startDistance = 0;
    float startScale = 1;
    glm::vec2 previousMidpoint{};
  };

  struct View {
    glm::vec2 position{};
    float scale = 1;
  };

  void OnStart() override;
  void OnUpdate() override;

  void Show(View view);
  View SmallView();
  void AnimateTo(View view, float seconds, bool bump, Action afterAnimation);

  static inline PerRun<float> _minZoomFactor{MINZoomFactorDefault};
  static inline PerRun<float> _maxZoomFactor{MINZoomFactorDefault};

  bool _zooming = false;
  bool _panOnly = false;  // The pinch is held at the largest scale.
  Pinch _pinch;
  glm::vec2 _fingerToContainer{};
  glm::vec2 _lastKnownFingerPosition{};
  Glide _glide;
  View _previousView;
  float _smallZoomFactor = 0;
};

}  // namespace coloring
