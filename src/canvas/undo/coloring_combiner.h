// Keeps a long colouring light: the oldest steps of the history are rendered into one image, which later becomes the
// background and takes the place of their fills and lines.
#pragma once

#include "engine/gfx/texture.h"
#include "engine/scene/singleton.h"

namespace coloring {

class ColoringCombiner : public Singleton<ColoringCombiner> {
 public:
  static constexpr int NUMBER_OF_UNDO_STEPS_FOR_GRABBING_SCREENSOT = 75;
  static constexpr int NUMBER_OF_UNDO_STEPS_FOR_CLEANUP = 100;

  // After every new step.
  void PersistImageExceptLastUndoSteps();

 private:
  Task GrabScreenshotForCombining();

  TexturePtr _backgroundTexture;  // Null unless it is ready for the next clean-up.
  bool _busyGrabbingCombinedTexture = false;
  int _falseTries = 0;
};

}  // namespace coloring
