/*
 * The plan is a map that is loaded at construction, changed in memory and written back by the next
 * poll or by the destructor. Each poll also takes out what is due, starts a program for what is to
 * be shown, and looks at the programs that have ended. A chosen notification is reported through
 * the completion queue, not from within the poll.
 */
#include "platform/desktop/desktop_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/desktop/main_thread_queue.h"
#include "platform/file_system.h"

namespace coloring {

// The field names are the keys in the stored file. Reading needs every one of them, so after a
// rename an older file no longer parses and its whole plan is dropped.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, fireTime, alertBody, contentTitle, tickerText, largeIcon, sound,
                                   actionLabel, userInfo)

// The program stays until the notification is gone, and prints the name of the action that was chosen.
DesktopNotifications::Shown::Shown(const Notification& notification)
    : notification(notification),
      program({"notify-send", "--app-name=Coloring Book", "--icon=coloring-book",
               "--action=default=" + notification.actionLabel, "--", notification.contentTitle, notification.alertBody},
              ChildProcess::Output::Captured) {}

DesktopNotifications::DesktopNotifications(FileSystem& files, MainThreadQueue& completions)
    : _files(files), _completions(completions) {
  const FileResult<Bytes> stored = _files.Read(PlanPath());
  // Without a readable file, as on a first run, the plan stays empty and nothing is logged.
  if (stored.error) return;
  try {
    _plan = nlohmann::json::parse(stored.value).get<decltype(_plan)>();
  } catch (const nlohmann::json::exception& error) {
    Log::Warning("The planned notifications are lost: {}", error.what());
  }
}

DesktopNotifications::~DesktopNotifications() {
  DesktopNotifications::ClearShown();
  StorePlan();
}

std::string DesktopNotifications::Schedule(const Notification& notification) {
  // The search starts at the size of the plan: with "0" and "2" planned it tries "2", which is
  // taken, and returns "3". An identifier can be used again once its notification has left the
  // plan.
  std::size_t number = _plan.size();
  while (_plan.contains(std::to_string(number))) ++number;
  _isPlanStored = false;
  return _plan.emplace(std::to_string(number), notification).first->first;
}

void DesktopNotifications::Cancel(const std::string& id) {
  _plan.erase(id);
  _isPlanStored = false;
}

void DesktopNotifications::CancelAll() {
  _plan.clear();
  _isPlanStored = false;
}

void DesktopNotifications::ClearShown() {
  // The entries stay in the list until a poll sees that their programs have ended.
  for (Shown& shown : _shown) shown.program.Interrupt();
}

void DesktopNotifications::RegisterForRemote() {
  _completions.Post([] { DidFinishRegisterForRemoteNotifications.Raise("", "A desktop has no remote notifications"); });
}

bool DesktopNotifications::Poll(std::int64_t now, bool isInBackground) {
  if (!_firstPoll) _firstPoll = now;
  // With a first poll at 100 and the app in the background at 250, an entry for 90 is dropped, one
  // for 200 is shown, and one for 300 stays.
  const auto due = std::erase_if(_plan, [&](const auto& entry) {
    const Notification& notification = entry.second;
    if (notification.fireTime > now) return false;
    if (isInBackground && notification.fireTime > *_firstPoll) _shown.emplace_back(notification);
    return true;
  });
  // Keeps an earlier false, so a change made since the last poll is written even if nothing is due
  // now.
  _isPlanStored &= due == 0;
  StorePlan();

  bool wasActivated = false;
  _shown.remove_if([&](Shown& shown) {
    // No value means that the program is still running.
    if (!shown.program.Succeeded().has_value()) return false;
    if (!shown.program.CapturedOutput().starts_with("default")) return true;
    // The notification is copied, as its entry is erased before the queue delivers.
    _completions.Post([notification = shown.notification] { DidReceiveLocalNotification.Raise(notification); });
    wasActivated = true;
    return true;
  });
  return wasActivated;
}

std::string DesktopNotifications::PlanPath() const { return _files.InternalFolder() + "/notifications.json"; }

void DesktopNotifications::StorePlan() {
  // The flag is set before the write is tried, so a failing write is logged once for each change
  // and not at every poll.
  if (std::exchange(_isPlanStored, true)) return;
  // Invalid UTF-8 is replaced because the default is to throw, and this also runs in the
  // destructor.
  const std::string text = nlohmann::json(_plan).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const std::error_code error = _files.Replace(PlanPath(), AsBytes(text))) {
    Log::Warning("Cannot keep the planned notifications: {}", error.message());
  }
}

}  // namespace coloring
