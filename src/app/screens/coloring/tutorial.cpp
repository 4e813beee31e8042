/*
 * Draws the tutorial's pointing hands and turns the animator's boolean parameters into their
 * gestures: tap, finger down, finger up and pinch. A Finger poses its picture and mark directly or
 * starts an endless tween on its root node, and Rest ends that tween. The hand manager and the
 * tutorial manager are set up on top of this.
 */
#include "app/screens/coloring/tutorial.h"

#include "app/kit/shapes.h"
#include "engine/scene/node_tweens.h"
#include "ui/tutorial/ui2020_tutorial_manager.h"

namespace coloring {
namespace {

using State = HandManager::AnimationState;

// Used as the picture's pivot: 40% across and 91% up, so the finger and not the picture's middle
// lands on the node's origin and stays there when the picture is scaled.
constexpr glm::vec2 kFingertip{0.4f, 0.91f};  // Within the picture.
constexpr float kHandHeight = 132;
constexpr float kMarkSize = 44;
constexpr float kStrokeSeconds = 0.6f;

// A hand with its fingertip at the node's origin, over the mark that its touch makes.
class Finger {
 public:
  Finger(Node& parent, std::string name) : _root(parent.AddChild(std::move(name), Placement::Centered({}))) {
    RoundedRect& mark =
        kit::AddDisc(*_root, "Mark", Placement::Centered(glm::vec2(kMarkSize)), theme::kAccent.WithAlpha(0.45f));
    mark.SetBorder({3, kWhite});
    _mark = mark.GetNode();
    _picture = kit::AddPicture(*_root, "Pictures/tutorial_hand", Placement::Centered(glm::vec2(kHandHeight))).GetNode();
    _picture->SetPivot(kFingertip);
    Rest();
  }

  Node& Root() const { return *_root; }

  // From 0, hovering, to 1, on the glass.
  void Press(float depth) const {
    // Squaring the depth makes the mark appear late: halfway down, the hand has covered half its
    // way but the mark has an opacity of just 0.25.
    _picture->SetAnchoredPosition(glm::vec2(7, -12) * (1 - depth));
    _picture->SetScale(glm::vec2(Lerp(1.1f, 0.96f, depth)));
    _mark->SetScale(glm::vec2(Lerp(0.3f, 1, depth * depth)));
    _mark->SetOpacity(depth * depth);
  }

  void Rest() const {
    // The tween has to go first, or it would overwrite the resting pose. Position and scale are
    // reset because Spread changes both.
    Tweens::Kill(*_root);
    _root->SetAnchoredPosition({});
    _root->SetScale({1, 1});
    Press(0);
  }

  void Tap() const {
    // Captures a copy of the Finger, which is three handles, because the tween outlives the local
    // objects in AddHand.
    BackAndForth([*this](float t) { Press(t); });
  }

  // The left hand is the right one mirrored.
  void Spread(glm::vec2 direction) const {
    // direction.x must be 1 or -1, since it is also the horizontal scale. The finger stays pressed
    // and slides: for {1, 0.35} from (22, 7.7) to (62, 21.7) and back.
    _root->SetScale(glm::vec2(direction.x, 1) * 0.62f);
    Press(1);
    BackAndForth([*this, direction](float t) { _root->SetAnchoredPosition(direction * Lerp(22, 62, t)); });
  }

 private:
  void BackAndForth(std::function<void(float)> pose) const {
    Tween(*_root, kStrokeSeconds, std::move(pose)).Eased(Ease::InOutSine).Repeat(Tween::kForever, true);
  }

  Handle<Node> _root;
  Handle<Node> _mark;
  Handle<Node> _picture;
};

Node& AddHand(Node& parent) {
  Node& hand = parent.AddChild("TutorialHand", Placement::Centered({}));
  const Finger left(hand, "LeftHand"), right(hand, "RightHand");
  left.Root().SetActive(false);

  auto& animator = hand.Add<Animator>();
  animator.OnBool(HandManager::ParameterOf(State::Tap), [right](bool on) { on ? right.Tap() : right.Rest(); });
  animator.OnBool(HandManager::ParameterOf(State::FingerDown), [right](bool on) { right.Press(on ? 1 : 0); });
  animator.OnBool(HandManager::ParameterOf(State::FingerUp), [right](bool) { right.Press(0); });
  // Ending a pinch also rests the right hand, which would stop a tap that had already begun.
  animator.OnBool(HandManager::ParameterOf(State::Pinch), [left, right](bool on) {
    left.Root().SetActive(on);
    on ? left.Spread({-1, -0.35f}) : left.Rest();
    on ? right.Spread({1, 0.35f}) : right.Rest();
  });
  return hand;
}

}  // namespace

void BuildTutorial(Node& parent, Node& shade, Node& controllers) {
  // Leaves out the bottom bar, so that the centre given to the manager is that of the area above
  // it.
  Node& tutorial = parent.AddChild("Tutorial", Placement::Fill({.bottom = theme::kBottomBarHeight}));
  controllers.Add<UI2020TutorialManager>(
      UI2020TutorialManager::Config{.handManager = tutorial.Add<HandManager>(AddHand(tutorial)),
                                    .centerOfCanvas = tutorial,
                                    .SpecificColorButton = shade});
}

}  // namespace coloring
