/*
 * Checks that work on the canvas survives saving, restarting and reopening, and that the user is
 * told or asked when it cannot be written. SavingJourney holds the shared steps, and the fixtures
 * built on it run one story under several conditions. Faults are injected through the files object
 * and stay in force until StopFailing, so the point at which a test sets them decides which saves
 * they hit. Most stories change a region, leave or close the app, then compare what a new run
 * shows with what was painted.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "engine/core/application.h"
#include "engine/gfx/image_codec.h"
#include "engine/text/localization.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/save_load.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "support/log_capture.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_drawer.h"
#include "ui/navigation/window_manager.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {
namespace {

class SavingJourney : public CanvasJourney {
 protected:
  // Asks the catalogue anew at each call, so the list reflects the saves made so far.
  static std::vector<PagePtr> SavedDrawings() {
    return PageCatalogue::Get().GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved);
  }

  // What is shown afterwards comes from the disk and not from memory. The restart also saves a
  // changed canvas, and several tests rely on that instead of saving themselves.
  void RestartAndReopen() {
    Restart();
    OpenNewestDrawing(*this);
  }

  // Only writes fail, so drawings already stored can still be read and opened. The fault lasts
  // until StopFailing is called.
  void FillTheDisk() {
    files.FailWhen([](FileOperation operation, const std::string&) { return operation == FileOperation::Write; });
  }

  // For a save that is expected to fail: leaving still works, but a notification reports it. It is
  // dismissed and given a second to go, so that the next step finds the index free.
  void GoHomeAndBeTold() {
    GoHomeAndSave(*this);
    RunFrames(3);
    EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::Notification);
    Tap("Dismiss");
    Wait(1);
  }
};

// One run of the reopening test: the screen size in pixels, and the remote settings as JSON, which
// must be set before the launch.
struct Setting {
  const char* name;
  glm::ivec2 screen;
  const char* remoteValues;
};

class ReopeningJourney : public SavingJourney, public testing::WithParamInterface<Setting> {};

TEST_P(ReopeningJourney, ADrawingComesBackPixelForPixelHoweverOftenItIsSaved) {
  SetScreen(GetParam().screen);
  SetRemoteValues(GetParam().remoteValues);
  LaunchAndOpen("owl");
  FillDrawer::Instance()->gradient = {.gradientType = GradientType::diagonal, .intensity = 0.6f, .rotation = 30};
  Fill(0, kNavy);
  // Zooms in by moving the fingers from 100 to 250 apart, so the second fill is made on a canvas
  // that is not at its first scale.
  Pinch(OnScreen(regions[1]), 100, 250);
  Fill(1, kCherry);

  for (int save = 0; save < 3; ++save) {
    // Taken before the save and compared after a restart, so any loss in the stored files shows,
    // even of a single pixel. Three rounds also catch a loss that only builds up when a loaded
    // drawing is saved again.
    const Bitmap picture = PagePicture();
    GoHomeAndSave(*this);
    RestartAndReopen();
    ASSERT_TRUE(PagePicture() == picture) << "save " << save;
    EXPECT_FALSE(Canvas().BoolSaveNecessary());
    // Regions 2, 3 and 4 in turn, which gives the following save something new to write.
    Fill(2 + save, kMoss);
  }
  // Every save replaced the same drawing; none added a copy.
  EXPECT_EQ(SavedDrawings().size(), 1);
  // Holding a finger on a region picks its colour. The result is the plain cherry of the fill, not
  // a shade of the gradient, and it still works after three rounds of loading.
  Hold(OnScreen(regions[1]), 0.7);
  EXPECT_EQ(Canvas().CurColor(), kCherry);
}

INSTANTIATE_TEST_SUITE_P(On, ReopeningJourney,
                         testing::Values(Setting{"Phone", {1080, 1920}, "{}"},
                                         Setting{"OddTabletWithPngs", {901, 1203}, R"({"save_as_raw": false})"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(SavingJourney, ASaveDuringAFadeHoldsTheFinishedPicture) {
  LaunchAndOpen();
  Fill(1, kCherry);
  // This restart stores the cherry fill, which is the paint that fades in below.
  Restart();

  // The old paint has not even begun to fade in.
  Coloring::Instance()->StartNormalColoring(SavedDrawings().at(0), false, true);
  // Waits for the load only, so that the next fill can fall into the fade.
  WaitUntilLoaded(*this);
  Wait(0.6);
  Fill(2, kMoss);
  RestartAndReopen();

  // With a tolerance of 0, a cherry that was saved half faded would fail here.
  EXPECT_THAT(ColorOf(1), IsNear(kCherry, 0));
  EXPECT_THAT(ColorOf(2), IsNear(kMoss, 0));
}

// Each save that waits behind a slow disk would hold a whole drawing; only the last of them counts.
TEST_F(SavingJourney, ASlowDiskWritesTheSaveInProgressAndThenOnlyTheLastOfThoseWaiting) {
  LaunchAndOpen();
  // Otherwise the harness would wait for the writer at each step, and the writer is about to be
  // blocked.
  waitsForBackgroundWork = false;
  std::mutex lock;
  std::condition_variable turn;
  bool isSlow = true;
  std::atomic<int> pictures = 0;
  // Serves as a hook and not as a fault: it returns false for every operation, so nothing fails.
  // It counts the writes of the picture file and holds each one up until the disk is no longer
  // slow.
  files.FailWhen([&](FileOperation operation, const std::string& path) {
    if (operation != FileOperation::Write || path.find(drawing_files::kPictureRaw) == std::string::npos) return false;
    ++pictures;
    std::unique_lock hold(lock);
    turn.wait_for(hold, std::chrono::seconds(30), [&] { return !isSlow; });  // Never as long, unless a save hangs.
    return false;
  });
  // No colour twice, so that the one that comes back names the save that was written last.
  constexpr Color kSun = Color::FromHex(0xFFB627);
  // Each pause asks for a save, five in all. The first is stuck in the hook, and those that follow
  // replace one another in the queue.
  for (const Color color : {kCherry, kNavy, kMoss, kWhite, kSun}) {
    Fill(1, color);
    Pause();
    Resume();
  }
  {
    // The flag is changed under the lock that the waiting writer checks it with, so the wake-up
    // cannot be missed.
    const std::lock_guard hold(lock);
    isSlow = false;
  }
  turn.notify_all();
  // The count is final only when the queue is empty.
  CorvellIO::WaitForPendingWrites();
  waitsForBackgroundWork = true;
  // Cherry was in progress and the last colour was waiting; navy, moss and white were never
  // written.
  EXPECT_EQ(pictures, 2);

  RestartAndReopen();
  EXPECT_THAT(ColorOf(1), IsNear(kSun, 0));
}

TEST_F(SavingJourney, AnUndoAfterASaveAtPauseIsSavedToo) {
  LaunchAndOpen();
  Fill(1, kCherry);
  Pause();
  Resume();
  EXPECT_FALSE(Canvas().BoolSaveNecessary());

  // The pause has stored the cherry, so undoing it makes the canvas differ from the disk. If the
  // undo did not count as a change, the restart would bring the cherry back.
  Undo(*this);
  RestartAndReopen();
  EXPECT_THAT(ColorOf(1), IsNear(kWhite));

  Fill(1, kCherry);
  Undo(*this);
  EXPECT_FALSE(Canvas().BoolSaveNecessary()) << "the canvas is again what is stored";
}

TEST_F(SavingJourney, ADrawingOpenedRightAfterLeavingAnotherIsNotClearedAway) {
  LaunchAndOpen();
  Navigator::Get().SwitchToPage(ScreenType::index);
  // Five frames leave the change of screen under way when the next drawing is opened.
  RunFrames(5);
  Coloring::Instance()->StartNormalColoring(PageCatalogue::Get().GetColoringPageByName("lotus"), false, true);
  WaitForCanvas(*this);
  Fill(1, kCherry);
  // Raises the end of the earlier change late, after the new drawing is on the canvas. A listener
  // that clears the canvas on leaving must see that another drawing has taken it over.
  Navigator::OnAfterScreenChangeAnimation.Raise(ScreenName::NormalColoring, ScreenName::Index);
  Wait(3);
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));
  EXPECT_TRUE(CanvasBackground::Instance()->CleanColoringPageSprite());
}

// A kind of drawing and the steps that open and paint it. The steps are a plain function pointer,
// so the lambdas given for it cannot capture anything and get the journey as an argument.
struct Drawing {
  const char* name;
  void (*make)(CanvasJourney& app);
};

class UnreadableJourney : public SavingJourney, public testing::WithParamInterface<Drawing> {
 protected:
  using Files = std::map<std::string, std::string>;

  // All but the preferences, which any run writes.
  Files DrawingFiles() const {
    // Maps each path to its contents, so comparing two of these finds a file that was added,
    // removed or rewritten.
    Files stored;
    for (const std::string& path : dataFolder.Files()) {
      if (!path.starts_with("internal/")) stored[path] = dataFolder.Read(path);
    }
    return stored;
  }

  // Stamps and texts lie in one container, so a single check covers both tools.
  static std::vector<Node*> StampsAndTexts() {
    return CanvasBackground::Instance()->TextAndStampContainer().Children();
  }
};

TEST_P(UnreadableJourney, ADrawingThatCannotBeLoadedLetsTheUserGoOnAndIsNotSavedOver) {
  Launch();
  GetParam().make(*this);
  // Wet paint would still change after the picture is taken, and the comparison at the end would
  // fail.
  LetPaintDry(*this);
  const Bitmap picture = PagePicture();
  GoHomeAndSave(*this);
  // Only the painted picture cannot be read. The fault is lifted again right after the attempt, so
  // if the files stay untouched later, it is because the app did not write and not because it
  // could not.
  files.FailWhen([](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Read && path.ends_with("_clean.raw");
  });
  OpenNewestDrawing(*this);
  files.StopFailing();
  EXPECT_TRUE(Coloring::Instance()->HasLoadFailed());
  EXPECT_FALSE(Canvas().DrawingEnabled());
  Wait(1);
  EXPECT_THAT(ShownTexts(), testing::Contains(Localization::Text("Popup_message_open_failed")));
  Back();
  Wait(0.5);
  // Taken after the failed load and before the tools are tried; leaving must not change anything
  // from here on.
  const Files stored = DrawingFiles();

  // Every tool, also after the way back from the finish screen, which turns drawing on again.
  TapAStampAndAFont(*this);
  UI2020MainController::Instance()->GotoShareOnFinish();
  Wait(1.5);
  Tap("BackToColoring");
  Wait(1.5);
  ChooseTool(*this, "ToolLine");
  DrawStroke(*this, Trace(10, {200, 900}, {800, 1300}));
  EXPECT_TRUE(StampsAndTexts().empty());
  // No undo step means that the stroke never reached the canvas, even though the way back from the
  // finish screen ran in between.
  EXPECT_EQ(UndoSteps(), 0);

  Tap("Home");
  Wait(1);
  // Nothing was changed, so leaving has nothing to ask.
  ASSERT_FALSE(IsShown("Question"));
  WaitForIndex(*this);
  EXPECT_EQ(DrawingFiles(), stored);
  // With reads working again the drawing is as it was first saved, so the failed load did it no
  // harm.
  OpenNewestDrawing(*this);
  EXPECT_TRUE(PagePicture() == picture);
}

INSTANTIATE_TEST_SUITE_P(Of, UnreadableJourney,
                         testing::Values(Drawing{"APage",
                                                 [](CanvasJourney& app) {
                                                   OpenPage(app, "lotus");
                                                   FillWith(app, Regions().at(1), kCherry);
                                                 }},
                                         Drawing{"ABlankPage",
                                                 [](CanvasJourney& app) {
                                                   OpenBlankPage(app);
                                                   DrawStroke(app, Trace(10, {200, 900}, {800, 1300}));
                                                 }}),
                         [](const auto& test) { return test.param.name; });

TEST_F(SavingJourney, ADrawingOfAnEarlyVersionIsScaledUpToItsLineArt) {
  // The files are put in place before the launch, as an earlier run would have left them: a small
  // picture and a preview, with nothing else beside them.
  const Bitmap paint = Bitmap::Filled({540, 800}, kCherry.ToBytes(), TextureFormat::RGB24);
  dataFolder.Write("lotus19_01_02_03_04_05_clean.png", AsText(EncodePng(paint)));
  dataFolder.Write("lotus19_01_02_03_04_05_share.jpg", AsText(EncodeJpeg(paint, 90)));
  Launch();
  OpenNewestDrawing(*this);
  // The page was not opened through LaunchAndOpen, so the regions that Fill and ColorOf use are
  // looked up here.
  regions = Regions();

  // Both sides grow by nearly the same factor of about 2.11: 540 becomes 1138 and 800 becomes
  // 1686.
  EXPECT_EQ(PagePicture().size, glm::ivec2(1138, 1686));
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));
  EXPECT_TRUE(EyeDropper::Instance()->EyeDropperDisabled()) << "it was saved without a colour-id map";
  Fill(1, kMoss);
  EXPECT_THAT(ColorOf(1), IsNear(kMoss));
}

TEST_F(SavingJourney, OnlyTheFirstOfSeveralRequestsOpensADrawing) {
  Launch();
  Coloring& loader = *Coloring::Instance();
  const PagePtr owl = PageCatalogue::Get().GetColoringPageByName("owl");
  loader.StartNormalColoring(owl, true, true);
  // Comes while the owl is still loading, and the mystery request below comes once it is open.
  // Both must be ignored.
  loader.ShowClearCanvas();
  WaitForCanvas(*this);
  loader.ShowMysteryCanvas();
  Wait(0.2);

  EXPECT_EQ(loader.CurrentPage()->Name, "owl");
  EXPECT_NE(loader.CurrentPage(), owl) << "a save renames the entry, so it is a copy";
}

// The parameter is true for a drawing that was never saved and false for one that has an older
// version on the disk.
class FullDiskJourney : public SavingJourney, public testing::WithParamInterface<bool> {
 protected:
  // A new drawing, or one saved in cherry before, in navy now.
  void ChangeADrawingOnAFullDisk() {
    LaunchAndOpen();
    if (!GetParam()) {
      Fill(1, kCherry);
      GoHomeAndSave(*this);
      OpenNewestDrawing(*this);
    }
    // Writes fail only from here on, so the cherry version is stored whole and navy is the change
    // at risk.
    FillTheDisk();
    Fill(1, kNavy);
  }
};

TEST_P(FullDiskJourney, AChangeIsKeptInTheGalleryAndWrittenOnceThereIsRoom) {
  ChangeADrawingOnAFullDisk();
  GoHomeAndBeTold();

  OpenGallery(*this);
  // One tile in both cases: a new drawing is listed from memory, and a changed one does not appear
  // a second time.
  ASSERT_EQ(ShownTiles().size(), 1u);
  EXPECT_FALSE(IsShown("MyWorkEmptyText"));
  Tap(ShownTiles().front());
  WaitForCanvas(*this);
  EXPECT_THAT(ColorOf(1), IsNear(kNavy, 0));
  GoHomeAndBeTold();  // Nothing has changed, and there is still no room.

  files.StopFailing();
  // The pause tries the save again, and this time no notification follows. The restart then proves
  // that the drawing was written and not just kept in memory.
  Pause();
  Resume();
  RunFrames(3);
  EXPECT_NE(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::Notification);
  RestartAndReopen();
  EXPECT_THAT(ColorOf(1), IsNear(kNavy, 0));
  EXPECT_EQ(SavedDrawings().size(), 1);
}

// With an empty prefix the test names start at the fixture. The instantiation also covers the
// TEST_P on this fixture that follows it.
INSTANTIATE_TEST_SUITE_P(, FullDiskJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ANewDrawing" : "ADrawingSavedBefore"; });

TEST_P(FullDiskJourney, ClosingAsksFirstAndAClosingThatLosesTheDrawingSaysSo) {
  const bool isNew = GetParam();
  ChangeADrawingOnAFullDisk();
  const std::string name = Coloring::Instance()->CurrentPage()->Name;

  Close();
  ASSERT_TRUE(IsRunning());
  Wait(1);
  EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  // Declining leaves the app running with the change still marked as unsaved, so the next close
  // tries again and asks again.
  Tap("No");  // To free some space.
  Wait(1);
  EXPECT_FALSE(HasAskedToQuit());
  EXPECT_TRUE(Canvas().BoolSaveNecessary());

  Close();
  ASSERT_TRUE(IsRunning());
  Wait(1);
  // Has to exist before the answer, as it records the error that names the lost drawing.
  const LogCapture log;
  Tap("Yes");
  ASSERT_TRUE(HasAskedToQuit());
  Quit();
  ASSERT_EQ(LostWork().size(), 1u);
  // A name is the page followed by a timestamp. A new drawing gets its own only when saved, so
  // just the start is checked; one saved before keeps the name it had.
  EXPECT_THAT(LostWork()[0], testing::StartsWith("lotus21_"));
  if (!isNew) {
    EXPECT_EQ(LostWork()[0], name);
  }
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(LostWork()[0])));

  files.StopFailing();
  Launch();
  // What remains is what the disk held before the fault: nothing for a new drawing, the cherry
  // version for the other.
  if (isNew) {
    EXPECT_THAT(SavedDrawings(), testing::IsEmpty());
  } else {
    OpenNewestDrawing(*this);
    EXPECT_THAT(ColorOf(1), IsNear(kCherry, 0));
  }
}

// What a close would lose, and why it could not be written, each as a person brings it about.
class UnwrittenJourney;
// One case of the close question. The function is a member pointer, called on the running test
// after a page has been opened, and the two texts are what the question has to show.
struct Unwritten {
  const char* name;
  void (UnwrittenJourney::*bringAbout)();
  const char* title;
  const char* description;
};

// GoogleTest finds this by its name and prints the case by it, instead of the raw bytes of the
// struct.
void PrintTo(const Unwritten& unwritten, std::ostream* out) { *out << unwritten.name; }

class UnwrittenJourney : public SavingJourney, public testing::WithParamInterface<Unwritten> {
 public:
  // The error decides which explanation the question gives. It is set before writes start to fail,
  // and the fill then gives the close something to lose. The steps are public because the table
  // below takes their addresses.
  void ADrawingThatCannotBeWritten(std::errc error) {
    files.FailWith(error);
    FillTheDisk();
    Fill(1, kNavy);
  }
  void ADrawingOnAFullDisk() { ADrawingThatCannotBeWritten(std::errc::no_space_on_device); }
  void ADrawingInAFolderThatIsReadOnly() { ADrawingThatCannotBeWritten(std::errc::read_only_file_system); }
  void ADrawingOnAFailingDisk() { ADrawingThatCannotBeWritten(std::errc::io_error); }

  // The first drawing stays in memory once its save has failed, and the second is still on the
  // canvas, so the title speaks of drawings. The regions are looked up again because the owl has
  // its own.
  void TwoDrawings() {
    ADrawingOnAFullDisk();
    GoHomeAndBeTold();
    OpenPage(*this, "owl");
    regions = Regions();
    Fill(1, kNavy);
  }

  // The page is left unchanged, so only the lines are at stake. No kind of error is set here, and
  // the failure is expected to read as a full disk.
  void TheLinesInTheCreator() {
    Tap("Home");
    DrawLines();
    FillTheDisk();
  }

  // The disk is already full when the lines are drawn, and the failed drawing is still in memory,
  // so the title has to name both.
  void ADrawingAndTheLinesInTheCreator() {
    ADrawingOnAFullDisk();
    GoHomeAndBeTold();
    DrawLines();
  }

 private:
  void DrawLines() {
    OpenCreator(*this);
    DrawStroke(*this, Trace(10, {500, 900}, {700, 1200}));
  }
};

constexpr const char* kNoRoom = "There is no room left on the disk. Stay, free some space, and your work is kept.";
// The first three cases differ in the error and so in the description; the last three differ in
// what is lost and so in the title.
constexpr Unwritten kUnwritten[] = {
    {"ADrawingOnAFullDisk", &UnwrittenJourney::ADrawingOnAFullDisk, "Close and lose your drawing?", kNoRoom},
    {"ADrawingInAFolderThatIsReadOnly", &UnwrittenJourney::ADrawingInAFolderThatIsReadOnly,
     "Close and lose your drawing?",
     "The app’s folder cannot be written to: it is read-only, or a permission is missing. Stay, and your work is kept "
     "once that is put right."},
    {"ADrawingOnAFailingDisk", &UnwrittenJourney::ADrawingOnAFailingDisk, "Close and lose your drawing?",
     "The disk reported an error while writing. Stay, and the app tries again to write your work at the next save or "
     "close."},
    {"TwoDrawings", &UnwrittenJourney::TwoDrawings, "Close and lose your drawings?", kNoRoom},
    {"TheLinesInTheCreator", &UnwrittenJourney::TheLinesInTheCreator, "Close and lose your mandala?", kNoRoom},
    {"ADrawingAndTheLinesInTheCreator", &UnwrittenJourney::ADrawingAndTheLinesInTheCreator,
     "Close and lose your drawing and your mandala?", kNoRoom},
};

// The question promises only what staying can do, which depends on why nothing could be written.
TEST_P(UnwrittenJourney, TheCloseQuestionSaysWhatWouldBeLostAndWhy) {
  LaunchAndOpen();
  (this->*GetParam().bringAbout)();
  Close();
  ASSERT_TRUE(IsRunning());
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Wait(0.5);
  // A superset, because the question also shows texts of its own besides these two.
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({GetParam().title, GetParam().description}));
  Tap("No");
  EXPECT_TRUE(IsRunning());
}

INSTANTIATE_TEST_SUITE_P(, UnwrittenJourney, testing::ValuesIn(kUnwritten),
                         [](const auto& test) { return std::string(test.param.name); });

// A popup that opens between frames, as the close question does, is laid out only by the next one.
TEST_F(SavingJourney, TheCloseQuestionTakesAnAnswerAtOnce) {
  LaunchAndOpen();
  FillTheDisk();
  Fill(1, kNavy);
  Close();
  // No frame runs between the close and this tap, so the button must already be in its place.
  Tap("No");
  EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::none);
  EXPECT_TRUE(IsRunning());
  EXPECT_FALSE(HasAskedToQuit());
}

// As a window that is closed while it is minimised.
TEST_F(SavingJourney, AClosingThatAsksFromTheBackgroundBringsTheAppToTheFront) {
  LaunchAndOpen();
  FillTheDisk();
  Fill(1, kNavy);
  Pause();
  Close();
  ASSERT_TRUE(IsRunning());
  // A question asked while the app stays paused would not be seen, so the close has to resume it
  // first.
  EXPECT_FALSE(Application::IsPaused());
  Wait(1);
  EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Tap("Yes");
  EXPECT_TRUE(HasAskedToQuit());
}

TEST_F(SavingJourney, ClosingOnceThereIsRoomAgainKeepsTheDrawing) {
  LaunchAndOpen();
  FillTheDisk();
  Fill(1, kNavy);
  Close();
  ASSERT_TRUE(IsRunning());
  Wait(1);
  Tap("No");
  Wait(1);

  files.StopFailing();
  // Every close tries the save again. This one succeeds, so the app ends without a question and
  // reports no lost work.
  Close();
  EXPECT_FALSE(IsRunning());
  EXPECT_THAT(LostWork(), testing::IsEmpty());
  Launch();
  OpenNewestDrawing(*this);
  EXPECT_THAT(ColorOf(1), IsNear(kNavy, 0));
}

// The ways out that the app takes itself, from the index, each as a person brings it about.
struct WayOut {
  // Each way starts on the index, with a drawing in memory that could not be written. The remote
  // values have to be set before the launch, as they decide whether Back meets a promotion first.
  const char* name;
  const char* remoteValues;
  void (*take)(AppHarness& app);
};

void BackOnTheIndex(AppHarness& app) {
  app.Back();
  app.Wait(1);
}

// Back opens the promotion instead of quitting, and No then goes on with the quit.
void DeclineTheExitPromotion(AppHarness& app) {
  BackOnTheIndex(app);
  app.Tap("No");
  app.Wait(1);
}

// Leaves the promotion unanswered and goes to the background; coming back then counts as going on
// with the quit.
void ComeBackToTheExitPromotion(AppHarness& app) {
  BackOnTheIndex(app);
  app.Pause();
  app.Resume();
  app.Wait(1);
}

// The screen keeps its size for the whole run here, so the quit that a change of it makes is called for.
void ResumeOnAScreenOfAnotherSize(AppHarness& app) {
  WindowManager::instance()->QuitApplication();
  app.Wait(1);
}

constexpr const char* kExitPromotion = R"({"popup_at_app_close": "Review"})";
constexpr WayOut kWaysOut[] = {
    {"TheBackKeyOnTheIndex", "{}", BackOnTheIndex},
    {"TheQuitAfterAScreenSizeChange", "{}", ResumeOnAScreenOfAnotherSize},
    {"DecliningTheExitPromotion", kExitPromotion, DeclineTheExitPromotion},
    {"ComingBackToTheExitPromotion", kExitPromotion, ComeBackToTheExitPromotion},
};

class WayOutJourney : public SavingJourney, public testing::WithParamInterface<WayOut> {};

TEST_P(WayOutJourney, AsksFirstWhileADrawingIsNotWrittenAndNamesItIfTheUserLetsItGo) {
  SetRemoteValues(GetParam().remoteValues);
  LaunchAndOpen();
  // The consent panel would keep every other button from being reached. The skipped hour then lets
  // the exit promotion show in the cases that have one.
  if (IsShown("PrivacyAccept")) Tap("PrivacyAccept");
  SkipHours(1);
  FillTheDisk();
  Fill(1, kNavy);
  GoHomeAndBeTold();

  GetParam().take(*this);
  // No way out may quit before the question is answered, and declining it must not leave a quit
  // pending.
  ASSERT_FALSE(HasAskedToQuit());
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Tap("No");
  Wait(1);
  EXPECT_FALSE(HasAskedToQuit());
  EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::none);

  Wait(1);
  // The refusal is not remembered: a plain Back asks again, and even where an exit promotion is
  // set it leads straight to the question.
  BackOnTheIndex(*this);
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  Tap("Yes");
  Wait(1);
  ASSERT_TRUE(HasAskedToQuit());
  Quit();
  EXPECT_THAT(LostWork(), testing::ElementsAre(testing::StartsWith("lotus21_")));
}

INSTANTIATE_TEST_SUITE_P(, WayOutJourney, testing::ValuesIn(kWaysOut),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the drawing lies that was saved first in the second that the clock then shows again.
enum class Earlier { OnDisk, InTheFolderOfAnotherKind, KeptInMemory };
// Indexed by the value of Earlier, so the order must match the enum.
constexpr std::array kEarlierNames{"OnDisk", "InTheFolderOfAnotherKind", "KeptInMemory"};

class SecondShownTwiceJourney : public SavingJourney, public testing::WithParamInterface<Earlier> {};

TEST_P(SecondShownTwiceJourney, GivesTheNewDrawingANameOfItsOwn) {
  // In much of Europe the clocks went back that night, so this local time came twice. Names built
  // from the clock alone would be the same.
  constexpr std::string_view kSecond = "2021-10-31 02:30:00";
  const Earlier earlier = GetParam();
  LaunchAndOpen();
  Fill(1, kCherry);
  // Set right before the save, as the name takes its time from there. The clock is set to the same
  // second again before the second save.
  SetNow(kSecond);
  if (earlier == Earlier::KeptInMemory) {
    // The disk stays full for the second drawing as well, so neither has a file that could show
    // that the name is taken. Both are written only after StopFailing, by the restart.
    FillTheDisk();
    GoHomeAndBeTold();
  } else {
    GoHomeAndSave(*this);
  }
  if (earlier == Earlier::InTheFolderOfAnotherKind) {
    // The files are moved while the app is not running, and the launch then finds them in the
    // other folder. A name must be free there too, not just where the new drawing goes.
    Quit();
    for (const std::string& file : dataFolder.Files()) {
      if (file.starts_with("lotus")) std::filesystem::rename(dataFolder.Path(file), dataFolder.Path("mystery/" + file));
    }
    Launch();
  }

  OpenPage(*this, "lotus");
  Fill(1, kNavy);
  SetNow(kSecond);
  earlier == Earlier::KeptInMemory ? GoHomeAndBeTold() : GoHomeAndSave(*this);
  files.StopFailing();
  Restart();

  const std::vector<PagePtr> drawings = SavedDrawings();
  ASSERT_EQ(drawings.size(), 2u);
  std::vector<Color32> colors;
  for (const PagePtr& drawing : drawings) {
    // Whatever keeps the two names apart must still be removed with the timestamp, or the page of
    // the drawing would not be found.
    EXPECT_EQ(SaveLoad::RemoveTimestampFromFilename(drawing->Name), "lotus") << drawing->Name;
    Coloring::Instance()->StartNormalColoring(drawing, false, true);
    WaitForCanvas(*this);
    colors.push_back(ColorOf(1));
    GoHomeAndSave(*this);
  }
  // Both paintings exist, so neither save wrote over the other. The order is left open.
  EXPECT_THAT(colors, testing::UnorderedElementsAre(IsNear(kCherry, 0), IsNear(kNavy, 0)));
}

INSTANTIATE_TEST_SUITE_P(, SecondShownTwiceJourney,
                         testing::Values(Earlier::OnDisk, Earlier::InTheFolderOfAnotherKind, Earlier::KeptInMemory),
                         [](const auto& test) { return std::string(kEarlierNames[static_cast<int>(test.param)]); });

// The first makes a single operation fail and lets the later ones through; the second makes it and
// all that follow fail, as if the machine had stopped there.
enum class Fault { OneOperationFails, ThePowerGoes };

class FailingSaveJourney : public SavingJourney, public testing::WithParamInterface<Fault> {};

TEST_P(FailingSaveJourney, LeavesTheOldOrTheNewDrawingWhicheverOperationItHits) {
  SetScreen({540, 960});
  LaunchAndOpen();
  Fill(1, kCherry);
  RestartAndReopen();

  Color stored = kCherry;
  // Each round hits the save one operation later. If a save made 8 changes to the files, rounds 1
  // to 8 would be hit and round 9 would end the loop.
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    // Swaps between the two colours, so the old and the new drawing can be told apart in every
    // round.
    const Color wanted = stored == kCherry ? kNavy : kCherry;
    Fill(1, wanted);
    GetParam() == Fault::ThePowerGoes ? files.FailChangesFrom(operation) : files.FailChange(operation);
    Pause();
    Resume();
    RunFrames(3);
    const bool wasToldOfFailure = PopupLayer::Get().CurrentlyOpenPopup() == PopupType::Notification;
    // The two must agree: a change may count as saved only if no failure was reported, and a
    // reported failure must leave it to be saved again.
    EXPECT_EQ(Canvas().BoolSaveNecessary(), wasToldOfFailure);
    // Read before the faults are lifted, and before quitting can touch the files again.
    const bool wasHit = files.FailureCount() > 0;

    Canvas().DiscardChanges();  // Closing the app must not get a second try.
    Quit();
    files.StopFailing();
    RestartAndReopen();

    ASSERT_EQ(SavedDrawings().size(), 1);
    const Color32 shown = PagePicture().Pixel(regions[1]);
    // After a reported failure the disk may hold either drawing, so the one found becomes the
    // basis of the next round. With no report it has to be the new one, and the check below fails
    // if it is not.
    if (!wasToldOfFailure || shown == wanted.ToBytes()) stored = wanted;
    ASSERT_THAT(shown, IsNear(stored, 0));
    // The eyedropper reads from other data than the picture. If only one of the two had been
    // replaced, the colours would differ here.
    ASSERT_EQ(EyeDropper::Instance()->GetColorForPositionOnCanvas(regions[1]), stored) << "the files are of one save";
    if (!wasHit) {
      // Guards against a loop that ends without having tested anything: at least five operations
      // must have been hit before a save got through.
      EXPECT_GT(operation, 5);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(When, FailingSaveJourney, testing::Values(Fault::OneOperationFails, Fault::ThePowerGoes),
                         [](const auto& test) {
                           return test.param == Fault::ThePowerGoes ? "ThePowerGoes" : "OneFails";
                         });

}  // namespace
}  // namespace coloring
