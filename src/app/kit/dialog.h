// The white card of a popup, filled from top to bottom and as high as its content:
//
//   Dialog dialog = AddPopup(popups, PopupType::ClearDrawing);
//   dialog.Heading("trash-fill", theme::kAccent, "Popup_title_clear");
//   dialog.Text("Popup_description_clear");
//   dialog.YesNo(confirm, close);
#pragma once

#include <string>
#include <string_view>

#include "app/kit/buttons.h"
#include "app/kit/text.h"
#include "foundation/ports/popup_layer.h"

namespace coloring::kit {

class Dialog {
 public:
  // Centred in its parent, and no wider than the screen allows.
  explicit Dialog(Node& parent, std::string name = "Card", float width = 440);

  Node& Card() const { return _card; }
  float InnerWidth() const;

  // An empty strip for a content of the caller's own.
  Node& Row(std::string name, float height);

  // A badge above a title.
  LocalizedLabel& Heading(std::string_view icon, Color color, std::string term);
  // The same, for a title that may need more than one line in some language.
  LocalizedLabel& LongHeading(std::string_view icon, Color color, std::string term);
  LocalizedLabel& Title(std::string term);
  LocalizedLabel& Text(std::string term);

  Button& Pill(std::string name, const PillLook& look, Action onClick);
  Button& Link(std::string name, std::string term, Action onClick);

  // The buttons "No" and "Yes", side by side.
  void YesNo(Action onYes, Action onNo, const PillLook& yes = {"Button_yes", theme::kTeal},
             const PillLook& no = QuietPill("Button_no"));

  // The cross "Close" in the corner.
  void CloseButton(Action onClose);

 private:
  void Badge(std::string_view icon, Color color);

  Node& _card;
};

enum class PopupKind { Plain, Promotion };

// A popup of the popup layer over a dimmed screen, with its close button. `popups` carries the layer's animator.
Dialog AddPopup(Node& popups, PopupType type, PopupKind kind = PopupKind::Plain, float width = 440);

// What the buttons of such a popup usually do.
Action Closes(PopupType type);
Action Confirms();

}  // namespace coloring::kit
