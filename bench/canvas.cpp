/*
 * Measures what colouring a page costs: a tap that fills a region, panning over many fills, and
 * opening, saving and reopening a page. Steps that must reach the screen without counting run in a
 * FramesOf whose result is dropped. The gradient and the colour are set on shared drawers, so they
 * hold for the fills that follow.
 */
#include "harness/steps/canvas.h"

#include "bench_app.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "scenario.h"
#include "tools/fill/fill_drawer.h"

namespace coloring {
namespace {

constexpr const char* kPage = "lotus";
constexpr GradientSettings kGradient{.gradientType = GradientType::radial, .intensity = 0.6f, .rotation = 45};

// The hue steps by 1/23 and starts over after 23 fills: n = 24 has the hue of n = 1.
Color NthColor(int n) { return Color::FromHsv({static_cast<float>(n % 23) / 23, 0.8f, 0.9f}); }

// Round the largest regions, whose bounding boxes overlap most.
void FillMany(BenchApp& app, const std::vector<glm::ivec2>& regions, int count) {
  // Needs at least one region, for n is taken modulo their number: with 40 regions, n = 41 lands
  // on region 1 again.
  for (int n = 0; n < count; ++n) FillWith(app, regions[n % regions.size()], NthColor(n));
  app.Wait(2);
}

// By default zoomed in just a little, so that the page can move and nearly all of it still shows.
double PanningFrame(BenchApp& app, float zoom = 1.2f) {
  constexpr glm::vec2 kCentre{540, 1200}, kSwing{40, 0};
  app.Pinch(kCentre, 100, 100 * zoom);
  app.Wait(1);
  app.FingerDown(kCentre);
  const double frame = Median(app.FramesOf([&] {
    for (int n = 0; n < 200; ++n) {
      // After the first move the finger jumps 80 pixels each time, from 40 on one side to 40 on
      // the other, so no frame finds it at rest.
      app.FingerMove(n % 2 == 0 ? kCentre + kSwing : kCentre - kSwing);
      app.RunFrames();
    }
  }));
  app.FingerUp();
  app.Wait(1);
  app.Pinch(kCentre, 800, 100);
  return frame;
}

const Scenario kTap("Tap", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPage(app, kPage);
  const std::vector<glm::ivec2> regions = Regions();
  FillDrawer::Instance()->gradient = kGradient;
  DrawerMain::Instance()->ChangeCurColor(NthColor(0));
  app.FramesOf([&] { app.RunFrames(); });

  const auto tap = [&](int region) {
    // The loop below goes up to region 10, and at() throws if the page has fewer. The undo takes
    // the fill back, so that a region tapped again is filled afresh.
    const double frame = Slowest(app.FramesOf([&] { TapPage(app, regions.at(region)); }));
    Undo(app);
    app.FramesOf([&] { app.Wait(0.5); });
    return frame;
  };
  figures.Floors("the very first tap, with a gradient", tap(1), 16);
  std::vector<double> ordinary, background;
  for (int n = 0; n < 9; ++n) {
    ordinary.push_back(tap(2 + n));
    background.push_back(tap(0));
  }
  figures.Floors("a tap on an ordinary region", Median(ordinary), 8);
  figures.Floors("a tap on the whole background, with a gradient", Median(background), 16);
});

const Scenario kPan("Pan", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPage(app, kPage);
  const std::vector<glm::ivec2> regions = Regions();
  FillDrawer::Instance()->gradient = kGradient;

  FillMany(app, regions, 99);
  const double atFirst = PanningFrame(app);
  figures.Floors("panning with 99 live fills, all gradients", atFirst, 6);
  figures.Floors("the same, zoomed far in", PanningFrame(app, 5), 6);
  FillMany(app, regions, 2000 - 99);
  // A ratio of two times on the same machine: 4 ms at first and 4.6 ms now give 1.15, within 1.2.
  figures.Add("panning after 2,000 fills, against that", PanningFrame(app) / atFirst, 1.2, "times");
});

const Scenario kOpenAndSave("OpenAndSave", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPageSelector(app);
  app.FramesOf([&] { WaitForThumbnails(app); });
  const auto open = [&](const PagePtr& page) {
    app.TakeFrameTimes();
    Coloring::Instance()->StartNormalColoring(page, false, true);
    WaitUntilLoaded(app);
    const double work = Total(app.TakeFrameTimes());
    app.FramesOf([&] { WaitForCanvas(app); });
    return work;
  };

  figures.Floors("opening a page", open(PageCatalogue::Get().GetColoringPageByName(kPage)), 40);
  FillDrawer::Instance()->gradient = kGradient;
  FillMany(app, Regions(), 70);
  app.FramesOf([&] { app.Wait(0.1); });

  // Off, so that the two frames do not wait for background work. It is on again for the wait
  // below, before the page is reopened.
  app.waitsForBackgroundWork = false;
  figures.Floors("saving it", MillisecondsOf([&] {
                   Navigator::Get().SwitchToPage(ScreenType::index);
                   app.RunFrames(2);
                 }),
                 40);
  app.waitsForBackgroundWork = true;
  app.Wait(3);
  figures.Floors("opening it again",
                 open(PageCatalogue::Get().GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved).at(0)),
                 40);
});

}  // namespace
}  // namespace coloring
