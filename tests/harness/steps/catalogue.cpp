/*
 * Goes through the index, the page lists and the gallery by tapping nodes by name. TapOnIndex() is
 * the common way in: it clears the privacy panel, waits for the index to rest and taps. The steps
 * that open a drawing end in WaitForCanvas(), so the next touch meets a page at rest.
 */
#include "harness/steps/catalogue.h"

#include <stdexcept>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "catalogue/init_coloringpage_index.h"
#include "catalogue/views/category_panels.h"
#include "foundation/ports/popup_layer.h"
#include "harness/shown_nodes.h"

namespace coloring {
namespace {

bool IsChoiceOpen() { return PopupLayer::Get().CurrentlyOpenPopup() == PopupType::SelectSavedOrNew; }

}  // namespace

// The 0.05 s on top let the last frame of the slide pass.
void WaitForSlides(AppHarness& app) { app.Wait(SlidingPanel::kSlideSeconds + 0.05); }

void TapOnIndex(AppHarness& app, std::string_view button) {
  if (IsShown("PrivacyAccept")) app.Tap("PrivacyAccept");
  app.WaitUntil([] { return !IsShown("WaitPanel") && !IsShown("PageLists") && IsShown("Index"); });
  // The index is shown while it still slides; it rests at (0, 0), and a tap before that could miss
  // the button.
  app.WaitUntil([] { return ShownNode("Index").AnchoredPosition() == glm::vec2(0); });
  app.Tap(button);
  WaitForSlides(app);
}

void OpenPageSelector(AppHarness& app) { TapOnIndex(app, "IndexPages"); }

void OpenCategory(AppHarness& app, std::string_view category) {
  OpenPageSelector(app);
  app.Tap(category);
  WaitForSlides(app);
}

void OpenGallery(AppHarness& app) { TapOnIndex(app, "IndexGallery"); }

void OpenPage(AppHarness& app, std::string_view page) {
  const PagePtr entry = InitColoringpageIndex::Instance()->GetColoringPageByName(page);
  if (!entry) throw std::runtime_error("There is no page named " + std::string(page));
  // The page's tile lies in its category's list, so the category is looked up from the page.
  OpenCategory(app, entry->Category->Name);
  app.Tap(page);
  // A page with saved drawings opens a popup instead of the canvas. The second tap takes the tile
  // of the same name in it, once that has slid in.
  if (IsChoiceOpen()) {
    WaitForSlides(app);
    app.Tap(page);
  }
  WaitForCanvas(app);
}

void OpenNewestDrawing(AppHarness& app) {
  OpenGallery(app);
  const std::vector<std::string> drawings = ShownTiles();
  if (drawings.empty()) throw std::runtime_error("The gallery is empty");
  app.Tap(drawings.front());
  WaitForCanvas(app);
}

void WaitForCanvas(AppHarness& app) {
  // Stricter than WaitUntilLoaded(): the page's entrance must be over too, and the lists, the
  // index and the wait panel out of sight.
  app.WaitUntil([] {
    return Navigator::Get().ActiveScreen() == ScreenType::canvas && !Coloring::Instance()->BusyLoadingColoringPage() &&
           !CanvasBackground::Instance()->IsPageEntering() && !IsShown("PageLists") && !IsShown("Index") &&
           !IsShown("WaitPanel");
  });
}

std::vector<std::string> ShownTiles() {
  const Node& list = IsChoiceOpen() ? *ShownNode("Choices").FindDescendant("Content") : ShownNode("Layoutgroup");
  std::vector<std::string> names;
  for (const Node* tile : list.Children()) {
    // Tiles scrolled out of sight count as well, since only their own active flag is asked.
    if (tile->IsActiveSelf()) names.push_back(tile->Name());
  }
  return names;
}

void WaitForThumbnails(AppHarness& app) {
  app.WaitUntil([] { return !IsShown("ThumbnailWait"); });
}

}  // namespace coloring
