// The numbers of the MS-NRBF format that the reader and the writer share.
#pragma once

#include <array>
#include <bit>

#include "foundation/io/nrbf/value.h"

namespace coloring::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in the stream");

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

struct PrimitiveInfo {
  PrimitiveType type;
  std::size_t size;
  std::string_view className;
};

// In the order of Value::Data, which has null before them.
inline constexpr auto kPrimitives = std::to_array<PrimitiveInfo>({
    {PrimitiveType::Boolean, 1, "System.Boolean"},
    {PrimitiveType::Byte, 1, "System.Byte"},
    {PrimitiveType::Double, 8, "System.Double"},
    {PrimitiveType::Int16, 2, "System.Int16"},
    {PrimitiveType::Int32, 4, "System.Int32"},
    {PrimitiveType::Int64, 8, "System.Int64"},
    {PrimitiveType::SByte, 1, "System.SByte"},
    {PrimitiveType::Single, 4, "System.Single"},
    {PrimitiveType::UInt16, 2, "System.UInt16"},
    {PrimitiveType::UInt32, 4, "System.UInt32"},
    {PrimitiveType::UInt64, 8, "System.UInt64"},
});

// Throws for a number that names none of them.
const PrimitiveInfo& InfoOf(PrimitiveType type);

// The bytes that the elements of an array take. Throws for a negative length, or more than `limit` bytes.
std::size_t ArrayByteSize(std::span<const int> lengths, std::size_t elementSize, std::size_t limit);

}  // namespace coloring::nrbf
