// Reads and writes streams in the published MS-NRBF record format. For any thread.
#pragma once

#include <concepts>

#include "engine/core/bytes.h"
#include "foundation/io/nrbf/value.h"

namespace coloring::nrbf {

// The root of the first stream in the bytes. Throws CorruptData; no size is believed before it is checked.
Value Read(ByteView bytes);

// The root is a record, an array or a string.
Bytes Write(const Value& root);

// A type that can be kept in a binary object file.
template <class T>
concept Serializable = requires(const T& object, const Value& value) {
  { object.ToRecord() } -> std::same_as<Value>;
  { T::FromRecord(value) } -> std::same_as<T>;
};

}  // namespace coloring::nrbf
