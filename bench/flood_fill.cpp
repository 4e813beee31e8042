/*
 * Times calculateFillArea on a made-up page. Where OpenCV is built in, cv::floodFill must find the
 * same area, and its time is the budget; otherwise the budget is in floors.
 */
#include "tools/fill/flood_fill.h"

#include <stdexcept>

#include "measure.h"
#include "scenario.h"

#ifdef COLORING_HAS_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace coloring {
namespace {

constexpr glm::ivec2 kSize{1100, 1100};
constexpr int kRounds = 31;

// Scattered blots, which leave one region of over a million pixels.
PixelMask Blots() {
  PixelMask lines(kSize);
  for (int y = 0; y < kSize.y; ++y) {
    // Blots of 15 by 15, shifted by 25 in every other band of 50 rows: y = 85 lies in band 1, so
    // its runs are 55 to 70, 105 to 120 and so on. That leaves 1,103,575 of 1,210,000 pixels
    // unmarked.
    for (int x = 30 + y / 50 % 2 * 25; y % 50 >= 35 && x + 15 < kSize.x; x += 50) lines.Set({y, x, x + 15});
  }
  return lines;
}

int AreaOf(const std::vector<PixelRun>& runs) {
  int area = 0;
  // The end is exclusive: a run from 55 to 70 has 15 pixels.
  for (const PixelRun& run : runs) area += run.end - run.begin;
  return area;
}

const Scenario kFloodFill("FloodFill", [](Figures& figures) {
  constexpr const char* kName = "finding a region of a million pixels";
  const PixelMask lines = Blots();
  int area = 0;
  std::vector<double> ours(kRounds);
  for (double& time : ours) time = MillisecondsOf([&] { area = AreaOf(calculateFillArea(lines, {0, 0}).Runs()); });
  if (area < 1'000'000) throw std::logic_error("The region is too small");

#ifdef COLORING_HAS_OPENCV
  cv::Mat mask(kSize.y, kSize.x, CV_8U, cv::Scalar(0));
  for (const PixelRun& run : lines.Runs()) mask.row(run.y).colRange(run.begin, run.end) = 255;
  std::vector<double> theirs(kRounds);
  for (double& time : theirs) {
    // The fill paints into its input, so each round needs a new copy, made before the clock
    // starts.
    cv::Mat copy = mask.clone();
    int theirArea = 0;
    time = MillisecondsOf([&] { theirArea = cv::floodFill(copy, {0, 0}, 1, nullptr, 0, 0, 8); });
    if (theirArea != area) throw std::logic_error("OpenCV finds another region");
  }
  figures.Add(std::string(kName) + ", against OpenCV", Median(ours), Median(theirs), "ms");
#else
  figures.Floors(kName, Median(ours), 2);  // About what OpenCV takes.
#endif
});

}  // namespace
}  // namespace coloring
