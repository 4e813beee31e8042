/*
 * Runs file operations against a real folder on disk and checks both what they do and how they
 * report trouble. Writing calls return an error that is false on success, while reads, listings
 * and status checks return a value beside an error. The last test uses FailWhen to install a
 * predicate that sees an operation with its path and decides whether it fails, which brings out
 * what a half-finished Replace leaves behind.
 */
#include <gmock/gmock.h>

#include "platform/desktop/host_error.h"
#include "support/doubles/faulty_file_system.h"
#include "support/platform_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using FileSystemTest = PlatformTest;

TEST_F(FileSystemTest, WritesRenamesListsAndRemoves) {
  const std::string folder = dataFolder.Path("a/b");
  ASSERT_FALSE(files.MakeFolder(folder + "/sub"));
  ASSERT_FALSE(files.Write(folder + "/old", AsBytes("to be replaced")));
  // The longer text goes first, so a Write that did not cut the file would leave "shortst, longer
  // content".
  ASSERT_FALSE(files.Write(folder + "/new", AsBytes("a first, longer content")));
  ASSERT_FALSE(files.Write(folder + "/new", AsBytes("short")));
  // The target already exists, so Rename has to replace it, and "new" has to be gone from the
  // listing below.
  ASSERT_FALSE(files.Rename(folder + "/new", folder + "/old"));
  ASSERT_FALSE(files.SyncFolder(folder));

  EXPECT_EQ(AsText(files.Read(folder + "/old").value), "short");
  // ElementsAre compares in order, so List must return its entries in this order.
  EXPECT_THAT(files.List(folder).value,
              ElementsAre(FieldsAre("old", FileKind::File), FieldsAre("sub", FileKind::Folder)));

  EXPECT_FALSE(files.Remove(folder + "/old"));
  // Removing what is already gone counts as success.
  EXPECT_FALSE(files.Remove(folder + "/old"));
  // A missing path is a kind of status, not an error, so callers have to look at the kind.
  EXPECT_FALSE(files.Status(folder + "/old").error);
  EXPECT_EQ(files.Status(folder + "/old").value.kind, FileKind::Missing);
}

TEST_F(FileSystemTest, ReportsWhatWentWrong) {
  EXPECT_EQ(files.Read(dataFolder.Path("missing")).error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(files.List(dataFolder.Path("missing")).error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(files.Read(dataFolder.Path()).error, std::errc::is_a_directory);
  // On Linux this device can be opened, but a write to it fails for want of space.
  EXPECT_EQ(files.Write("/dev/full", AsBytes("x")), std::errc::no_space_on_device);

  dataFolder.Write("file", "");
  EXPECT_TRUE(files.MakeFolder(dataFolder.Path("file")));
  EXPECT_THROW(PosixFileSystem{dataFolder.Path("file/data")}, HostError);
}

// Notifications and the remote values are kept this way, as every file of the gateway is.
TEST_F(FileSystemTest, ReplacingSyncsTheFolderAndLeavesNothingBesideAFailure) {
  const std::string path = dataFolder.Path("kept.json");
  dataFolder.Write("kept.json", "old");
  std::vector<std::string> synced;
  // Returning false lets each operation through, so this predicate merely records the synced
  // folders.
  files.FailWhen([&](FileOperation operation, const std::string& path) {
    if (operation == FileOperation::SyncFolder) synced.push_back(path);
    return false;
  });
  ASSERT_FALSE(files.Replace(path, AsBytes("new")));
  EXPECT_EQ(dataFolder.Read("kept.json"), "new");
  EXPECT_THAT(synced, ElementsAre(dataFolder.Path()));

  // Whichever of the two steps fails, the old content must survive and no half-written neighbour
  // may stay in the folder.
  for (const FileOperation failing : {FileOperation::Write, FileOperation::Rename}) {
    files.FailWhen([failing](FileOperation operation, const std::string&) { return operation == failing; });
    EXPECT_TRUE(files.Replace(path, AsBytes("newer")));
    EXPECT_EQ(dataFolder.Read("kept.json"), "new");
    EXPECT_THAT(dataFolder.Files(), ElementsAre("kept.json"));
  }

  // By the time the folder is synced the rename has put the new content in place, so an error
  // would wrongly suggest that the old one is still there.
  files.FailWhen([](FileOperation operation, const std::string&) { return operation == FileOperation::SyncFolder; });
  EXPECT_FALSE(files.Replace(path, AsBytes("newest")));  // Made, if not yet for good.
  EXPECT_EQ(dataFolder.Read("kept.json"), "newest");
}

}  // namespace
}  // namespace coloring
