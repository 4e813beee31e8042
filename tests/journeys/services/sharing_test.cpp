// Sharing from the finish screen and the gallery, and the hand-off to the puzzle app.
#include "engine/gfx/image_codec.h"
#include "engine/text/localization.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/settings/settings_theme.h"
#include "journeys/canvas_journey.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// Colors one region of a page and shares the result from the finish screen or the gallery, then
// decodes the file named by the last intent and compares its size and colors with the drawing. The
// fixture keeps drawingSize and the regions for that comparison, so Finish has to run first. The
// puzzle tests add a trip to the store, played by a pause and a resume with the app installed in
// between or not.
constexpr int kJpegTolerance = 16;
// The same id stands in the JSON of the fixture's constructor; the two must change together.
constexpr const char* kPuzzleApp = "org.example.jigsaw";

class Shares : public CanvasJourney {
 protected:
  Shares() { SetRemoteValues(R"({"puzzle_button_active": true, "puzzle_package_name": "org.example.jigsaw"})"); }

  void Finish() {
    LaunchAndOpen();
    Fill(1, kCherry);
    LetPaintDry(*this);
    // The size is taken while the page is still open, before "Ok" leads on to the finish screen.
    drawingSize = PagePicture().size;
    Tap("Ok");
    Wait(1.5);
  }

  void SaveAndOpenGallery() {
    Tap("Home");
    WaitForIndex(*this);
    OpenGallery(*this);
  }

  // Through the popup of the newest drawing.
  void ShareFromGallery(std::string_view button) {
    TapAndLetSlide(*this, "Share");
    TapAndLetSlide(*this, button);
  }

  void VisitStore(bool installs) {
    TapAndLetSlide(*this, "Yes");
    Pause();
    // The app appears while this one is paused, so it is the resume that has to discover it.
    if (installs) device.installedApps.emplace_back(kPuzzleApp);
    Resume();
    Wait(1);
  }

  Bitmap SharedPicture() {
    // Reads the newest intent; at() throws when nothing was sent, even for an empty list, where
    // the index wraps around.
    const Bytes file = files.Read(sent.at(sent.size() - 1).file).value;
    EXPECT_THAT(AsText(file), StartsWith("\xFF\xD8")) << "Not a JPEG";
    return DecodeImage(file).value();
  }

  void ExpectTheDrawingWasShared() {
    const Bitmap picture = SharedPicture();
    ASSERT_EQ(picture.size, drawingSize);
    // Region 1 was filled and region 2 left blank, so both paint and paper are checked. JPEG loses
    // some color, hence the tolerance.
    EXPECT_THAT(picture.Pixel(regions[1]), IsNear(kCherry, kJpegTolerance));
    EXPECT_THAT(picture.Pixel(regions[2]), IsNear(kWhite, kJpegTolerance));
  }

  void ExpectTheFailureIsTold() {
    Wait(1);
    EXPECT_THAT(ShownTexts(), Contains(Localization::Text("Popup_message_share_failed")));
    EXPECT_FALSE(IsShown("WaitPanel"));
    // Closes the message so that the next attempt starts from the screen below it.
    Back();
    Wait(0.5);
  }

  std::vector<std::string> ReturnsFromStore() {
    std::vector<std::string> results;
    for (const RecordedEvent& event : AppEvents().Named("PuzzleAppReturnFromStore")) {
      results.push_back(std::get<std::string>(event.Parameter("Result").value()));
    }
    return results;
  }

  // A reference to the outbox, so it grows with every share.
  const std::vector<ShareIntent>& sent = outbox.shares.sent;
  glm::ivec2 drawingSize{};
};

TEST_F(Shares, TheFinishScreenSendsTheDrawingToEachTargetAndKeepsOnlyTheLastFile) {
  device.installedApps = {"com.whatsapp"};
  Finish();
  // Only WhatsApp is installed, so the button of another app must be missing.
  EXPECT_FALSE(IsShown("ShareFacebook"));

  // An empty target leaves the choice to the system's chooser, which needs a title. A share that
  // names its app has no chooser and so no title.
  const struct {
    const char *button, *type, *target, *chooserTitle;
  } targets[] = {{"Share", "image/jpeg", "", "Share"},
                 {"ShareMail", "message/rfc822", "", "Share"},
                 {"ShareWhatsApp", "image/jpeg", "com.whatsapp", ""}};
  for (const auto& [button, type, target, chooserTitle] : targets) {
    SCOPED_TRACE(button);
    Tap(button);
    Wait(0.5);
    EXPECT_FALSE(IsShown("WaitPanel"));
    ExpectTheDrawingWasShared();
    EXPECT_EQ(sent.back().type, type);
    EXPECT_EQ(sent.back().target, target);
    EXPECT_EQ(sent.back().chooserTitle, chooserTitle);
    EXPECT_THAT(sent.back().text, EndsWith(SettingsTheme::AppHttpUrl()));
  }
  // The third share leaves only file 3, so each share has cleared away the one before.
  EXPECT_THAT(dataFolder.Files("internal/tempshare"), ElementsAre("my-artwork-3.jpg"));
  EXPECT_TRUE(AppEvents().Has("UI2020_Action", "ShareOnFinish", "Share Button whatsapp"));
}

TEST_F(Shares, TheGallerySendsTheSavedPictureInALaterRunToo) {
  Finish();
  SaveAndOpenGallery();
  ShareFromGallery("Share");
  ExpectTheDrawingWasShared();
  EXPECT_FALSE(PopupLayer::Get().IsPopupOpen());

  device.installedApps = {"com.twitter.android"};
  // After a restart the picture can come only from what was saved, while the fixture still holds
  // the size and regions to compare it with.
  Restart();
  OpenGallery(*this);
  ShareFromGallery("ShareTwitter");
  ExpectTheDrawingWasShared();
  EXPECT_EQ(sent.back().target, "com.twitter.android");
  EXPECT_TRUE(AppEvents().Has("ShareColoringPageCanvas", "ShareMethode", "twit"));
}

TEST_F(Shares, EveryFailureIsToldAndEndsTheWait) {
  const auto fail = [this](FileOperation failing, std::string_view part) {
    // The inner function is called after this one has returned, so it copies what it needs. The
    // copied view stays valid because the callers pass literals.
    files.FailWhen([=](FileOperation operation, const std::string& path) {
      return operation == failing && path.find(part) != std::string::npos;
    });
  };
  Finish();
  for (const FileOperation operation : {FileOperation::MakeFolder, FileOperation::Write}) {
    fail(operation, "tempshare");
    Tap("Share");
    ExpectTheFailureIsTold();
  }
  EXPECT_THAT(sent, IsEmpty());

  files.StopFailing();
  Tap("Share");
  // This share was handed over before it failed, so it stays in the list and accounts for the
  // single entry at the end.
  outbox.shares.failTheLast();
  ExpectTheFailureIsTold();

  SaveAndOpenGallery();
  fail(FileOperation::Read, "_share");
  ShareFromGallery("ShareMail");
  ExpectTheFailureIsTold();
  EXPECT_EQ(sent.size(), 1);
}

TEST_F(Shares, AnInstalledPuzzleAppGetsASquareFromTheCanvasAndTheSavedPictureFromTheGallery) {
  device.installedApps = {kPuzzleApp};
  Finish();
  Tap("Puzzle");
  Wait(0.5);
  const glm::ivec2 square(std::min(drawingSize.x, drawingSize.y));
  ASSERT_EQ(SharedPicture().size, square);
  // The square is cut from the middle, so a point moves by half of what was cut off. From 1000 by
  // 1400 the offset is (0, 200), and (300, 700) becomes (300, 500).
  EXPECT_THAT(SharedPicture().Pixel(regions[1] - (drawingSize - square) / 2), IsNear(kCherry, kJpegTolerance));

  SaveAndOpenGallery();
  ShareFromGallery("Puzzle");
  ExpectTheDrawingWasShared();
  EXPECT_EQ(sent.back().text, "Puzzle");
  EXPECT_THAT(sent, ElementsAre(Field(&ShareIntent::target, kPuzzleApp), Field(&ShareIntent::target, kPuzzleApp)));
}

TEST_F(Shares, WithoutThePuzzleAppTheHandOffGoesOnOnceItIsInstalled) {
  Finish();
  TapAndLetSlide(*this, "Puzzle");
  TapAndLetSlide(*this, "No");
  // After "No" a return to the app must neither send anything nor count as a return from the
  // store; the list of results at the end has no entry for it.
  Pause();
  Resume();
  TapAndLetSlide(*this, "Puzzle");
  VisitStore(/*installs=*/false);
  EXPECT_THAT(outbox.links.opened, ElementsAre(StartsWith("market://details?id=org.example.jigsaw&")));
  EXPECT_THAT(sent, IsEmpty());

  TapAndLetSlide(*this, "Puzzle");
  VisitStore(/*installs=*/true);
  // A second return must not send the drawing again.
  Pause();
  Resume();
  Wait(0.5);
  EXPECT_THAT(sent, ElementsAre(Field(&ShareIntent::target, kPuzzleApp)));
  EXPECT_FALSE(IsShown("WaitPanel"));

  // Without the app the gallery has to take the way through the store as well.
  device.installedApps.clear();
  SaveAndOpenGallery();
  ShareFromGallery("Puzzle");
  VisitStore(/*installs=*/true);
  ExpectTheDrawingWasShared();
  EXPECT_EQ(sent.back().text, "Puzzle");
  EXPECT_THAT(ReturnsFromStore(), ElementsAre("NotInstalled", "InstalledPuzzleSent", "InstalledPuzzleSent"));
}

TEST_F(Shares, ADrawingThatWasLeftMeanwhileIsNeitherSentNorReportedAsSent) {
  Finish();
  TapAndLetSlide(*this, "Puzzle");
  TapAndLetSlide(*this, "Yes");
  // The user has gone on to the gallery before the app is installed, so the waiting hand-off must
  // be dropped.
  SaveAndOpenGallery();
  device.installedApps = {kPuzzleApp};
  Pause();
  Resume();
  Wait(0.5);
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_THAT(ReturnsFromStore(), IsEmpty());
}

TEST_F(Shares, APuzzlePackageThatIsNoPackageIdReachesNeitherALinkNorALaunch) {
  SetRemoteValues(R"({"puzzle_button_active": true, "puzzle_package_name": "a.b&referrer=c"})");
  // The bad id is also listed as installed, so that a launch is refused for the id itself and not
  // for a missing app.
  device.installedApps = {"a.b&referrer=c"};
  Finish();
  TapAndLetSlide(*this, "Puzzle");
  VisitStore(/*installs=*/false);
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_THAT(outbox.links.opened, IsEmpty());
}

}  // namespace
}  // namespace coloring
