/*
 * Turns a bitmap, an image file or a text into a share intent for one app or for the chooser.
 * Pictures meet in ShareJpeg, which writes them to a temporary file, and then join the texts in
 * Send, which checks the target and passes the intent to the share sheet. The package table, the
 * last file name and the file counter are shared state, and the table is filled on first use.
 */
#include "services/sharing/sharing.h"

#include "engine/core/log.h"
#include "engine/gfx/image_codec.h"
#include "foundation/helpers/store_links.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/io/corvell_io.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/save_load.h"
#include "platform/file_system.h"
#include "platform/share_sheet.h"

namespace coloring {
namespace {

constexpr std::string_view kShareFolder = "tempshare";
constexpr int kJpegQuality = 75;

std::string TempSharePath() { return CorvellIO::GetCombinedPath(FileSystem::Get().InternalFolder(), kShareFolder); }

bool GoesThroughChooser(sharingMethods method) {
  return method == sharingMethods::Email || method == sharingMethods::General;
}

}  // namespace

void Sharing::Initialize() {
  // The flag is set before the work, so a repeated call returns at once and the subscription below
  // is made only once.
  if (std::exchange(_state->isInitDone, true)) return;
  RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(&*_state, SetPuzzlePackage);
  _state->packagenames = {{sharingMethods::Facebook, "com.facebook.katana"},
                          {sharingMethods::Whatsapp, "com.whatsapp"},
                          {sharingMethods::Twitter, "com.twitter.android"}};
  // Must follow the assignment above, which replaces the whole table and would wipe this entry. It
  // runs again whenever remote settings are retrieved, as the name comes from them.
  SetPuzzlePackage();
}

const std::map<sharingMethods, std::string>& Sharing::Packagenames() {
  Initialize();
  return _state->packagenames;
}

void Sharing::SetPuzzlePackage() {
  _state->packagenames[sharingMethods::Puzzle] = RemoteSettings::Settings().puzzle_package_name;
}

bool Sharing::IsPackageInstalledOnAndroid(sharingMethods method) {
  // Comes first, because these methods have no entry in the table and at() would throw for them.
  if (GoesThroughChooser(method)) return true;
  const std::string& package = Packagenames().at(method);
  // The puzzle's name comes from the remote settings, so its form is checked before the device is
  // asked about it.
  return IsPackageId(package) && VelkorsDeviceInfo::IsAppInstalled(package);
}

// The third call in a run gives "my-artwork-3.jpg", for "jpg" and ".jpg" alike. The previous file
// is removed only now, so until the next share it stays there for the app that received it.
std::string Sharing::getNewFileNameAndDeleteOldFile(std::string_view extension) {
  if (!_state->lastFileName.empty()) FileSystem::Get().Remove(TempSharePath() + "/" + _state->lastFileName);
  _state->lastFileName =
      fmt::format("my-artwork-{}{}{}", ++_state->fileNumber, extension.starts_with('.') ? "" : ".", extension);
  return _state->lastFileName;
}

void Sharing::ShareImageTextureOnAndroidWithMethod(std::string_view message, const Bitmap& image,
                                                   sharingMethods method) {
  ShareJpeg(message, EncodeJpeg(image, kJpegQuality), method);
}

void Sharing::ShareImageFileOnAndroidWithMethod(std::string_view message, std::string imageFileName,
                                                sharingMethods method) {
  if (imageFileName.ends_with(CorvellIO::FILE_EXTENSION_RAW)) {
    // The exchange keeps the raw name as the input of the conversion, and leaves the JPEG name as
    // the path that is read below.
    const std::string raw = std::exchange(
        imageFileName, CorvellIO::RemoveExtensionFromFilePath(imageFileName) + CorvellIO::FILE_EXTENSION_JPG);
    if (!SaveLoad::ConvertRawToImageFormat(raw, imageFileName, ImageEncoding::JPG)) return TellThatSharingFailed();
  }
  // A file that cannot be read becomes empty bytes, which ShareJpeg reports as a failure.
  ShareJpeg(message, CorvellIO::ReadBytes(imageFileName).value_or(Bytes()), method);
}

void Sharing::ShareJpeg(std::string_view message, ByteView jpeg, sharingMethods method) {
  if (jpeg.empty()) return TellThatSharingFailed();
  FileSystem& files = FileSystem::Get();
  const std::string name = getNewFileNameAndDeleteOldFile("jpg");
  std::error_code error = files.MakeFolder(TempSharePath());
  // Skipped when the folder could not be made, so that the first error is the one logged.
  if (!error) error = files.Write(TempSharePath() + "/" + name, jpeg);
  if (!error) return ShareImageAndTextThroughFileProvider(name, files.InternalFolder(), kShareFolder, message, method);
  Log::Warning("Sharing: cannot write {}: {}", name, error.message());
  TellThatSharingFailed();
}

void Sharing::ShareImageAndTextThroughFileProvider(std::string_view fileName, std::string_view basePathName,
                                                   std::string_view folderName, std::string_view message,
                                                   sharingMethods method) {
  // For pictures from ShareJpeg, these parts must join to the path it has just written.
  Send("image/jpeg", CorvellIO::GetCombinedPath(basePathName, folderName, fileName), message, method);
}

void Sharing::ShareTextOnAndroidWithMethod(std::string_view message, sharingMethods method) {
  Send("text/plain", "", message, method);
}

void Sharing::Send(std::string type, std::string file, std::string_view message, sharingMethods method) {
  if (!IsPackageInstalledOnAndroid(method)) return TellThatSharingFailed();
  ShareIntent intent{.type = std::move(type), .file = std::move(file), .text = std::string(message)};
  // Replaces the caller's content type, while the file and the text stay as they are.
  if (method == sharingMethods::Email) intent.type = ShareIntent::kMailType;
  if (GoesThroughChooser(method)) {
    intent.chooserTitle = "Share";
  } else {
    // The check at the top has already looked this method up, so the entry exists.
    intent.target = Packagenames().at(method);
  }
  ShareSheet::Get().Send(intent, TellThatSharingFailed);
}

void Sharing::TellThatSharingFailed() { PopupLayer::Get().ShowNotificationBasedOnTerm("Popup_message_share_failed"); }

}  // namespace coloring
