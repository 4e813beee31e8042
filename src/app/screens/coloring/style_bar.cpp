/*
 * Builds the settings button in the bar's left column and the two cards, gradients and brushes,
 * that open above the bar. The button is really two buttons that fill the same rectangle, and a
 * tap on either asks ExtendBarView to toggle its card. On the cards, a tap on a gradient goes to
 * the view on that button, while a tap on a brush style or size goes to the selector view on the
 * card. A new brush style also changes the pictures on the size buttons and on the settings
 * button. Components are added after the nodes and previews that they are given, so the order of
 * the steps matters.
 */
#include "app/screens/coloring/style_bar.h"

#include <array>

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "app/screens/coloring/bar_layout.h"
#include "tools/brush/line_style.h"
#include "tools/brush/set_example_line_texture.h"
#include "tools/gradient/gradient_painter.h"
#include "ui/navigation/window_manager.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/style_bar/gradient_previews.h"
#include "ui/style_bar/gradient_selector.h"
#include "ui/style_bar/line_style_selector.h"
#include "ui/style_bar/settings_button_view.h"

namespace coloring {
namespace {

// The first is the default.
constexpr std::array<GradientSettings, 8> kGradients{{
    {},
    {.gradientType = GradientType::radial, .intensity = 0.7f},
    {.gradientType = GradientType::radial, .useInverse = true, .intensity = 0.7f},
    {.gradientType = GradientType::diagonal, .intensity = 0.7f},
    {.gradientType = GradientType::diagonal, .useInverse = true, .intensity = 0.7f},
    {.gradientType = GradientType::diagonal, .intensity = 0.7f, .rotation = 90},
    {.gradientType = GradientType::ripple, .intensity = 0.55f},
    {.gradientType = GradientType::ripple, .useInverse = true, .intensity = 0.55f},
}};

// The two values are independent. Only the thickness reaches the brush; the example grows more
// slowly, so that a thickness of 48 is drawn at 32 and still fits its button.
struct BrushSize {
  int thickness;  // In the brush's own measure.
  float example;  // How large the button draws it.
};

constexpr std::array<BrushSize, 4> kBrushSizes{{{5, 12}, {10, 18}, {24, 25}, {48, 32}}};
// An index into kBrushSizes: thickness 10, drawn at 18. It decides where the ring starts and does
// not send a thickness to the brush, so it has to agree with the one that the brush starts with.
constexpr int kDefaultBrushSize = 1;

constexpr float kHeadingHeight = 38;
constexpr float kRowHeight = 58;
constexpr float kPadding = 10;

// The dab is found by name, so every line style's texture needs a companion sprite with the same
// name and `_dab` after it.
Sprite DabOf(const LineStyle& style) { return LoadSprite(std::string(style.lineTexture) + "_dab"); }

// Its origin is where a card rests when it is open. It reaches down behind the bar, but not into what lies under that.
Node& AddTrack(Node& behindTheBar) {
  // The negative inset adds one bar height above the bar's own rectangle. A card that is taller
  // than this room loses its top to the clipping.
  Node& window = behindTheBar.AddChild("Window", Placement::Fill({.top = -theme::kBottomBarHeight}));
  window.SetClipsChildren(true);
  return window.AddChild("Track",
                         Placement::Bottom(0, theme::kBottomBarHeight + bar_layout::kFloat, bar_layout::kFloat));
}

// The height follows from the rows: one row makes 38 + 58 + 10 = 106, two make 164. The name is
// also the end of the heading's term, so a renamed card needs a renamed term.
Node& AddSelector(Node& track, const std::string& name, int rows) {
  Node& card = bar_layout::AddFloatingCard(
      track, name, Placement::Bottom(kHeadingHeight + static_cast<float>(rows) * kRowHeight + kPadding));
  kit::AddTerm(card, "Coloring_" + name, Placement::Top(kHeadingHeight - 12, 10, 2 * kPadding),
               {.size = theme::kCaptionSize, .color = theme::kSoftInk});
  return card;
}

// One of eight places in a row of a selector; the face is round.
Button& AddChoice(Node& card, std::string name, int row, float place) {
  constexpr float kPlaces = 8;
  // The card's width is read once, so it must be final by now. On a card 500 wide a place is (500
  // - 20) / 8 = 60 wide; place 0 is centred at x = 40 and place 7 at 460. Rows go down from the
  // top edge: row 0 is centred at y = -67 and row 1 at -125.
  const float width = (card.Size().x - 2 * kPadding) / kPlaces;
  const glm::vec2 center{kPadding + (place + 0.5f) * width,
                         -kHeadingHeight - (static_cast<float>(row) + 0.5f) * kRowHeight};
  // Leaves 2 between neighbours, and stops growing at the usual round size when the card is wide.
  return kit::AddButton(
      card, std::move(name),
      Placement::At(anchor::kTopLeft, center, glm::vec2(std::min(width - 2, theme::kRoundButtonSize))));
}

// Image, painter and controller share one node. BuildStyleBar relies on that when it fetches the
// painter from the controller's node.
gradientButtonController& AddGradientPreview(Node& face, const GradientSettings& gradient, float inset) {
  Node& node = face.AddChild("Preview", Placement::Fill(Insets::All(inset)));
  return node.Add<gradientButtonController>(
      gradientButtonController::Config{.baseTexture = LoadTexture("Icons/circle-fill"),
                                       .gradientImage = node.Add<Image>(),
                                       .gradientCreator = node.Add<GradientPainter>(gradient)});
}

// Keeps an example visible when the colour is white or nearly so.
void AddWell(Node& face, float inset) {
  kit::AddDisc(face, "Well", Placement::Fill(Insets::All(inset)), theme::kMist.WithAlpha(0.6f));
}

gradientSelectorView& AddGradientSelector(Node& track) {
  Node& card = AddSelector(track, "Gradients", 1);
  // Filled while the buttons are made, which is why the selector's view is added to the card last.
  gradientSelectorView::Config config;
  for (int i = 0; const GradientSettings& gradient : kGradients) {
    Button& button = AddChoice(card, "Gradient" + std::to_string(i), 0, static_cast<float>(i));
    Node& face = kit::FaceOf(button);
    AddWell(face, 3.5f);
    // The plain choice has no gradient to paint, so a simple disc stands for it and goes into the
    // list of colour images. The others go into the list of painted previews.
    if (gradient.gradientType == GradientType::none) {
      config.colorImagesInGradientSelector.emplace_back(
          kit::AddDisc(face, "Preview", Placement::Fill(Insets::All(5)), kWhite));
    } else {
      config.paintedPreviews.emplace_back(AddGradientPreview(face, gradient, 5));
    }
    button.GetNode().Add<GradientSettingsModel>(gradient);
    // The default is known by its position alone, so it has to stay first in kGradients.
    auto& view = button.GetNode().Add<GradientSettingsButtonView>(
        GradientSettingsButtonView::Config{.activeIndicator = kit::AddChosenRing(face), .isDefaultOn = i == 0});
    button.OnClick.Subscribe(&view, [&view] { view.ChooseAndReport(); });
    ++i;
  }
  return card.Add<gradientSelectorView>(config);
}

// A row of choices of which the one tapped last wears a ring.
class BrushChoices {
 public:
  // The picture starts as the default style's dab; for the style buttons AddBrushSelector replaces
  // it. Each call adds one entry to both lists, so an index means the same button in either.
  Button& Add(Node& card, std::string name, int row, float place, float exampleSize,
              std::string exampleName = "Example") {
    Button& button = AddChoice(card, std::move(name), row, place);
    Node& face = kit::FaceOf(button);
    AddWell(face, 1);
    examples.emplace_back(face.AddChild(std::move(exampleName), Placement::Centered(glm::vec2(exampleSize)))
                              .Add<Image>(Image::Config{.sprite = DabOf(kDefaultLineStyle), .preserveAspect = true}));
    _buttons.push_back(&button);
    return button;
  }

  // Call this once, after the last Add: it subscribes just the buttons that exist by then, and
  // `first` must be the index of one of them. There is a single ring, which moves by changing its
  // parent, so no button has to give up a mark of its own. The lambdas hold the ring and the
  // button but not this object, which may therefore be a local variable.
  void MarkChosen(std::ptrdiff_t first) {
    Node& ring = kit::AddChosenRing(kit::FaceOf(*_buttons[first]));
    ring.SetActive(true);
    for (Button* button : _buttons)
      button->OnClick.Subscribe(&ring, [&ring, button] { ring.SetParent(kit::FaceOf(*button)); });
  }

  std::vector<Handle<Image>> examples;

 private:
  std::vector<Button*> _buttons;
};

Node& AddBrushSelector(Node& track, lineSettingsButton& settingsButton) {
  Node& card = AddSelector(track, "Brushes", 2);
  // Looked up at the time of the tap, because the view is added at the end, when both lists of
  // examples are complete.
  const auto selector = [&card] { return card.Get<LineStyleSelectorView>(); };

  BrushChoices styles;
  for (float place = 0; const LineStyle& style : kLineStyles) {
    // Named after its style, which is what the previews go by.
    Button& button = styles.Add(card, "Brush_" + std::string(style.name), 0, place++, 30, std::string(style.name));
    Image& example = *styles.examples.back();
    example.SetSprite(DabOf(style));
    // The brush gets the style first, then the size buttons and the settings button take over its
    // picture. `style` refers to an element of kLineStyles and not to a copy in the loop, so it is
    // still valid at the tap.
    button.OnClick.Subscribe(&card, [selector, &settingsButton, &style, &example] {
      selector()->HandleClickSetLineMaterial(style.name);
      selector()->SetStyleOfSizeButtons(example.GetNode());
      settingsButton.setImage(example.GetNode());
    });
  }
  // The distance between the two addresses is the default style's index. This works only while
  // kDefaultLineStyle refers to an element of kLineStyles; the address of a copy would give a
  // meaningless number.
  styles.MarkChosen(&kDefaultLineStyle - kLineStyles.data());

  BrushChoices sizes;
  for (int i = 0; const BrushSize& size : kBrushSizes) {
    // Places 2 to 5 of the eight, which centres the four sizes in their row.
    sizes.Add(card, "BrushSize" + std::to_string(i), 1, static_cast<float>(2 + i), size.example)
        .OnClick.Subscribe(&card, [selector, &size] { selector()->HandleClickSetLineThickness(size.thickness); });
    sizes.examples.back()->GetNode().Add<SetExampleLineTexture>();
    ++i;
  }
  sizes.MarkChosen(kDefaultBrushSize);

  card.Add<LineStyleSelectorView>(LineStyleSelectorView::Config{styles.examples, sizes.examples});
  return card;
}

Button& AddSettingsButton(Node& parent, std::string name, Action onClick) {
  Button& button = kit::AddButton(parent, std::move(name), Placement::Fill(), std::move(onClick));
  kit::AddDisc(kit::FaceOf(button), "Disc", Placement::Fill(), theme::kCard, kit::kSoftShadow);
  AddWell(kit::FaceOf(button), 3);
  return button;
}

}  // namespace

Node& BuildStyleBar(Node& bar, Node& behindTheBar, Node& controllers) {
  Node& settings = bar.AddChild("Style", bar_layout::InColumn(anchor::kBottomLeft, bar_layout::kLowerButton));

  Button& gradients =
      AddSettingsButton(settings, "GradientStyle", [] { ExtendBarView::Instance()->ToggleGradientSelector(); });
  gradientButtonController& preview = AddGradientPreview(kit::FaceOf(gradients), kGradients[0], 4);
  controllers.Add<gradientSettingsButton>(preview.GetNode().Get<GradientPainter>());

  Button& brushes =
      AddSettingsButton(settings, "LineStyle", [] { ExtendBarView::Instance()->ToggleLinestyleSelector(); });
  Image& example = kit::FaceOf(brushes)
                       .AddChild("Example", Placement::Fill(Insets::All(11)))
                       .Add<Image>(Image::Config{.sprite = DabOf(kDefaultLineStyle), .preserveAspect = true});
  example.GetNode().Add<SetExampleLineTexture>();
  auto& brushExample = brushes.GetNode().Add<lineSettingsButton>(example);
  // Runs during the build, so the window manager must exist by now. ExtendBarView is looked up
  // only at a tap, and can be added last.
  WindowManager::instance()->SetGuiLineTextures({example});

  // Both buttons fill the same rectangle, so this view is given the two of them together with the
  // gradient preview.
  settings.Add<SettingsButtonView>(SettingsButtonView::Config{gradients.GetNode(), brushes.GetNode(), preview});

  Node& track = AddTrack(behindTheBar);
  gradientSelectorView& gradientSelector = AddGradientSelector(track);
  // The brush card is built here because its style buttons need `brushExample`, the picture on the
  // settings button that they change.
  controllers.Add<ExtendBarView>(
      ExtendBarView::Config{gradientSelector.GetNode(), AddBrushSelector(track, brushExample), gradientSelector});
  return settings;
}

}  // namespace coloring
