// Opening a drawing, colouring it, and leaving it. A pixel is one of the drawing's own, from its bottom left.
#pragma once

#include <vector>

#include "engine/gfx/bitmap.h"
#include "harness/steps/catalogue.h"

namespace coloring {

// ---- From the index, as are OpenPage and OpenNewestDrawing

void OpenBlankPage(AppHarness& app);
void OpenMysteryPage(AppHarness& app);

// Until the canvas takes touches, which is before the page has made its entrance.
void WaitUntilLoaded(AppHarness& app);

// ---- On the canvas

// One pixel well inside each region of the open page that is wide enough for a finger, the largest region first.
std::vector<glm::ivec2> Regions();

// Where the pixel is on the screen, at the present zoom; and where the whole drawing is.
glm::vec2 OnScreen(glm::ivec2 pixel);
Rect DrawingRect();

void TapPage(AppHarness& app, glm::ivec2 pixel);

// Makes it the current colour, without the palette, and taps.
void FillWith(AppHarness& app, glm::ivec2 pixel, Color color);

// Until the paint has faded in.
void LetPaintDry(AppHarness& app);

// What the screen shows there.
Color32 PagePixel(const AppHarness& app, glm::ivec2 pixel);

// The whole drawing at its own size, as it would be saved.
Bitmap PagePicture();

// ---- The buttons around it

// "ToolFill", "ToolLine", "ToolStamp" or "ToolText", through the menu. The active tool is not in it.
void ChooseTool(AppHarness& app, std::string_view button);

// With the stamp tool a cat, then with the text tool the first font: a new stamp and a new box, if the page takes them.
void TapAStampAndAFont(AppHarness& app);

// For a button that opens or closes a panel or the settings bar.
void TapAndLetSlide(AppHarness& app, std::string_view button);

void Undo(AppHarness& app, int steps = 1);

// Back to the index, saving if there is anything to save.
void GoHomeAndSave(AppHarness& app);

// And for the save that leaving the canvas may have started.
void WaitForIndex(AppHarness& app);

}  // namespace coloring
