/*
 * Gives typed access to decoded values and builds the records that stand for .NET enums and lists.
 * The accessors check the class name, the element type or the rank before they hand out a
 * reference, and throw CorruptData if these do not fit. MakeEnum and MakeList build the same
 * members that AsEnum and AsList look up, so each pair must change together.
 */
#include "foundation/io/nrbf/value.h"

#include <algorithm>

namespace coloring::nrbf {
namespace {

// Only the front of a list's class name; the element type follows in brackets.
constexpr const char* kListClass = "System.Collections.Generic.List`1";
constexpr const char* kEnumMember = "value__";

}  // namespace

// The content lies behind a shared pointer to const, so all holders of the pointer share one
// object and none can change it through the pointer.
Value::Value(std::string text) : _data(std::make_shared<const std::string>(std::move(text))) {}
Value::Value(Record record) : _data(std::make_shared<const Record>(std::move(record))) {}
Value::Value(PrimitiveArray array) : _data(std::make_shared<const PrimitiveArray>(std::move(array))) {}
Value::Value(ObjectArray array) : _data(std::make_shared<const ObjectArray>(std::move(array))) {}

const std::string& Value::AsString() const { return *Expect<std::shared_ptr<const std::string>>("a string"); }
const Record& Value::AsRecord() const { return *Expect<std::shared_ptr<const Record>>("a class"); }
const ObjectArray& Value::AsObjectArray() const { return *Expect<std::shared_ptr<const ObjectArray>>("an array"); }

// The name must be equal in full, unlike in AsList, where the front is enough.
const Record& Value::AsRecord(std::string_view className) const {
  const Record& record = AsRecord();
  if (record.className != className) throw CorruptData("Expected the class " + std::string(className));
  return record;
}

const PrimitiveArray& Value::AsArray(PrimitiveType type, int rank) const {
  const PrimitiveArray& array = *Expect<std::shared_ptr<const PrimitiveArray>>("an array of numbers");
  // The rank is the number of lengths: a 4 by 2 array has two, so asking for rank 1 throws even if
  // the type fits.
  if (array.type != type || std::ssize(array.lengths) != rank) throw CorruptData("Expected another kind of array");
  return array;
}

// The class name is not checked; any record with a fitting member of that name will do.
std::int32_t Value::AsEnum() const { return AsRecord()[kEnumMember].As<std::int32_t>(); }

std::span<const Value> Value::AsList() const {
  const Record& list = AsRecord();
  if (!list.className.starts_with(kListClass)) throw CorruptData("Expected a list");
  const std::vector<Value>& items = list["_items"].AsObjectArray().items;
  const auto size = list["_size"].As<std::int32_t>();
  // The array may be longer than the list, as a .NET list keeps spare room: 4 items with a size of
  // 3 give the first 3. The span points into that array and must not outlive it.
  if (size < 0 || size > std::ssize(items)) throw CorruptData("A list is longer than its array");
  return std::span(items).first(static_cast<std::size_t>(size));
}

const Value& Record::operator[](std::string_view memberName) const {
  // Searches from the front, so the first of two members with the same name wins.
  const auto member = std::ranges::find(members, memberName, &Member::name);
  if (member == members.end()) throw CorruptData("The record has no member " + std::string(memberName));
  return member->value;
}

Value MakeByteArray(Bytes bytes) {
  // Taken before the bytes are moved away.
  const auto length = static_cast<int>(bytes.size());
  return PrimitiveArray{PrimitiveType::Byte, {length}, std::move(bytes)};
}

Value MakeEnum(std::string className, std::string library, std::int32_t number) {
  return Record{std::move(className), std::move(library), {{kEnumMember, number}}, true};
}

Value MakeList(std::string elementClass, std::string library, std::vector<Value> items) {
  const auto size = static_cast<std::int32_t>(items.size());
  // The brackets around the sum make it start with a std::string, since two C strings cannot be
  // added. For class A in library B it appends "[[A, B]]". The name must be built before the next
  // statement moves both strings away.
  Record list{.className = kListClass + ("[[" + elementClass + ", " + library + "]]")};
  list.members = {{"_items", ObjectArray{std::move(elementClass), std::move(library), std::move(items)}},
                  {"_size", size},
                  {"_version", size}};
  return list;
}

}  // namespace coloring::nrbf
