/*
 * Shows the gallery's share buttons for the apps on the device, and sends a saved drawing to the
 * chosen one. A mode is logged and turned into a method, then the drawing's picture file is looked
 * up and given to Sharing.
 */
#include "services/sharing/social_manager.h"

#include "catalogue/init_coloringpage_index.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/io/corvell_io.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/share_capture.h"
#include "platform/preferences.h"
#include "services/sharing/sharing.h"

namespace coloring {

void SocialManager::OnCreate() {
  Sharing::Initialize();
  // This button is only ever switched on here, so it has to start hidden; the other two are set
  // either way.
  if (Sharing::IsPackageInstalledOnAndroid(sharingMethods::Facebook)) {
    _config.galleryFacebookButton->SetActive(true);
    Preferences::Get().SetInt(pref::kFbInstalled, 1);
  }
  // The preference is never set back here, so the answer stays true after the app has been
  // removed.
  _facebookInstalled = Preferences::Get().GetInt(pref::kFbInstalled) == 1;
  _config.galleryTwitterButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Twitter));
  _config.galleryWhatsappButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Whatsapp));
}

void SocialManager::ShareImageFromGallery(std::string_view mode) {
  ShareImageFromGallery(mode, InitColoringpageIndex::Instance()->CurrentActiveThumbnail);
}

void SocialManager::ShareImageFromGallery(std::string_view mode, const PagePtr& coloringPage) {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ShareColoringPageCanvas, "ShareMethode", mode);
  const std::optional<sharingMethods> target = TargetOfShareMode(mode);
  // A mode without a target ends here with no message, though it has been logged. The puzzle is
  // left out too: its own class calls ShareSavedPicture directly.
  if (target && target != sharingMethods::Puzzle) ShareSavedPicture(coloringPage, ShareMessage(), *target);
}

void SocialManager::ShareSavedPicture(const PagePtr& coloringPage, std::string_view message, sharingMethods method) {
  if (!coloringPage) return Sharing::TellThatSharingFailed();
  // Its save may still be on its way to the disk.
  CorvellIO::WaitForPendingWrites();
  const std::string base = drawing_files::BasePath(*coloringPage) + drawing_files::kPicture;
  // Any encoding will do, since Sharing converts a raw file to JPEG itself.
  const std::optional<std::string> file = CorvellIO::GetValidatedExistingImageFileName(base, ImageEncoding::Any);
  file ? Sharing::ShareImageFileOnAndroidWithMethod(message, *file, method) : Sharing::TellThatSharingFailed();
}

void SocialManager::ShareImageTextureOnAndroidWithMethod(std::string_view message, const Bitmap& image,
                                                         sharingMethods method) {
  Sharing::ShareImageTextureOnAndroidWithMethod(message, image, method);
}

}  // namespace coloring
