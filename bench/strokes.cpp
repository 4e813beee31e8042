/*
 * Measures the frames during a stroke and at its end, for a brush on a blank page and for mirrored
 * strokes in the creator. The points of a stroke follow from its number alone, so each run draws
 * the same ones.
 */
#include "harness/steps/strokes.h"

#include <cmath>

#include "bench_app.h"
#include "canvas/drawer_main.h"
#include "harness/steps/canvas.h"
#include "scenario.h"
#include "tools/brush/line_drawer.h"

namespace coloring {
namespace {

struct StrokeFrames {
  double during, atEnd;
};

// Each stroke's slowest frame counts, and of those the median.
StrokeFrames Measure(BenchApp& app, const std::function<std::vector<glm::vec2>(int n)>& nthStroke) {
  std::vector<double> during, atEnd;
  for (int n = 0; n < 5; ++n) {
    during.push_back(Slowest(app.FramesOf([&] { BeginStroke(app, nthStroke(n)); })));
    // Lifted between the two measurements, so that the frames of the end do not count as frames of
    // the stroke.
    app.FingerUp();
    atEnd.push_back(Slowest(app.FramesOf([&] { app.RunFrames(2); })));
  }
  return {Median(during), Median(atEnd)};
}

// Spreads n from 0 to just below 1: n = 3 with 37 gives 111 % 101 = 10, so 10 / 101. The values
// repeat after 101 numbers.
float Scatter(int n, int prime) { return static_cast<float>(n * prime % 101) / 101; }

std::vector<glm::vec2> Wave(int n, int steps) {
  // Starts lie between 340 and 740 across and 900 and 1500 in y, which changes with every third
  // stroke, as n / 3 is a whole number.
  const glm::vec2 start = glm::vec2(340, 900) + glm::vec2(400, 600) * glm::vec2(Scatter(n, 37), Scatter(n / 3, 59));
  return Trace(steps, [&](float t) {
    // More steps make the wave longer: at t = 1 it has run 580 for 80 steps, but 148 for 8.
    return start + Rotated({(static_cast<float>(steps) * 6 + 100) * t, 90 * std::sin(14 * t)}, 360 * Scatter(n, 17));
  });
}

std::vector<glm::vec2> Leaf(int n) {
  const glm::vec2 centre = DrawingRect().Center();
  return Trace(20, [&](float t) {
    // Begins at a distance of 40 to 360 from the centre and runs 170 further out by t = 1, bending
    // sideways by up to 60.
    const glm::vec2 point{60 * std::sin(3 * t), 40 + 320 * Scatter(n, 37) + 170 * t};
    return centre + Rotated(point, 360 * Scatter(n, 17));
  });
}

const Scenario kBrush("Brush", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenBlankPage(app);
  DrawerMain::Instance()->ChangeCurColor(Color::FromHex(0xD02030));
  LineDrawer::Instance()->SetLineThicknessPromilOffScreenHeight(22);
  const auto longWave = [](int n) { return Wave(n, 80); };
  figures.Floors("a frame during a brush stroke", Measure(app, longWave).during, 6);

  for (int n = 0; n < 2000; ++n) DrawStroke(app, Wave(n, 8));
  figures.Floors("the same over 2,000 strokes", Measure(app, longWave).during, 12);
});

const Scenario kMandala("Mandala", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenCreator(app);
  for (int n = 0; n < 200; ++n) DrawStroke(app, Leaf(n));
  const StrokeFrames frames = Measure(app, Leaf);
  figures.Floors("a frame during a mirrored stroke, after 200 in 16 segments", frames.during, 12);
  figures.Floors("the frame of its end", frames.atEnd, 12);
});

}  // namespace
}  // namespace coloring
