// The stage of the canvas: the viewport, the line art, the image under the paint and the picture frame. It sizes them
// to the open page, and brings the page onto the screen.
#pragma once

#include <functional>
#include <vector>

#include "canvas/stage/line_art_view.h"
#include "engine/core/tween.h"
#include "engine/scene/singleton.h"

namespace coloring {

class CameraControl;
class Image;
enum class ScreenName;

class CanvasBackground : public Singleton<CanvasBackground> {
 public:
  static constexpr float MAX_FPS_TRESHOLD_FOR_BAKING = 50;

  struct Config {
    std::vector<Handle<Node>> CanvasObjectsToBeDeactivatedWhenNotInUse;
    std::vector<Handle<Node>> CanvasesToBeDisabledWhenNotInUse;
    Handle<Node> coloringPageGUIFrame;  // The viewport.
    Handle<CameraControl> MainCameraController;
    Handle<Node> zoomContainer;
    Handle<Image> backgroundImage;
    Handle<Node> cleanColoringPage;  // As large as the drawing; the line art is its child.
    Handle<Image> cleanColoringPageRenderer;
    LineArtView::Materials materials;
    Handle<Node> mandalaCreatorCanvas;
    Handle<Node> textAndStampContainer;
    Handle<Node> pictureFrameParent;
    std::function<Node&(Node& parent)> pictureFrameTemplate;
  };

  // Whatever is fading in has to be complete now, for a picture is about to be taken.
  static inline StaticEvent<> OnFinishAnimations;

  explicit CanvasBackground(Config config);

  // ---- The viewport, as last measured

  glm::vec2 DeviceMaxDrawingViewPortPosition() const { return _viewportPosition; }
  glm::vec2 DeviceMaxDrawingViewPortSize() const { return _viewportSize; }
  glm::ivec2 DeviceMaxDrawingViewPortSizeInt() const { return _viewportSize; }
  const Corners& DeviceMaxDrawingViewPortScreenSpaceCorners() const { return _viewportCorners; }

  void SetupDefaultCanvas();
  void SetDeviceDefaultCanvasSizes();
  void CalculateDeviceMaxDrawingViewPortSize(const Node& viewPort);
  void ApplyDefaultDeviceSizeViewPortSizeToAllRelatedObjects();
  void SetupCanvasSizesCurrentColoringPage(const Node& currentColoringPage, glm::vec2 currentColoringPageTextureSize);

  // ---- What stands on the stage

  // Its node has the drawing's rectangle, also while it is hidden: the frame of reference of stamps and texts.
  Image& BackgroundImage() const { return *_config.backgroundImage; }
  void SetBackgroundImage(Image& image);
  Node& MandalaCreatorCanvas() const { return *_config.mandalaCreatorCanvas; }
  void SetMandalaCreatorCanvas(Node& canvas) { _config.mandalaCreatorCanvas = canvas; }
  Node& TextAndStampContainer() const { return *_config.textAndStampContainer; }
  Node& CleanColoringPage() const { return *_config.cleanColoringPage; }
  Image& CleanColoringPageRenderer() const { return *_config.cleanColoringPageRenderer; }
  const Sprite& CleanColoringPageSprite() const;

  void SetBackgroundColoringPage(TexturePtr loadedColoring, glm::vec2 localPosition, bool setActiveState);

  // `offset` is the drawing pixel of its bottom left corner. Null shows nothing.
  void SetLineArt(TexturePtr lineArt, glm::ivec2 offset = {});
  void SetColoringPageAsMysteryPageOrNot(bool isMystery);

  void SetVisibilityLoadedColoringPage(bool isVisible);
  void SetVisibilityCleanColoringPage(bool isVisible);
  void SetVisibilityStampTextContainer(bool isVisible);
  void SetVisibilityPictureFrame(bool visible);
  bool isPictureFrameShown() const { return _pictureFrame && _pictureFrame->IsActiveSelf(); }

  void AnimateColoringPage();
  bool IsPageEntering() const { return _entrance.IsActive(); }
  void FinishAnimations();

  // ---- The line art's material

  void handleZoomChange();
  void ToBakeOrNotToBake();
  void bakeBlurToColoringPage();

 private:
  void OnCreate() override;
  void OnStart() override { SetupDefaultCanvas(); }

  void SetInUse(bool inUse);
  void HandleScreenChanged(ScreenName from, ScreenName to);
  Task ReleaseTextures();
  Tween PopLineArt();
  Tween FadeInPaint(float seconds);
  void ConcealStampsAndTexts(bool conceal);

  Config _config;
  Placement _viewportPlacement;
  LineArtView _lineArt;
  Handle<Node> _pictureFrame;
  Tween _entrance;
  glm::vec2 _viewportPosition{};
  glm::ivec2 _viewportSize{};
  Corners _viewportCorners{};
  bool _isCurrentColoringPageBaked = false;
};

}  // namespace coloring
