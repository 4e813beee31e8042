// Every platform service, as a Linux desktop provides it, for one run on one data folder. They must outlive the engine.
#pragma once

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/main_thread_queue.h"
#include "platform/desktop/picture_ads.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/desktop/silent_dialogs.h"
#include "platform/desktop/sqlite_preferences.h"

namespace coloring {

class DesktopServices {
 public:
  struct Config {
    std::string dataFolder;
    std::string remoteConfigSource;  // The shipped file, if empty.
    std::string storeUrl;
  };

  // Throws HostError.
  explicit DesktopServices(const Config& config);

  // Once the engine exists.
  void Connect();

  // Between frames: hands the app what has been completed for it.
  void DeliverCompletions();

  // Also while the app is paused. True if the user has just activated one.
  bool PollNotifications();

  // So that the next delivery does not depend on how fast a thread ran.
  void WaitForBackgroundWork() { _remoteConfig.WaitForFetch(); }

  MainThreadQueue& Completions() { return _completions; }

 private:
  MainThreadQueue _completions;
  PosixFileSystem _files;
  InstanceLock _lock;  // Ahead of everything that opens a file.
  SqlitePreferences _preferences;
  DesktopDevice _device;
  DesktopRemoteConfig _remoteConfig;
  FileAppAnalytics _appAnalytics;
  FileSocialAnalytics _socialAnalytics;
  DesktopUrlOpener _urlOpener;
  DesktopShareSheet _shareSheet;
  DesktopNotifications _notifications;
  PictureAds _ads;
  SilentDialogs _dialogs;
};

}  // namespace coloring
