// Through the page lists by touch. Each step starts on the index, and accepts the privacy panel if that is still up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/app_harness.h"

namespace coloring {

// Until the screens and panels have stopped sliding.
void WaitForSlides(AppHarness& app);

void TapOnIndex(AppHarness& app, std::string_view button);
void OpenPageSelector(AppHarness& app);
void OpenCategory(AppHarness& app, std::string_view category);
void OpenGallery(AppHarness& app);

// These three end on the canvas, ready for the first touch. A page that has saved drawings is started afresh.
void OpenPage(AppHarness& app, std::string_view page);
void OpenNewestDrawing(AppHarness& app);
void WaitForCanvas(AppHarness& app);

// The names of the tiles of the list that is shown, or of the saved-or-new popup while that is open, in their order.
std::vector<std::string> ShownTiles();

// Until no tile that is shown is still waiting for its picture.
void WaitForThumbnails(AppHarness& app);

}  // namespace coloring
