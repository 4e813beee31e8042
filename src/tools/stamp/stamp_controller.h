// The stamp palette: a button for every stamp of the chosen sheets, built once, a little at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "tools/stamp/stamp_sheets.h"

namespace coloring {

class ScrollView;
class StampSelectionButton;
class VelkorsScrollRectGridFitter;

class StampController : public Singleton<StampController> {
 public:
  struct Config {
    std::string rootFolder = "Stampsheet/Theme/";
    std::function<StampSelectionButton&(Node& parent)> buttonTemplate;
    Handle<ScrollView> scrollView;
    Handle<VelkorsScrollRectGridFitter> gridFitter;
  };

  // A deselected stamp takes the size of the one before it, and a quarter turn, when it is nearer than this.
  static constexpr float StampClampSizeMaxDifference = 20;
  static constexpr float StampClampRotationMaxDifference = 5;

  static glm::vec2 LastStampSizeDelta() { return *_lastStampSizeDelta; }
  static void SetLastStampSizeDelta(glm::vec2 size) { *_lastStampSizeDelta = size; }

  explicit StampController(Config config) : _config(std::move(config)) {}

  // While it is on, the palette grows by one button a frame; off, the rest come in the next frame.
  void SetSlowLoad(bool slowLoad) { _slowLoad = slowLoad; }

  void LoadStampTemplates();
  std::vector<StampPicture> LoadStampSheets(const NamesByScenario& sheetScenarios, std::int64_t scenario) const;
  Task ProcessCombinedStampsheet(std::vector<StampPicture> stamps, NamesByScenario sequenceScenarios,
                                 std::int64_t scenario);
  void InitiateStamp(const StampPicture& stamp);

 private:
  void OnCreate() override { LoadStampTemplates(); }
  void OnLateUpdate() override;

  static inline PerRun<glm::vec2> _lastStampSizeDelta;

  Config _config;
  bool _stampsLoaded = false;
  bool _slowLoad = true;
  TaskHandle _building;
  std::vector<Handle<StampSelectionButton>> _buttonsWithoutPicture;
};

}  // namespace coloring
