#include "platform/desktop/desktop_services.h"

#include <malloc.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "platform/desktop/resource_folder.h"

namespace coloring {
namespace {

constexpr std::size_t kAnalyticsFileBytes = 512 << 10;

std::string OrShippedFile(const std::string& remoteConfigSource) {
  return remoteConfigSource.empty() ? ResourceFolder() + "/config/remote_config.json" : remoteConfigSource;
}

// Left to itself, the C library soon serves blocks the size of a drawing from the heap too, where they leave holes that
// grow with every save. Blocks above a fixed threshold are mapped apart and go back to the system when they are freed,
// unless a free block of the heap can hold them: that one serves first.
void KeepPicturesOffTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 3 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);  // Room for thumbnails to come and go without fresh pages each time.
}

}  // namespace

DesktopServices::DesktopServices(const Config& config)
    : _files(config.dataFolder),
      _lock(_files),
      _preferences(_files.InternalFolder() + "/preferences.sqlite"),
      _remoteConfig({.source = OrShippedFile(config.remoteConfigSource)}, _files, _completions),
      _appAnalytics({_files.InternalFolder() + "/app_analytics.jsonl", kAnalyticsFileBytes}, _completions),
      _socialAnalytics({_files.InternalFolder() + "/social_analytics.jsonl", kAnalyticsFileBytes}, _completions),
      _urlOpener(config.storeUrl),
      _notifications(_files, _completions),
      _dialogs(_completions) {
  KeepPicturesOffTheHeap();
}

void DesktopServices::Connect() {
  FileSystem::Connect(_files);
  Preferences::Connect(_preferences);
  Device::Connect(_device);
  RemoteConfig::Connect(_remoteConfig);
  AppAnalytics::Connect(_appAnalytics);
  SocialAnalytics::Connect(_socialAnalytics);
  UrlOpener::Connect(_urlOpener);
  ShareSheet::Connect(_shareSheet);
  NotificationService::Connect(_notifications);
  AdsSdk::Connect(_ads);
  ReviewClient::Connect(_dialogs);
  PermissionPlugin::Connect(_dialogs);
}

void DesktopServices::DeliverCompletions() {
  _completions.Deliver();
  _shareSheet.Poll();
}

bool DesktopServices::PollNotifications() {
  return _notifications.Poll(Clock::UnixMicroseconds(), Application::IsPaused());
}

}  // namespace coloring
