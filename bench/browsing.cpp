#include "bench_app.h"
#include "catalogue/init_coloringpage_index.h"
#include "engine/widgets/scroll_view.h"
#include "harness/shown_nodes.h"
#include "harness/steps/catalogue.h"
#include "scenario.h"

namespace coloring {
namespace {

// Flings the open list until it shows its end. Every tile is drawn on the way.
void FlingToTheEnd(AppHarness& app) {
  const ScrollView& list = *ShownNode("List").Get<ScrollView>();
  while (list.CanScroll() && list.NormalizedPosition().y > 0.001f) {
    app.Drag({540, 500}, {540, 1300});
    app.Wait(0.4);
  }
}

// From the moment the category has slid in, until all of it has been seen with its thumbnails.
double SlowestFrameOfFlinging(BenchApp& app) {
  OpenCategory(app, "Mandalas");
  const InitColoringpageIndex& catalogue = *InitColoringpageIndex::Instance();
  const PagePtr last = catalogue.GetColoringPagesOfCategory(catalogue.CurrentCategory(), true).back();
  return Slowest(app.FramesOf([&] {
    // A touch holds the thumbnails up for a second, so they come in while the list glides on.
    app.Drag({540, 500}, {540, 1300});
    while (!last->Thumbnail()) app.RunFrames();
    FlingToTheEnd(app);
  }));
}

const Scenario kFlinging("Flinging", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  figures.Floors("slowest frame of 44 pages, making their thumbnails", SlowestFrameOfFlinging(app), 16);
  app.Quit();
  app.Launch();
  figures.Floors("slowest frame of 44 pages, with cached thumbnails", SlowestFrameOfFlinging(app), 8);
});

const Scenario kBrowsing("Browsing", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  app.Quit();
  app.SkipHours(30 * 24);  // Every batch is out.
  app.Launch();
  OpenPageSelector(app);
  for (const std::string& category : ShownTiles()) {
    app.Tap(category);
    WaitForSlides(app);
    WaitForThumbnails(app);
    app.FramesOf([&] { FlingToTheEnd(app); });
    app.Back();
    WaitForSlides(app);
  }
  figures.Add("resident memory after browsing every page", ResidentMegabytes(), 400, "MB");
});

}  // namespace
}  // namespace coloring
