/*
 * Sets up the stamp tool and the text tool, and gives each manager a function that builds one
 * placed object. A stamp and a text box are made alike: first the content and a toolset with its
 * frame, then the component that takes these parts, and then the handles, whose events are
 * subscribed on that component. All sizes on the toolset follow from the ToolsetMetrics passed in,
 * so frame, handles, shadows and bar keep their proportions.
 */
#include "app/screens/stamps_and_texts.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/screens/canvas_stage.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/pointer_events.h"
#include "foundation/scene_layers.h"
#include "tools/stamp/stamp_drawer.h"
#include "tools/stamp/stamp_manager.h"
#include "tools/text/button_bar.h"
#include "tools/text/text_drawer.h"
#include "tools/text/text_manager.h"

namespace coloring {
namespace {

// A selection frame is measured in screen pixels, and everything on it in handles.
Shadow ShadowFor(const ToolsetMetrics& metrics) {
  // With a handle size of 100 the shadow falls 2.5 pixels and is blurred by 6.
  return {.color = theme::kInk.WithAlpha(0.25f),
          .offset = {0, -0.025f * metrics.handleSize},
          .blur = 0.06f * metrics.handleSize};
}

Node& AddToolset(Node& object, const ToolsetMetrics& metrics) {
  Node& toolset = object.AddChild("Toolset");
  // The tools go on the UI layer, while the area that moves the object gets an object layer of its
  // own in ForwardTouches.
  toolset.SetLayer(object_layer::kUI);
  // Two lines, so that it shows on any colour.
  const float line = 0.03f * metrics.handleSize, margin = 15;
  // The white line comes first, so the violet one is drawn over it. With a handle size of 100,
  // violet is 3 wide with its outer edge 15 beyond the object; white is 6 wide and begins 1.5
  // further out, so it shows 1.5 on either side. The radius grows by the same amount to keep the
  // two corners concentric.
  for (const auto& [color, grown] : {std::pair{kWhite, line / 2}, {theme::kViolet, 0.f}}) {
    toolset.AddChild("Frame", Placement::Fill(Insets::All(-margin - grown)))
        .Add<RoundedRect>(
            RoundedRect::Config{.color = kTransparent, .radius = margin + grown, .border = {line + 2 * grown, color}});
  }
  return toolset;
}

// It takes touches well beyond what is drawn, and leans outwards so as to leave the object itself free.
Button& AddHandle(Node& toolset, std::string name, glm::vec2 corner, const kit::RoundLook& look,
                  const ToolsetMetrics& metrics) {
  const float size = metrics.handleSize;
  // The corner runs from 0 to 1 on each axis, so 0.5 is taken off to point away from the middle.
  // At the top right with a size of 100 the centre moves 20 out on both axes, and the touch area
  // still reaches 30 over the object. The disc drawn inside it has the size from ButtonSize().
  Button& handle =
      kit::AddButton(toolset, std::move(name), Placement::At(corner, (corner - 0.5f) * 0.4f * size, glm::vec2(size)));
  RoundedRect& disc = kit::AddDisc(kit::FaceOf(handle), "Disc", Placement::Centered(glm::vec2(metrics.ButtonSize())),
                                   look.color, ShadowFor(metrics));
  kit::AddIcon(disc.GetNode(), look.icon, look.iconColor, 0.52f);
  return handle;
}

// Listens to press and release instead of a click, since the object is turned and resized for as
// long as the handle is held.
void AddRotateResizeHandle(Node& toolset, PlacedObject& object, const ToolsetMetrics& metrics) {
  AddHandle(toolset, "RotateResize", anchor::kBottomRight, {"arrow-repeat", theme::kViolet, kWhite}, metrics)
      .OnPressed.Subscribe(&object, [&object](bool pressed) {
        pressed ? object.OnClickRotateResizeHandle() : object.OnReleaseRotateResizeHandle();
      });
}

// The corner is left to the caller: a stamp has it at the top left, a text box at the bottom left,
// away from the button bar above.
Button& AddDeleteHandle(Node& toolset, glm::vec2 corner, const ToolsetMetrics& metrics) {
  return AddHandle(toolset, "DeleteObject", corner, {"trash-fill", theme::kAccent, kWhite}, metrics);
}

// Both the touch and its release go to the object. The layer tells stamps and texts apart.
void ForwardTouches(Node& area, std::string_view objectLayer, PlacedObject& object) {
  area.SetLayer(objectLayer);
  auto& touches = area.Add<PointerEvents>();
  touches.OnDown.Subscribe(&object, &PlacedObject::OnTouchObject);
  touches.OnUp.Subscribe(&object, &PlacedObject::OnPointerUp);
}

// Makes one stamp without a sprite as yet. The picture is itself the raycast target, so no
// separate touch area is needed as it is for a text.
StampObject& AddStamp(Node& parent, const ToolsetMetrics& metrics) {
  Node& node = parent.AddChild("Stamp");
  Node& picture = node.AddChild("SpriteHolder", Placement::Fill());
  picture.Add<Image>(Image::Config{.raycastTarget = true});
  Node& toolset = AddToolset(node, metrics);
  auto& stamp = node.Add<StampObject>(PlacedObject::Parts{picture, toolset, metrics.ToolsetScaleDownValue});

  ForwardTouches(picture, object_layer::kStamp, stamp);
  AddRotateResizeHandle(toolset, stamp, metrics);
  AddDeleteHandle(toolset, anchor::kTopLeft, metrics).OnClick.Subscribe(&stamp, &StampObject::DeleteActiveStamp);
  // Like the handle for turning, this one reports press and release apart, and the stamp handles
  // each.
  AddHandle(toolset, "Flip", anchor::kTopRight, {"symmetry-vertical"}, metrics)
      .OnPressed.Subscribe(&stamp, [&stamp](bool pressed) {
        pressed ? stamp.OnPointerDownFlipButton() : stamp.OnPointerUpFlipButton();
      });
  return stamp;
}

// Exists only while AddTextBox runs. The handlers outlive it, so they must capture the text or the
// button and never `this` or a member through it.
class TextButtons {
 public:
  // Sets the width of the bar, which is made before its buttons. It has to equal the number
  // AddTextBox adds, now three styles and four others.
  static constexpr int kCount = 7;

  TextButtons(Node& bar, TextObject& text, float buttonSize) : _bar(bar), _text(text), _size(buttonSize) {}

  // A click only passes the name on to the text; the button changes its look when the text reports
  // its style. So it also follows changes that did not come from a click. The node is called
  // "TextBold" but the text receives "Bold", which must be a name that SetFontStyleFromButton
  // knows.
  void AddStyle(const std::string& name, FontStyle flag, std::string_view icon) {
    Button& button = AddButton("Text" + name, {icon, kTransparent});
    button.OnClick.Subscribe(&_text, [&text = _text, name] { text.SetFontStyleFromButton(name); });
    _text.OnStyleShown.Subscribe(&button, [&button, flag](FontStyle style) {
      // The style is a set of flags: with bold and italic both set, both buttons are filled with
      // ink and show a white icon, and underline stays transparent.
      const bool isOn = HasFlag(style, flag);
      kit::FaceOf(button).Get<RoundedRect>()->SetColor(isOn ? theme::kInk : kTransparent);
      kit::FaceOf(button).GetInChildren<Image>()->SetColor(isOn ? kWhite : theme::kInk);
    });
  }

  void Add(std::string name, const kit::RoundLook& look, void (TextObject::*action)()) {
    AddButton(std::move(name), look).OnClick.Subscribe(&_text, action);
  }

 private:
  Button& AddButton(std::string name, const kit::RoundLook& look) {
    Button& button = kit::AddRoundButton(_bar, std::move(name), Placement::Centered(glm::vec2(_size)), look);
    // The pill behind the buttons has a shadow already, and most of these discs are transparent.
    kit::FaceOf(button).Get<RoundedRect>()->SetShadow({});
    return button;
  }

  Node& _bar;
  TextObject& _text;
  float _size;
};

// Returns the outer node, which the ButtonBar goes on, while the buttons belong in its only child.
// That pill is smaller: a bar of 500 by 100 has one of 450 by 80.
Node& AddButtonBar(Node& toolset, const ToolsetMetrics& metrics) {
  const glm::vec2 size = metrics.BarSize(TextButtons::kCount);
  Node& bar = toolset.AddChild("ButtonsParent", Placement::At(anchor::kTop, {0, metrics.BarDistance()}, size));
  const Placement pill = Placement::Centered({size.x * 0.9f, size.y * 0.8f});
  Node& buttons = kit::AddDisc(bar, "Buttons", pill, theme::kCard, ShadowFor(metrics)).GetNode();
  // Catches touches that fall between the buttons, which would otherwise reach what lies beneath
  // the bar.
  buttons.Add<TouchArea>();
  buttons.Add<LinearLayout>(LinearLayout::Config{.spreadEvenly = true});
  return bar;
}

TextObject& AddTextBox(Node& parent, const ToolsetMetrics& metrics) {
  Node& node = parent.AddChild("TextBox");
  Node& label = node.AddChild("TextField", Placement::Fill());
  label.Add<Label>(Label::Config{.wrap = true, .autoSize = Label::AutoSize{4, 1000}, .richText = true});
  // Touches are taken by a node apart from the label. It is added before the toolset, so the
  // handles and the bar lie above it.
  Node& touchArea = node.AddChild("TextArea");
  touchArea.Add<TouchArea>();
  Node& toolset = AddToolset(node, metrics);
  Node& bar = AddButtonBar(toolset, metrics);
  auto& text = node.Add<TextObject>(TextObject::Config{.parts = {label, toolset, metrics.ToolsetScaleDownValue},
                                                       .raycastCatcher = touchArea,
                                                       .buttonBar = bar.Add<ButtonBar>(),
                                                       .minSize = {0.2f, 0.03f},
                                                       .maxSize = {0.8f, 0.5f}});

  ForwardTouches(touchArea, object_layer::kTextArea, text);
  AddRotateResizeHandle(toolset, text, metrics);
  AddDeleteHandle(toolset, anchor::kBottomLeft, metrics).OnClick.Subscribe(&text, &TextObject::DeleteActiveText);
  // The handles joined the toolset after the bar, so it is moved to the end to be drawn over them.
  bar.SetAsLastSibling();

  // Child 0 is the pill that AddButtonBar made. Its layout spreads the buttons in the order in
  // which they are added below.
  TextButtons buttons(bar.Child(0), text, metrics.ButtonSize());
  buttons.AddStyle("Bold", FontStyle::Bold, "type-bold");
  buttons.AddStyle("Italic", FontStyle::Italic, "type-italic");
  buttons.AddStyle("Underline", FontStyle::Underline, "type-underline");
  buttons.Add("TextColor", {"palette-fill", kTransparent}, &TextObject::OnClickColorButtonInButtonsBar);
  buttons.Add("TextFont", {"fonts", kTransparent}, &TextObject::OnClickFontButtonInButtonsBar);
  buttons.Add("TextKeyboard", {"keyboard-fill", kTransparent}, &TextObject::OpenKeyboard);
  buttons.Add("TextDone", {"check-lg", theme::kTeal, kWhite}, &TextObject::DeactivateEditMode);
  return text;
}

// The names are stored in saved drawings.
TextFonts Fonts() {
  // The name is kept apart from the family, so a family can be exchanged while the name that
  // drawings refer to stays. All fonts share the same white outline.
  const auto font = [](const char* name, const char* family, bool isBold = false) {
    return TextFont{.font = {name, family, isBold}, .outlineMaterial = {0.03f, kWhite}};
  };
  return {.latinFonts = {font("CherryBomb", "Cherry Bomb"), font("ComicNeue", "Comic Neue"),
                         font("Lobster", "Lobster Two", true), font("CabinSketch", "Cabin Sketch"),
                         font("DancingScript", "Dancing Script"), font("BebasNeue", "Bebas Neue"),
                         font("Typewriter", "GNUTypewriter"), font("Blankenburg", "Blankenburg_UNZ1A")},
          .nonLatinFont = font("DejaVuSans", "")};
}

}  // namespace

// In both tools the drawer is added to the node while the manager's config is being filled, so it
// exists before the manager that takes it. AddStamp and AddTextBox are passed as functions, for
// the managers to call when they need an object; the finished manager is then connected to its
// editor port.
void BuildStampAndTextTools(const CanvasStage& stage) {
  Node& stamps = stage.tools->AddChild(std::string(tool_node::kStamp));
  StampEditor::Connect(
      stamps.Add<StampManager>(StampManager::Config{AddStamp, stage.textAndStampContainer, stamps.Add<StampDrawer>()}));

  Node& texts = stage.tools->AddChild(std::string(tool_node::kText));
  TextEditor::Connect(texts.Add<TextManager>(
      TextManager::Config{AddTextBox, stage.textAndStampContainer, texts.Add<TextDrawer>(), Fonts()}));
}

}  // namespace coloring
