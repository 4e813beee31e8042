// Keeps the remote keys up to date: applies the values of the last run, then fetches fresh ones.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/remote/remote_definitions.h"

namespace coloring {

class RemoteSettings : public Component {
 public:
  // Every fetch asks the server.
  static constexpr double intervalHoursBetweenFetches = 0;

  // After each application of remote values; true while they are still those kept from an earlier run.
  static inline StaticEvent<bool> OnRemoteSettingsRetrieved;

  // Read a key at the moment it is needed: it holds its built-in default until remote values arrive.
  static RemoteDefinitions& Settings() { return *_settings; }

  bool IsDataRetrievedFromRemote() const { return _isDataRetrievedFromRemote; }

  void InitializeRemoteSettings();

  // False, and nothing is fetched, while the analytics service is not ready.
  bool FetchDataAsync();

  void LoadRemoteToLiveSettings();

  // In a beta build, logs the active remote keys and the local ones with their values.
  static void LogAllSettings();

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  Task CompleteFetchWhenItEnds();
  void FetchComplete();

  static inline PerRun<RemoteDefinitions> _settings;
  bool _isDataRetrievedFromRemote = false;
  TaskHandle _fetch;
};

}  // namespace coloring
