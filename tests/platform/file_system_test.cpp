#include <gmock/gmock.h>

#include "platform/desktop/host_error.h"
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
  ASSERT_FALSE(files.Write(folder + "/new", AsBytes("a first, longer content")));
  ASSERT_FALSE(files.Write(folder + "/new", AsBytes("short")));
  ASSERT_FALSE(files.Rename(folder + "/new", folder + "/old"));
  ASSERT_FALSE(files.SyncFolder(folder));

  EXPECT_EQ(AsText(files.Read(folder + "/old").value), "short");
  EXPECT_THAT(files.List(folder).value,
              ElementsAre(FieldsAre("old", FileKind::File), FieldsAre("sub", FileKind::Folder)));

  EXPECT_FALSE(files.Remove(folder + "/old"));
  EXPECT_FALSE(files.Remove(folder + "/old"));
  EXPECT_FALSE(files.Status(folder + "/old").error);
  EXPECT_EQ(files.Status(folder + "/old").value.kind, FileKind::Missing);
}

TEST_F(FileSystemTest, ReportsWhatWentWrong) {
  EXPECT_EQ(files.Read(dataFolder.Path("missing")).error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(files.List(dataFolder.Path("missing")).error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(files.Read(dataFolder.Path()).error, std::errc::is_a_directory);
  EXPECT_EQ(files.Write("/dev/full", AsBytes("x")), std::errc::no_space_on_device);

  dataFolder.Write("file", "");
  EXPECT_TRUE(files.MakeFolder(dataFolder.Path("file")));
  EXPECT_THROW(PosixFileSystem{dataFolder.Path("file/data")}, HostError);
}

}  // namespace
}  // namespace coloring
