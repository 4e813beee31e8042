/*
 * Builds the stamp palette in a task and fills in the pictures later. LoadStampTemplates gathers
 * the stamps of the scenario's sheets, ProcessCombinedStampsheet makes the buttons in palette
 * order, and InitiateStamp queues each one in _buttonsWithoutPicture. OnLateUpdate empties that
 * queue as buttons come near the view, but only once the task has ended.
 */
#include "tools/stamp/stamp_controller.h"

#include "engine/widgets/scroll_view.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/settings_theme.h"
#include "tools/stamp/stamp_selection_button.h"
#include "tools/stamp/velkors_scroll_rect_grid_fitter.h"

namespace coloring {

void StampController::LoadStampTemplates() {
  // The flag is set before the work starts, so a second call does nothing even while the first
  // build is still running.
  if (std::exchange(_stampsLoaded, true)) return;
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  _building = StartTask(ProcessCombinedStampsheet(
      LoadStampSheets(SettingsTheme::StampSheetScenarios(), remote.active_stamp_scenario),
      SettingsTheme::IndividualStampSequenceScenarios(), remote.active_individual_stamp_sequence_scenario));
}

std::vector<StampPicture> StampController::LoadStampSheets(const NamesByScenario& sheetScenarios,
                                                           std::int64_t scenario) const {
  std::vector<StampPicture> stamps;
  for (const std::string& sheet : NamesOfScenario(sheetScenarios, scenario)) {
    for (StampPicture& stamp : ListStampPictures(_config.rootFolder + sheet)) stamps.push_back(std::move(stamp));
  }
  return stamps;
}

// The lists are taken by value because the task outlives the call that starts it. The stamp
// pointer below points into its own copy and stays valid across the wait for a frame.
Task StampController::ProcessCombinedStampsheet(std::vector<StampPicture> stamps, NamesByScenario sequenceScenarios,
                                                std::int64_t scenario) {
  const std::vector<std::string> names = PaletteOrder(stamps, NamesOfScenario(sequenceScenarios, scenario));
  for (const std::string& name : names) {
    if (const StampPicture* stamp = FindStampPicture(stamps, name)) {
      // Read anew for each stamp, so SetSlowLoad takes effect in the middle of a build.
      if (_slowLoad) co_await NextFrame();
      // A name without a stamp may be a divider between segments. Only when the fitter refuses it
      // too is it reported, and only in a beta; the build goes on either way.
      InitiateStamp(*stamp);
    } else if (!_config.gridFitter->AddSegmentDivider(name) && AppSettings::IsRunningAsBeta()) {
      Log::Error("MISSING STAMP IndividualStampSequenceScenarios {}: {}", ClampScenario(sequenceScenarios, scenario),
                 name);
    }
  }
  _config.gridFitter->UpdateScrollRect();
}

void StampController::InitiateStamp(const StampPicture& stamp) {
  constexpr glm::vec2 kSquare{1, 1};  // As every stamp is.
  StampSelectionButton& button = _config.buttonTemplate(_config.scrollView->Content());
  button.Initialize(stamp, _config.scrollView);
  _config.gridFitter->AddItem(button.GetNode(), kSquare);
  _buttonsWithoutPicture.emplace_back(button);
}

// A picture is loaded as its button scrolls into view, so the hundreds that are never seen cost no time and no memory.
void StampController::OnLateUpdate() {
  const Node& view = _config.scrollView->GetNode();
  if (_building.IsRunning() || !view.IsActiveInHierarchy()) return;
  // The margin of one view height lets a picture load before its button is scrolled into sight.
  const Rect nearby = view.WorldBounds().Grown(view.WorldBounds().Size().y);
  // A button leaves the list as its picture is shown, so each is loaded once and an idle palette
  // has ever less to check.
  std::erase_if(_buttonsWithoutPicture, [&nearby](const Handle<StampSelectionButton>& button) {
    const bool isNearby = nearby.Contains(button->GetNode().Position());
    if (isNearby) button->ShowPicture();
    return isNearby;
  });
}

}  // namespace coloring
