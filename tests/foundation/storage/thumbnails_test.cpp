/*
 * Checks how thumbnails are scaled, cached, loaded in batches, dropped from memory and rebuilt
 * from damaged files. The batch advances with the frames, so the tests queue pages, run a counted
 * number of frames and look at which pages have announced an update. Others ask for a thumbnail at
 * once and compare it with the one from the batch or with the colour of the saved drawing. Damaged
 * or unreadable files show when storage falls back to another image and when it gives a drawing
 * up.
 */
#include "foundation/content/page_table.h"
#include "foundation/storage/storage_test.h"
#include "foundation/storage/thumbnail_image.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ThumbnailImage, ShowsLineArtDarkOnWhiteInItsProportions) {
  Bitmap art = Bitmap::Filled({64, 32}, {0, 0, 0, 0}, TextureFormat::Alpha8);
  for (int y = 0; y < 32; ++y) {
    for (const int x : {10, 11}) art.SetPixel({x, y}, {0, 0, 0, 255});
  }
  // A limit of 32 halves the 64 by 32 art. The line in columns 10 and 11 therefore fills column 5,
  // and column 6 next to it has to stay white.
  const Bitmap thumbnail = MakeThumbnail(art, 32, true);
  EXPECT_EQ(thumbnail.size, glm::ivec2(32, 16));
  EXPECT_EQ(thumbnail.format, TextureFormat::DXT1);
  EXPECT_THAT(thumbnail.Pixel({5, 8}), IsNear(Color{0.1f, 0.1f, 0.1f}, 8));
  EXPECT_THAT(thumbnail.Pixel({6, 8}), IsNear(kWhite));
}

class Thumbnails : public StorageTest {
 protected:
  std::vector<PagePtr> AddPages(int count) {
    for (int i = 0; i < count; ++i) {
      // Add returns null for a name that is already listed, so the first names of the table must
      // not be in the catalogue yet.
      catalogue.Add(content::kPages[i].name, ColoringPageTypes::CleanColoringPage)
          ->OnColoringPageDataChanged.Subscribe(&_listener, [this, i](DataObjectChange change) {
            // Records the index of a page each time it announces an update, which gives both the
            // order and any repeats.
            if (change == DataObjectChange::Update) loaded.push_back(i);
          });
    }
    // Returns the whole catalogue, so a page added earlier shifts the positions in this list away
    // from the indices in loaded.
    return catalogue.entries;
  }

  void FillTheCache(const std::vector<PagePtr>& pages) {
    // Puts the cache files on disk without announcing an update, so loaded is still empty
    // afterwards.
    for (const PagePtr& page : pages) Storage().LoadOriginalThumbnail(page, FakeCatalogue::kThumbnailWidth);
  }

  Sprite ThumbnailOfTheOwl() { return Storage().LoadSavedColoringThumbnail(catalogue.GetColoringPageByName(kOwl)); }

  std::vector<int> loaded;

 private:
  Object _listener;
};

TEST_F(Thumbnails, TheBatchTakesVisibleAndUrgentEntriesFirstAndEachOnce) {
  const std::vector<PagePtr> pages = AddPages(5);
  // With its release a day away, page 0 is queued first but must load last.
  pages[0]->SetReleaseTime(DateTime::Now().AddDays(1));
  // Page 1 is asked for twice and may appear only once in the result.
  for (const int i : {0, 1, 2, 3, 1}) pages[i]->LoadThumbnailBatched(false);
  pages[4]->LoadThumbnailBatched(true);
  RunFrames(20);
  EXPECT_THAT(loaded, ElementsAre(4, 1, 2, 3, 0));
}

TEST_F(Thumbnails, OneMadeInTheBackgroundEqualsOneMadeAtOnce) {
  const PagePtr page = AddPages(1)[0];
  page->GetThumbnailBatched();
  RunFrames();
  // One frame is not enough for a thumbnail made in the background; it arrives in the second.
  EXPECT_FALSE(page->Thumbnail());
  RunFrames();
  const Bitmap fromTheBatch = page->Thumbnail().texture->Read();

  // The cache is emptied so that the next thumbnail is made anew instead of being read from the
  // file that the batch left.
  SaveLoad::RemoveAllCachedThumbnails();
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
  EXPECT_EQ(page->GetThumbnailImmediately(true).texture->Read(), fromTheBatch);
  RunFrames();
  EXPECT_THAT(dataFolder.Files(), ElementsAre("cache/" + page->Name + "_thumb.raw"));
}

TEST_F(Thumbnails, TheBatchLoadsTwoAFrameGivesWayToATouchAndEndsWithTheScreen) {
  const std::vector<PagePtr> pages = AddPages(8);
  FillTheCache(pages);
  for (const PagePtr& page : pages) page->GetThumbnailBatched();
  CanvasCapture::OnTouchDown.Raise();

  RunFrames();
  EXPECT_EQ(loaded.size(), 2u);
  Wait(0.9);
  // The touch holds the batch back: in 0.9 seconds only a third entry loads, where two a frame
  // would have finished all eight.
  EXPECT_EQ(loaded.size(), 3u);
  // The hold has to end within the next 0.2 seconds; after that a single further frame brings the
  // total to six.
  WaitUntil([&] { return loaded.size() > 3; }, 0.2);
  RunFrames();
  EXPECT_EQ(loaded.size(), 6u);

  navigator.SwitchToPage(ScreenType::canvas);
  RunFrames(5);
  // Two of the eight are still waiting, and leaving the screen must drop them.
  EXPECT_EQ(loaded.size(), 6u);
}

TEST_F(Thumbnails, AFullDiskOrMissingArtDoesNotStopTheBatch) {
  const PagePtr missing = catalogue.Add("no such page", ColoringPageTypes::CleanColoringPage);
  Object tile;
  // Asks for the thumbnail again from inside the notification, which must not trap the batch on a
  // page without art.
  missing->OnColoringPageDataChanged.Subscribe(&tile, [&] { missing->GetThumbnailImmediately(); });
  const std::vector<PagePtr> pages = AddPages(1);
  // The cache file cannot be written, yet the thumbnail still has to reach the page in memory.
  files.FailChangesFrom(1);
  for (const PagePtr& page : pages) page->GetThumbnailBatched();
  RunFrames(5);
  EXPECT_FALSE(missing->Thumbnail());
  // The page without art was added first, so index 1 is the page from AddPages.
  EXPECT_TRUE(pages[1]->Thumbnail());
}

TEST_F(Thumbnails, APageShowsItsDrawingOnlyWhileTheRemoteKeyAllows) {
  const PagePtr drawing = SaveOwl(kRed);
  const PagePtr page = catalogue.Add("lotus", ColoringPageTypes::CleanColoringPage);
  page->SavedColoringPageThumbnail = drawing;
  EXPECT_THAT(Middle(page->GetThumbnailImmediately().texture), IsNear(kRed, 8));

  RemoteSettings::Settings().showSavedThumbsInCategories = false;
  // A square of 28 by 28 can only be the page's own art, as the thumbnail of the drawing is 28 by
  // 40.
  EXPECT_EQ(page->GetThumbnailImmediately(true).Size(), glm::vec2(FakeCatalogue::kThumbnailWidth));
}

TEST_F(Thumbnails, ThoseOfEarlierSavesLeaveMemoryUntilTheyAreAskedFor) {
  const PagePtr first = SaveOwl(kBlue);
  for (int i = 0; i < 8; ++i) {
    // Another hour gives each save its own name, so the loop adds eight drawings to the first.
    SkipHours(1);
    SaveOwl(kRed);
  }
  EXPECT_FALSE(first->Thumbnail());
  // Of nine drawings only the oldest has lost its thumbnail; the second oldest still has one.
  EXPECT_TRUE(catalogue.entries[1]->Thumbnail());
  EXPECT_THAT(Middle(first->GetThumbnailImmediately().texture), IsNear(kBlue, 8));
}

TEST_F(Thumbnails, ADrawingIsDeletedOnlyWhenItsPaintLayerIsLostToo) {
  SaveOwl(kRed);
  const auto damageTheThumbnail = [&] {
    // A frame lets pending writes land first; otherwise a sound thumbnail could overwrite the
    // damaged bytes.
    RunFrames();
    dataFolder.Write("cache/" + kOwl + "_thumb_saved.raw", "damaged");
  };
  damageTheThumbnail();
  EXPECT_THAT(Middle(ThumbnailOfTheOwl().texture), IsNear(kRed, 8));

  damageTheThumbnail();
  dataFolder.Write(kOwl + "_share.raw", "damaged");
  // With the thumbnail and the shared picture both lost, a white one stands in, and the drawing
  // stays because its paint layer is sound.
  EXPECT_THAT(Middle(ThumbnailOfTheOwl().texture), IsNear(kWhite));
  // A read that fails says nothing about what the file holds, so it must not lead to deletion even
  // when nothing can be read.
  files.FailWhen([](FileOperation operation, const std::string&) { return operation == FileOperation::Read; });
  ThumbnailOfTheOwl();
  files.StopFailing();
  EXPECT_EQ(SaveLoad::GETSavedDrawingFileNames().size(), 1u);
  EXPECT_TRUE(Storage().LoadSavedColoringPage(canvas.drawing));

  // Now no image of the drawing can be decoded. The call still returns a sprite, but all files of
  // the drawing go.
  dataFolder.Write(kOwl + "_clean.raw", "damaged");
  EXPECT_TRUE(ThumbnailOfTheOwl());
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
}

}  // namespace
}  // namespace coloring
