// What the report of a finished page says about the tools that were used on it.
#include "journeys/canvas_journey.h"

namespace coloring {
namespace {

// Finishes a colored page after choosing a tool or a gradient and checks what the report of the
// finished page says of it. Each round is a launch of its own that ends with Quit, so one choice
// does not show up in the next round's report.
class UsageReport : public CanvasJourney {
 protected:
  // One of the two reports is enough here.
  bool Reported(std::string_view parameter, std::string_view value) {
    return AppEvents().Has("FinishedColoringPage", parameter, std::string(value)) ||
           SocialEvents().Has("FinishedColoringPage", parameter, std::string(value));
  }
};

TEST_F(UsageReport, SaysWhichToolsWereChosen) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"ToolLine", "UsedLineTool"}, {"ToolStamp", "UsedStamps"}, {"ToolText", "UsedText"}};
  for (const auto& [tool, parameter] : cases) {
    LaunchAndOpen();
    Fill(1, kCherry);
    // The empty name chooses no tool, and as its parameter matches none of the three, all must say
    // "No". In the other rounds exactly one says "Yes".
    if (*tool) ChooseTool(*this, tool);
    GoHomeAndSave(*this);
    for (const char* used : {"UsedLineTool", "UsedStamps", "UsedText"}) {
      // The view makes this a comparison of text; two plain char pointers would compare addresses.
      EXPECT_TRUE(Reported(used, std::string_view(used) == parameter ? "Yes" : "No")) << tool << " " << used;
    }
    Quit();
  }
}

TEST_F(UsageReport, SaysThatAGradientWasChosenWhichIsReportedOnce) {
  // Gradient0 sets the type to "none", yet choosing it still counts as a change in the final
  // report.
  const std::pair<const char*, const char*> presets[] = {{"Gradient3", "diagonal"}, {"Gradient0", "none"}};
  for (const auto& [preset, type] : presets) {
    LaunchAndOpen();
    Fill(1, kCherry);
    // Coloring alone must not report a gradient, so the single event counted below comes from the
    // tap on the preset.
    EXPECT_FALSE(AppEvents().Has("ChangeGradient"));
    TapAndLetSlide(*this, "GradientStyle");
    Tap(preset);
    EXPECT_EQ(AppEvents().Named("ChangeGradient").size(), 1) << preset;
    EXPECT_TRUE(AppEvents().Has("ChangeGradient", "GradientType", std::string(type))) << preset;
    GoHomeAndSave(*this);
    EXPECT_TRUE(SocialEvents().Has("FinishedColoringPage", "GradientChanged", std::string("Yes"))) << preset;
    Quit();
  }
}

}  // namespace
}  // namespace coloring
