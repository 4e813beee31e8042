// Reads a drawing's files and puts what they hold on the stage, which has been reset and is at zoom 1.
#pragma once

#include "engine/gfx/texture.h"

namespace coloring {

class CurrentDrawingModel;

// Sizes the drawing, and shows its line art and whatever was saved of it. The line art, or null if it, the saved paint,
// or any of the saved stamps and texts cannot be read or shown.
TexturePtr StagePage(CurrentDrawingModel& drawing);

// The same for a saved page that has no line art. False if its paint, stamps or texts cannot be read or shown.
bool StageSavedBlankPage(CurrentDrawingModel& drawing);

// A blank page as large as the viewport.
void StageNewBlankPage(CurrentDrawingModel& drawing);

// Zooms out until all of the staged drawing shows, and notes where it is then.
void FitToViewport(CurrentDrawingModel& drawing);

}  // namespace coloring
