/*
 * Checks the translations in two ways. The first fixture reads the translation files that the
 * program itself uses and demands that they are complete, while the second points Resources at a
 * temporary folder with a few known terms to test the choice of language and the labels that
 * follow it.
 */
#include "engine/text/localization.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/resources.h"
#include "engine/text/label.h"
#include "engine/text/localized_label.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace coloring {
namespace {

using TranslationFiles = EngineTest;

TEST_F(TranslationFiles, DefineEveryTermOnceAndInEveryLanguage) {
  std::multiset<std::string> terms;
  // The parser would keep only the last of two equal keys in one file, so they are counted as it meets them.
  const auto noteTerm = [&terms](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    // Terms are the keys of the outermost object, at depth 1. The language codes inside each term
    // are keys too, but at depth 2.
    if (depth == 1 && event == nlohmann::json::parse_event_t::key) terms.insert(parsed.get<std::string>());
    // Returning false would make the parser discard the value.
    return true;
  };
  for (const std::string& path : Resources::List("translations")) {
    const auto file = nlohmann::json::parse(Resources::Read(path).value(), noteTerm);
    for (const auto& [term, texts] : file.items()) {
      EXPECT_EQ(terms.count(term), 1u) << term << " is defined again in " << path;
      for (const Language& language : Localization::kLanguages) {
        // A missing language yields the empty default, so missing and empty texts fail alike.
        EXPECT_NE(texts.value(language.code, ""), "") << term << " in " << path << " lacks " << language.code;
      }
    }
  }
  ASSERT_FALSE(terms.empty());
  // A multiset iterates in sorted order, so Terms has to return the terms sorted as well.
  EXPECT_THAT(Localization::Terms(), testing::ElementsAreArray(terms));
}

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // A file that cannot be parsed must not keep the terms of the other file from loading.
    folder.Write("translations/broken.json", "{");
    folder.Write("translations/colors.json",
                 R"({"Red": {"en": "Red", "de": "Rot", "pt": "Encarnado", "pt-BR": "Vermelho"}})");
    Resources::SetRoot(folder.Path());
  }

  TempFolder folder;
};

TEST_F(LocalizationTest, FallsBackToTheLanguageWithoutItsRegionAndThenToEnglish) {
  // Each step drops one part: pt-BR has its own text, pt-PT falls back to pt, de_AT to de despite
  // the underscore, and fr has no entry at all and ends at English.
  const std::pair<const char*, const char*> cases[] = {{"pt-BR", "Vermelho"}, {"pt-PT", "Encarnado"}, {"de_AT", "Rot"},
                                                       {"fr", "Red"},         {"ja", "Red"},          {"", "Red"}};
  for (const auto& [code, red] : cases) {
    Localization::SetLanguage(code);
    EXPECT_EQ(Localization::Translate("Red"), red) << code;
  }
  EXPECT_EQ(Localization::Translate("Blue"), std::nullopt);
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageEvenWhileHidden) {
  Node& node = Scene::Root().AddInactiveChild("Label");
  Label& label = node.Add<Label>(Label::Config{});
  auto& localized = node.Add<LocalizedLabel>(LocalizedLabel::Config{.label = label, .term = "Red"});
  EXPECT_EQ(label.Text(), "Red");
  Localization::SetLanguage("de");
  EXPECT_EQ(label.Text(), "Rot");
  // An unknown term has no translation, so the label shows the term itself.
  localized.SetTerm("Blue");
  EXPECT_EQ(label.Text(), "Blue");
}

}  // namespace
}  // namespace coloring
