#include <future>

#include "foundation/storage/drawing_reader.h"
#include "foundation/storage/storage_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    if (!paint) throw std::runtime_error("The drawing is lost");

    const Color32 color = Middle(paint);
    const std::string mark = ColorToText(Color::FromBytes(color));
    const StampsAndTexts records = Storage().LoadStampsAndTexts(drawing);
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
};

struct Sweep {
  bool kills;
  bool wasRaw, isRaw;
};

class FailedResave : public FailedSave, public testing::WithParamInterface<Sweep> {};

TEST_P(FailedResave, LeavesTheOldOrTheNewDrawingWhicheverOperationFails) {
  const auto [kills, wasRaw, isRaw] = GetParam();
  int oldCount = 0, newCount = 0;
  for (int number = 1;; ++number) {
    SCOPED_TRACE(number);
    RemoteSettings::Settings().save_as_raw = wasRaw;
    SaveOwlAgain(kRed);
    popups.notifications.clear();

    RemoteSettings::Settings().save_as_raw = isRaw;
    kills ? files.FailChangesFrom(number) : files.FailChange(number);
    SaveOwlAgain(kBlue);
    if (files.FailureCount() == 0) break;
    if (kills) Quit();
    files.StopFailing();
    if (kills) Start();

    const Color32 stored = StoredColor();
    ++(stored == kRed ? oldCount : newCount);
    if (stored == kRed) {
      EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
    } else if (!kills) {
      EXPECT_THAT(popups.notifications, IsEmpty());
    }
    EXPECT_EQ(dataFolder.Files().size(), 6u) << testing::PrintToString(dataFolder.Files());
  }
  EXPECT_GT(oldCount, 6);
  EXPECT_GT(newCount, 6);
}

INSTANTIATE_TEST_SUITE_P(, FailedResave,
                         testing::Values(Sweep{false, true, true}, Sweep{true, true, true}, Sweep{true, true, false},
                                         Sweep{true, false, true}),
                         [](const testing::TestParamInfo<Sweep>& info) {
                           const auto mode = [](bool raw) { return raw ? "Raw" : "Image"; };
                           return fmt::format("{}{}To{}", info.param.kills ? "Killed" : "Failed",
                                              mode(info.param.wasRaw), mode(info.param.isRaw));
                         });

TEST_F(FailedSave, AHalfMovedDrawingIsNeitherReadNorOverwrittenUntilItsMoveIsFinished) {
  SaveOwl(kRed);
  files.FailWhen([](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Rename && path.ends_with("_clean.raw");
  });
  SaveOwlAgain(kBlue);
  EXPECT_FALSE(Storage().LoadSavedColoringPage(canvas.drawing));
  SaveOwlAgain(kGreen);
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));

  files.StopFailing();
  EXPECT_EQ(StoredColor(), kBlue);
}

TEST_F(FailedSave, ALateFailureIsToldAndTheOpenDrawingNeedsSavingAgain) {
  const PagePtr entry = SaveOwl(kRed);
  std::promise<void> goOn;
  files.FailWhen([released = goOn.get_future().share()](FileOperation operation, const std::string&) {
    if (operation == FileOperation::Write) released.wait();
    return operation == FileOperation::Write;
  });
  Open(kOwl, ColoringPageTypes::LoadedColoringPage);
  Paint(kBlue);
  Pause();
  Resume();
  waitsForWrites = false;
  RunFrames(5);
  EXPECT_FALSE(canvas.needsSaving);

  goOn.set_value();
  waitsForWrites = true;
  RunFrames();
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  EXPECT_TRUE(canvas.needsSaving);
  EXPECT_THAT(Middle(entry->Thumbnail().texture), IsNear(kRed, 8));
}

TEST_F(FailedSave, ANewDrawingIsListedOnlyOnceASaveOfItSucceeds) {
  FillTheDisk();
  Open("owl");
  Paint(kRed);
  Pause();
  Resume();
  RunFrames();
  EXPECT_THAT(gallery.entries, IsEmpty());
  EXPECT_THAT(dataFolder.Files(), IsEmpty());

  files.StopFailing();
  GoHome();
  EXPECT_TRUE(gallery.GetColoringPageByName(kOwl));
  EXPECT_EQ(StoredColor(), kRed);
}

TEST_F(FailedSave, AMandalaThatCannotBeWrittenGivesNoPage) {
  FillTheDisk();
  EXPECT_FALSE(Storage().SaveCreatedMandala());
  EXPECT_THAT(popups.notifications, ElementsAre(kSaveFailed));
  EXPECT_THAT(gallery.entries, IsEmpty());
}

}  // namespace
}  // namespace coloring
