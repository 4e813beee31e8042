/*
 * Copies the bundled archive to a file through CorvellIO and unpacks that into the app's root
 * folder; if the copy cannot be written, nothing is unpacked.
 */
#include "foundation/io/unzip_saved_files_for_testing.h"

#include "engine/core/resources.h"
#include "foundation/io/corvell_io.h"

namespace coloring {

void UnzipSavedFilesForTesting::UnzipSavedFiles() const {
  constexpr std::string_view kArchive = "savedfiles.zip";
  const std::optional<Bytes> archive = Resources::Read("savedfiles");
  if (!archive || !CorvellIO::WriteBytes(kArchive, *archive)) return;
  CorvellIO::UnzipFile(CorvellIO::FullPath(kArchive), CorvellIO::AppRootDevicePath());
}

}  // namespace coloring
