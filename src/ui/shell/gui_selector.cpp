/*
 * Leaves two steps to the delayed start: one creates the coloring UI under its parent and stores
 * the node, the other initializes the controller found in it, so it has to run second.
 */
#include "ui/shell/gui_selector.h"

#include "catalogue/startup/app_start_delayed_method_handler.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void GUISelector::OnCreate() {
  AppStartDelayedMethodHandler::AddMethod([this] { InstantiateColoringUI(); });
  AppStartDelayedMethodHandler::AddMethod([this] { InitializeColoringUI(); });
}

void GUISelector::InstantiateColoringUI() {
  _instance = _config.coloringUiTemplate(*_config.parent);
  _instance->SetActive(true);
}

void GUISelector::InitializeColoringUI() { _instance->GetInChildren<UI2020MainController>()->Initialize(); }

}  // namespace coloring
