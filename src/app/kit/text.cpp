/*
 * Puts labels on nodes of their own; AddTerm builds on AddText and adds the component that fills
 * in the translated words.
 */
#include "app/kit/text.h"

namespace coloring::kit {

// The style's size is the upper limit: a label of size 22 may come down to 11.
Label& AddText(Node& parent, std::string text, const Placement& placement, const TextStyle& style) {
  return parent.AddChild("Text", placement)
      .Add<Label>(Label::Config{.text = std::move(text),
                                .font = style.font,
                                .size = style.size,
                                .color = style.color,
                                .alignment = style.alignment,
                                .wrap = style.wrap,
                                .autoSize = Label::AutoSize{style.size / 2, style.size}});
}

LocalizedLabel& AddTerm(Node& parent, std::string term, const Placement& placement, const TextStyle& style) {
  // Starts empty, as the words come from the term.
  Label& label = AddText(parent, "", placement, style);
  return label.GetNode().Add<LocalizedLabel>(LocalizedLabel::Config{label, std::move(term)});
}

void AddAppTitle(Node& parent, float fromTop) {
  AddText(parent, "Coloring", Placement::Top(110, fromTop), {.size = 76, .font = theme::TitleFont()});
  // Starts 76 below the first line, whose box is 110 high. The boxes overlap by 34 to bring the
  // words closer together.
  AddText(parent, "Book", Placement::Top(92, fromTop + 76),
          {.size = 62, .color = theme::kAccent, .font = theme::TitleFont()});
}

}  // namespace coloring::kit
