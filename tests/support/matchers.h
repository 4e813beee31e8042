// Matchers for colours, points and rectangles, and how a failure prints them.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace glm {
void PrintTo(const vec2& point, std::ostream* out);
void PrintTo(const ivec2& point, std::ostream* out);
}  // namespace glm

namespace coloring {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Color32& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

// Matches a Color or a Color32.
class ColorMatcher {
 public:
  using is_gtest_matcher = void;

  ColorMatcher(Color32 expected, int tolerance) : _expected(expected), _tolerance(tolerance) {}

  bool MatchAndExplain(Color32 actual, std::ostream*) const;
  bool MatchAndExplain(Color actual, std::ostream* out) const { return MatchAndExplain(actual.ToBytes(), out); }
  void DescribeTo(std::ostream* out) const;
  void DescribeNegationTo(std::ostream* out) const;

 private:
  Color32 _expected;
  int _tolerance;
};

// No channel, alpha included, is off by more than the tolerance, in 255ths.
inline ColorMatcher IsNear(Color32 expected, int tolerance = 3) { return {expected, tolerance}; }
inline ColorMatcher IsNear(Color expected, int tolerance = 3) { return {expected.ToBytes(), tolerance}; }

// No coordinate is off by more than the tolerance.
testing::Matcher<glm::vec2> IsNear(glm::vec2 expected, float tolerance = 0.01f);
testing::Matcher<Rect> IsNear(const Rect& expected, float tolerance = 0.01f);

}  // namespace coloring
