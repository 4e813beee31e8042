// The consent panel. It stands outside the popup layer, and stays until the user accepts.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class PopupPrivacyPolicy : public Component {
 public:
  static bool IsConsentNeeded();

  void Btn_Accept();
  void Btn_PrivacyPolicy();
  void Btn_TermsOfService();

 private:
  void OnEnable() override;
};

}  // namespace coloring
