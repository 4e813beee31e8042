// The XML files that hold the stamps and the text boxes of a saved drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model/stamps_and_texts.h"

namespace coloring {

// What of a text its record keeps: valid UTF-8, without the characters that XML cannot carry.
std::string KeepXmlCharacters(std::string_view text);

// Characters that XML cannot carry are left out.
std::string StampsToXml(const std::vector<StampSaveObject>& stamps);
std::string TextsToXml(const std::vector<TextSaveObject>& texts);

// Nothing when the document is not such a list, holds anything but white space besides the list and a declaration
// before it, or a record in it has an unreadable or absurd place or size: a list that cannot be read whole. An empty
// document is an empty list. A drawing order that is not a whole number reads as missing, 0.
std::optional<std::vector<StampSaveObject>> StampsFromXml(std::string_view xml);
std::optional<std::vector<TextSaveObject>> TextsFromXml(std::string_view xml);

}  // namespace coloring
