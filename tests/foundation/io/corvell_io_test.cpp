/*
 * Drives the file gateway on the fixture's data folder and checks what is left there after
 * success, failure and interruption. New content is made under a name ending in _tmp and then
 * takes the old file's place, so a broken write leaves the old content readable. The tests plant
 * and inspect files through dataFolder, around the gateway, and make file operations fail through
 * files. Background writes run beside the test, which waits for them or holds them back with a
 * promise to get a settled outcome.
 */
#include "foundation/io/corvell_io.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "foundation/helpers/serializable_color.h"
#include "foundation/io/compressor.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/legacy_corvell_io.h"
#include "foundation/io/zip_archive.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/platform_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

Bytes Content(std::string_view text) { return {text.begin(), text.end()}; }

class Gateway : public PlatformTest {
 protected:
  void Put(std::string_view path, ByteView bytes) { dataFolder.Write(path, AsText(bytes)); }
  // Lasts until files.StopFailing(). The lambda holds the operation by value because it outlives
  // this call.
  void FailEvery(FileOperation failing) {
    files.FailWhen([failing](FileOperation operation, const std::string&) { return operation == failing; });
  }

  // Two plain colours, so that a test can tell from the pixels which of two files was read.
  const Bitmap red = Bitmap::Filled({8, 4}, {255, 0, 0}, TextureFormat::RGB24);
  const Bitmap blue = Bitmap::Filled({8, 4}, {0, 0, 255}, TextureFormat::RGB24);
  LogCapture log;
};

TEST(GatewayPaths, AreJoinedAndTakenApart) {
  // Outer spaces go, and a join drops one of the slashes that meet: "clear//" and "/a//b" give
  // "clear//a//b". Doubled slashes elsewhere stay.
  EXPECT_EQ(CorvellIO::GetCombinedPath("/data", " clear// ", "/a//b"), "/data/clear//a//b");
  EXPECT_EQ(CorvellIO::GetCombinedPath("/data/", "/"), "/data/");
  EXPECT_EQ(CorvellIO::GetCombinedPath("", "x"), "/x");
  // Without the flag .jpeg is left alone, although .big below is removed.
  EXPECT_EQ(CorvellIO::RemoveExtensionFromFilePath("a/b.jpeg"), "a/b.jpeg");
  EXPECT_EQ(CorvellIO::RemoveExtensionFromFilePath("a/b.jpeg", true), "a/b");
  EXPECT_EQ(CorvellIO::RemoveExtensionFromFilePath("page.big"), "page");
  EXPECT_EQ(CorvellIO::RemovePathFromFilePath("a/b/c.png"), "c.png");
  EXPECT_EQ(CorvellIO::RemovePathFromFilePath("c.png"), "c.png");
}

TEST_F(Gateway, ListsAndDeletesByPatternAndHidesHalfMadeFiles) {
  for (const char* name : {"a_share.raw", "b_share.jpg", "c_share.raw_tmp", "a.xml", "sub/d_share.raw"}) {
    dataFolder.Write(std::string("clear/") + name, "x");
  }
  // c_share.raw_tmp matches the pattern too, but is hidden as a half-made file. The file in sub is
  // not looked for.
  EXPECT_THAT(CorvellIO::GetFileList("clear/", "*_share.*"), Optional(ElementsAre("a_share.raw", "b_share.jpg")));
  // This listing gives full paths, where GetFileList gives bare names.
  EXPECT_THAT(CorvellIO::GetFilesList("clear", "?_*.raw", SearchOption::AllDirectories),
              ElementsAre(CorvellIO::FullPath("clear/a_share.raw"), CorvellIO::FullPath("clear/sub/d_share.raw")));

  CorvellIO::DeleteFiles("clear", "*.raw");
  // Deleting what is not there counts as done and logs nothing, as the empty log below confirms.
  CorvellIO::DeleteFiles("nowhere", "*.raw");
  EXPECT_TRUE(CorvellIO::Delete("nothing"));
  EXPECT_THAT(CorvellIO::GetFileList("clear"), Optional(ElementsAre("a.xml", "b_share.jpg")));
  EXPECT_THAT(log.Lines(), IsEmpty());

  // A folder that cannot be listed gives nullopt, which callers can tell from an empty list.
  EXPECT_EQ(CorvellIO::GetFileList("nowhere"), std::nullopt);
  EXPECT_THAT(log.Warnings(), ElementsAre("CorvellIO: Error getting filelist from: nowhere",
                                          StartsWith("CorvellIO: Error getting filelist from msg: ")));
}

TEST_F(Gateway, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNewContentAndSaysWhich) {
  // Four ways to write the same file, which must all keep the same promise.
  const std::function<bool()> writes[] = {
      [] { return CorvellIO::WriteBytes("file", AsBytes("new content")); },
      [] { return CorvellIO::SecureWriteText("file", "new content"); },
      [] { return CorvellIO::WriteInBackground("file", [] { return Content("new content"); }).Wait(); },
      [] {
        const auto stream = CorvellIO::CreateFileStream("file");
        *stream << "new content";
        // Close() is what tells whether the content took the file's place.
        return stream->Close();
      },
  };
  for (const auto& write : writes) {
    // The step is the number of the file change that fails. Failing the first or second fails the
    // write; at 3 and 4 the write must succeed. The old content is put back each time, so no round
    // leans on the one before.
    for (int step = 1; step <= 4; ++step) {
      dataFolder.Write("file", "old content");
      files.FailChange(step);
      const bool succeeded = write();
      EXPECT_EQ(succeeded, step > 2);
      EXPECT_EQ(dataFolder.Read("file"), succeeded ? "new content" : "old content");
      EXPECT_FALSE(dataFolder.Has("file_tmp"));
    }
  }
}

TEST_F(Gateway, FinishesTheWritesAKillCutShortThatAreWholeAndRemovesTheRest) {
  dataFolder.Write("designs/whole.png_tmp", "whole");
  dataFolder.Write("designs/half.png_tmp", "wh");
  dataFolder.Write("designs/taken.png_tmp", "whole, of another");
  dataFolder.Write("designs/taken.png", "whole, in place");
  dataFolder.Write("designs/unreadable.png_tmp", "whole");
  // What cannot be read cannot be judged either, so this file must be neither finished nor
  // removed.
  files.FailWhen([](FileOperation operation, const std::string& path) {
    return operation == FileOperation::Read && path.ends_with("unreadable.png_tmp");
  });
  // The first callback judges whether content is whole, the second names a place for content whose
  // own is taken. So whole.png_tmp loses its ending, half.png_tmp is removed, and the _tmp of
  // taken.png moves to free.png, leaving taken.png untouched.
  CorvellIO::FinishCutShortWrites(
      "designs/", [](ByteView content) { return AsText(content).starts_with("whole"); },
      [] { return std::string("designs/free.png"); });
  files.StopFailing();

  EXPECT_THAT(dataFolder.Files(),
              ElementsAre("designs/free.png", "designs/taken.png", "designs/unreadable.png_tmp", "designs/whole.png"));
  EXPECT_EQ(dataFolder.Read("designs/whole.png"), "whole");
  EXPECT_EQ(dataFolder.Read("designs/taken.png"), "whole, in place");
  EXPECT_EQ(dataFolder.Read("designs/free.png"), "whole, of another");
  EXPECT_THAT(log.Warnings(), ElementsAre(StartsWith("CorvellIO: Finishing an unfinished file failed: "),
                                          StartsWith("CorvellIO: Finishing an unfinished file failed msg: ")));
}

TEST_F(Gateway, TellsAMissingFileFromOneThatCannotBeRead) {
  dataFolder.Write("there", "content");
  EXPECT_EQ(CorvellIO::ReadBytesOrTellWhy("there").value, Content("content"));
  // A missing file is an ordinary answer and goes unlogged; a failing read is logged, with the
  // path and then the reason.
  EXPECT_EQ(CorvellIO::ReadBytesOrTellWhy("missing").error, std::errc::no_such_file_or_directory);
  EXPECT_THAT(log.Lines(), IsEmpty());

  FailEvery(FileOperation::Read);
  EXPECT_EQ(CorvellIO::ReadBytesOrTellWhy("there").error, std::errc::io_error);
  EXPECT_THAT(log.Warnings(), ElementsAre("CorvellIO: Error reading file: " + CorvellIO::FullPath("there"),
                                          StartsWith("CorvellIO: Error reading file msg: ")));
}

TEST_F(Gateway, AStreamCutShortByAnExceptionKeepsTheOldFile) {
  dataFolder.Write("list.xml", "old");
  const auto writeHalf = [] {
    const auto stream = CorvellIO::CreateFileStream("list.xml");
    *stream << "<half";
    // Unwinding destroys the stream before Close() was called, and that must not put the half list
    // in place.
    throw std::runtime_error("cut short");
  };
  EXPECT_THROW(writeHalf(), std::runtime_error);
  EXPECT_EQ(CorvellIO::ReadText("list.xml"), "old");
  // Both kinds of stream come back null on failure, so callers have to check before use.
  EXPECT_EQ(CorvellIO::CreateFileStream("nowhere/list.xml"), nullptr);
  EXPECT_EQ(CorvellIO::ReadFileStream("missing.xml"), nullptr);
}

TEST_F(Gateway, BackgroundWritesOfOnePathLandInOrderHoweverItIsSpelled) {
  // The first write's content waits for the third one's to be made. This can only finish if
  // contents are made side by side, while the files still land in the order of the calls.
  std::promise<void> lastIsMade;
  CorvellIO::WriteInBackground("file", [made = lastIsMade.get_future().share()] {
    made.wait();
    // Four megabytes, so that this write is also the slowest to reach the disk.
    return Bytes(4 << 20);
  });
  // A maker that throws fails its own write alone; the one queued after it still lands.
  const PendingWrite broken = CorvellIO::WriteInBackground("file", []() -> Bytes { throw std::runtime_error("no"); });
  CorvellIO::WriteInBackground("/file", [&] {
    lastIsMade.set_value();
    return Content("last");
  });
  // Also keeps lastIsMade alive for as long as the makers refer to it.
  CorvellIO::WaitForPendingWrites();
  // Compared inside EXPECT_TRUE, so that a mismatch does not print megabytes.
  EXPECT_TRUE(dataFolder.Read("file") == "last");
  EXPECT_FALSE(broken.Wait());
}

TEST_F(Gateway, ReadsListingsDeletesAndQuittingSeePendingWrites) {
  // Takes far longer than the step that follows it.
  const auto save = [](const char* path) {
    CorvellIO::SaveTextureBinary(Bitmap::Filled({1024, 1024}, {}), path, true, 9);
  };
  save("a.raw");
  EXPECT_TRUE(CorvellIO::GetBinaryTexture("a.raw", true));
  save("b.raw");
  EXPECT_THAT(CorvellIO::GetFileList("", "*.raw"), Optional(ElementsAre("a.raw", "b.raw")));
  save("c.raw");
  // Had Delete not waited, the pending write would bring c.raw back after it.
  CorvellIO::Delete("c.raw");
  save("d.raw");
  // Quitting must wait as well, or d.raw would be lost.
  Quit();
  EXPECT_THAT(dataFolder.Files(), ElementsAre("a.raw", "b.raw", "d.raw"));
}

TEST_F(Gateway, TheOutcomeOfABackgroundWriteArrivesInAFrame) {
  std::promise<void> gate;
  // The folder does not exist, so this write is bound to fail once the gate opens.
  const PendingWrite write = CorvellIO::WriteInBackground("nowhere/file", [open = gate.get_future().share()] {
    open.wait();
    return Content("x");
  });
  std::vector<bool> outcomes;
  write.WhenDone(Scene::Root(), [&](bool succeeded) { outcomes.push_back(succeeded); });
  // Would hang here if a write waited for pending writes to other paths, as the gate is still
  // shut.
  EXPECT_TRUE(CorvellIO::WriteText("other", "does not wait for it"));
  RunFrames(2);
  gate.set_value();
  write.Wait();
  // The write is over, yet its callback has not run: it comes in a frame, not from the writing
  // thread, and only once.
  EXPECT_THAT(outcomes, IsEmpty());
  RunFrames(2);
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(Gateway, DeletesAPictureOnlyWhenItWasReadAndIsBad) {
  const ImageImport deleting{.deleteCorrupted = true};
  dataFolder.Write("a.raw", "garbage");
  dataFolder.Write("b.png", "garbage");

  // While reading fails, nothing is known about the content, so even a deleting import must leave
  // both files.
  FailEvery(FileOperation::Read);
  EXPECT_FALSE(CorvellIO::ImportImageToTexture("a", deleting));
  EXPECT_FALSE(CorvellIO::ImportImageToTexture("b", deleting));
  files.StopFailing();
  // Now the garbage is read and recognised, but deletion was not asked for.
  EXPECT_FALSE(CorvellIO::GetBinaryTexture("a.raw", false));
  EXPECT_FALSE(CorvellIO::ImportImageToTexture("b"));
  EXPECT_THAT(dataFolder.Files(), ElementsAre("a.raw", "b.png"));

  EXPECT_FALSE(CorvellIO::GetBinaryTexture("a.raw", true));
  EXPECT_FALSE(CorvellIO::ImportImageToTexture("b", deleting));
  EXPECT_THAT(dataFolder.Files(), IsEmpty());
}

TEST_F(Gateway, ARawFileWinsOverAnImageUntilItTurnsOutCorrupt) {
  Put("page.png", EncodePng(blue));
  CorvellIO::SaveTextureBinary(red, "page.raw", true, 6);
  // Asking for page.png still yields the red page.raw: the extension in the name does not decide.
  const TexturePtr texture = CorvellIO::ImportImageToTexture("page.png", {.filterMode = FilterMode::Point});
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Read(), red);
  EXPECT_EQ(texture->Options().filter, FilterMode::Point);

  dataFolder.Write("page.raw", "garbage");
  // The corrupt raw file costs one failed import; the next one falls back to the PNG.
  EXPECT_FALSE(CorvellIO::ImportImageToBitmap("page"));
  EXPECT_EQ(CorvellIO::ImportImageToBitmap("page"), blue);
}

TEST_F(Gateway, ExportsByEncodingAndFailsWhenItWritesNothing) {
  EXPECT_FALSE(CorvellIO::ExportTextureToImageFormat(red, "page", ImageEncoding::RAW, 90));
  EXPECT_FALSE(CorvellIO::ExportTextureToImageFormat(red, "page", ImageEncoding::Unknown, 90));
  // Any means JPG here, and the extension follows the encoding, so page.png becomes page.jpg.
  EXPECT_TRUE(CorvellIO::ExportTextureToImageFormat(red, "page.png", ImageEncoding::Any, 90));
  EXPECT_THAT(dataFolder.Files(), ElementsAre("page.jpg"));
  // The two bytes that open a JPEG file.
  EXPECT_THAT(dataFolder.Read("page.jpg"), StartsWith("\xFF\xD8"));
  EXPECT_EQ(CorvellIO::ExistsPreferredImage("page"), ImageEncoding::JPG);
}

TEST_F(Gateway, ConvertsAFileOfAnEarlierVersion) {
  Put("old.raw", ReadFixture("texture-legacy.raw"));
  Put("new.raw", ReadFixture("texture.raw"));
  // The earlier version's reader takes only its own format, so a current file gives nothing.
  EXPECT_FALSE(legacy::CorvellIO::GetBinaryTexture("new.raw"));

  Image& holder = Scene::Root().AddChild("Holder").Add<Image>();
  // The picture lands beside its source as a PNG, and the source stays: it is read again below for
  // comparison. The holder is given the picture as its sprite.
  ASSERT_TRUE(CorvellIO::ConvertRawToImageFormat("old.raw", "old.raw", ImageEncoding::PNG, &holder));
  EXPECT_EQ(CorvellIO::ImportImageToBitmap("old", {ImageEncoding::PNG}),
            legacy::CorvellIO::GetBinaryTexture("old.raw").value().ToBitmap());
  EXPECT_EQ(holder.GetSprite().Size(), glm::vec2(3, 2));
}

TEST_F(Gateway, KeepsObjectsCompressedOrPlainAndPassesFailuresOn) {
  const SerializableColor first{1, 0.5f, 0.25f, 1}, second{0, 0, 1, 1};
  // The flags ask for compression and for appending. Compressed and plain objects of one name live
  // in separate files, so color.bytes holds second and then first, and a plain read returns
  // second.
  CorvellIO::WriteObjectToBinaryFile("color", first, true);
  CorvellIO::WriteObjectToBinaryFile("color", second, false, true);
  CorvellIO::WriteObjectToBinaryFile("color", first, false, true);
  EXPECT_EQ(CorvellIO::ReadObjectFromBinaryFile<SerializableColor>("color", true), first);
  EXPECT_EQ(CorvellIO::ReadObjectFromBinaryFile<SerializableColor>("color", false), second);
  EXPECT_EQ(dataFolder.Read("color.bytes").size(), 2 * CorvellIO::ObjectToByteArray(&first)->size());

  Put("map.zip", ReadFixture("colour-ids_data.zip"));
  // The file unpacks well but holds an object of another class.
  EXPECT_THROW(CorvellIO::ReadObjectFromBinaryFile<SerializableColor>("map", true), CorruptData);
  EXPECT_THROW(CorvellIO::ReadObjectFromBinaryFile<SerializableColor>("missing", true), std::system_error);
}

TEST_F(Gateway, PacksBitsFromTheLowestUp) {
  // Bits 0 and 7 make the first byte 0x81. The ninth bit opens a second byte, 0x01, whose other
  // bits stay zero.
  CorvellIO::SavBitArray({true, false, false, false, false, false, false, true, true}, "bits");
  EXPECT_EQ(Decompress(CorvellIO::ReadBytes("bits").value()), (Bytes{0x81, 0x01}));
}

TEST_F(Gateway, UnzipsOnlyWhatStaysInTheFolder) {
  Put("bad.zip", ReadFixture("escaping.zip"));
  Put("good.zip", ReadFixture("saved-files.zip"));
  EXPECT_THROW(CorvellIO::UnzipFile(dataFolder.Path("bad.zip"), dataFolder.Path("out")), CorruptData);
  EXPECT_THROW(ReadZipArchive(ReadFixture("saved-files.zip"), 125), CorruptData);

  CorvellIO::UnzipFile(dataFolder.Path("good.zip"), dataFolder.Path("out"));
  // Nothing from bad.zip shows up, so the refused archive left no file in the data folder.
  EXPECT_THAT(dataFolder.Files(), ElementsAre("bad.zip", "good.zip", "out/clear/blank.xml", "out/owl.xml"));
  EXPECT_EQ(dataFolder.Read("out/owl.xml"), "<owl/>");
  // Files() names no folders, so the archive's empty one is checked separately.
  EXPECT_TRUE(CorvellIO::DirectoryExists("out/empty"));
}

}  // namespace
}  // namespace coloring
