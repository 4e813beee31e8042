// Drawing with one finger, on a page or in the mandala creator.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "harness/app_harness.h"

namespace coloring {

// That many steps along a curve whose parameter runs from 0 to 1.
std::vector<glm::vec2> Trace(int steps, const std::function<glm::vec2(float t)>& curve);
std::vector<glm::vec2> Trace(int steps, glm::vec2 from, glm::vec2 to);

// After a pause, so that a stroke never hangs on how soon it follows the last (a fill touch right after another must
// move further before it drags).
void DrawStroke(AppHarness& app, std::span<const glm::vec2> points);

// As DrawStroke, but the finger stays down.
void BeginStroke(AppHarness& app, std::span<const glm::vec2> points);

// From the index.
void OpenCreator(AppHarness& app);

}  // namespace coloring
