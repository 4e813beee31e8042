/*
 * Checks what storage reads back when the files of a drawing are sound, missing, cut short or
 * unreadable. Most tests save a painted page through the fixture, or write files by hand, then
 * spoil something in the data folder and call one load. A refused load has to leave both the files
 * and the drawing in memory as they were. The later tests cover the listing of saved drawings and
 * their deletion, including a deletion that comes right after a save has begun.
 */
#include <filesystem>

#include "foundation/storage/storage_test.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using Loading = StorageTest;

TEST(DrawingNames, LoseTheTimestampsOfEveryVersion) {
  for (const char* name : {"owl21_03_05_14_07_09", "owl_21_03_05_14_07_09", "owl21_03_05_14_07", "owl"}) {
    EXPECT_EQ(SaveLoad::RemoveTimestampFromFilename(name), "owl") << name;
  }
  // The stamp follows the name with no separator, so the 12 of the page and the 21 of the year run
  // together as 1221. Only the last two digits belong to the stamp.
  EXPECT_EQ(SaveLoad::RemoveTimestampFromFilename("mandala_1221_03_05_14_07_09"), "mandala_12");
  // Digits at the end of a name are no stamp by themselves.
  EXPECT_EQ(SaveLoad::RemoveTimestampFromFilename("mandala_123"), "mandala_123");
}

TEST_F(Loading, ASavedMysteryDrawingFindsTheArtOfItsPage) {
  const TexturePtr art = SaveLoad::GetTextureOfOriginalColoringPage("mystery/lotus21_03_05_14_07_09", true, true);
  ASSERT_TRUE(art);
  EXPECT_EQ(art->Format(), TextureFormat::Alpha8);
  EXPECT_EQ(art->Width(), 1024);
  EXPECT_FALSE(SaveLoad::GetTextureOfOriginalColoringPage("no such page", false, false));
}

TEST_F(Loading, AnUndecodablePaintLayerIsAFailedLoadAndIsKept) {
  // This has to come before the save, which then writes the paint layer as _clean.png instead of
  // _clean.raw.
  RemoteSettings::Settings().save_as_raw = false;
  SaveOwl();
  // The first 50 bytes leave a file that exists but cannot be decoded.
  dataFolder.Write(kOwl + "_clean.png", dataFolder.Read(kOwl + "_clean.png").substr(0, 50));
  EXPECT_FALSE(Storage().LoadSavedColoringPage(canvas.drawing));
  EXPECT_TRUE(dataFolder.Has(kOwl + "_clean.png"));
}

// What a drawing without stamps may have, beside the lists that the app writes.
TEST_F(Loading, AStampListThatIsMissingOrEmptyHoldsNoStamps) {
  SaveOwl();
  for (const bool isThere : {false, true}) {
    // Removing a file that is not there is no error, so both rounds may do it.
    std::filesystem::remove(dataFolder.Path(kOwl + ".xml"));
    if (isThere) dataFolder.Write(kOwl + ".xml", "");
    // value() throws if the load is refused, so having no stamps stays distinct from having failed
    // to read them.
    const StampsAndTexts records = Storage().LoadStampsAndTexts(canvas.drawing).value();
    EXPECT_THAT(records.stamps, IsEmpty());
    EXPECT_THAT(records.texts, ElementsAre(Field(&TextSaveObject::sortingOrder, 0)));
  }
}

// The texts alone would be saved over both lists.
TEST_F(Loading, AStampListThatIsThereButCannotBeReadLeavesNothingToShow) {
  SaveOwl();
  const std::string stamps = kOwl + ".xml";
  const std::string sound = dataFolder.Read(stamps);
  const std::string stampsPath = CorvellIO::FullPath(stamps);
  for (const bool isUnreadable : {false, true}) {
    if (isUnreadable) {
      // In this second round the file is still cut short from the first, so the warning from
      // CorvellIO is what tells a failed read from damaged text.
      files.FailWhen([&](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Read && path.ends_with(stamps);
      });
    } else {
      dataFolder.Write(stamps, sound.substr(0, sound.size() - 30));
    }
    const LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Storage().LoadStampsAndTexts(canvas.drawing)) << isUnreadable;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr(stamps)));
    if (isUnreadable) {
      EXPECT_THAT(log.Warnings(), testing::Contains("CorvellIO: Error reading file: " + stampsPath));
    }
  }
  // The predicate refers to a local string, so it is withdrawn before the test body ends and the
  // fixture shuts down.
  files.StopFailing();
}

TEST_F(Loading, AColorIdMapThatDoesNotFitCountsAsMissing) {
  const auto loadsAfter = [&](const std::function<void(CurrentDrawinSaveDataClass&)>& spoil) {
    Open(kOwl, ColoringPageTypes::LoadedColoringPage);
    Paint(kRed);
    // Spoiling follows Paint, which replaces the whole map, and precedes GoHome, which saves it.
    spoil(canvas.drawing.CurrentDrawinSaveData);
    GoHome();
    return Storage().LoadDrawingData(canvas.drawing);
  };
  EXPECT_FALSE(loadsAfter([](auto& map) { map.EyeDropperColorIdsPerPixel = ColorIdGrid({12, 9}); }));
  // Paint stores a single colour, so 0 is the only valid id and 1 points just past the list.
  EXPECT_FALSE(loadsAfter([](auto& map) { map.EyeDropperColorIdsPerPixel[{8, 11}] = 1; }));
  EXPECT_TRUE(loadsAfter([](auto&) {}));

  dataFolder.Write(kOwl + "_data.zip", "damaged");
  // The load fills the drawing it is given, so this copy shows that a refused one changes nothing.
  const CurrentDrawinSaveDataClass before = canvas.drawing.CurrentDrawinSaveData;
  EXPECT_FALSE(Storage().LoadDrawingData(canvas.drawing));
  EXPECT_EQ(canvas.drawing.CurrentDrawinSaveData, before);
}

TEST_F(Loading, TheListingHasEveryDrawingThatCanBeOpenedInFolderOrder) {
  // Drawing a has two images but is listed once. Drawing b has only a paint layer and is still
  // listed under a _share.raw path. The .part file and the lone d.xml make no entry.
  for (const char* file : {"mystery/m_share.jpg", "a_share.raw", "a_clean.raw", "b_clean.png", "clear/c_share.png",
                           "a_share.jpg.part", "d.xml"}) {
    dataFolder.Write(file, "x");
  }
  std::vector<std::string> paths;
  for (const ListedFile& file : SaveLoad::GETSavedDrawingFileNames()) paths.push_back(file.path);
  EXPECT_THAT(paths, ElementsAre("clear/c_share.png", "a_share.raw", "b_share.raw", "mystery/m_share.jpg"));
}

TEST_F(Loading, DeletingRemovesEveryFileEvenWhileTheyAreBeingWritten) {
  Open("owl", ColoringPageTypes::CleanMysteryPage);
  Paint(kRed);
  Pause();
  // No frame or wait comes between Pause and this call, so the files of the save may still be on
  // their way to disk.
  SaveLoad::DeleteSavedColoringPage("mystery/" + kOwl);
  Restart();
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
}

}  // namespace
}  // namespace coloring
