// Takes a picture of the open drawing and hands it to sharing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/gfx/bitmap.h"
#include "foundation/ports/picture_sharing.h"

namespace coloring {

// Nothing for a text that is not a mode of SaveLoad::ShareDrawing.
std::optional<sharingMethods> TargetOfShareMode(std::string_view mode);

// An invitation to try the app, with its link.
std::string ShareMessage();

// The whole picture, and the largest square in its middle.
Bitmap FetchTextureFullShare();
Bitmap FetchTextureFullPuzzle();

// The modes are those of SaveLoad::ShareDrawing. The task first lets the wait panel be drawn.
void ShareOpenDrawing(std::string_view mode);
Task ShareOpenDrawingOnNextFrame(std::string mode);

}  // namespace coloring
