/*
 * Fills a row with share targets, each a button with a coloured disc and a caption, spread evenly
 * in the order in which they are added. One share function serves them all: each button binds its
 * own mode to it in advance, while the puzzle has an action of its own. The three buttons for
 * particular apps are hidden and returned, so that the caller can pass them on to whatever shows
 * them.
 */
#include "app/screens/share_buttons.h"

#include "app/kit/buttons.h"
#include "app/kit/text.h"
#include "engine/widgets/linear_layout.h"
#include "services/sharing/puzzle.h"

namespace coloring {
namespace {

// The name is used twice, for the button's node and for its caption: "ShareMail" shows the term
// Finish_ShareMail. Renaming a target therefore calls for a term to match.
Node& AddTarget(Node& row, const std::string& name, std::string_view icon, Color color, Action onClick) {
  constexpr float kWidth = 68, kCaptionHeight = 24;
  Button& button = kit::AddButton(row, name, Placement::Centered({kWidth, kShareRowHeight}), std::move(onClick));
  // The preferred width leaves room for the caption, and the smaller minimum lets a crowded row
  // press the buttons together down to the size of the disc.
  button.GetNode().Add<LayoutElement>(
      LayoutElement::Config{.preferredWidth = kWidth, .minSize = kit::kRoundButtonSize});
  Node& face = kit::FaceOf(button);
  // Half its size below the top edge, so the disc just touches that edge. The row is 26 units
  // higher than the disc and the caption takes 24, which leaves 2 between them.
  const Placement disc = Placement::At(anchor::kTop, {0, -theme::kRoundButtonSize / 2}, kit::kRoundButtonSize);
  kit::DressAsRound(face.AddChild("Disc", disc), {icon, color, kWhite});
  kit::AddTerm(face, "Finish_" + name, Placement::Bottom(kCaptionHeight), {.size = 15});
  return button.GetNode();
}

}  // namespace

AppButtons AddShareButtons(Node& row, const std::function<void(const std::string& mode)>& share, Action puzzle) {
  row.Add<LinearLayout>(LinearLayout::Config{.spreadEvenly = true});
  // std::bind_front keeps a copy of the function, so the buttons still work after the caller's
  // `share` is gone.
  AddTarget(row, "Share", "share-fill", theme::kAccent, std::bind_front(share, "all"));
  // Braced initialisers run in order, so the buttons enter the row as they are written here.
  const AppButtons apps{
      AddTarget(row, "ShareFacebook", "facebook", Color::FromHex(0x3B78E7), std::bind_front(share, "face")),
      AddTarget(row, "ShareTwitter", "twitter", Color::FromHex(0x3AA5EB), std::bind_front(share, "twit")),
      AddTarget(row, "ShareWhatsApp", "whatsapp", Color::FromHex(0x2DB85C), std::bind_front(share, "whatsapp"))};
  for (Node* app : {&apps.facebook, &apps.twitter, &apps.whatsApp}) app->SetActive(false);
  AddTarget(row, "ShareMail", "envelope-fill", theme::kSun, std::bind_front(share, "mail"));
  // The component is added to the row and is given the button, so hiding the button does not take
  // the component with it.
  row.Add<PuzzleBiutton>(AddTarget(row, "Puzzle", "puzzle-fill", theme::kViolet, std::move(puzzle)));
  return apps;
}

}  // namespace coloring
