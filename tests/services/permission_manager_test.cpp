/*
 * The fixture is the plugin itself: it keeps the callback of the last request, so the test picks
 * the moment and the text of each answer.
 */
#include "services/permission_manager.h"

#include <gmock/gmock.h>

#include "platform/permission_plugin.h"
#include "support/engine_test.h"

namespace coloring {
namespace {

class Permissions : public EngineTest, public PermissionPlugin {
 protected:
  void grantPermission(int /*permission*/, std::function<void(std::string_view)> onAnswer) override {
    answer = std::move(onAnswer);
  }

  std::function<void(std::string_view)> answer;
};

TEST_F(Permissions, OnlyTheExactAnswerGrantsAndNobodyNeedsToListen) {
  PermissionPlugin::Connect(*this);
  PermissionManager::GrantPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE);
  // No callback of the test's is set yet, so this answer shows that a grant without a listener
  // passes.
  answer(PERMISSION_GRANTED);

  std::vector<bool> granted;
  *PermissionManager::PermissionRequestCallback = [&](bool isGranted) { granted.push_back(isGranted); };
  // The last message differs from the first in letter case alone, and counts as a refusal.
  for (const char* message : {"PERMISSION_GRANTED", "PERMISSION_DENIED", "permission_granted"}) {
    PermissionManager::GrantPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE);
    answer(message);
  }
  EXPECT_THAT(granted, testing::ElementsAre(true, false, false));
  // Four requests have been made by now, and they share one manager node.
  EXPECT_EQ(Scene::Root().GetAllInChildren<PermissionManager>().size(), 1);
}

}  // namespace
}  // namespace coloring
