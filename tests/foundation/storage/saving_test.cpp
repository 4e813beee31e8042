/*
 * Drives whole saves through the fake canvas, navigator and catalogue, and checks the files, the
 * gallery entry and the state that the canvas is left in. A save begins when the canvas is left or
 * the app pauses; frames and CorvellIO::WaitForPendingWrites then let it finish. Several tests
 * depend on the simulated clock, because the name of a new drawing carries the second of its first
 * save. The last tests cover created mandalas, flattening into a texture and sharing, which use
 * the same captures.
 */
#include <filesystem>
#include <mutex>

#include "foundation/ports/interstitials.h"
#include "foundation/ports/picture_sharing.h"
#include "foundation/settings/settings_theme.h"
#include "foundation/storage/storage_test.h"
#include "support/doubles/faulty_file_system.h"

namespace coloring {
namespace {

using enum ColoringPageTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Saving = StorageTest;

// What the disk is asked to change, in order: the operation and the path from the data folder.
class RecordedChanges {
 public:
  explicit RecordedChanges(FaultyFileSystem& files) : _folder(files.DataFolder()) {
    // The predicate that normally injects failures serves as an observer here: it returns false,
    // so no operation fails because of it.
    files.FailWhen([this](FileOperation operation, const std::string& path) {
      if (operation != FileOperation::Status && operation != FileOperation::Read && operation != FileOperation::List) {
        // Files are written in the background, so changes can arrive while the test is searching
        // the list.
        const std::lock_guard lock(_mutex);
        // The folder and its slash are cut off, so clear inside the data folder is recorded as
        // "clear". The data folder itself becomes ".".
        _changes.emplace_back(operation, path.size() > _folder.size() ? path.substr(_folder.size() + 1) : ".");
      }
      return false;
    });
  }

  // The position of the first such change after the one given, or -1.
  int Find(FileOperation operation, std::string_view path, int after = -1) const {
    const std::lock_guard lock(_mutex);
    // The default of -1 starts at the first change. A failed search also gives -1 and would
    // restart a chained one from the beginning, so the test asserts a position before passing it
    // on.
    const auto from = _changes.begin() + after + 1;
    const auto found = std::find(from, _changes.end(), std::pair(operation, std::string(path)));
    return found == _changes.end() ? -1 : static_cast<int>(found - _changes.begin());
  }

 private:
  std::string _folder;
  mutable std::mutex _mutex;
  std::vector<std::pair<FileOperation, std::string>> _changes;
};

TEST_F(Saving, LeavingTheCanvasWritesTheFileSetAndListsTheDrawing) {
  Object listener;
  std::vector<std::string> announced;
  SaveLoad::OnColoringSaved.Subscribe(&listener,
                                      [&](const std::string& path, auto, auto) { announced.push_back(path); });
  Open("owl");
  Paint(kRed);
  // ResetZoom clears this flag in the fake, so finding it set at the end shows that the save did
  // not leave the zoom changed.
  canvas.isSmall = true;

  navigator.SwitchToPage(ScreenType::index);
  // Checked before any frame runs: the wait popup and the busy state have to be there as soon as
  // the page is switched.
  EXPECT_TRUE(popups.showsWait && Storage().BusySaving());
  Storage().SaveTotalDrawing(false);  // Dropped.
  RunFrames(2);

  EXPECT_THAT(dataFolder.Files(),
              UnorderedElementsAre(kOwl + ".xml", kOwl + "_text.xml", kOwl + "_clean.raw", kOwl + "_share.raw",
                                   kOwl + "_data.zip", "cache/" + kOwl + "_thumb_saved.raw"));
  // A single announcement also shows that the second request, made while the first was busy,
  // caused no save of its own.
  EXPECT_THAT(announced, ElementsAre(kOwl));
  ASSERT_EQ(catalogue.entries.size(), 1u);
  EXPECT_EQ(catalogue.linked, catalogue.entries[0]);
  // The canvas is 42 by 60, so a thumbnail 28 wide is 28 * 60 / 42 = 40 high.
  EXPECT_EQ(catalogue.linked->Thumbnail().texture->Size(), glm::ivec2(28, 40));
  EXPECT_EQ(catalogue.linked->ReleaseTime().Year(), 2021);
  EXPECT_FALSE(popups.showsWait || Storage().BusySaving() || canvas.needsSaving);
  EXPECT_TRUE(canvas.showsFrame && canvas.isSmall);
}

// Syncing a file and its folder keeps them through a power cut only if that folder is itself in a synced folder.
TEST_F(Saving, TheFoldersThatASaveNeedsAreKeptForGoodBeforeItCounts) {
  Quit();
  std::filesystem::remove_all(dataFolder.Path("clear"));
  // Recording begins between Quit and Start, so that it includes the folders made during the
  // start.
  const RecordedChanges changes(files);
  Start();
  const int madeAtStart = changes.Find(FileOperation::MakeFolder, "clear");
  ASSERT_GE(madeAtStart, 0);
  EXPECT_GT(changes.Find(FileOperation::SyncFolder, ".", madeAtStart), madeAtStart);

  Open("ClearColoring", CleanClearPage);
  Paint(kRed);
  GoHome();
  const int madeStaging = changes.Find(FileOperation::MakeFolder, "saving");
  const int madeFolder = changes.Find(FileOperation::MakeFolder, "saving/clear");
  ASSERT_GE(madeStaging, 0);
  ASSERT_GT(madeFolder, madeStaging);
  const int syncedStaging = changes.Find(FileOperation::SyncFolder, ".", madeStaging);
  EXPECT_GT(syncedStaging, madeStaging);
  // The order is: make "saving", sync its parent, and only then make "saving/clear". A folder made
  // inside an unsynced one could vanish with it.
  EXPECT_LT(syncedStaging, madeFolder);
  const int syncedFolder = changes.Find(FileOperation::SyncFolder, "saving", madeFolder);
  ASSERT_GE(syncedFolder, 0);
  // This also fails if the .complete file is never written, since -1 is not above a valid
  // position.
  EXPECT_LT(syncedFolder, changes.Find(FileOperation::Write, "saving/clear/coloring_21_03_05_14_07_09.complete"));
}

TEST_F(Saving, EachKindOfPageHasItsFolderAndName) {
  // The name nuclear_mystery contains both "clear" and "mystery" but its drawing lies in the top
  // folder, so a kind guessed from any part of the path would be wrong. ClearColoring is the case
  // where the saved name differs from the page name.
  const std::tuple<const char*, ColoringPageTypes, std::string, ColoringPageTypes> cases[] = {
      {"ClearColoring", CleanClearPage, "clear/coloring_21_03_05_14_07_09", LoadedClearPage},
      {"owl", CleanMysteryPage, "mystery/" + kOwl, LoadedMysteryPage},
      {"mandala_12", CleanLoadedMandala, "coloredMandala/mandala_1221_03_05_14_07_09", ColoredLoadedMandala},
      {"nuclear_mystery", CleanColoringPage, "nuclear_mystery21_03_05_14_07_09", LoadedColoringPage},
  };
  for (const auto& [name, kind, basePath, savedKind] : cases) {
    Open(name, kind);
    Paint(kRed);
    GoHome();
    // After the save the canvas holds the saved drawing, no longer the clean page that was opened.
    EXPECT_EQ(canvas.drawing.ColoringPage->ColoringPageType, savedKind);
    EXPECT_EQ(SaveLoad::GetTypeOfSavedColoringPageByFolder(basePath + "_share.raw"), savedKind);
    EXPECT_THAT(SaveLoad::GETSavedDrawingFileNames(),
                testing::Contains(testing::Field(&ListedFile::path, basePath + "_share.raw")));
  }
}

TEST_F(Saving, ANewDrawingTakesTheNextFreeSecondWhenTheClockShowsOneAgain) {
  SaveOwl(kRed);
  Restart();  // The gallery is not told of it, but the disk has it.
  // The clock goes back to the second of the first save, whose name is already taken on disk, so
  // the new drawing has to end in 10 instead of 09.
  SetNow("2021-03-05 14:07:09");
  SaveOwl(kGreen);

  EXPECT_EQ(canvas.drawing.ColoringPage->Name, "owl21_03_05_14_07_10");
  Open(kOwl, LoadedColoringPage);
  // The first drawing must still hold its own red paint, not the green of the second.
  EXPECT_EQ(Middle(Storage().LoadSavedColoringPage(canvas.drawing)), kRed);
}

TEST_F(Saving, ASaveReplacesTheImagesOfTheOtherModeAndOfOldVersions) {
  SaveOwl();
  dataFolder.Write(kOwl + "_total.jpg", "old");
  for (const bool asRaw : {false, true}) {
    RemoteSettings::Settings().save_as_raw = asRaw;
    // Opened as a loaded drawing, it keeps its name when saved, so the new files replace the old
    // set instead of starting another.
    Open(kOwl, LoadedColoringPage);
    Paint(asRaw ? kBlue : kGreen);
    GoHome();

    // Exactly six files may remain, the wildcard standing for the cached thumbnail. A leftover
    // _total.jpg or an image of the other mode would make a seventh.
    EXPECT_THAT(dataFolder.Files(), UnorderedElementsAre(kOwl + (asRaw ? "_clean.raw" : "_clean.png"),
                                                         kOwl + (asRaw ? "_share.raw" : "_share.jpg"), kOwl + ".xml",
                                                         kOwl + "_text.xml", kOwl + "_data.zip", testing::_));
    // The comparison can be exact because the paint layer is a PNG or raw file in both modes; only
    // the shared picture becomes a JPEG.
    EXPECT_EQ(Storage().LoadSavedColoringPage(canvas.drawing)->Read(), canvas.Capture(CaptureContent::Paint));
  }
}

TEST_F(Saving, PausingSavesOnlyAChangedCanvasThatNoAdCovers) {
  struct Ads : Interstitials {
    bool isShowing = true;
    void ShowInterstitial(InterstitialMoments, Action) override {}
    bool BusyWithInterstitial() const override { return isShowing; }
    void SetGUIContainerForBannerHeight() override {}
  } ads;
  // This tells whether the data folder holds any file at all, not whether this pause wrote one, so
  // the case that does save has to come last.
  const auto pauseWrites = [&] {
    Pause();
    CorvellIO::WaitForPendingWrites();
    Resume();
    return !dataFolder.Files().empty();
  };

  Open("owl");
  EXPECT_FALSE(pauseWrites());
  Paint(kRed);
  Interstitials::Connect(ads);
  EXPECT_FALSE(pauseWrites());
  ads.isShowing = false;
  // The screen is set directly because SwitchToPage would start the save that belongs to leaving
  // the canvas.
  navigator.screen = ScreenType::index;
  EXPECT_FALSE(pauseWrites());
  navigator.screen = ScreenType::canvas;
  EXPECT_TRUE(pauseWrites());
}

TEST_F(Saving, APauseInTheFrameOfGoingHomeStillSaves) {
  Open("owl");
  Paint(kRed);
  navigator.SwitchToPage(ScreenType::index);
  // No frame has run since the switch, so the save cannot count on a later frame to capture the
  // canvas.
  Pause();
  CorvellIO::WaitForPendingWrites();
  EXPECT_TRUE(dataFolder.Has(kOwl + "_clean.raw"));
}

TEST_F(Saving, SavesInQuickSuccessionLeaveTheLastOneOnDiskAndInTheGallery) {
  Open("owl");
  for (const Color32 color : {kRed, kGreen, kBlue}) {
    Paint(color);
    Pause();
    Resume();
  }
  // This paint is never saved, so red in any check below would mean that the live canvas had
  // leaked into the files or the gallery.
  Paint(kRed);  // Colouring goes on while the files are written.

  ASSERT_EQ(catalogue.entries.size(), 1u);
  EXPECT_EQ(catalogue.linked, catalogue.entries[0]);
  // Thumbnails are compressed with loss, hence the tolerance; the paint layer below is compared
  // exactly.
  EXPECT_THAT(Middle(catalogue.linked->Thumbnail().texture), IsNear(kBlue, 8));
  EXPECT_EQ(Middle(Storage().LoadSavedColoringPage(canvas.drawing)), kBlue);
  // Loading overwrites the red map that Paint just put into the drawing, so the blue component
  // checked next comes from disk.
  ASSERT_TRUE(Storage().LoadDrawingData(canvas.drawing));
  EXPECT_EQ(canvas.drawing.CurrentDrawinSaveData.EyeDropperColorsOnID[0].b, 1);
}

TEST_F(Saving, ACreatedMandalaBecomesAPageWithItsTransparency) {
  const PagePtr mandala = Storage().SaveCreatedMandala();
  ASSERT_TRUE(mandala);
  // The middle of the mandala is fully transparent, and the thumbnail shows it on white.
  EXPECT_THAT(Middle(mandala->Thumbnail().texture), IsNear(kWhite));

  const std::string path = "createdMandala/" + mandala->Name;
  Restart();  // With the same seed, so the same number comes up again.
  EXPECT_THAT(SaveLoad::GetCreatedMandalaColoringpageFileNames(),
              ElementsAre(testing::Field(&ListedFile::path, path + ".png")));
  const TexturePtr art = SaveLoad::GetTextureOfOriginalColoringPage(path, false, false);
  // The full-size art, unlike the thumbnail, must keep its alpha.
  EXPECT_EQ(art->Read(), canvas.Capture(CaptureContent::CreatedMandala));
  EXPECT_NE(Storage().SaveCreatedMandala()->Name, mandala->Name);
}

TEST_F(Saving, FlatteningNeedsATargetOfTheDrawingsSize) {
  Open("owl");
  Storage().SetSavingTexturesAndRectangles();
  EXPECT_FALSE(Storage().PersistColoringPageToTexture(*Texture::CreateTarget({8, 8}), false));

  const TexturePtr target = Texture::CreateTarget(FakeCanvas::kSize);
  EXPECT_TRUE(Storage().PersistColoringPageToTexture(*target, false));
  // The fake draws this pixel black only when line art is included, so red means that the paint
  // alone was flattened.
  EXPECT_EQ(target->ReadPixel(FakeCanvas::kLinePixel), kRed);
}

TEST_F(Saving, SharingSendsEachTargetItsPictureAndMessage) {
  struct Sharing : PictureSharing {
    std::string message;
    Bitmap image;
    sharingMethods target{};
    void ShareImageTextureOnAndroidWithMethod(std::string_view text, const Bitmap& picture,
                                              sharingMethods method) override {
      // The assignment copies text and picture, so the checks do not depend on how long the caller
      // keeps them.
      std::tie(message, image, target) = std::tie(text, picture, method);
    }
  } sharing;
  PictureSharing::Connect(sharing);
  const auto share = [&](const char* mode) {
    Storage().ShareOnNextFrame(mode);
    // The popup is up before the frame that does the sharing, and has to be gone after it.
    EXPECT_TRUE(popups.showsWait);
    RunFrames();
    EXPECT_TRUE(!popups.showsWait && canvas.showsFrame);
  };

  share("face");
  EXPECT_EQ(sharing.target, sharingMethods::Facebook);
  EXPECT_EQ(sharing.message, SettingsTheme::AppHttpUrl());
  EXPECT_EQ(sharing.image, canvas.Capture(CaptureContent::WholePicture));

  share("puzzle");
  EXPECT_EQ(sharing.message, "Try this app: " + SettingsTheme::AppHttpUrl());
  EXPECT_EQ(sharing.image.size, glm::ivec2(42, 42));
  // The square is cut from the middle of 42 by 60, which removes (60 - 42) / 2 = 9 rows at each
  // end. The line pixel moves from (3, 20) to (3, 11).
  EXPECT_THAT(sharing.image.Pixel(FakeCanvas::kLinePixel - glm::ivec2(0, 9)), IsNear(kBlack));
  EXPECT_THAT(popups.notifications, IsEmpty());

  share("pigeon");
  EXPECT_THAT(popups.notifications, ElementsAre("Popup_message_share_failed"));
  // From here CurrentDrawing returns null, so there is nothing to share and a second notification
  // is due.
  canvas.hasLoadFailed = true;
  share("all");
  EXPECT_EQ(popups.notifications.size(), 2);
}

}  // namespace
}  // namespace coloring
