/*
 * Runs the desktop host with arguments that must keep the app from starting, and compares what it
 * reports in dialogs with what it writes to standard error.
 */
#include "platform/desktop/desktop_host.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>

#include "support/temp_folder.h"

namespace coloring {
namespace {

using testing::HasSubstr;

struct Dialog {
  std::string title, message;
};

DesktopApp AppThatTells(std::vector<Dialog>& dialogs) {
  // Any start fails the test. The callback holds a reference, so the list must outlive the app.
  return {.name = "coloring-book",
          .title = "Coloring Book",
          .start = [] { FAIL() << "started"; },
          .tellWhyItCannotStart =
              [&dialogs](const std::string& title, const std::string& message) {
                dialogs.push_back({title, message});
              }};
}

// Started from a menu, a run that cannot start has nowhere else to say so.
TEST(DesktopHost, ARunThatCannotStartSaysWhyInADialogAndOnStandardError) {
  TempFolder folder;
  // An ordinary file stands where the path needs a folder, so the data folder cannot be made,
  // whatever rights the user has.
  folder.Write("file", "");
  const std::string dataFolder = folder.Path("file/data");
  std::vector<Dialog> dialogs;

  testing::internal::CaptureStderr();
  const int status = RunOnDesktop(AppThatTells(dialogs), std::array{"--data-dir", dataFolder.c_str()});
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_EQ(errors, "coloring-book: cannot write to the data folder " + dataFolder + ": Not a directory\n");
  // Stops here on a missing dialog, as the lines below read the first one.
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Coloring Book");
  EXPECT_EQ(dialogs[0].message,
            "Coloring Book cannot start: cannot write to the data folder " + dataFolder + ": Not a directory.");
}

// Whoever typed the command line reads what is wrong with it where they typed it.
TEST(DesktopHost, AMistakeOnTheCommandLineIsToldOnlyOnStandardError) {
  std::vector<Dialog> dialogs;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOnDesktop(AppThatTells(dialogs), std::array{"--colour"}), EXIT_FAILURE);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("unknown option"));
  EXPECT_TRUE(dialogs.empty());
}

}  // namespace
}  // namespace coloring
