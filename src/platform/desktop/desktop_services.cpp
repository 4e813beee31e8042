#include "platform/desktop/desktop_services.h"

#include "platform/desktop/resource_folder.h"

namespace coloring {
namespace {

constexpr std::size_t kAnalyticsFileBytes = 512 << 10;

std::string OrShippedFile(const std::string& remoteConfigSource) {
  return remoteConfigSource.empty() ? ResourceFolder() + "/config/remote_config.json" : remoteConfigSource;
}

}  // namespace

DesktopServices::DesktopServices(const Config& config)
    : _files(config.dataFolder),
      _lock(_files),
      _preferences(_files.InternalFolder() + "/preferences.sqlite"),
      _remoteConfig({.source = OrShippedFile(config.remoteConfigSource)}, _files, _completions),
      _appAnalytics({_files.InternalFolder() + "/app_analytics.jsonl", kAnalyticsFileBytes}, _completions),
      _socialAnalytics({_files.InternalFolder() + "/social_analytics.jsonl", kAnalyticsFileBytes}, _completions),
      _urlOpener(config.storeUrl) {}

void DesktopServices::Connect() {
  FileSystem::Connect(_files);
  Preferences::Connect(_preferences);
  Device::Connect(_device);
  RemoteConfig::Connect(_remoteConfig);
  AppAnalytics::Connect(_appAnalytics);
  SocialAnalytics::Connect(_socialAnalytics);
  UrlOpener::Connect(_urlOpener);
}

}  // namespace coloring
