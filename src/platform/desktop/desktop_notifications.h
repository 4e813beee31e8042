// Keeps the planned notifications in a file, and shows those that fall due while the app runs in the background.
// Nothing is shown while the app is closed, and a desktop has no remote notifications.
#pragma once

#include <list>

#include "platform/desktop/child_process.h"
#include "platform/notification_service.h"

namespace coloring {

class FileSystem;
class MainThreadQueue;

class DesktopNotifications : public NotificationService {
 public:
  DesktopNotifications(FileSystem& files, MainThreadQueue& completions);
  ~DesktopNotifications() override;

  void RegisterKinds(int kinds) override { _kinds = kinds; }
  int EnabledKinds() const override { return _kinds; }
  std::string Schedule(const Notification& notification) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;
  void ClearShown() override;
  void RegisterForRemote() override;
  void UnregisterForRemote() override {}

  // Often, with the time in microseconds since 1970. What falls due in the foreground, or fell due before the run, is
  // dropped. True if the user has just activated a notification.
  bool Poll(std::int64_t now, bool isInBackground);

  const std::map<std::string, Notification>& Plan() const { return _plan; }

 private:
  struct Shown {
    explicit Shown(const Notification& notification);

    Notification notification;
    ChildProcess program;
  };

  std::string PlanPath() const;
  void StorePlan();

  FileSystem& _files;
  MainThreadQueue& _completions;
  std::map<std::string, Notification> _plan;  // By identifier.
  bool _isPlanStored = true;
  int _kinds = 0;
  std::optional<std::int64_t> _firstPoll;
  std::list<Shown> _shown;
};

}  // namespace coloring
