/*
 * Puts the sharing, ads, review and notification components on one node and connects three of them
 * to ports, through which the canvas code reaches ads and the review prompt without knowing these
 * classes.
 */
#include "app/wiring/services.h"

#include "app/screens/service_popups.h"
#include "services/ads/ads_sdk_adapter.h"
#include "services/ads/advertising_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/review_rate_manager.h"
#include "services/sharing/puzzle.h"

namespace coloring {

void BuildServices(Node& scene, Node& guiContainer, Node& popupLayer) {
  Node& services = scene.AddChild("Services");
  PictureSharing::Connect(services.Add<SocialManager>(BuildServicePopups(popupLayer)));
  services.Add<Puzzle>();

  // Has to exist before the advertising manager, whose Config refers to it.
  auto& adapter = services.Add<AdsSdkAdapter>(AdsSdkAdapter::Config{});
  Interstitials::Connect(services.Add<AdvertisingManager>(AdvertisingManager::Config{guiContainer, adapter}));
  ReviewPrompt::Connect(services.Add<ReviewRateManager>());
  services.Add<LocalNotificationManager>(LocalNotificationManager::Config{});
}

}  // namespace coloring
