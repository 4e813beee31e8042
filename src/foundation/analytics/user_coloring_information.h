// What the user did with the page that is open; reported when the page is saved.
#pragma once

#include <string>

namespace coloring {

struct UserColoringInformation {
  static constexpr const char* kUnknown = "Unknown";

  std::string ColoringName = kUnknown;
  std::string ColoringType = kUnknown;
  float StartTime = 0;  // Real seconds since the app started.

  bool UsedLineTool = false;
  bool UsedTextTool = false;
  bool UsedStampTool = false;
  bool UsedZoom = false;
  bool UsedEyeDropper = false;
  bool UsedFinishBtn = false;
  bool UsedHomeBtn = false;
  bool UsedBackBtnNormalColoring = false;
  bool ChangedGradient = false;
  bool CreatedCustomColor = false;
  bool NewPainting = false;
  bool AlreadyFinishedBefore = false;
  int FillAreasCreated = 0;
  int NumberOfStampsAdded = 0;
};

}  // namespace coloring
