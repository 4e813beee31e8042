/*
 * Builds the matchers on plain comparisons with a tolerance, which is inclusive, and prints values
 * in a form that suits failure messages.
 */
#include "support/matchers.h"

#include <cstdlib>

namespace glm {
void PrintTo(const vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
void PrintTo(const ivec2& point, std::ostream* out) { PrintTo(vec2(point), out); }
}  // namespace glm

namespace coloring {
namespace {

bool Within(glm::vec2 a, glm::vec2 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Compares corners, not sizes: with a tolerance of 1, a width may be off by 2 if both sides moved
// apart.
bool Within(const Rect& a, const Rect& b, float tolerance) {
  return Within(a.min, b.min, tolerance) && Within(a.max, b.max, tolerance);
}

// One matcher serves points and rectangles, since the type of the argument picks the overload of
// Within().
MATCHER_P2(IsWithin, tolerance, expected,
           (negation ? "is not within " : "is within ") + testing::PrintToString(tolerance) + " of " +
               testing::PrintToString(expected)) {
  return Within(arg, expected, tolerance);
}

}  // namespace

// Printed as bytes, the unit in which the tolerance is given.
void PrintTo(const Color& color, std::ostream* out) { PrintTo(color.ToBytes(), out); }

// The unary plus makes each channel an int; a byte would be printed as a character.
void PrintTo(const Color32& color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}

bool ColorMatcher::MatchAndExplain(Color32 actual, std::ostream*) const {
  // Takes ints so that the difference can be negative: 2 against 5 gives -3, which a tolerance of
  // 3 accepts.
  const auto near = [this](int a, int b) { return std::abs(a - b) <= _tolerance; };
  return near(actual.r, _expected.r) && near(actual.g, _expected.g) && near(actual.b, _expected.b) &&
         near(actual.a, _expected.a);
}

void ColorMatcher::DescribeTo(std::ostream* out) const {
  *out << "is within " << _tolerance << " of " << testing::PrintToString(_expected);
}

void ColorMatcher::DescribeNegationTo(std::ostream* out) const {
  *out << "is not within " << _tolerance << " of " << testing::PrintToString(_expected);
}

// IsWithin takes the tolerance first, so that its description reads in that order.
testing::Matcher<glm::vec2> IsNear(glm::vec2 expected, float tolerance) { return IsWithin(tolerance, expected); }
testing::Matcher<Rect> IsNear(const Rect& expected, float tolerance) { return IsWithin(tolerance, expected); }

}  // namespace coloring
