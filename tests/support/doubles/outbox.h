// Takes the place of every service through which something would leave the app, and records it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/notification_service.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"

namespace coloring {

class RecordedLinks : public UrlOpener {
 public:
  std::vector<std::string> opened;

  void Open(std::string_view url) override { opened.emplace_back(url); }
};

class RecordedShares : public ShareSheet {
 public:
  std::vector<ShareIntent> sent;
  // Belongs to the latest share alone, as each Send() replaces it. A test calls it to play a
  // failure.
  Action failTheLast;

  void Send(const ShareIntent& intent, Action onFailed) override {
    sent.push_back(intent);
    failTheLast = std::move(onFailed);
  }
};

class RecordedNotifications : public NotificationService {
 public:
  std::map<int, Notification> planned;  // In the order of scheduling.

  void RegisterKinds(int kinds) override { _kinds = kinds; }
  // Every kind that was registered counts as enabled, as if the user had agreed to all.
  int EnabledKinds() const override { return _kinds; }
  bool refuses = false;

  std::string Schedule(const Notification& notification) override {
    // Thrown before an id is taken, so a refused notification leaves neither an entry nor a gap in
    // the ids.
    if (refuses) throw std::runtime_error("The planner is full");
    // Ids start at 1 and are not used again, even after CancelAll(), so an old id cannot cancel a
    // newer notification. After "1" and "2", cancelling "1" makes the next one "3".
    planned[++_lastId] = notification;
    return std::to_string(_lastId);
  }
  // An unknown number erases nothing, but std::stoi throws on an id that does not start with a
  // number.
  void Cancel(const std::string& id) override { planned.erase(std::stoi(id)); }
  void CancelAll() override { planned.clear(); }
  void ClearShown() override {}
  void RegisterForRemote() override {}
  void UnregisterForRemote() override {}

 private:
  int _kinds = 0;
  int _lastId = 0;
};

struct Outbox {
  RecordedLinks links;
  RecordedShares shares;
  RecordedNotifications notifications;

  // In place of whatever was connected.
  void Connect() {
    UrlOpener::Connect(links);
    ShareSheet::Connect(shares);
    NotificationService::Connect(notifications);
  }
};

}  // namespace coloring
