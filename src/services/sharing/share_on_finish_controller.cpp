#include "services/sharing/share_on_finish_controller.h"

#include "foundation/analytics/analytics_handler.h"
#include "foundation/storage/save_load.h"
#include "services/sharing/puzzle.h"
#include "services/sharing/sharing.h"

namespace coloring {

void ShareOnFinishController::Config::ShowThoseInstalled() const {
  FBButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Facebook));
  WhatsAppButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Whatsapp));
}

void ShareOnFinishController::SharePageWithMethod(const std::string& method) {
  SaveLoad::Instance()->ShareOnNextFrame(method);
  AnalyticsHandler::LogAction(action_category::kShareOnFinish, "Share Button " + method);
}

void ShareOnFinishController::TryPuzzle() {
  AnalyticsHandler::LogAction(action_category::kShareOnFinish, "Puzzle Button ");
  Puzzle::Instance()->puzzleFromCanvas();
}

}  // namespace coloring
