// Starts every drawing: a built-in page, a saved drawing, a blank page, a mystery page, or the mandala creator's sheet.
// Input is blocked from the request until the drawing is ready.
#pragma once

#include <memory>

#include "canvas/pixels/pixel_mask.h"
#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "foundation/model/page_types.h"

namespace coloring {

class CurrentDrawingModel;

class Coloring : public Singleton<Coloring> {
 public:
  // With the entry that was asked for. Not raised for the mandala creator.
  static inline StaticEvent<const PagePtr&> OnStartNewDrawing;

  // These do nothing while a drawing is open or loading, unless told not to check.
  void StartNormalColoring(PagePtr coloringPage, bool tryShowInterstitial, bool shouldCheckAlreadyBusy);
  void ShowClearCanvas();
  void ShowMysteryCanvas();
  void ShowCreatorCanvas();

  void ShowClearCanvasAfterInterstitial();
  void ShowMysteryCanvasAfterInterstitial();

  bool BusyLoadingColoringPage() const { return _busyLoadingCanvasScreen || _busyImportingColoringPage; }

  // Null before the first; it stays after the user has left it, until the next is started.
  const std::shared_ptr<CurrentDrawingModel>& CurrentDrawing() const { return _currentDrawing; }

  // Its entry; null too in the mandala creator.
  PagePtr CurrentPage() const;
  bool IsBlankPageOpen() const;

  // The canvas is empty, and must not be saved over the drawing that could not be read.
  bool HasLoadFailed() const { return _hasLoadFailed; }

  // The line pixels of the last page that had line art.
  const PixelMask& BoolReadingColor() const { return _boolReadingColor; }

  // Of the same page: where its line art is fully opaque.
  const PixelMask& OpaqueLineArt() const { return _opaqueLineArt; }

  // The drawing pixel there, at the present zoom. It lies outside the drawing for a position off the page.
  glm::ivec2 getPositionOnCanvasFromScreenPosition(glm::vec2 screenPosition) const;

 private:
  bool stillBusyWithOtherDrawing();
  void SetBusy(bool busy);
  void OpenDrawing(PagePtr entry);
  void prepareLoadingNewDrawing();
  void ReportStart(bool isNew) const;

  Task loadKleurplaatFromImagePostInterstitial(PagePtr coloringPage);
  Task loadKleurplaat();
  bool ReopenBlankPage();
  bool LoadPage();
  void EndLoading(bool isLoaded);
  void ScanForFloodfill(const Bitmap& lineArt);

  std::shared_ptr<CurrentDrawingModel> _currentDrawing;
  PixelMask _boolReadingColor;
  PixelMask _opaqueLineArt;
  bool _busyLoadingCanvasScreen = false;
  bool _busyImportingColoringPage = false;
  bool _hasLoadFailed = false;
  int _frameForLastAction = -1;
};

}  // namespace coloring
