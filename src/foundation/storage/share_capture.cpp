#include "foundation/storage/share_capture.h"

#include <algorithm>
#include <array>

#include "engine/text/localization.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/picture_sharing.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/settings/settings_theme.h"

namespace coloring {
namespace {

struct ShareMode {
  std::string_view name;
  sharingMethods target;
};

constexpr auto kShareModes = std::to_array<ShareMode>({
    {"all", sharingMethods::General},
    {"face", sharingMethods::Facebook},
    {"mail", sharingMethods::Email},
    {"twit", sharingMethods::Twitter},
    {"whatsapp", sharingMethods::Whatsapp},
    {"puzzle", sharingMethods::Puzzle},
});

std::string MessageFor(sharingMethods target) {
  if (target == sharingMethods::Facebook) return SettingsTheme::AppHttpUrl();
  return Localization::Translate("Sharing_Message").value_or("Try this app: ") + SettingsTheme::AppHttpUrl();
}

}  // namespace

Bitmap FetchTextureFullShare() { return CanvasCapture::Get().Capture(CaptureContent::WholePicture); }

Bitmap FetchTextureFullPuzzle() {
  const Bitmap picture = FetchTextureFullShare();
  const glm::ivec2 square(std::min(picture.Width(), picture.Height()));
  return picture.Cropped({(picture.size - square) / 2, square});
}

void ShareOpenDrawing(std::string_view mode) {
  PopupLayer& popups = PopupLayer::Get();
  popups.ShowWait(true);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ShareColoringPageGallery, "ShareMode", mode);

  const auto* const match = std::ranges::find(kShareModes, mode, &ShareMode::name);
  PictureSharing* const sharing = PictureSharing::Find();
  // A drawing that could not be loaded has no picture.
  if (match == kShareModes.end() || !sharing || !CanvasCapture::Get().CurrentDrawing()) {
    popups.ShowNotificationBasedOnTerm("Popup_message_share_failed");
  } else {
    const Bitmap picture = match->target == sharingMethods::Puzzle ? FetchTextureFullPuzzle() : FetchTextureFullShare();
    sharing->ShareImageTextureOnAndroidWithMethod(MessageFor(match->target), picture, match->target);
  }
  // A change of focus closes it too, but not every target takes the focus.
  popups.ShowWait(false);
}

Task ShareOpenDrawingOnNextFrame(std::string mode) {
  CanvasCapture::Get().SetVisibilityPictureFrame(false);
  PopupLayer::Get().CloseAllPopups();
  PopupLayer::Get().ShowWait(true);
  co_await NextFrame();
  ShareOpenDrawing(mode);
  CanvasCapture::Get().SetVisibilityPictureFrame(true);
  CanvasCapture::Get().ResetZoom();
}

}  // namespace coloring
