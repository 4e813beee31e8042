#include "mandala/drawers/freehand_path.h"

#include "support/matchers.h"

namespace coloring {
namespace {

glm::vec2 OnCircle(int i) { return Rotated({100, 0}, 20.f * static_cast<float>(i)); }

TEST(FreehandPath, BendsFromTheFifthPointOnAndIsFullAt149) {
  FreehandPath path(OnCircle(0));
  for (int i = 1; i < 4; ++i) path.Add(OnCircle(i));
  EXPECT_EQ(path.Curve(), path.TouchPoints());

  for (int i = 4; !path.IsFull(); ++i) path.Add(OnCircle(i));
  ASSERT_EQ(path.TouchPoints().size(), 149);
  ASSERT_EQ(path.Curve().size(), 590);
  for (int i = 1; i < 149; ++i) EXPECT_THAT(path.Curve()[4 * i - 3], IsNear(OnCircle(i)));
  // A chord would be 1.5 inside the circle, and an interval drawn without its earlier neighbour about half that.
  for (int i = 5; i < 585; ++i) ASSERT_NEAR(glm::length(path.Curve()[i]), 100, 0.1) << i;
}

}  // namespace
}  // namespace coloring
