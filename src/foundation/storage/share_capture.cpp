/*
 * Turns a share mode into a target, captures the open drawing and hands picture and text to
 * PictureSharing. ShareOpenDrawingOnNextFrame puts up the wait panel, lets a frame pass and then
 * calls ShareOpenDrawing. That one runs through without a pause and takes the panel down again,
 * whether the picture was handed over or a failure notice was shown.
 */
#include "foundation/storage/share_capture.h"

#include <algorithm>
#include <array>

#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/language_manager.h"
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

}  // namespace

// The match is exact: "face" gives Facebook, while "Face" or an empty text gives nothing.
std::optional<sharingMethods> TargetOfShareMode(std::string_view mode) {
  const auto* const match = std::ranges::find(kShareModes, mode, &ShareMode::name);
  return match == kShareModes.end() ? std::nullopt : std::optional(match->target);
}

std::string ShareMessage() {
  return LanguageManager::GetTranslatedText("Sharing_Message", "Try this app: ") + SettingsTheme::AppHttpUrl();
}

Bitmap FetchTextureFullShare() { return CanvasCapture::Get().Capture(CaptureContent::WholePicture); }

Bitmap FetchTextureFullPuzzle() {
  const Bitmap picture = FetchTextureFullShare();
  const glm::ivec2 square(std::min(picture.Width(), picture.Height()));
  // The crop starts at half of what is left over: a 1200 x 800 picture gives an 800 x 800 square
  // at (200, 0).
  return picture.Cropped({(picture.size - square) / 2, square});
}

void ShareOpenDrawing(std::string_view mode) {
  PopupLayer& popups = PopupLayer::Get();
  popups.ShowWait(true);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ShareColoringPageGallery, "ShareMode", mode);

  const std::optional<sharingMethods> target = TargetOfShareMode(mode);
  // A drawing that could not be loaded has no picture.
  if (target && CanvasCapture::Get().CurrentDrawing()) {
    const Bitmap picture = target == sharingMethods::Puzzle ? FetchTextureFullPuzzle() : FetchTextureFullShare();
    // Facebook gets the bare link, the other targets the invitation that ends in it.
    const std::string message = target == sharingMethods::Facebook ? SettingsTheme::AppHttpUrl() : ShareMessage();
    PictureSharing::Get().ShareImageTextureOnAndroidWithMethod(message, picture, *target);
  } else {
    popups.ShowNotificationBasedOnTerm("Popup_message_share_failed");
  }
  // A change of focus closes it too, but not every target takes the focus.
  popups.ShowWait(false);
}

// A capture shows neither the zoom nor the picture frame, so the view stays as it is.
Task ShareOpenDrawingOnNextFrame(std::string mode) {
  PopupLayer::Get().CloseAllPopups();
  PopupLayer::Get().ShowWait(true);
  co_await NextFrame();
  // The task holds its own copy of the text, so the view passed here is still valid after the
  // wait, when the caller's text may be gone.
  ShareOpenDrawing(mode);
}

}  // namespace coloring
