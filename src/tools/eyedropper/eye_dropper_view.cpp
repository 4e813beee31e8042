/*
 * Pops the bubble open and shut and blends its indicator from one picked colour to the next.
 */
#include "tools/eyedropper/eye_dropper_view.h"

#include "engine/core/log.h"
#include "engine/scene/node_tweens.h"

namespace coloring {

void EyeDropperView::SetActive(bool state) {
  // The eyedropper calls this on every move of a pick, so a repeated state must not restart the
  // animation.
  if (std::exchange(_isShown, state) == state) return;
  Node& bubble = GetNode();
  // A closing animation still running would otherwise switch off a bubble that was just reopened.
  Tweens::Kill(bubble);
  if (state) {
    bubble.SetScale(glm::vec2(0.4f));
    bubble.SetActive(true);
    TweenScale(bubble, 1, 0.13f);
    ShowColorAtOnce(kWhite);
  } else {
    TweenScale(bubble, 0.6f, 0.1f).OnComplete([this] {
      GetNode().SetActive(false);
      ShowColorAtOnce(kWhite);
    });
  }
}

void EyeDropperView::SetPosition(glm::vec2 screenPosition) { GetNode().SetPosition(screenPosition); }

void EyeDropperView::SetColor(Color col) {
  if (NearlyEqual(_color, col)) return;
  // Opening resets the colour to white, so the first colour of a pick appears at once and later
  // ones blend.
  if (NearlyEqual(std::exchange(_color, col), kWhite)) {
    ShowColorAtOnce(col);
  } else {
    Tweens::Kill(*_config.colorIndicator);
    TweenColor(*_config.colorIndicator, col, 0.4f);
  }

  constexpr Color kGrey{0.5f, 0.5f, 0.5f};
  const Hsv hsv = col.ToHsv();
  Log::Info("{} - {} - {}", hsv.h, hsv.s, hsv.v);
  _config.background->SetColor(hsv.s < 0.3f && hsv.v > 0.9f ? kGrey : kWhite);
}

void EyeDropperView::ShowColorAtOnce(Color color) {
  Tweens::Kill(*_config.colorIndicator);
  _config.colorIndicator->SetColor(_color = color);
}

}  // namespace coloring
