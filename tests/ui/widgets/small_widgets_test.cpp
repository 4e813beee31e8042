/*
 * Checks small widgets and the language switch on a simulated device, where the tests themselves
 * control elapsed time, focus, SDK level and language.
 */
#include <gmock/gmock.h>

#include "engine/text/localization.h"
#include "engine/widgets/button.h"
#include "foundation/helpers/language_manager.h"
#include "support/platform_test.h"
#include "ui/widgets/button_click_animation.h"
#include "ui/widgets/disable_object_when.h"
#include "ui/widgets/sprite_swap.h"

namespace coloring {
namespace {

using SmallWidgets = PlatformTest;

TEST_F(SmallWidgets, ASecondClickRestartsThePunchAndItStillEndsAtRest) {
  Node& node = Scene::Root().AddChild("Button", Placement::Centered({200, 200}));
  node.Add<Button>();
  node.Add<ButtonClickAnimation>();
  Tap(node.Position());
  Wait(0.2);
  Tap(node.Position());
  Wait(0.35);
  // This is about 0.55 s after the first tap, when a single punch is already over, as the last
  // check shows for the second tap. Only a restart leaves the scale off 1 here.
  EXPECT_NE(node.Scale(), glm::vec2(1));
  Wait(0.2);
  EXPECT_EQ(node.Scale(), glm::vec2(1));
}

TEST_F(SmallWidgets, OnlyASwappedSpriteTurnsInactiveWhenTheFocusChanges) {
  Node& node = Scene::Root().AddChild("Swap");
  const auto& image = node.Add<Image>();
  auto& swap = node.Add<SpriteSwap>(SpriteSwap::Config{.inactiveColor = kBlack, .activeColor = kWhite});
  swap.SetActive(false);
  GetEngine().SetFocus(false);
  EXPECT_EQ(image.GetColor(), kWhite);
  swap.Swap();
  // The colour is read after a focus change both times; before Swap, the same inactive state left
  // the image white.
  GetEngine().SetFocus(true);
  EXPECT_EQ(image.GetColor(), kBlack);
}

TEST_F(SmallWidgets, TheSdkRuleOverridesTheOtherReasonsToDisableANode) {
  device.sdkLevel = 28;
  const auto staysOn = [](const DisableObjectWhen::Config& config) {
    Node& node = Scene::Root().AddChild("Conditional");
    node.Add<DisableObjectWhen>(config);
    // The node is read after the component was added, so destroyThisObject must not free it within
    // Add.
    return node.IsActiveInHierarchy();
  };
  EXPECT_FALSE(staysOn({.disableWhenNotRunningAsBeta = true}));
  EXPECT_FALSE(staysOn({.disableBelowSDKVersion = 29, .destroyThisObject = true}));
  // SDK 28 meets the minimum of 21, which keeps the node on although the beta rule alone switched
  // it off in the first case.
  EXPECT_TRUE(staysOn({.disableBelowSDKVersion = 21, .disableWhenNotRunningAsBeta = true}));
  EXPECT_TRUE(
      staysOn({.disableWhenRunningAsBeta = true, .disableWhenReviewDone = true, .disableForPackageNames = {""}}));
}

TEST_F(SmallWidgets, TheNextLanguageFollowsTheOneThatIsShown) {
  for (const auto& [ofDevice, next] :
       {std::pair{"it", "nl"}, {"ja", "nl"}, {"", "pt"}, {"de-AT", "fr"}, {"pt-BR", "de"}}) {
    device.language = ofDevice;
    // The restart makes the new device language take effect and drops the selection made by the
    // previous row.
    Restart();
    LanguageManager::Instance()->SelectNextLanguage();
    EXPECT_EQ(Localization::CurrentLanguage().code, next) << ofDevice;
  }
}

}  // namespace
}  // namespace coloring
