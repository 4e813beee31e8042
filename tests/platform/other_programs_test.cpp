// What the desktop hands to other programs, which are small scripts here.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/desktop/desktop_entry.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "support/platform_test.h"
#include "support/scoped_variable.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Arguments = std::vector<std::string>;

// Has no Exec line, so each test appends its own.
const std::string kPictureApp = "[Desktop Entry]\nType=Application\nMimeType=image/jpeg;\n";

// PATH and the data folders point at one temporary folder, so programs and desktop entries are
// found there by name if a test has put them in it. The folder is declared before the two
// variables because they take its path.
class OtherPrograms : public PlatformTest {
 protected:
  // It writes its arguments, one a line, to "<name>.arguments".
  void Install(const std::string& name, const std::string& ending) {
    // $0 is the path of the script, which puts the record right beside it. Records are appended,
    // so a test can also tell how often a program ran. The ending decides what the script prints
    // and its exit status.
    desktop.Write(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.arguments\"\n" + ending + "\n");
    chmod(desktop.Path(name).c_str(), S_IRWXU);
  }

  // Leaves its status to be collected.
  static void WaitForProgram() {
    siginfo_t info;
    // WNOWAIT leaves the ended child in place, so the code under test can still collect its
    // status. With no child at all the call returns at once, so shares that start nothing do not
    // hang here.
    waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
  }

  // Tells whether the failure callback ran. It must not run inside Send, but from Poll, once the
  // program has ended and its status can be read.
  bool Fails(const ShareIntent& intent) {
    bool failed = false;
    DesktopShareSheet sheet;
    sheet.Send(intent, [&] { failed = true; });
    EXPECT_FALSE(failed);
    WaitForProgram();
    sheet.Poll();
    return failed;
  }

  TempFolder desktop;
  ScopedVariable path{"PATH", desktop.Path()};
  ScopedVariable dataFolders{"XDG_DATA_DIRS", desktop.Path()};
};

TEST(DesktopEntry, TheFileTakesThePlaceOfItsFieldCodeOrComesLast) {
  // The name holds a space and a "%u", which shows that a filled-in path is neither split into
  // words nor expanded a second time.
  const std::string file = "/my art/100%u.jpg";
  // An empty list means that the command is refused, as for the unknown code %x, a lone % at the
  // end, an open quote, an empty program name or no command. The file is passed once: in
  // "--file=%f %u" the first code takes it and the second vanishes. Without a code it goes last.
  const std::pair<std::string, Arguments> cases[] = {
      {"app %U --new", {"app", file, "--new"}},
      {"app", {"app", file}},
      {"app --file=%f %u", {"app", "--file=" + file}},
      {"app %i --zoom=50%% %%f %d %D %n %N %v %m", {"app", "--zoom=50%", "%f", file}},
      {R"("/opt/my app" "say \"hi\"" "" %f)", {"/opt/my app", "say \"hi\"", "", file}},
      {R"(app "\\$HOME \\\\ \\` ;|&" "a\sb")", {"app", "$HOME \\ ` ;|&", "a b", file}},
      {"app  --name=%c %k", {"app", "--name=Puzzle", "/apps/puzzle.desktop", file}},
      {"app %x", {}},
      {"app 100%", {}},
      {R"(app "open)", {}},
      {R"("" %f)", {}},
      {"", {}},
  };
  for (const auto& [command, arguments] : cases) {
    // The spaces around the equals sign must not matter, and the Exec of the second group must not
    // replace that of the first.
    const DesktopEntry entry =
        DesktopEntry::Parse("[Desktop Entry]\nName=Puzzle\nExec = " + command + "\n[Desktop Action New]\nExec=other\n",
                            "/apps/puzzle.desktop");
    EXPECT_EQ(CommandOfDesktopEntry(entry, file), arguments) << command;
  }
  const DesktopEntry withIcon = DesktopEntry::Parse("[Desktop Entry]\nIcon=puz zle\nExec=app %i --file=%f %U");
  // %i becomes two arguments, and the space in the icon's name does not split it. With no file to
  // pass, arguments that hold a file code are dropped whole, "--file=" included.
  EXPECT_THAT(CommandOfDesktopEntry(withIcon, ""), ElementsAre("app", "--icon", "puz zle"));
  EXPECT_THAT(CommandOfDesktopEntry(DesktopEntry::Parse("[Desktop Action New]\nExec=other"), file), IsEmpty());
}

TEST(DesktopEntry, OnlyAShownAppForJpegPicturesThatNeedsNoTerminalIsHandedOne) {
  const std::string app = "[Desktop Entry]\nType=Application\nExec=app %f\n";
  // The type is matched whatever its case and with or without a closing semicolon. Hidden=1 hides
  // an entry just as true does, and an entry has to say Type=Application in its main group.
  const std::pair<std::string, bool> cases[] = {
      {app + "MimeType=image/png;IMAGE/JPEG;\n", true},
      {app + "MimeType=image/jpeg\nHidden=false\nTerminal=false\n", true},
      {app + "MimeType=image/png;text/plain;\n", false},
      {app, false},
      {app + "MimeType=image/jpeg;\nTerminal=true\n", false},
      {app + "MimeType=image/jpeg;\nHidden=true\n", false},
      {app + "MimeType=image/jpeg;\nHidden=1\n", false},
      {app + "MimeType=image/jpeg;\nNoDisplay=true\n", false},
      {"[Desktop Entry]\nType=Link\nURL=https://example.org\nExec=app %f\nMimeType=image/jpeg;\n", false},
      {"[Desktop Entry]\nExec=app %f\nMimeType=image/jpeg;\n", false},
      {"[Desktop Action Open]\nType=Application\nExec=app %f\nMimeType=image/jpeg;\n", false},
  };
  for (const auto& [text, opensPictures] : cases)
    EXPECT_EQ(DesktopEntry::Parse(text).OpensPictures(), opensPictures) << text;
}

TEST_F(OtherPrograms, AProgramWhoseStatusIsLostHasNotSucceeded) {
  Install("fine", "exit 0");
  ChildProcess program({"fine"});
  // Takes the exit status away before the program's owner asks for it. Although the script ended
  // with 0, the answer then has to be false.
  wait(nullptr);
  EXPECT_EQ(program.Succeeded(), false);
}

TEST_F(OtherPrograms, SharesReachTheirProgramsWordForWord) {
  for (const char* name : {"xdg-open", "xdg-email", "puzzle"}) Install(name, "exit 0");
  // A target is the name of its entry file without ".desktop", looked up in the "applications"
  // folder of a data folder.
  desktop.Write("applications/org.example.puzzle.desktop", kPictureApp + "Exec=puzzle --cut %f\n");
  // Had any of this passed through a shell, the space, the $(id), the semicolon and the backticks
  // would have changed it.
  const std::string file = "/my art/$(id).jpg", text = "Look; it's `mine`";

  EXPECT_FALSE(Fails({.type = "image/jpeg", .file = file, .text = text}));
  EXPECT_FALSE(Fails({.type = ShareIntent::kMailType, .file = file, .text = text}));
  EXPECT_FALSE(Fails({.type = "image/jpeg", .file = file, .target = "org.example.puzzle"}));
  EXPECT_EQ(desktop.Read("xdg-open.arguments"), file + "\n");
  EXPECT_EQ(desktop.Read("xdg-email.arguments"), "--utf8\n--body\n" + text + "\n--attach\n" + file + "\n");
  EXPECT_EQ(desktop.Read("puzzle.arguments"), "--cut\n" + file + "\n");
  // Text without a file goes by mail too, just with no attachment.
  EXPECT_THAT(DesktopShareSheet::CommandFor({.type = "text/plain", .text = text}),
              ElementsAre("xdg-email", "--utf8", "--body", text));
}

// Exit status 3 counts as a failure from xdg-open, whose job is to find an app, but not from the
// app itself, which may end that way after taking the picture.
TEST_F(OtherPrograms, AShareFailsIfNothingTakesItButNotByHowAnAppEnds) {
  for (const char* name : {"xdg-open", "puzzle"}) Install(name, "exit 3");
  desktop.Write("applications/org.example.puzzle.desktop", kPictureApp + "Exec=puzzle\n");
  desktop.Write("applications/org.example.gone.desktop", kPictureApp + "Exec=gone\n");
  desktop.Write("applications/org.example.console.desktop", kPictureApp + "Exec=puzzle\nTerminal=true\n");

  EXPECT_TRUE(Fails({.type = "image/jpeg", .file = "/a.jpg"}));
  // No xdg-email is installed in this test, so there is nothing to start.
  EXPECT_TRUE(Fails({.type = ShareIntent::kMailType, .file = "/a.jpg"}));
  EXPECT_TRUE(Fails({.file = "/a.jpg", .target = "org.example.gone"}));
  EXPECT_TRUE(Fails({.file = "/a.jpg", .target = "org.example.unknown"}));
  EXPECT_TRUE(Fails({.file = "/a.jpg", .target = "org.example.console"}));
  EXPECT_FALSE(Fails({.file = "/a.jpg", .target = "org.example.puzzle"}));
  // The console entry names the same program, so a second line here would mean that it had been
  // started in spite of needing a terminal.
  EXPECT_EQ(desktop.Read("puzzle.arguments"), "/a.jpg\n") << "Only through the entry that may have it";
}

// Four notifications are planned by one object and polled by another. The one for 10 is past at
// the first poll and the one for 20 falls due in the foreground, so neither is shown. The one for
// 30 falls due in the background and is shown, and the one for 40 stays in the plan.
TEST_F(OtherPrograms, OnlyANotificationThatFallsDueInTheBackgroundOfARunIsShown) {
  // Printing the name of the action stands for a click on the notification.
  Install("notify-send", "echo default");
  ASSERT_FALSE(files.MakeFolder(files.InternalFolder()));
  {
    DesktopNotifications earlierRun(files, completions);
    for (const int time : {10, 20, 30, 40}) {
      earlierRun.Schedule({.fireTime = time,
                           .alertBody = "-text",
                           .contentTitle = "Title",
                           .actionLabel = "Open",
                           .userInfo = {{"at", std::to_string(time)}}});
    }
  }
  Object listener;
  std::vector<std::string> received;
  NotificationService::DidReceiveLocalNotification.Subscribe(
      &listener, [&](const Notification& notification) { received.push_back(notification.userInfo.at("at")); });

  DesktopNotifications notifications(files, completions);
  EXPECT_FALSE(notifications.Poll(15, /*isInBackground=*/true));
  EXPECT_FALSE(notifications.Poll(25, /*isInBackground=*/false));
  // The script may end before or after this poll looks at it, so the activation can come from
  // either of the two polls. The |= below still makes the second call if the first was true.
  bool wasActivated = notifications.Poll(35, /*isInBackground=*/true);
  WaitForProgram();
  wasActivated |= notifications.Poll(36, /*isInBackground=*/true);
  // The listener is called from here, not from within Poll.
  completions.Deliver();

  EXPECT_TRUE(wasActivated);
  // The user info has to make it through the stored plan unchanged.
  EXPECT_THAT(received, ElementsAre("30"));
  // The "--" keeps the text "-text" from being read as an option.
  EXPECT_EQ(desktop.Read("notify-send.arguments"),
            "--app-name=Coloring Book\n--icon=coloring-book\n--action=default=Open\n--\nTitle\n-text\n");
  // A new object reads the plan from disk, so what was shown or missed must have been removed
  // there as well.
  EXPECT_EQ(DesktopNotifications(files, completions).Plan().size(), 1);

  // Now nothing is printed, so the notification for 40 is shown at 45 but no action comes back.
  Install("notify-send", "exit 0");
  EXPECT_FALSE(notifications.Poll(45, /*isInBackground=*/true));
  WaitForProgram();
  EXPECT_FALSE(notifications.Poll(46, /*isInBackground=*/true)) << "It was only dismissed";
}

TEST_F(OtherPrograms, ADamagedPlanOfNotificationsIsAnEmptyOne) {
  // In turn a time of the wrong type, JSON that breaks off, and an empty file.
  for (const char* text : {"{\"0\": {\"fireTime\": \"soon\"}}", "[1", ""}) {
    dataFolder.Write("internal/notifications.json", text);
    EXPECT_THAT(DesktopNotifications(files, completions).Plan(), IsEmpty()) << text;
  }
}

}  // namespace
}  // namespace coloring
