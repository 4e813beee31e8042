/*
 * Measures what a thousand saved drawings cost at the start and when their gallery opens. The app
 * saves one drawing and its start is timed; then the drawing's files are linked under 999 more
 * names and the start is timed again. One data folder serves throughout, and the app has to have
 * quit before each timed start.
 */
#include <filesystem>

#include "bench_app.h"
#include "catalogue/init_coloringpage_index.h"
#include "foundation/helpers/strings.h"
#include "foundation/settings/content_tables.h"
#include "harness/steps/catalogue.h"
#include "scenario.h"

namespace coloring {
namespace {

constexpr int kDrawingCount = 1000;

// Its name.
std::string SaveADrawing(BenchApp& app) {
  app.Launch();
  OpenPage(app, "owl");
  app.Tap({540, 1150});
  app.Pause();
  std::string name = InitColoringpageIndex::Instance()->GetColoringPageByName("owl")->SavedColoringPageThumbnail->Name;
  app.Quit();
  return name;
}

// As drawings of all the pages, saved a minute apart.
void Multiply(const TempFolder& dataFolder, const std::string& drawing) {
  const std::vector<PageInCategory> pages = ContentTables::BuiltIn().ColoringPagesInCategory;
  for (const std::string& file : dataFolder.Files()) {
    if (!Contains(file, drawing)) continue;
    // From 1, as the drawing itself is the first of the thousand.
    for (int i = 1; i < kDrawingCount; ++i) {
      // The minute keeps the names apart when the pages come round again: i = 61 ends in
      // 21_01_01_01_01_00.
      const std::string name =
          pages[i % pages.size()].page + DateTime(2021, 1, 1).AddMinutes(i).ToString("yy_MM_dd_HH_mm_ss");
      // Links share one content, so the thousand take hardly more room than the first.
      std::filesystem::create_hard_link(dataFolder.Path(file), dataFolder.Path(ReplaceAll(file, drawing, name)));
    }
  }
}

// The splash may hide the difference, so this is the work itself: up to the end of the frame that builds the catalogue.
double SecondsToBuild(BenchApp& app) {
  std::vector<double> times;
  for (int i = 0; i < 3; ++i) {
    times.push_back(MillisecondsOf([&] {
      app.Start();
      app.WaitUntil([] { return PageCatalogue::Find() && PageCatalogue::Get().GetColoringPageByName("owl"); });
    }));
    app.Quit();
  }
  return Median(times) / 1000;
}

const Scenario kLargeGallery("LargeGallery", [](Figures& figures) {
  BenchApp app;
  const std::string drawing = SaveADrawing(app);
  const double withOne = SecondsToBuild(app);
  Multiply(app, drawing);
  // The difference leaves out what a start takes anyway: 0.9 s less 0.7 s is 0.2 s.
  figures.Add("what 1,000 drawings add to the start", SecondsToBuild(app) - withOne, 0.3, "s");

  app.Launch();
  const glm::vec2 button = app.Reach("IndexGallery");
  const std::vector<double> frames = app.FramesOf([&] {
    app.Tap(button);
    app.Wait(2);
  });
  // A gallery that lists fewer could open faster and pass for a good figure.
  if (ShownTiles().size() != kDrawingCount) throw std::runtime_error("The gallery does not list every drawing");
  figures.Floors("slowest frame of opening their gallery", Slowest(frames), 50);
});

}  // namespace
}  // namespace coloring
