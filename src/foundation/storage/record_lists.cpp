#include "foundation/storage/record_lists.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <sstream>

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

// The length of the UTF-8 sequence that the text starts with, or 0 if that is not a character that XML allows.
std::size_t XmlCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead >= ' ' || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;

  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) return 0;
  char32_t code = lead & (0x7Fu >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < smallest || code > 0x10FFFF || isSurrogate || code == 0xFFFE || code == 0xFFFF ? 0 : length;
}

std::string KeepXmlCharacters(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::size_t length = XmlCharacterLength(text);
    kept += text.substr(0, length);
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return kept;
}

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
  void operator()(const char* name, int& value) { ReadNumber(name, value); }
  void operator()(const char* name, bool& value) const { value = Token(name) == "true" || Token(name) == "1"; }
  void operator()(const char* name, float& value) {
    ReadNumber(name, value);
    if (!std::isfinite(value) || std::abs(value) > kLargestNumber) isSound = false;
  }
  void operator()(const char* name, std::optional<float>& value) {
    if (!Token(name).empty()) (*this)(name, value.emplace());
  }

  std::string_view Token(const char* name) const {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::string_view text = record.child_value(name);
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  }

  void ReadNumber(const char* name, auto& value) {
    if (!record.child(name)) return;
    std::string_view token = Token(name);
    if (token.starts_with('+')) token.remove_prefix(1);
    const char* const last = token.data() + token.size();
    const auto [end, error] = std::from_chars(token.data(), last, value);
    if (error != std::errc() || end != last) isSound = false;
  }
};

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

template <class Record>
std::optional<std::vector<Record>> FromXml(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
    return std::nullopt;
  }
  const pugi::xml_node list = document.child(Form<Record>::kList);
  if (!list) return std::nullopt;

  std::vector<Record> records;
  for (const pugi::xml_node element : list.children(Form<Record>::kRecord)) {
    Record record;
    FieldReader reader{element};
    Form<Record>::Visit(record, reader);
    if (reader.isSound && HasPlausibleSize(record)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

std::string StampsToXml(const std::vector<StampSaveObject>& stamps) { return ToXml(stamps); }
std::string TextsToXml(const std::vector<TextSaveObject>& texts) { return ToXml(texts); }

std::optional<std::vector<StampSaveObject>> StampsFromXml(std::string_view xml) {
  return FromXml<StampSaveObject>(xml);
}

std::optional<std::vector<TextSaveObject>> TextsFromXml(std::string_view xml) { return FromXml<TextSaveObject>(xml); }

}  // namespace coloring
