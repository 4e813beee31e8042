/*
 * Builds three drawings of different kinds, then damages one stored file at a time and checks that
 * the app still starts and that the other drawings load and stay stored as before. The fixture
 * paints and saves the drawings once per kind of damage and quits, leaving a set of files that the
 * test copies into memory. Every round restores that copy, spoils one file, launches, reopens all
 * drawings and compares pictures and files. Which drawings may suffer is decided by IsPartOf, from
 * the file's path and the drawing's name.
 */
#include <filesystem>
#include <map>

#include "canvas/coloring.h"
#include "engine/core/keyboard.h"
#include "foundation/model/coloring_page_model.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"

namespace coloring {
namespace {

using Files = std::map<std::string, std::string>;

// One way to spoil a file: apply gets the sound content and returns what to write instead, or
// nothing if the file is to be missing.
struct Damage {
  const char* name;
  std::optional<std::string> (*apply)(std::string content);
};

constexpr Damage kDamages[]{
    {"Truncated", [](std::string content) { return std::optional(content.substr(0, content.size() / 2)); }},
    {"BitFlipped",
     [](std::string content) {
       // Flips one bit at a quarter, a half and three quarters of the file, for example in bytes
       // 25, 50 and 75 of 100. An empty file is left alone, as it has no byte to index.
       for (std::size_t part = 1; part < 4 && !content.empty(); ++part) content[content.size() * part / 4] ^= 0x10;
       return std::optional(content);
     }},
    {"Emptied", [](std::string) { return std::optional(std::string()); }},
    {"Removed", [](std::string) { return std::optional<std::string>(); }},
};

class DamagedFileJourney : public CanvasJourney, public testing::WithParamInterface<Damage> {
 protected:
  // A page with a stamp and a text, a blank page, and an own mandala whose drawing is stored as images.
  void SetUp() override {
    SetScreen({360, 640});
    LaunchAndOpen("owl");
    Fill(0, kCherry);
    TapAStampAndAFont(*this);
    // The text can be typed only once the app has opened the keyboard.
    WaitUntil([] { return Keyboard::Current() != nullptr; });
    Type("Hoot");
    Enter();
    Leave();

    OpenBlankPage(*this);
    DrawStroke(*this, Trace(10, {100, 300}, {250, 450}));
    Leave();

    // From here on drawings are saved as images; the two before were saved without this setting,
    // so both forms are among the files.
    SetRemoteValues(R"({"save_as_raw": false})");
    Restart();
    OpenCreator(*this);
    DrawStroke(*this,
               Trace(10, DrawingRect().Center() + glm::vec2(5, 40), DrawingRect().Center() + glm::vec2(20, 140)));
    TapAndLetSlide(*this, "Ok");
    Tap("Yes");
    WaitForCanvas(*this);
    FillWith(*this, Regions().front(), kNavy);
    Leave();
    // The app must have stopped before the test reads the folder, so that no later write changes
    // the set.
    Quit();
  }

  // Holds on to the page before going home, since another may be current afterwards, and reads its
  // name only after the save.
  void Leave() {
    const PagePtr page = Coloring::Instance()->CurrentPage();
    GoHomeAndSave(*this);
    drawings.push_back(page->Name);
  }

  // Nothing if the gallery does not list it, or it cannot be loaded.
  std::optional<Bitmap> Reopen(const std::string& drawing) {
    // Whatever happens, the journey ends outside the gallery and the canvas, so calls can follow
    // one another in the same session.
    OpenGallery(*this);
    if (!IsShown(drawing)) {
      Back();
      return std::nullopt;
    }
    Tap(drawing);
    WaitForCanvas(*this);
    const bool isLoaded = !Coloring::Instance()->HasLoadFailed();
    const auto picture = isLoaded ? std::optional(PagePicture()) : std::nullopt;
    if (!isLoaded) Back();  // The notice that it could not be opened.
    GoHomeAndSave(*this);
    return picture;
  }

  Files StoredFiles() const {
    Files stored;
    for (const std::string& path : dataFolder.Files()) stored[path] = dataFolder.Read(path);
    return stored;
  }

  void Restore(const Files& stored) const {
    // Removes everything first; otherwise files that the app added in the round before would
    // remain.
    for (const std::string& path : dataFolder.Files()) std::filesystem::remove(dataFolder.Path(path));
    for (const auto& [path, content] : stored) dataFolder.Write(path, content);
  }

  // The names in the order of SetUp, one for each call of Leave.
  std::vector<std::string> drawings;
};

// The drawing of an own mandala is named after it, and needs its line art. A thumbnail is nobody's loss.
bool IsPartOf(const std::string& path, const std::string& drawing) {
  // A line art file belongs to each drawing whose name begins with the file's name without its
  // extension: createdMandala/a1.png would belong to a1_x.
  if (path.starts_with("createdMandala/")) return drawing.starts_with(std::filesystem::path(path).stem().string());
  return !path.starts_with("cache/") && path.find(drawing) != std::string::npos;
}

TEST_P(DamagedFileJourney, TheAppStartsAndTheOtherDrawingsAreUntouched) {
  const Files sound = StoredFiles();
  std::map<std::string, std::optional<Bitmap>> pictures;
  Launch();
  // The undamaged run supplies the pictures to compare with. The assignment is tested as a bool,
  // so the test stops if a drawing does not load even now.
  for (const std::string& drawing : drawings) ASSERT_TRUE(pictures[drawing] = Reopen(drawing)) << drawing;
  Quit();

  for (const auto& [path, content] : sound) {
    // One stands for the thumbnails of all the built-in pages.
    if (path.ends_with("_thumb.raw") && !path.starts_with("cache/owl") && !path.starts_with("cache/mandala_")) continue;
    SCOPED_TRACE(path);
    // Restoring in each round keeps the damage to exactly one file.
    Restore(sound);
    // Removed in any case, so that the file stays missing when apply returns nothing.
    std::filesystem::remove(dataFolder.Path(path));
    if (const auto damaged = GetParam().apply(content)) dataFolder.Write(path, *damaged);

    Launch();
    for (const std::string& drawing : drawings) {
      const std::optional<Bitmap> picture = Reopen(drawing);
      // The damaged drawing is reopened as well, since that must not bring the app down, but its
      // picture is free to differ or be absent.
      EXPECT_TRUE(IsPartOf(path, drawing) || picture == pictures[drawing]) << drawing;
    }
    Quit();
    for (const auto& [other, before] : sound) {
      // True if the file belongs to this drawing while the damaged one does not. Files that no
      // spared drawing owns, such as cached thumbnails, are skipped, as the app may rewrite them.
      const auto isSpared = [&](const std::string& drawing) {
        return IsPartOf(other, drawing) && !IsPartOf(path, drawing);
      };
      if (std::ranges::none_of(drawings, isSpared)) continue;
      // Compared byte for byte, although each drawing has been opened and left again in between.
      EXPECT_TRUE(dataFolder.Has(other) && dataFolder.Read(other) == before) << other;
    }
  }
}

// The names become part of the test names, in which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(When, DamagedFileJourney, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace coloring
