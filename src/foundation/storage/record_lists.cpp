#include "foundation/storage/record_lists.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "foundation/helpers/strings.h"

namespace coloring {
namespace {

// No screen has this many pixels to a side, and nothing is this many pages high.
constexpr float kLargestNumber = 100'000;
constexpr float kLargestRelativeHeight = 100;

// Each record names its fields once, in the order of the file, for the writer and the reader alike.
template <class Record>
struct Form;

void VisitPlacement(auto& record, auto& visit) {
  visit("posX", record.posX);
  visit("posY", record.posY);
  visit("relPosX", record.relPosX);
  visit("relPosY", record.relPosY);
  visit("width", record.width);
  visit("height", record.height);
  visit("rotZ", record.rotZ);
}

template <>
struct Form<StampSaveObject> {
  static constexpr const char* kList = "ArrayOfStampSaveObject";
  static constexpr const char* kRecord = "StampSaveObject";

  static void Visit(auto& stamp, auto& visit) {
    VisitPlacement(stamp, visit);
    visit("flipX", stamp.flipX);
    visit("flipY", stamp.flipY);
    visit("spriteName", stamp.spriteName);
    visit("sortingOrder", stamp.sortingOrder);
  }
};

template <>
struct Form<TextSaveObject> {
  static constexpr const char* kList = "ArrayOfTextSaveObject";
  static constexpr const char* kRecord = "TextSaveObject";

  static void Visit(auto& text, auto& visit) {
    VisitPlacement(text, visit);
    visit("color", text.color);
    visit("font", text.font);
    visit("fontStyle", text.fontStyle);
    visit("text", text.text);
    visit("isNonLatin", text.isNonLatin);
    visit("sortingOrder", text.sortingOrder);
  }
};

}  // namespace

std::string KeepXmlCharacters(std::string_view text) {
  std::string kept = ValidUtf8(text);
  std::erase_if(kept, [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; });
  return ReplaceAll(ReplaceAll(kept, "\uFFFE", ""), "\uFFFF", "");
}

namespace {

struct FieldWriter {
  pugi::xml_node record;

  void operator()(const char* name, const std::string& value) {
    if (!value.empty()) record.append_child(name).text() = KeepXmlCharacters(value).c_str();
  }
  void operator()(const char* name, int value) { record.append_child(name).text() = value; }
  void operator()(const char* name, bool value) { record.append_child(name).text() = value; }
  void operator()(const char* name, float value) {
    std::string digits = fmt::format("{}", value);
    std::ranges::replace(digits, 'e', 'E');
    (*this)(name, digits);
  }
  void operator()(const char* name, std::optional<float> value) {
    if (value) return (*this)(name, *value);
    record.append_child(name).append_attribute("xsi:nil") = true;
  }
};

// An absent element leaves its field as it is.
struct FieldReader {
  pugi::xml_node record;
  bool isSound = true;

  void operator()(const char* name, std::string& value) const { value = record.child_value(name); }
  // The only whole number is the drawing order; one that is not a whole number counts as missing, as the place of the
  // record in the drawing is all it tells.
  void operator()(const char* name, int& value) const {
    if (record.child(name)) value = ParseNumber<int>(Token(name)).value_or(0);
  }
  void operator()(const char* name, bool& value) const { value = Token(name) == "true" || Token(name) == "1"; }
  void operator()(const char* name, float& value) {
    ReadNumber(name, value);
    if (!std::isfinite(value) || std::abs(value) > kLargestNumber) isSound = false;
  }
  void operator()(const char* name, std::optional<float>& value) {
    if (!Token(name).empty()) (*this)(name, value.emplace());
  }

  std::string_view Token(const char* name) const { return Trim(record.child_value(name)); }

  void ReadNumber(const char* name, float& value) {
    if (!record.child(name)) return;
    const std::optional<float> number = ParseNumber<float>(Token(name));
    if (!number) isSound = false;
    value = number.value_or(0);
  }
};

// A longer one comes from a damaged or foreign file, and would take long to lay out.
void CutToLongestText(TextSaveObject& record) {
  if (record.text.size() <= kLongestText) return;  // Bytes outnumber characters, also once each bad byte is one.
  const std::string text = ValidUtf8(record.text);
  const std::string_view first = FirstCharacters(text, kLongestText);
  if (first.size() == text.size()) return;
  Log::Warning("SaveLoad: a text of {} characters is cut to its first {}", CountCharacters(text), kLongestText);
  record.text = first;
}

bool HasPlausibleSize(const auto& record) {
  return record.width >= 0 && record.height >= 0 && (record.width >= 1 || record.height <= kLargestRelativeHeight);
}

template <class Record>
std::string ToXml(const std::vector<Record>& records) {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child(Form<Record>::kList);
  list.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  list.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  for (const Record& record : records) {
    FieldWriter writer{list.append_child(Form<Record>::kRecord)};
    Form<Record>::Visit(record, writer);
  }
  std::ostringstream xml;
  document.save(xml, "  ");
  return std::move(xml).str();
}

// The one element of the document, after its declaration if it has one; null if anything else but white space is in
// it, such as another list or a record after the end of this one.
pugi::xml_node OnlyElement(const pugi::xml_document& document) {
  pugi::xml_node only;
  for (const pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_declaration && node == document.first_child()) continue;
    if (node.type() != pugi::node_element || only) return {};
    only = node;
  }
  return only;
}

template <class Record>
std::optional<std::vector<Record>> FromXml(std::string_view xml) {
  if (Trim(xml).empty()) return std::vector<Record>{};  // Holds nothing that a save could lose.
  // As a fragment, so that the parser keeps whatever follows the list, where a document would drop it unseen.
  constexpr unsigned kParsing = pugi::parse_full | pugi::parse_fragment | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), kParsing)) return std::nullopt;
  const pugi::xml_node list = OnlyElement(document);
  if (std::string_view(list.name()) != Form<Record>::kList) return std::nullopt;

  std::vector<Record> records;
  for (const pugi::xml_node element : list.children(Form<Record>::kRecord)) {
    Record record;
    FieldReader reader{element};
    Form<Record>::Visit(record, reader);
    // Left out, it would be gone with the next save.
    if (!reader.isSound || !HasPlausibleSize(record)) return std::nullopt;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::string StampsToXml(const std::vector<StampSaveObject>& stamps) { return ToXml(stamps); }
std::string TextsToXml(const std::vector<TextSaveObject>& texts) { return ToXml(texts); }

std::optional<std::vector<StampSaveObject>> StampsFromXml(std::string_view xml) {
  return FromXml<StampSaveObject>(xml);
}

std::optional<std::vector<TextSaveObject>> TextsFromXml(std::string_view xml) {
  std::optional<std::vector<TextSaveObject>> texts = FromXml<TextSaveObject>(xml);
  if (texts) std::ranges::for_each(*texts, CutToLongestText);
  return texts;
}

}  // namespace coloring
