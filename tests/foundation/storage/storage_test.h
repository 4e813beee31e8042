// Storage on a real folder, between a small canvas and a catalogue that stand in for the real ones.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "foundation/io/corvell_io.h"
#include "foundation/model/category_model.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/save_load.h"
#include "support/doubles/fake_navigator.h"
#include "support/doubles/fake_popup_layer.h"
#include "support/matchers.h"
#include "support/platform_test.h"

namespace coloring {

inline constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Its paint is one colour all over, and its line art one black pixel.
class FakeCanvas : public CanvasCapture {
 public:
  // Tests have numbers worked out from this size, such as a thumbnail of 28 by 40 and a square
  // crop that loses 9 rows at each end. Changing it means changing those.
  static constexpr glm::ivec2 kSize{42, 60};
  // Away from the middle, which Middle() reads as plain paint, yet inside the square crop, which
  // keeps rows 9 to 50.
  static constexpr glm::ivec2 kLinePixel{3, 20};

  CurrentDrawingModel drawing;
  // Makes CurrentDrawing return null, which is how storage learns that there is no drawing to work
  // on.
  bool hasLoadFailed = false;
  Color32 paint = kRed;
  StampsAndTexts records;
  bool isClear = false, needsSaving = false;
  bool showsFrame = true, isSmall = false;
  bool breaksThePaint = false;  // As memory running out would, it then fails to be encoded.

  CurrentDrawingModel* CurrentDrawing() override { return hasLoadFailed ? nullptr : &drawing; }
  bool BoolCanvasClear() const override { return isClear; }
  bool BoolSaveNecessary() const override { return needsSaving; }
  void MarkStored() override { needsSaving = false; }
  void MarkNotStored() override { needsSaving = true; }
  bool IsPictureFrameShown() const override { return showsFrame; }
  void SetVisibilityPictureFrame(bool shown) override { showsFrame = shown; }
  bool ZoomIsSmall() const override { return isSmall; }
  void ResetZoom() override { isSmall = false; }
  void GoToSmallDirectly() override { isSmall = true; }
  void DeselectStampsAndTexts() override {}
  StampsAndTexts CollectStampsAndTexts() override { return records; }
  void PrepareCapture(glm::ivec2) override {}

  Bitmap Capture(CaptureContent content) override {
    const bool isMandala = content == CaptureContent::CreatedMandala;
    // The mandala ignores the paint and starts fully transparent, keeping its alpha. The other
    // captures are opaque RGB.
    Bitmap picture =
        isMandala ? Bitmap::Filled(kSize, {0, 0, 0, 0}) : Bitmap::Filled(kSize, paint, TextureFormat::RGB24);
    // A Paint capture has no line pixel, which lets a test tell the paint layer from the whole
    // picture.
    if (isMandala || content == CaptureContent::WholePicture) picture.SetPixel(kLinePixel, {0, 0, 0, 255});
    // The size stays as it was while the pixels are gone, so the bitmap is inconsistent. Only the
    // paint capture is affected; the whole picture still succeeds.
    if (breaksThePaint && content == CaptureContent::Paint) picture.data.clear();
    return picture;
  }
};

class FakeCatalogue : public PageCatalogue {
 public:
  static constexpr int kThumbnailWidth = 28;

  std::vector<PagePtr> entries;
  PagePtr linked;
  float percentageFinished = 0;

  PagePtr Add(std::string_view name, ColoringPageTypes kind, CategoryModel* category = nullptr) {
    // Names are unique here: saving a drawing again adds no second entry, and the caller gets null
    // instead of the existing page.
    if (GetColoringPageByName(name)) return nullptr;
    return entries.emplace_back(std::make_shared<ColoringPageModel>(std::string(name), category, kind));
  }

  int ThumbnailSize() const override { return kThumbnailWidth; }
  PagePtr GetColoringPageByName(std::string_view name) const override {
    const auto match = std::ranges::find(entries, name, &ColoringPageModel::Name);
    return match == entries.end() ? nullptr : *match;
  }
  PagePtr GetRandomCleanColoringPage(ColoringPageCategoryType) const override { return nullptr; }
  std::vector<PagePtr> GetSortedColoringPagesOfCategory(ColoringPageCategoryType) const override { return entries; }
  int CountColoringPagesInCategory(const CategoryModel& category, bool) const override {
    // Pages are matched by the address of their category, so an equal but separate category object
    // counts none.
    return static_cast<int>(std::ranges::count(entries, &category, &ColoringPageModel::Category));
  }
  float GetPercentageUserFinishedCategory(const CategoryModel&) const override { return percentageFinished; }
  PagePtr CopyCleanColoringPageForSaving(const ColoringPageModel&) const override { return nullptr; }
  PagePtr CreateNewClearEmptyColoringSheet() const override { return nullptr; }
  PagePtr AddSavedColoringPageToIndex(std::string_view path) override {
    // The name is what follows the last slash, while the kind comes from the full path:
    // "mystery/owl" gives the name owl. Without a slash, rfind returns npos, and npos + 1 wraps to
    // 0, which keeps the whole path.
    return Add(path.substr(path.rfind('/') + 1), SaveLoad::GetTypeOfSavedColoringPageByFolder(path));
  }
  PagePtr AddCreatedMandalaToIndex(std::string_view path) override {
    return Add(path.substr(path.rfind('/') + 1), ColoringPageTypes::CleanLoadedMandala);
  }
  // Only remembers the page, so that tests can see which drawing was linked last.
  void SetSavedColoringPageAsThumbnail(const PagePtr& saved) override { linked = saved; }
  void DeleteSavedDrawingFromGallery(const PagePtr& saved) override {
    // The path is derived from the page, and the files go before the entry does.
    SaveLoad::DeleteSavedColoringPage(drawing_files::BasePath(*saved));
    std::erase(entries, saved);
  }
};

class StorageTest : public PlatformTest {
 protected:
  // What the first save of the page "owl" is called, by the simulated clock.
  static inline const std::string kOwl = "owl21_03_05_14_07_09";

  StorageTest() { ConnectStorage(); }
  // Runs while the canvas and catalogue still exist, since members are destroyed only after this
  // body.
  ~StorageTest() override { StorageTest::Quit(); }

  void Quit() override {
    // The drawing, the entries and the link share ownership of pages, so all three let go before
    // the platform shuts down.
    canvas.drawing = {};
    catalogue.entries.clear();
    catalogue.linked = nullptr;
    PlatformTest::Quit();
  }

  void OnStarted() override {
    PlatformTest::OnStarted();
    // A test that quits and starts again needs the ports connected and a SaveLoad added once more.
    ConnectStorage();
  }

  void RunFrame(double seconds) override {
    // Waiting before each frame makes the outcome of background writes visible at a fixed frame,
    // which the tests that count frames depend on. With waitsForWrites off, the timing is left to
    // the writing thread.
    if (waitsForWrites) CorvellIO::WaitForPendingWrites();
    PlatformTest::RunFrame(seconds);
  }

  // Dereferences the instance, so it may be used only while a SaveLoad exists, not between Quit
  // and Start.
  static SaveLoad& Storage() { return *SaveLoad::Instance(); }

  // The kind decides how a later save behaves: a clean page becomes a new drawing with a stamped
  // name, a loaded one is saved under the name given here. Any earlier drawing and its colour map
  // are dropped.
  void Open(const std::string& name, ColoringPageTypes kind = ColoringPageTypes::CleanColoringPage) {
    canvas.drawing = {};
    canvas.drawing.ColoringPage = std::make_shared<ColoringPageModel>(name, nullptr, kind);
    canvas.drawing.SetCurrentDrawingSize(FakeCanvas::kSize);
    navigator.SwitchToPage(ScreenType::canvas);
  }

  // Marks every file of the drawing with the colour, so that a mix of two saves shows.
  void Paint(Color32 color) {
    const std::string mark = ColorToText(Color::FromBytes(color));
    canvas.paint = color;
    canvas.records = {{StampSaveObject({}, {1, 1}, mark, 0)}, {TextSaveObject({}, {.text = mark}, 1)}};
    // One colour in the list and a grid sized for the canvas, so the map fits the drawing. Tests
    // that need a bad map spoil this one afterwards.
    canvas.drawing.CurrentDrawinSaveData = {{SerializableColor::GetSerializableColorFromColor(Color::FromBytes(color))},
                                            ColorIdGrid(ColorIdGrid::SizeFor(FakeCanvas::kSize))};
    canvas.needsSaving = true;
  }

  void GoHome() {
    navigator.SwitchToPage(ScreenType::index);
    // Switching only begins the save; the frames let it finish and reach the catalogue.
    RunFrames(3);
  }

  PagePtr SaveOwl(Color32 color = kRed) {
    Open("owl");
    Paint(color);
    GoHome();
    // Looks up the name of the first save, whatever this one was called. Once the clock has moved
    // on, the result is the earlier owl if it is still listed, not the drawing just saved.
    return catalogue.GetColoringPageByName(kOwl);
  }

  // For the canvas of 42 by 60 this is pixel (21, 30), well away from the line pixel.
  static Color32 Middle(const TexturePtr& texture) { return texture->ReadPixel(texture->Size() / 2); }

  bool waitsForWrites = true;
  FakeCanvas canvas;
  FakeCatalogue catalogue;
  FakeNavigator navigator;
  FakePopupLayer popups;

 private:
  void ConnectStorage() {
    navigator.screen = ScreenType::index;
    CanvasCapture::Connect(canvas);
    PageCatalogue::Connect(catalogue);
    Navigator::Connect(navigator);
    PopupLayer::Connect(popups);
    // Added after the ports are connected, so that SaveLoad can reach them from its start.
    Scene::Root().AddChild("SaveLoad").Add<SaveLoad>();
  }
};

}  // namespace coloring
