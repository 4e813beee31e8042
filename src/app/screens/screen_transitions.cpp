/*
 * Gives an animator three triggers, each of which moves the index and the page lists to their
 * places by tweening their positions. A panel that is out of sight is also inactive, and both
 * slides read that flag to decide where to start or whether to move at all. The canvas itself is
 * not moved; it is uncovered as the two panels leave.
 */
#include "app/screens/screen_transitions.h"

#include "engine/scene/node_tweens.h"
#include "ui/navigation/window_manager.h"

namespace coloring {
namespace {

constexpr float kSlideSeconds = 0.25f;

// The screens stand in a row: the index, the page lists, the canvas.
enum class Side { Left = -1, Right = 1 };

// One panel width to the given side: a panel 400 wide goes to x = -400 on the left and 400 on the
// right.
glm::vec2 Beyond(const Node& panel, Side side) { return {static_cast<float>(side) * panel.Size().x, 0}; }

// The old tween is killed first, since a slide out that went on would switch the panel off when it
// completes. Only an inactive panel is put at the side; one caught halfway turns back from where
// it is, without a jump.
void SlideIn(Node& panel, Side from) {
  Tweens::Kill(panel);
  if (!panel.IsActiveSelf()) panel.SetAnchoredPosition(Beyond(panel, from));
  panel.SetActive(true);
  TweenAnchoredPosition(panel, {0, 0}, kSlideSeconds).Eased(Ease::OutCubic);
}

// A hidden panel is left alone, so a trigger may name panels that are already gone. The panel is
// switched off only when the slide ends, to stay visible on its way.
void SlideOut(Node& panel, Side to) {
  Tweens::Kill(panel);
  if (!panel.IsActiveSelf()) return;
  TweenAnchoredPosition(panel, Beyond(panel, to), kSlideSeconds).Eased(Ease::OutCubic).OnComplete([&panel] {
    panel.SetActive(false);
  });
}

}  // namespace

Animator& BuildScreenTransitions(Node& screens, Node& index, Node& pageLists) {
  pageLists.SetActive(false);
  auto& animator = screens.Add<Animator>();
  animator.OnTrigger(WindowManager::kShowIndex, [&index, &pageLists] {
    SlideIn(index, Side::Left);
    SlideOut(pageLists, Side::Right);
  });
  animator.OnTrigger(WindowManager::kShowColoringPages, [&index, &pageLists] {
    SlideOut(index, Side::Left);
    SlideIn(pageLists, Side::Right);
  });
  // Works from either screen, for the one that is hidden is skipped. The page lists leave to the
  // left here, as the canvas stands to their right, yet they start from the right when they are
  // next shown.
  animator.OnTrigger(WindowManager::kShowCanvas, [&index, &pageLists] {
    SlideOut(index, Side::Left);
    SlideOut(pageLists, Side::Left);
  });
  return animator;
}

}  // namespace coloring
