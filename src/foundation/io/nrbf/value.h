// The content of an MS-NRBF stream as a tree of plain values. Reading one builds no class of the app: a type takes
// what it expects from the tree, and every accessor throws CorruptData when it finds something else.
//
//   Value ToRecord() const { return Record{"Point", kAppLibrary, {{"x", x}, {"y", y}}}; }
//   static Point FromRecord(const Value& v) { const Record& r = v.AsRecord("Point"); return {r["x"].As<int>(), …}; }
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"
#include "foundation/io/corrupt_data.h"

namespace coloring::nrbf {

// The library names that are written. Any name is accepted when reading.
inline constexpr const char* kAppLibrary = "ColoringApp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kEngineLibrary = "Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The numbers are the format's.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

struct Record;
struct PrimitiveArray;
struct ObjectArray;

// Cheap to copy: records and arrays are shared, and never change.
class Value {
 public:
  using Data = std::variant<std::monostate, bool, std::uint8_t, double, std::int16_t, std::int32_t, std::int64_t,
                            std::int8_t, float, std::uint16_t, std::uint32_t, std::uint64_t,
                            std::shared_ptr<const std::string>, std::shared_ptr<const Record>,
                            std::shared_ptr<const PrimitiveArray>, std::shared_ptr<const ObjectArray>>;

  Value() = default;  // Null.
  template <class Primitive>
  requires std::is_arithmetic_v<Primitive> Value(Primitive primitive) : _data(primitive) {}
  Value(std::string text);
  Value(Record record);
  Value(PrimitiveArray array);
  Value(ObjectArray array);

  bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }

  // A primitive of exactly that type.
  template <class Primitive>
  Primitive As() const {
    return Expect<Primitive>("another primitive");
  }
  const std::string& AsString() const;
  const Record& AsRecord() const;
  const Record& AsRecord(std::string_view className) const;
  const PrimitiveArray& AsArray(PrimitiveType type, int rank = 1) const;
  const ObjectArray& AsObjectArray() const;

  // What MakeEnum and MakeList make. Of a list, the items in use: its array may be longer.
  std::int32_t AsEnum() const;
  std::span<const Value> AsList() const;

  const Data& GetData() const { return _data; }

 private:
  template <class T>
  const T& Expect(const char* what) const {
    if (const T* held = std::get_if<T>(&_data)) return *held;
    throw CorruptData(std::string("Expected ") + what + " in the record");
  }

  Data _data;
};

struct Member {
  std::string name;
  Value value;
};

struct Record {
  std::string className;
  std::string library;  // Empty for a class of the system library.
  std::vector<Member> members;
  bool isValueType = false;  // Written in place instead of by reference.

  const Value& operator[](std::string_view memberName) const;
};

// Of any rank. The last index runs fastest: cell (i, j) is element i * lengths[1] + j.
struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::Byte;
  std::vector<int> lengths;
  Bytes data;  // The elements, little-endian.
};

// Of records, strings and nulls, in one dimension.
struct ObjectArray {
  std::string elementClass;  // Empty for an array that may hold anything.
  std::string library;
  std::vector<Value> items;
};

Value MakeByteArray(Bytes bytes);
Value MakeEnum(std::string className, std::string library, std::int32_t number);

// A System.Collections.Generic.List of records of that class.
Value MakeList(std::string elementClass, std::string library, std::vector<Value> items);

}  // namespace coloring::nrbf
