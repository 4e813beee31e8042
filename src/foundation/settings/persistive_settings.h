// Flags that shape the UI. Each keeps for good the remote value it had when it was first read, so that nobody's app
// changes under their hands.
#pragma once

namespace coloring {

class PersistiveSettings {
 public:
  // The index shows the button that opens the mandala creator.
  static bool UseDesignButtonOnIndex();

  // The brush is offered on every page, not only on blank ones.
  static bool OfferLineTool();

  // OK leads to the finish screen instead of straight home.
  static bool UseFinishScreen();

  // The finish is a popup instead of a screen.
  static bool UsePopupForFinish();
};

}  // namespace coloring
