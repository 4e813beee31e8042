// Every text that is shown fits the box it is laid out in, in every language and on every shape of screen.
#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/ports/popup_layer.h"
#include "harness/shown_nodes.h"
#include "harness/steps/canvas.h"
#include "harness/steps/strokes.h"
#include "journeys/journey.h"

namespace coloring {
namespace {

// Walks through the app and collects texts that are too large in one list, which is checked only
// at the end, so a single run reports the overruns of all languages and screens together.
class Languages : public Journey {
 protected:
  // The texts shown now that run over their boxes, each as "where: node 'text'".
  void NoteOverruns(std::string_view where) {
    for (const Handle<Node>& node : ShownNodes()) {
      const Label* label = node->Get<Label>();
      // Nodes without a label and labels without text have nothing that could run over.
      if (!label || label->ParsedText().empty()) continue;
      const glm::vec2 box = node->Size(), text = label->RenderedSize();
      // Half a unit allows for rounding.
      if (text.x > box.x + 0.5f || text.y > box.y + 0.5f) {
        overruns.push_back(fmt::format("{}: {} '{}'", where, node->Name(), label->ParsedText()));
      }
    }
  }

  void VisitEveryPopup(std::string_view where) {
    // Relies on none being the last value and on the values before it having no gaps. A popup type
    // added before none is then visited without a change here.
    for (int i = 0; i < static_cast<int>(PopupType::none); ++i) {
      const auto type = static_cast<PopupType>(i);
      if (type == PopupType::FacebookShareApp_Deprecated) continue;
      // This popup gets its title and description from the caller, so it is opened through
      // AskBeforeClosing, once for each pair of texts.
      if (type == PopupType::CloseAndLoseDrawing) {
        VisitTheCloseQuestion(where);
        continue;
      }
      PopupLayer::Get().OpenPopup(type);
      NoteOverrunsOfTheOpenPopup(fmt::format("{}, popup {}", where, NameOf(type)));
    }
  }

  // Each of its titles and descriptions at least once: they are chosen as it opens.
  void VisitTheCloseQuestion(std::string_view where) {
    const auto termsStartingWith = [](std::string_view prefix) {
      std::vector<std::string> terms = Localization::Terms();
      std::erase_if(terms, [prefix](const std::string& term) { return !term.starts_with(prefix); });
      return terms;
    };
    const std::vector<std::string> titles = termsStartingWith("Popup_title_close_unwritten");
    const std::vector<std::string> descriptions = termsStartingWith("Popup_description_close_");
    // Also keeps the remainders below from dividing by zero. A failure leaves only this method,
    // and the walk goes on.
    ASSERT_FALSE(titles.empty() || descriptions.empty());
    // The shorter list starts over until the longer one is through: 3 titles and 5 descriptions
    // would take 5 rounds, with titles 0, 1, 2, 0, 1. Each text is seen, but not each combination.
    for (std::size_t i = 0; i < std::max(titles.size(), descriptions.size()); ++i) {
      const std::string& title = titles[i % titles.size()];
      const std::string& description = descriptions[i % descriptions.size()];
      PopupLayer::Get().AskBeforeClosing(title, description, {});
      NoteOverrunsOfTheOpenPopup(fmt::format("{}, close question {} {}", where, title, description));
    }
  }

  void NoteOverrunsOfTheOpenPopup(const std::string& where) {
    // Lets the popup open before its texts are measured. It is closed again afterwards, so that
    // the next one does not open on top of it.
    Wait(0.5);
    NoteOverruns(where);
    PopupLayer::Get().CloseAllPopups();
    Wait(0.3);
  }

  std::vector<std::string> overruns;
};

TEST_F(Languages, EveryTextFitsItsBoxOnPhonesAndTabletsInEveryLanguage) {
  SetRemoteValues(R"({"puzzle_button_active": true})");
  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(720, 1680), glm::ivec2(1536, 2048)}) {
    for (const Language& language : Localization::kLanguages) {
      const std::string where = fmt::format("{} on {}x{}", language.code, screen.x, screen.y);
      // Screen and language are set while the app is not running, so that it lays itself out for
      // them from the start.
      SetScreen(screen);
      device.language = std::string(language.code);
      Launch();
      Wait(1);
      // The launches of this test share one data folder, so the question may have been answered in
      // an earlier round.
      if (IsShown("PrivacyAccept")) {
        NoteOverruns(where + ", consent");
        Tap("PrivacyAccept");
      }
      NoteOverruns(where + ", index");
      VisitEveryPopup(where + ", index");

      OpenPageSelector(*this);
      NoteOverruns(where + ", pages");
      Tap(ShownTiles().front());
      WaitForSlides(*this);
      NoteOverruns(where + ", category");
      Back();
      Back();
      WaitForSlides(*this);

      OpenBlankPage(*this);
      // The ends are shares of the screen, so the stroke fits any shape: on 1080x1920 it runs from
      // (360, 640) to (540, 960).
      DrawStroke(*this, Trace(8, glm::vec2(Screen::Size()) / 3.f, glm::vec2(Screen::Size()) / 2.f));
      NoteOverruns(where + ", canvas");
      Tap("Ok");
      Wait(1);
      NoteOverruns(where + ", finish");
      Tap("Home");
      WaitForIndex(*this);
      OpenGallery(*this);
      NoteOverruns(where + ", gallery");
      Back();
      WaitForSlides(*this);

      OpenCreator(*this);
      NoteOverruns(where + ", creator");
      // The next round sets another screen and language, which needs the app closed.
      Quit();
    }
  }
  EXPECT_THAT(overruns, testing::IsEmpty());
}

}  // namespace
}  // namespace coloring
