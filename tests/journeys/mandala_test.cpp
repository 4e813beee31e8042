/*
 * Draws in the mandala creator with simulated fingers and checks the result as pixels on the
 * screen, as named lines in the scene and as pictures in the createdMandala folder. SetUp leaves
 * the app in the open creator, and points are given from the mandala's centre and turned into
 * screen positions by At just before use. Lines become a saved design through Ok, through Home, or
 * when the app is paused or ends, and many tests make sure that two of these ways together do not
 * save it twice. Failures are set on the shared `files` and last until StopFailing, so the place
 * of that call decides which writes can succeed.
 */
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/gfx/image_codec.h"
#include "engine/gfx/vector_line.h"
#include "engine/scene/scene.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "mandala/drawers/point_mandala_drawer.h"
#include "mandala/mandala_creator.h"

namespace coloring {
namespace {

using Points = std::vector<glm::vec2>;

constexpr Color kBlue{0, 0, 1, 1};

// Half a petal on the upward axis, from 120 to 400 pixels out.
Points HalfPetal() {
  // Halfway along, t = 0.5 gives (25, 260), the widest point of the bulge; both ends lie on the
  // axis, so the stroke and its mirror image close into a petal.
  return Trace(20, [](float t) { return glm::vec2(25 * std::sin(t * std::numbers::pi_v<float>), 120 + 280 * t); });
}
// The first is that widest point. The second has the same height but is only 8 pixels from the
// axis, in the empty space between the stroke and its mirror image.
constexpr glm::vec2 kOnPetal{25, 260}, kInPetal{8, 260};

glm::vec2 Mirrored(glm::vec2 point) { return {-point.x, point.y}; }

// Points are screen pixels from the mandala's centre.
class MandalaJourney : public CanvasJourney {
 protected:
  void SetUp() override {
    Launch();
    OpenCreator(*this);
  }

  // Reads the drawing's place anew at each call, so it follows a pinch. The offset stays in screen
  // pixels and does not grow with the zoom.
  static glm::vec2 At(glm::vec2 point) { return DrawingRect().Center() + point; }
  static Points At(Points points) {
    for (glm::vec2& point : points) point = At(point);
    return points;
  }
  void Draw(const Points& points) { DrawStroke(*this, At(points)); }
  // Looks at blue alone, so white paper and a blue line still under the finger both count as not
  // inked; a finished black line does.
  bool IsInked(glm::vec2 point) const { return ScreenPixel(At(point)).b < 80; }

  // Gives a reference and not a copy, so it must not be used after the line has been undone.
  static const Points& PointsOf(std::string_view line) { return *Scene::Find(line)->Get<VectorLine>()->Points(); }
  static ScreenType ActiveScreen() { return Navigator::Get().ActiveScreen(); }

  void SlideSegmentsTo(float share) {
    const Rect slider = ShownNode("Segments").WorldBounds();
    // Stays 2 pixels inside both ends, so that shares of 0 and 1 still touch the slider.
    Tap({glm::mix(slider.min.x + 2, slider.max.x - 2, share), slider.Center().y});
  }

  void Answer(std::string_view button, std::string_view answer) {
    Tap(button);
    // The popup has to be open before its button can be tapped, and gone before the test goes on.
    Wait(1);
    Tap(answer);
    Wait(1);
  }

  std::filesystem::path Designs() const { return std::filesystem::path(dataFolder.Path()) / "createdMandala"; }

  std::vector<std::filesystem::path> FilesAside() const {
    std::vector<std::filesystem::path> aside;
    // Throws if the folder does not exist. A finished design ends in .png, so what is listed here
    // is a write that was not completed.
    for (const auto& entry : std::filesystem::directory_iterator(Designs())) {
      if (entry.path().extension() != ".png") aside.push_back(entry.path().filename());
    }
    return aside;
  }

  int WholeDesignsAside() {
    // A file that was cut off while being written does not decode and is not counted.
    return static_cast<int>(std::ranges::count_if(
        FilesAside(), [&](const auto& name) { return DecodeImage(files.Read(Designs() / name).value).has_value(); }));
  }

  std::vector<Bitmap> SavedMandalas() {
    std::vector<Bitmap> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
      const std::filesystem::path& path = entry.path();
      // The last value() throws if the picture cannot be decoded, so a damaged .png in the folder
      // fails the test that asks. The order of the pictures is that of the directory and means
      // nothing.
      if (path.parent_path().filename() == "createdMandala" && path.extension() == ".png")
        pictures.push_back(DecodeImage(files.Read(path).value).value());
    }
    return pictures;
  }
};

TEST_F(MandalaJourney, EveryCopyFollowsTheFingerInBlueTurnsBlackAndIsUndoneAtOnce) {
  const auto expectAllCopies = [&](Color color) {
    // 16 copies are 360 / 16 = 22.5 degrees apart, and each has a mirror image, which makes 32
    // points to look at.
    for (int i = 0; i < 16; ++i) {
      for (const glm::vec2 point : {kOnPetal, Mirrored(kOnPetal)})
        ASSERT_THAT(ScreenPixel(At(Rotated(point, 22.5f * static_cast<float>(i)))), IsNear(color)) << i;
    }
  };
  EXPECT_FALSE(IsShown("Ok"));
  // Leaves the finger on the screen, so the copies can be seen in the colour of an unfinished
  // line.
  BeginStroke(*this, At(HalfPetal()));
  expectAllCopies(kBlue);
  FingerUp();
  RunFrames(2);
  expectAllCopies(kBlack);
  EXPECT_TRUE(IsShown("Ok"));

  Undo(*this);
  expectAllCopies(kWhite);
  EXPECT_FALSE(IsShown("Ok"));
  EXPECT_EQ(AppEvents().Named("UndoDrawingAction").size(), 1) << "one step, though the stroke made two lines";
}

TEST_F(MandalaJourney, AStrokeCutShortBySecondFingerLeavesNothingToUndoOrToMake) {
  BeginStroke(*this, At(Trace(4, {0, 150}, {60, 330})));
  // The point lies on the stroke: two thirds of the way from (0, 150) to (60, 330) is (40, 270).
  ASSERT_THAT(ScreenPixel(At({40, 270})), IsNear(kBlue));
  ASSERT_THAT(ScreenPixel(At({-40, 270})), IsNear(kBlue));
  EXPECT_FALSE(IsShown("Ok")) << "no line is finished yet";
  FingerDown(At({300, -300}), 1);
  RunFrames(2);
  FingerUp(0);
  FingerUp(1);
  Wait(0.5);
  EXPECT_THAT(ScreenPixel(At({40, 270})), IsNear(kWhite));
  EXPECT_THAT(ScreenPixel(At({-40, 270})), IsNear(kWhite));
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_TRUE(Canvas().BoolCanvasClear());
  EXPECT_FALSE(IsShown("Undo") || IsShown("Ok"));

  Draw(HalfPetal());
  EXPECT_TRUE(IsShown("Ok"));
  Undo(*this);
  EXPECT_FALSE(IsInked(kOnPetal));
  EXPECT_FALSE(IsShown("Ok"));
  Tap("Home");
  Wait(1);
  EXPECT_EQ(ActiveScreen(), ScreenType::index) << "nothing to ask about";
  EXPECT_TRUE(SavedMandalas().empty());
}

TEST_F(MandalaJourney, TheSavedPictureIsSymmetricHoldsAFillAndIsThereAfterARestart) {
  // Drawn and undone before the zoom, this line is at least 360 pixels from the centre, where the
  // search for stray pixels below would find it.
  Draw(Trace(5, {200, 300}, {300, 300}));
  Undo(*this);
  Pinch(At({40, 100}), 300, 450);
  Wait(1);
  const float zoom = DrawingRect().Size().x / 1080;
  // The stray limit below depends on this: at 1.3 it is 400 / 1.3 + 20, about 328 pixels, still
  // nearer the centre than the undone line.
  ASSERT_GT(zoom, 1.3f);
  Draw(HalfPetal());
  ASSERT_TRUE(IsInked(kOnPetal));
  Answer("Ok", "Yes");
  WaitForCanvas(*this);

  const std::vector<Bitmap> saved = SavedMandalas();
  ASSERT_EQ(saved.size(), 1);
  const Bitmap& picture = saved[0];
  const glm::vec2 centre = glm::vec2(picture.size) / 2.f;
  const auto alpha = [&](glm::vec2 point) { return picture.Pixel(glm::floor(centre + point)).a; };
  int solid = 0, soft = 0, unmatched = 0, stray = 0;
  // Steps through pixel centres, half a pixel off the middle, so the mirror image of one pixel is
  // exactly another pixel.
  for (float y = -499.5f; y < 500; ++y) {
    for (float x = -499.5f; x < 500; ++x) {
      const glm::vec2 point{x, y};
      if (alpha(point) == 0) continue;
      stray += glm::length(point) > 400 / zoom + 20;
      ++(alpha(point) == 255 ? solid : soft);
      // Only fully opaque pixels are compared. A point turned by 22.5 degrees falls between
      // pixels, so its partner may be much fainter than the mirrored one.
      unmatched += alpha(point) == 255 && (alpha(Mirrored(point)) < 200 || alpha(Rotated(point, 22.5f)) < 50);
    }
  }
  EXPECT_GT(solid, 20'000);
  EXPECT_GT(soft, 5'000);
  EXPECT_EQ(unmatched, 0);
  EXPECT_EQ(stray, 0) << "neither guide lines nor the undone line";

  // The petal was drawn on a zoomed page, so its points are divided by the zoom to find them in
  // the picture. The second point lies beyond the tips and shows that the fill stayed within the
  // petal.
  const glm::ivec2 inside = centre + kInPetal / zoom, outside = centre + glm::vec2(0, 450);
  FillWith(*this, inside, kMoss);
  GoHomeAndSave(*this);
  Restart();
  OpenNewestDrawing(*this);
  EXPECT_THAT(PagePixel(*this, inside), IsNear(kMoss));
  EXPECT_THAT(PagePixel(*this, outside), IsNear(kWhite));
  EXPECT_THAT(PagePixel(*this, centre + kOnPetal / zoom), IsNear(kBlack, 60));

  GoHomeAndSave(*this);
  OpenCategory(*this, "OwnDesign");
  EXPECT_EQ(ShownTiles().size(), 1);
}

TEST_F(MandalaJourney, ShapesAreDraggedOutFromTheirCentreWithTheChosenNumberOfCopies) {
  SlideSegmentsTo(1);
  EXPECT_EQ(ShownNodes("GuideLine").size(), 32);
  Tap("CreatorEllipse");
  // With its centre moved from (30, 30) to (0, 0), the ellipse has radii of 300, so its lowest
  // point is (0, -300).
  Draw(Trace(4, {30, 30}, {300, 300}));
  EXPECT_TRUE(IsInked({0, -300})) << "a start near the centre is moved onto it";
  EXPECT_TRUE(Scene::Find("EllipseMandalaLine-0-31"));

  SlideSegmentsTo(0);
  EXPECT_FALSE(IsShown("GuideLine"));
  Tap("CreatorDiamond");
  Draw(Trace(4, {100, 100}, {130, 140}));
  Tap("CreatorTriangle");
  Draw(Trace(4, {-100, 100}, {-70, 140}));
  // The drag starts at the shape's centre. From (100, 100) to (130, 140) the diamond reaches 30
  // sideways and 40 down; the triangle reaches 40 down but 80 up, to (-100, 180).
  for (const glm::vec2 corner : Points{{130, 100}, {100, 60}, {-100, 180}, {-131, 60}}) EXPECT_TRUE(IsInked(corner));
  EXPECT_FALSE(Scene::Find("DiamondMandalaLine-0-1"));

  Tap(At({-200, -100}));
  EXPECT_TRUE(IsInked({-200, -100}));
}

TEST_F(MandalaJourney, EndsSnapOntoLinesButNotOntoUndoneOnes) {
  SlideSegmentsTo(0);
  Tap("CreatorStraight");
  for (const float x : {-200.f, 200.f}) Draw(Trace(4, {x, -300}, {x, 300}));
  // Both ends stop 10 pixels short of the upright lines and are pulled onto them.
  Draw(Trace(10, {-190, 50}, {190, 50}));
  EXPECT_THAT(PointsOf("StraightLineMandalaLine-2-0"),
              testing::ElementsAre(IsNear(glm::vec2(-200, 50), 1), IsNear(glm::vec2(200, 50), 1)));

  // Takes off the cross line and the upright at 200, so the next stroke finds a line to snap to
  // only at its left end.
  Undo(*this, 2);
  Tap("CreatorFreehand");
  Draw(Trace(10, {-190, 100}, {190, 100}));
  EXPECT_THAT(PointsOf("FreeHandMandalaLine-0-0").front(), IsNear(glm::vec2(-200, 100), 1));
  EXPECT_THAT(PointsOf("FreeHandMandalaLine-0-0").back(), IsNear(glm::vec2(190, 100), 1));

  // The last point is 12 pixels from the stroke's own first leg, which runs down x = 0.
  Draw({{0, -300}, {0, -100}, {100, -100}, {100, -200}, {50, -200}, {12, -200}});
  EXPECT_THAT(PointsOf("FreeHandMandalaLine-1-0").back(), IsNear(glm::vec2(0, -200), 1))
      << "a loop closes on its own beginning";
}

TEST_F(MandalaJourney, ALongMirroredStrokeGoesOnWithoutAGapAndIsUndoneInParts) {
  Draw(Trace(200, [](float t) { return Rotated({0, 100 + 400 * t}, 500 * t); }));
  // Lines are counted here: the stroke was split into two parts, and each part has a line and its
  // mirror image. One Undo takes off both lines of a part.
  ASSERT_EQ(UndoSteps(), 4);
  EXPECT_THAT(PointsOf("normalSymmetryLine-1-0").front(), IsNear(PointsOf("normalSymmetryLine-0-0").back()));
  for (const std::string part : {"0", "1"}) {
    // A copy of the points, while the twin below is only referred to; neither line is undone
    // before the loop ends.
    Points reflected = PointsOf("normalSymmetryLine-" + part + "-0");
    const Points& twin = PointsOf("mirroredSymmetryLine-" + part + "-0");
    ASSERT_EQ(twin.size(), reflected.size());
    for (std::size_t i = 0; i < twin.size(); ++i) ASSERT_THAT(twin[i], IsNear(Mirrored(reflected[i])));
  }
  Undo(*this);
  EXPECT_FALSE(Scene::Find("normalSymmetryLine-1-0") || Scene::Find("mirroredSymmetryLine-1-0"));
  EXPECT_TRUE(Scene::Find("mirroredSymmetryLine-0-15"));
}

TEST_F(MandalaJourney, AStrokeFromTheVeryCentreIsMirroredAcrossTheVertical) {
  SlideSegmentsTo(0);
  // The start has x = 0 and so lies on neither side of the axis; the mirror image must still come
  // out on the left.
  Draw(Trace(4, {0, 0}, {200, 100}));
  EXPECT_TRUE(IsInked({-200, 100}));
}

TEST_F(MandalaJourney, ASecondFingerOrTheBinLeavesNoLineAndDrawingGoesOn) {
  BeginStroke(*this, At(Trace(4, {0, 120}, kOnPetal)));
  FingerDown(At({-200, 0}), 1);
  RunFrames(2);
  FingerUp(0);
  FingerUp(1);
  Wait(0.5);
  EXPECT_THAT(ScreenPixel(At(kOnPetal)), IsNear(kWhite));
  // Called directly and with no line left, to see that drawing still works afterwards.
  Canvas().UndoLastDraw();

  Draw(HalfPetal());
  EXPECT_TRUE(IsInked(kOnPetal));
  Answer("Clear", "Yes");
  EXPECT_FALSE(IsInked(kOnPetal) || IsShown("Ok"));
  Draw(HalfPetal());
  EXPECT_TRUE(IsInked(kOnPetal));
}

TEST_F(MandalaJourney, LinesCanBeMadeThinnerAndPointsStampedSingly) {
  Draw(HalfPetal());
  const VectorLine& line = *Scene::Find("mirroredSymmetryLine-0-3")->Get<VectorLine>();
  MandalaCreator::Instance()->setAllLinesToSmallerWidth();
  // 6.72 * 0.6 is 4.032. The line was drawn before the call, so existing lines change as well as
  // new ones would.
  EXPECT_NEAR(line.Width(), 6.72 * 0.6, 0.01);
  MandalaCreator::Instance()->setAllLinesToDefaultWidth();
  EXPECT_NEAR(line.Width(), 6.72, 0.01);

  auto& points = Scene::Root().AddChild("Points").Add<PointMandalaDrawer>(PointMandalaDrawer::Config{kMoss, "Point"});
  // The test adds this drawer to the scene itself and starts it by hand before its first point.
  points.AppStart();
  points.DrawMove(At({30, 450}));
  EXPECT_THAT(ScreenPixel(At({30, 450})), IsNear(kMoss));
  // Half a turn from the stamped point, where one of 16 copies would be if points were repeated.
  EXPECT_THAT(ScreenPixel(At({-30, -450})), IsNear(kWhite));
}

TEST_F(MandalaJourney, APageOpenedNextShowsNothingOfTheCreator) {
  Draw(HalfPetal());
  // Pausing may put the lines on disk, and the "No" that follows has to win over that.
  Pause();
  Resume();
  Answer("Home", "No");
  OpenBlankPage(*this);
  EXPECT_FALSE(IsInked(kOnPetal) || IsShown("GuideLine"));
  EXPECT_EQ(Canvas().ActiveDrawingMode(), DrawingModes::line);

  GoHomeAndSave(*this);
  OpenGallery(*this);
  EXPECT_THAT(ShownTiles(), testing::IsEmpty());
}

TEST_F(MandalaJourney, HomeAsksOnlyWhenThereIsSomethingToKeep) {
  Tap("Home");
  WaitForSlides(*this);
  ASSERT_EQ(ActiveScreen(), ScreenType::index);

  // "No" comes first because the pictures are counted in total: a design saved in the first round
  // would still be there in the second.
  for (const std::string_view answer : {"No", "Yes"}) {
    OpenCreator(*this);
    EXPECT_FALSE(IsInked(kOnPetal));
    Draw(HalfPetal());
    Pause();  // What is kept for the time away is not kept twice, nor against the answer.
    Resume();
    Back();
    Wait(1);
    Tap(answer);
    WaitForSlides(*this);
    EXPECT_EQ(ActiveScreen(), ScreenType::index);
    EXPECT_EQ(SavedMandalas().size(), answer == "Yes" ? 1 : 0);
  }
  Wait(1);
  OpenCategory(*this, "OwnDesign");
  EXPECT_EQ(ShownTiles().size(), 1);
}

TEST_F(MandalaJourney, LinesLeftInTheCreatorWhenTheAppEndsAreADesignAtTheNextStart) {
  for (const bool isKilledWhilePaused : {false, true}) {
    SCOPED_TRACE(isKilledWhilePaused ? "killed in the background" : "window closed");
    Draw(HalfPetal());
    if (isKilledWhilePaused) {
      Pause();
      // Set after the pause, so that quitting can write nothing and the design must come from the
      // pause alone. In the other round there is no pause and the quit has to write it.
      files.FailChangesFrom(1);
    }
    Quit();
    files.StopFailing();
    Launch();
    OpenCreator(*this);
  }

  const std::vector<Bitmap> saved = SavedMandalas();
  // One for each round; a start that took the same lines twice would give more.
  ASSERT_EQ(saved.size(), 2);
  for (const Bitmap& picture : saved) {
    const glm::vec2 centre = glm::vec2(picture.size) / 2.f;
    for (const glm::vec2 point : {kOnPetal, Mirrored(kOnPetal), Rotated(kOnPetal, 90)})
      EXPECT_EQ(picture.Pixel(glm::floor(centre + point)).a, 255);
  }
  Tap("Home");
  WaitForSlides(*this);
  OpenCategory(*this, "OwnDesign");
  EXPECT_EQ(ShownTiles().size(), 2);
}

TEST_F(MandalaJourney, APowerCutWhileTheLinesAreKeptLeavesTheWholeDesignOrNone) {
  bool wasCutBeforeTheMove = false;
  // Lets the first changes to files through and fails from the given one on, one later in each
  // round, until a round meets no failure at all.
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    Draw(HalfPetal());
    files.FailChangesFrom(operation);
    Pause();
    // Read before Quit, so it tells only whether the pause was disturbed. The failures stay on
    // through the quit, which therefore cannot mend what the pause left.
    const bool wasHit = files.FailureCount() > 0;
    Quit();
    files.StopFailing();
    // Has to be looked at before Launch, since the start clears such files away.
    const bool isWholeAside = WholeDesignsAside() > 0;  // Written and synced, but not yet moved into place.
    wasCutBeforeTheMove |= isWholeAside;
    Launch();

    const std::vector<Bitmap> saved = SavedMandalas();  // Each decodes whole.
    EXPECT_LE(saved.size(), 1u);
    if (isWholeAside) {
      EXPECT_EQ(saved.size(), 1u);
    }
    EXPECT_THAT(FilesAside(), testing::IsEmpty());
    if (!saved.empty()) {
      EXPECT_EQ(saved[0].Pixel(glm::floor(glm::vec2(saved[0].size) / 2.f + kOnPetal)).a, 255);
      OpenCategory(*this, "OwnDesign");
      EXPECT_EQ(ShownTiles().size(), 1);
    }
    if (!wasHit) {
      // The round with 2 still met a failure, so keeping the lines takes at least two changes, and
      // there was a moment between them to cut at.
      EXPECT_GT(operation, 2);
      break;
    }
    Quit();
    // Removed while the app is closed, so that the next round begins without designs and a count
    // of one means its own.
    std::filesystem::remove_all(Designs());
    Launch();
    OpenCreator(*this);
  }
  // Without this the test could pass though no round ever stopped between the writing and the
  // move.
  EXPECT_TRUE(wasCutBeforeTheMove);
}

// The aside file outlives the failed write when it cannot be removed either; the quit then writes the lines again.
TEST_F(MandalaJourney, LinesWrittenAgainAfterAWriteThatWasLeftAsideAreOneDesign) {
  Draw(HalfPetal());
  files.FailWhen([](FileOperation operation, const std::string& path) {
    // Writing still works, so the file is complete but can be neither moved into place nor taken
    // away.
    return (operation == FileOperation::Rename || operation == FileOperation::Remove) &&
           path.find("createdMandala") != std::string::npos;
  });
  Pause();
  files.StopFailing();
  ASSERT_EQ(WholeDesignsAside(), 1);
  Quit();
  Launch();
  EXPECT_EQ(SavedMandalas().size(), 1u);
  EXPECT_THAT(FilesAside(), testing::IsEmpty());
}

TEST_F(MandalaJourney, LinesThatCannotBeWrittenMakeTheCloseAskAndAreNamedIfTheUserLetsThemGo) {
  Draw(HalfPetal());
  // Stays on for the whole test, so the second close fails to write the lines as well.
  files.FailChangesFrom(1);
  Close();
  ASSERT_TRUE(IsRunning());
  Wait(1);
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Tap("No");
  Wait(1);
  EXPECT_EQ(ActiveScreen(), ScreenType::MandalCreator);
  EXPECT_TRUE(IsInked(kOnPetal));

  Close();
  Wait(1);
  Tap("Yes");
  Quit();
  EXPECT_THAT(LostWork(), testing::ElementsAre("the lines in the mandala creator"));
}

TEST_F(MandalaJourney, LinesKeptByOkAreNotKeptAgainWhileTheirPageWaitsBehindAnAd) {
  for (const bool isKilledWhilePaused : {false, true}) {
    SCOPED_TRACE(isKilledWhilePaused ? "killed in the background" : "window closed");
    // SetUp has already started the app, and the remote values are set for the next start.
    Quit();
    SetRemoteValues(R"({"desktop_ads_folder": "SampleAds", "interstitial_mode": "before"})");
    Launch();
    if (IsShown("PrivacyAccept")) Tap("PrivacyAccept");
    Wait(7);
    SkipHours(1);
    // The rounds share one data folder, so the second is measured against what the first has left.
    const std::size_t designs = SavedMandalas().size();
    OpenCreator(*this);
    Draw(HalfPetal());
    Answer("Ok", "Yes");
    ASSERT_TRUE(IsShown("AdInterstitial"));
    ASSERT_EQ(ActiveScreen(), ScreenType::MandalCreator);

    if (isKilledWhilePaused) {
      Pause();
      // From here on nothing more can be written, so the count below shows what Ok and the pause
      // have saved between them.
      files.FailChangesFrom(1);
      Quit();
      files.StopFailing();
    } else {
      Close();
      ASSERT_FALSE(IsRunning());
    }
    EXPECT_EQ(SavedMandalas().size(), designs + 1);
  }
}

// Letting a close lose a drawing ends the run with no pause, so the lines are kept as it quits.
TEST_F(MandalaJourney, LinesAreKeptWhenTheAnswerToAQuestionClosesTheApp) {
  Tap("Home");
  OpenPage(*this, "lotus");
  regions = Regions();
  // The page cannot be saved but the design can, which leaves the page as the only thing the close
  // has to ask about.
  files.FailWhen([](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Write && path.find("createdMandala") == std::string::npos;
  });
  Fill(1, kBlue);
  GoHomeAndSave(*this);
  RunFrames(3);
  Tap("Dismiss");
  OpenCreator(*this);
  Draw(HalfPetal());

  Close();
  Wait(1);
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Tap("Yes");
  Quit();
  // Only the page is named as lost, as the lines were written while the app quit.
  EXPECT_THAT(LostWork(), testing::ElementsAre(testing::StartsWith("lotus")));
  EXPECT_EQ(SavedMandalas().size(), 1u);
}

TEST_F(MandalaJourney, AFailedWriteSaysSoAndKeepsTheLines) {
  Draw(HalfPetal());
  files.FailChangesFrom(1);
  // Both ways of saving have to report the failure and stay in the creator, so the second button
  // and the later Ok still find the lines.
  for (const char* button : {"Ok", "Home"}) {
    SCOPED_TRACE(button);
    Answer(button, "Yes");
    EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::Notification);
    Tap("Dismiss");
    Wait(1);
    EXPECT_EQ(ActiveScreen(), ScreenType::MandalCreator);
    EXPECT_TRUE(IsInked(kOnPetal));
  }
  files.StopFailing();
  Answer("Ok", "Yes");
  WaitForCanvas(*this);
  // Exactly one, so the two failed attempts left no design behind.
  EXPECT_EQ(SavedMandalas().size(), 1);
}

}  // namespace
}  // namespace coloring
