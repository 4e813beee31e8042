/*
 * Turns curves into points and plays them as one finger's touch, with frames run after each point
 * so that the app sees it.
 */
#include "harness/steps/strokes.h"

#include "harness/steps/catalogue.h"

namespace coloring {

std::vector<glm::vec2> Trace(int steps, const std::function<glm::vec2(float t)>& curve) {
  std::vector<glm::vec2> points;
  // Both ends are included: 4 steps give 5 points, at 0, 0.25, 0.5, 0.75 and 1. The count must be
  // above 0, as it divides.
  for (int step = 0; step <= steps; ++step)
    points.push_back(curve(static_cast<float>(step) / static_cast<float>(steps)));
  return points;
}

std::vector<glm::vec2> Trace(int steps, glm::vec2 from, glm::vec2 to) {
  return Trace(steps, [&](float t) { return glm::mix(from, to, t); });
}

// Needs at least one point, where the finger goes down.
void BeginStroke(AppHarness& app, std::span<const glm::vec2> points) {
  app.RunSlowFrame(0.35);
  app.FingerDown(points.front());
  app.RunFrames();
  for (const glm::vec2 point : points.subspan(1)) {
    app.FingerMove(point);
    app.RunFrames();
  }
}

void DrawStroke(AppHarness& app, std::span<const glm::vec2> points) {
  BeginStroke(app, points);
  app.FingerUp();
  app.RunFrames(2);
}

void OpenCreator(AppHarness& app) {
  TapOnIndex(app, "IndexDesign");
  WaitForSlides(app);
}

}  // namespace coloring
