/*
 * Checks the curves that feed VectorLine and the shape, texture and sharing of the lines it draws.
 * Curve functions fill a list whose length sets the number of steps. Lines take their points in
 * screen pixels and need a Draw after a change to the points. The coverage test compares each
 * pixel with its distance to the ideal path, so it holds for any shape of line.
 */
#include "engine/gfx/vector_line.h"

#include <algorithm>

#include "engine/gfx/spline.h"
#include "gfx_test.h"

namespace coloring {
namespace {

using Points = std::vector<glm::vec2>;

// Projects the point onto each segment, clamped to its ends, and keeps the least distance.
// Consecutive points must differ because the squared length is a divisor; that is why the dot
// tested below is 0.001 long.
float DistanceToLine(glm::vec2 point, const Points& line) {
  float nearest = glm::distance(point, line[0]);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const glm::vec2 span = line[i] - line[i - 1];
    const float along = std::clamp(glm::dot(point - line[i - 1], span) / glm::dot(span, span), 0.f, 1.f);
    nearest = std::min(nearest, glm::distance(point, line[i - 1] + span * along));
  }
  return nearest;
}

class VectorLineTest : public GfxTest {
 protected:
  // Registers the cap without textures, and AddLine gives it to each line.
  VectorLineTest() { VectorLine::RegisterEndCap("Round", nullptr, nullptr); }

  static VectorLine& AddLine(const Points& points, float width, Joins joins = Joins::Fill) {
    // The node has no size and sits at the origin, so the points are screen coordinates.
    auto& line = AddNode().Add<VectorLine>(VectorLine::Config{std::make_shared<Points>(points), width, joins});
    line.SetEndCap("Round");
    return line;
  }
};

TEST(Spline, IsCentripetalAndPassesThroughItsPoints) {
  const Points through{{0, 0}, {1, 0}, {1, 4}, {10, 4}};
  Points spline(7);
  WriteSpline(through, spline);
  // Seven points make two steps for each of the three intervals, so the even ones must hit the
  // given points exactly.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(spline[2 * i], through[i]);
  // Knots of 1, 2 and 3 give the middle interval the tangents (4/3, 4/3) and (12/5, 12/5).
  EXPECT_THAT(spline[3], IsNear(glm::vec2(1 - 2 / 15.f, 2 - 2 / 15.f), 1e-4f));

  // Coincident points give knot intervals of zero, which must not turn into NaN.
  WriteSpline(Points{{3, 3}, {3, 3}, {3, 3}}, spline);
  EXPECT_THAT(spline, testing::Each(glm::vec2(3, 3)));
}

TEST(Spline, AnEllipseOfFivePointsIsAClosedDiamond) {
  Points diamond(5);
  WriteEllipse({1, 1}, {30, 40}, diamond);
  // Starts at the top and goes clockwise in quarter turns; the first point is repeated to close
  // the shape.
  const Points expected{{1, 41}, {31, 1}, {1, -39}, {-29, 1}, {1, 41}};
  for (int i = 0; i < 5; ++i) EXPECT_THAT(diamond[i], IsNear(expected[i]));
}

TEST_F(VectorLineTest, CoversWhatIsWithinHalfItsWidthEvenlyAndNothingElse) {
  Points hairpin(25);
  WriteSpline(Points{{60, 60}, {100, 100}, {106, 98}, {90, 50}}, hairpin);
  const std::vector<Points> lines{
      {{100, 100}, {100.001f, 100}},                 // A dot.
      {{30, 30}, {100, 170}, {130, 30}},             // A sharp corner.
      {{30, 100}, {150, 100}, {149, 103}},           // A hook at the end.
      {{60, 100}, {120, 100.5f}, {70, 100}},         // Straight back.
      {{40, 40}, {160, 40}, {160, 160}, {40, 160}},  // Right angles.
      hairpin,
  };
  for (const Points& points : lines) {
    for (auto [joins, alpha] : {std::pair(Joins::Fill, 1.f), {Joins::Fill, 0.5f}, {Joins::Weld, 0.5f}}) {
      VectorLine& line = AddLine(points, 30, joins);
      line.SetColor(kBlack.WithAlpha(alpha));
      line.Draw();
      const Bitmap screen = Renderer::ReadScreen();
      // Welding may cut a corner by up to one of its steps.
      const float slack = alpha < 1 ? 4.5f : 0.8f;
      int wrong = 0;
      for (int i = 0; i < 200 * 200; ++i) {
        const glm::ivec2 at{i % 200, i / 200};
        const float outside = DistanceToLine(glm::vec2(at) + 0.5f, points) - 15;
        const float ink = 1 - screen.Pixel(at).r / 255.f;
        // A pixel is wrong if it is darker than one coat, if it has ink more than 1.5 pixels
        // outside, or if it lacks ink well inside. At an alpha of 0.5, an overlap painted twice
        // would reach 0.75 and fail the first check.
        wrong += ink > alpha + 0.01f || (outside > 1.5f && ink > 0) || (outside < -slack && ink < alpha - 0.01f);
      }
      EXPECT_EQ(wrong, 0) << "line " << &points - lines.data() << ", alpha " << alpha;
      // Clears the screen for the next line, whose pixels would otherwise mix with these.
      line.GetNode().Destroy();
    }
  }
}

TEST_F(VectorLineTest, RepeatsItsTextureAndMirrorsItsCap) {
  VectorLine::RegisterEndCap("Flag", Texture::Create(Row({kRed, kRed, kBlue, kBlue})),
                             Texture::Create(Row({kGreen, kBlack})));
  // At a width of 10 the 4 by 1 texture spans 40 pixels, so it repeats three times from 40 to 160.
  // Each cap of 2 by 1 adds 20 pixels beyond an end, with black next to the line on both sides.
  VectorLine& line = AddLine({{40, 100}, {160, 100}}, 10);
  line.SetEndCap("Flag");
  line.Draw();
  for (auto [x, color] : {std::pair(18, kWhite),
                          {22, kGreen},
                          {38, kBlack},
                          {50, kRed},
                          {70, kBlue},
                          {130, kRed},
                          {162, kBlack},
                          {178, kGreen}}) {
    EXPECT_THAT(At(x, 100), IsNear(color)) << x;
  }
  line.SetEndCap("");
  line.Draw();
  EXPECT_THAT(At(38, 100), IsNear(kWhite));
  EXPECT_THAT(At(50, 100), IsNear(kRed));
}

TEST_F(VectorLineTest, CopiesShareTheMeshOfTheLastDraw) {
  VectorLine& line = AddLine(Points{{}, {20, 20}, {70, 20}}, 4);
  // Shares the point list itself rather than a copy, so the change to front() below reaches both
  // lines.
  VectorLine& copy = AddNode().Add<VectorLine>(VectorLine::Config{line.Points(), 4});
  copy.SetEndCap("Round");
  copy.GetNode().SetPosition({0, 50});
  line.Points()->front() = {20, 60};
  line.SetColor(kRed);
  copy.SetColor(kBlue);
  EXPECT_THAT(At(60, 20), IsNear(kWhite));
  for (VectorLine* each : {&line, &copy}) each->Draw();
  // One mesh serves two colours and two positions, so neither may be stored in it.
  EXPECT_EQ(line.GetMesh(1), copy.GetMesh(1));
  EXPECT_THAT(At(60, 20), IsNear(kRed));
  EXPECT_THAT(At(60, 70), IsNear(kBlue));
  EXPECT_THAT(At(80, 20), IsNear(kWhite));
}

}  // namespace
}  // namespace coloring
