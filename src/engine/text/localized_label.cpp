/*
 * Looks the term up and hands the text to the label at construction, on a new term and at each
 * change of language.
 */
#include "engine/text/localized_label.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace coloring {

LocalizedLabel::LocalizedLabel(Config config) : _config(std::move(config)) {
  Localization::OnLanguageChanged.Subscribe(this, &LocalizedLabel::Show);
  // The event reports changes alone, so the first text is set here.
  Show();
}

void LocalizedLabel::SetTerm(std::string term) {
  _config.term = std::move(term);
  Show();
}

void LocalizedLabel::Show() {
  if (_config.label) _config.label->SetText(Localization::Text(_config.term));
}

}  // namespace coloring
