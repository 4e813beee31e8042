/*
 * Makes file operations fail during saves and checks that a drawing is stored whole, old or new,
 * or kept in memory until it can be written. Paint, stamp, text, colour data and pictures of a
 * drawing carry the same colour, so a mixture of two saves shows up as a disagreement. StoredColor
 * mainly asks the storage, which also knows unwritten drawings, while DiskColor asks the files
 * alone. Typically a failure is armed, a save attempted and the failure lifted, and then a pause,
 * another save or a quit gives the storage its next chance.
 */
#include <future>

#include "engine/core/application.h"
#include "foundation/storage/drawing_reader.h"
#include "foundation/storage/storage_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* kSaveFailed = "Popup_message_save_failed";

class FailedSave : public StorageTest {
 protected:
  void FillTheDisk() {
    files.FailWhen([](FileOperation operation, const std::string&) { return operation == FileOperation::Write; });
  }

  void SaveOwlAgain(Color32 color) {
    Open(kOwl, ColoringPageTypes::LoadedColoringPage);
    Paint(color);
    GoHome();
  }

  // The colour of the stored owl, on which all of its files must agree.
  Color32 StoredColor() {
    CurrentDrawingModel drawing;
    drawing.ColoringPage = std::make_shared<ColoringPageModel>(kOwl, nullptr, ColoringPageTypes::LoadedColoringPage);
    const TexturePtr paint = Storage().LoadSavedColoringPage(drawing);
    // Without paint there is no colour to return, so the test ends here with an exception.
    if (!paint) throw std::runtime_error("The drawing is lost");

    const Color32 color = Middle(paint);
    const std::string mark = ColorToText(Color::FromBytes(color));
    const StampsAndTexts records = Storage().LoadStampsAndTexts(drawing).value();
    EXPECT_EQ(records.stamps.at(0).spriteName, mark);
    EXPECT_EQ(records.texts.at(0).text, mark);
    EXPECT_TRUE(Storage().LoadDrawingData(drawing));
    EXPECT_THAT(
        SerializableColor::GetColorFromSerializableColor(drawing.CurrentDrawinSaveData.EyeDropperColorsOnID.at(0)),
        IsNear(color));
    EXPECT_THAT(DrawingReader(kOwl).Picture().value().Pixel({30, 50}), IsNear(color));
    EXPECT_THAT(Middle(Storage().LoadSavedColoringThumbnail(drawing.ColoringPage).texture), IsNear(color, 8));
    return color;
  }

  // The same of the files alone, which must not be half moved.
  static Color32 DiskColor() {
    const DrawingReader reader(kOwl);
    const Bitmap paint = reader.Paint().value();
    const Color32 color = paint.Pixel(paint.size / 2);
    const std::string mark = ColorToText(Color::FromBytes(color));
    EXPECT_EQ(reader.Stamps().value().at(0).spriteName, mark);
    EXPECT_EQ(reader.Texts().value().at(0).text, mark);
    EXPECT_TRUE(reader.ColorIds(FakeCanvas::kSize));
    EXPECT_THAT(reader.Picture().value().Pixel({30, 50}), IsNear(color));
    return color;
  }
};

struct Sweep {
  // True fails each change from the chosen one on and restarts the app, as if it had been killed
  // there; false fails a single change and lets the app run on.
  bool kills;
  // The save_as_raw setting for the red save and for the blue one after it.
  bool wasRaw, isRaw;
};

class FailedResave : public FailedSave, public testing::WithParamInterface<Sweep> {};

TEST_P(FailedResave, LeavesTheOldOrTheNewDrawingWhicheverOperationFails) {
  const auto [kills, wasRaw, isRaw] = GetParam();
  int oldCount = 0, newCount = 0;
  // Each round lets one more change succeed before the failure: with number at 3, two go through.
  // The sweep ends when the save needs fewer changes than number, so that nothing fails; until
  // then it has broken the save at each of its changes in turn.
  for (int number = 1;; ++number) {
    SCOPED_TRACE(number);
    RemoteSettings::Settings().save_as_raw = wasRaw;
    SaveOwlAgain(kRed);
    popups.notifications.clear();

    RemoteSettings::Settings().save_as_raw = isRaw;
    // Armed only after the red save, so that the old drawing is whole and the count begins with
    // the blue one.
    kills ? files.FailChangesFrom(number) : files.FailChange(number);
    SaveOwlAgain(kBlue);
    if (files.FailureCount() == 0) break;
    if (kills) {
      // The quit comes while the files still fail, so it cannot rescue the drawing; the new start
      // then finds a working disk.
      Quit();
      files.StopFailing();
      Start();
      const Color32 stored = StoredColor();
      // Either colour is right, but the old one is allowed only if the user was told.
      ++(stored == kRed ? oldCount : newCount);
      if (stored == kRed) {
        EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
      }
    } else {
      // A failure that is told leaves the old files untouched, and the new drawing in memory until the next chance.
      files.StopFailing();
      if (popups.notifications.empty()) {
        ++newCount;
        EXPECT_EQ(StoredColor(), kBlue);
      } else {
        ++oldCount;
        EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
        EXPECT_EQ(DiskColor(), kRed);
      }
      Pause();
      Resume();
      RunFrames();
      EXPECT_EQ(DiskColor(), kBlue);
      EXPECT_EQ(StoredColor(), kBlue);
    }
    // A drawing has six files whichever mode wrote it, so a leftover of the old mode or of an
    // unfinished move shows here.
    EXPECT_EQ(dataFolder.Files().size(), 6u) << testing::PrintToString(dataFolder.Files());
  }
  // Both outcomes must occur often, or the sweep would have missed one side of the point where the
  // new drawing takes over.
  EXPECT_GT(oldCount, 6);
  EXPECT_GT(newCount, 6);
}

INSTANTIATE_TEST_SUITE_P(, FailedResave,
                         testing::Values(Sweep{false, true, true}, Sweep{true, true, true}, Sweep{true, true, false},
                                         Sweep{true, false, true}),
                         [](const testing::TestParamInfo<Sweep>& info) {
                           // Yields names such as KilledRawToImage, since a parameter's name may
                           // hold only letters, digits and underscores.
                           const auto mode = [](bool raw) { return raw ? "Raw" : "Image"; };
                           return fmt::format("{}{}To{}", info.param.kills ? "Killed" : "Failed",
                                              mode(info.param.wasRaw), mode(info.param.isRaw));
                         });

TEST_F(FailedSave, AHalfMovedDrawingIsNeitherReadNorOverwrittenUntilItsMoveIsFinished) {
  SaveOwl(kRed);
  // One file stays behind while others may already be in place, which leaves a mixture of red and
  // blue.
  files.FailWhen([](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Rename && path.ends_with("_clean.raw");
  });
  SaveOwlAgain(kBlue);
  EXPECT_FALSE(Storage().LoadSavedColoringPage(canvas.drawing));
  SaveOwlAgain(kGreen);
  // There is one notice in all for the two saves, and the green drawing waits in memory until the
  // move can be finished.
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));

  files.StopFailing();
  Pause();
  Resume();
  RunFrames();
  EXPECT_EQ(StoredColor(), kGreen);
}

TEST_F(FailedSave, ALateFailureIsToldAndTheOpenDrawingNeedsSavingAgain) {
  const PagePtr entry = SaveOwl(kRed);
  std::promise<void> goOn;
  // The write is held until the promise is fulfilled, so the failure comes late. A shared future
  // can be copied along with the function, which a plain one cannot.
  files.FailWhen([released = goOn.get_future().share()](FileOperation operation, const std::string&) {
    if (operation == FileOperation::Write) released.wait();
    return operation == FileOperation::Write;
  });
  Open(kOwl, ColoringPageTypes::LoadedColoringPage);
  Paint(kBlue);
  Pause();
  Resume();
  // From here frames run without waiting for the held write; with waiting on, they could not end
  // before set_value.
  waitsForWrites = false;
  RunFrames(5);
  // The save still counts as done, since its failure is not known yet.
  EXPECT_FALSE(canvas.needsSaving);

  goOn.set_value();
  waitsForWrites = true;
  RunFrames();
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  EXPECT_TRUE(canvas.needsSaving);
  // The change is kept, so the entry shows it.
  EXPECT_THAT(Middle(entry->Thumbnail().texture), IsNear(kBlue, 8));
}

TEST_F(FailedSave, ANewDrawingStaysListedAndOpensAsItWasLeftWhileTheDiskIsFull) {
  FillTheDisk();
  const PagePtr entry = SaveOwl(kRed);
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  ASSERT_TRUE(entry);
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
  EXPECT_THAT(Middle(Storage().LoadSavedColoringThumbnail(entry).texture), IsNear(kRed, 8));
  // Lets go of the loaded thumbnail, so the second request must be met from the kept drawing,
  // there being no file.
  entry->ReleaseThumbnail();
  EXPECT_THAT(Middle(Storage().LoadSavedColoringThumbnail(entry).texture), IsNear(kRed, 8));

  Open(kOwl, ColoringPageTypes::LoadedColoringPage);
  const TexturePtr paint = Storage().LoadSavedColoringPage(canvas.drawing);
  ASSERT_TRUE(paint);
  EXPECT_THAT(Middle(paint), IsNear(kRed));
  const StampsAndTexts records = Storage().LoadStampsAndTexts(canvas.drawing).value();
  EXPECT_EQ(records.stamps.size(), 1u);
  EXPECT_EQ(records.texts.size(), 1u);
  EXPECT_TRUE(Storage().LoadDrawingData(canvas.drawing));
  EXPECT_THAT(catalogue.entries, ElementsAre(entry));
  // So that the gallery, built anew, neither loses it nor calls itself empty.
  EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(),
              ElementsAre(testing::Field(&ListedFile::path, kOwl + "_share.raw")));
}

// The next save, of whichever drawing, the pause and the quit: each writes what could not be written before.
class WrittenAtTheNextChance : public FailedSave, public testing::WithParamInterface<const char*> {};

TEST_P(WrittenAtTheNextChance, OnceThereIsRoomAgain) {
  const std::string chance = GetParam();
  FillTheDisk();
  SaveOwl(kRed);
  SaveOwlAgain(kBlue);  // Fails as well, and replaces the red one.
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
  files.StopFailing();

  if (chance == "save") {
    Open("cat");
    Paint(kGreen);
    GoHome();
  } else if (chance == "leaving unchanged") {
    // Nothing is painted here, so it is the opening and going home alone that get the waiting
    // drawing written.
    Open(kOwl, ColoringPageTypes::LoadedColoringPage);
    GoHome();
  } else if (chance == "pause") {
    Pause();
    Resume();
    RunFrames();
  } else {
    Quit();
    Start();
  }
  EXPECT_EQ(StoredColor(), kBlue);
  EXPECT_EQ(popups.notifications.size(), 2u);
  if (chance != "quit") {
    EXPECT_TRUE(catalogue.GetColoringPageByName(kOwl));
  }
}

INSTANTIATE_TEST_SUITE_P(, WrittenAtTheNextChance, testing::Values("save", "leaving unchanged", "pause", "quit"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(FailedSave, AResavedDrawingKeepsItsPlaceAndDateUntilASaveOfItIsWritten) {
  const PagePtr entry = SaveOwl(kRed);
  const DateTime saved = entry->ReleaseTime();
  Object listener;
  int movesToTop = 0;
  entry->OnColoringPageDataChanged.Subscribe(
      &listener, [&](DataObjectChange change) { movesToTop += change == DataObjectChange::MoveToTopOfPage; });
  // Moves the clock, so that a new date can be told from the old one.
  SkipHours(30);

  FillTheDisk();
  SaveOwlAgain(kBlue);
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  EXPECT_EQ(entry->ReleaseTime(), saved);
  EXPECT_EQ(movesToTop, 0);

  files.StopFailing();
  Pause();
  Resume();
  RunFrames();
  EXPECT_EQ(movesToTop, 1);
  EXPECT_GT(entry->ReleaseTime(), saved);
  EXPECT_EQ(StoredColor(), kBlue);
}

TEST_F(FailedSave, ADeletedDrawingIsNotWrittenLater) {
  FillTheDisk();
  const PagePtr entry = SaveOwl(kRed);
  ASSERT_TRUE(entry);
  // Deleting must also drop the copy kept for a later write, or the pause below would bring the
  // drawing back.
  catalogue.DeleteSavedDrawingFromGallery(entry);
  files.StopFailing();
  Pause();
  Resume();
  RunFrames();
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
}

// Nothing is kept of such a save to be written again, and the close that made it must not pass it by.
TEST_F(FailedSave, AClosingAsksWhileTheDrawingCannotBeEncodedAndNamesItIfClosedAnyway) {
  Open("owl");
  Paint(kRed);
  canvas.breaksThePaint = true;
  EXPECT_FALSE(Application::MayClose());
  EXPECT_EQ(popups.open, PopupType::CloseAndLoseDrawing);
  // Staying cannot mend this, so the question must not say that it does.
  EXPECT_THAT(popups.closeQuestion, Pair("Popup_title_close_unwritten", "Popup_description_close_unmade"));
  EXPECT_TRUE(canvas.needsSaving);
  // The question is closed without an answer, so the drawing is still unsaved and the next attempt
  // must be refused on its own.
  popups.CloseAllPopups();

  EXPECT_FALSE(Application::MayClose()) << "a second close asks again";
  GetEngine().Quit();  // As "Close anyway" does.
  EXPECT_THAT(Application::LostWork(), ElementsAre(kOwl));
}

TEST_F(FailedSave, AClosingGoesAheadOnceTheDrawingIsWrittenOrLetGo) {
  for (const bool isLetGo : {false, true}) {
    SCOPED_TRACE(isLetGo ? "let go" : "written");
    Open("owl");
    Paint(kRed);
    canvas.breaksThePaint = true;
    // The pause cannot encode the paint and leaves the drawing unsaved. Once that is mended, going
    // home writes it, or finds nothing to write because the user let it go.
    Pause();
    Resume();
    RunFrames();
    ASSERT_TRUE(canvas.needsSaving);
    canvas.breaksThePaint = false;
    if (isLetGo) canvas.needsSaving = false;  // The user answered "No" on the way home.
    GoHome();
    EXPECT_TRUE(Application::MayClose());
    Restart();
  }
}

TEST_F(FailedSave, AMandalaThatCannotBeWrittenGivesNoPage) {
  FillTheDisk();
  // Unlike a drawing that fails to save, which stays listed, a mandala leaves no entry behind.
  EXPECT_FALSE(Storage().SaveCreatedMandala());
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  EXPECT_THAT(catalogue.entries, IsEmpty());
}

}  // namespace
}  // namespace coloring
