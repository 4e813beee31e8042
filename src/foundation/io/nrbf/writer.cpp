/*
 * Turns a tree of values into the bytes of an MS-NRBF stream. The root gets an id and joins a
 * queue; writing a queued object fills its slots, and each reference to an object new to the
 * stream queues that one in turn, until the queue is empty. Strings and value-type records in
 * slots are written on the spot instead. The maps of a Writer remember which objects, libraries
 * and class layouts the stream already has, so one Writer serves one stream.
 */
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "foundation/io/nrbf/format.h"
#include "foundation/io/nrbf/stream.h"

namespace coloring::nrbf {
namespace {

// Null unless the value is an object of that kind.
template <class T>
const T* Held(const Value& value) {
  const auto* const object = std::get_if<std::shared_ptr<const T>>(&value.GetData());
  return object ? object->get() : nullptr;
}

// Relies on kPrimitives having the order of the alternatives in Value::Data, where null is index
// 0: a bool has index 1 and takes entry 0. Indexes past the table are strings, records and arrays.
const PrimitiveInfo* PrimitiveOf(const Value& value) {
  const std::size_t index = value.GetData().index();
  return index >= 1 && index <= kPrimitives.size() ? &kPrimitives[index - 1] : nullptr;
}

// Null for null and for a primitive.
const void* IdentityOf(const Value& value) {
  // Only the shared pointers have get(). Copies of a Value share the pointer, so they have the
  // same identity.
  const auto identity = []<class T>(const T& held) -> const void* {
    if constexpr (requires { held.get(); }) return held.get();
    return nullptr;
  };
  return std::visit(identity, value.GetData());
}

// Bytes, numbers and strings as the format spells them.
class Output {
 public:
  template <class... Parts>
  void Put(const Parts&... parts) {
    (PutOne(parts), ...);
  }

  void PutPrimitive(const Value& value) {
    const auto put = [this]<class T>(const T& held) {
      if constexpr (std::is_arithmetic_v<T>) Put(held);
    };
    std::visit(put, value.GetData());
  }

  Bytes bytes;

 private:
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void PutOne(T number) {
    // Copied in the machine's own byte order, while the format is little-endian: this needs a
    // little-endian machine.
    bytes.resize(bytes.size() + sizeof number);
    std::memcpy(&bytes[bytes.size() - sizeof number], &number, sizeof number);
  }

  void PutOne(const Bytes& raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

  void PutOne(const std::string& text) {
    // Seven bits to a byte, lowest first, with the top bit set while more follow: a length of 300
    // becomes 0xAC 0x02.
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

// Writes each object once, breadth first; its other holders get a reference.
class Writer {
 public:
  Bytes WriteStream(const Value& root) {
    constexpr std::int32_t kNoHeaders = -1;
    // A primitive or null has no identity, so it could get no id for the header to name.
    if (!IdentityOf(root)) throw std::invalid_argument("The root of a record stream must be an object");
    // IdOf also queues the root, which gives the loop below its first object.
    _out.Put(RecordType::SerializedStreamHeader, IdOf(root), kNoHeaders, kMajorVersion, kMinorVersion);
    // The front is popped only after it is written. Objects queued meanwhile go to the back, which
    // leaves references to a deque's elements valid.
    for (; !_waiting.empty(); _waiting.pop_front()) WriteObject(_waiting.front());
    _out.Put(RecordType::MessageEnd);
    return std::move(_out.bytes);
  }

 private:
  // An object that is new to the stream waits its turn.
  std::int32_t IdOf(const Value& object) {
    // The address will do as a key because the root keeps the whole tree alive until the stream is
    // done. Equal but separate objects get separate ids.
    const auto [entry, isNew] = _objectIds.try_emplace(IdentityOf(object));
    if (isNew) {
      entry->second = ++_lastId;
      _waiting.push_back(object);
    }
    return entry->second;
  }

  // A library that is new to the stream is written at once, so this must come before the record that needs it.
  std::int32_t LibraryId(const std::string& library) {
    const auto [entry, isNew] = _libraryIds.try_emplace(library);
    if (isNew) {
      entry->second = ++_lastId;
      _out.Put(RecordType::BinaryLibrary, entry->second, library);
    }
    return entry->second;
  }

  // Returns the type's tag and puts its description into details, since a layout lists all tags
  // before the first description. May write a library record to the stream, so callers finish this
  // before they start their own record.
  BinaryType DeclareClass(const std::string& className, const std::string& library, Output& details) {
    details.Put(className);
    if (library.empty()) return BinaryType::SystemClass;
    details.Put(LibraryId(library));
    return BinaryType::Class;
  }

  // The type comes from the value held now. Two records of one class therefore get different
  // layouts if a member is null in one and a record in the other.
  BinaryType DeclareMember(const Value& value, Output& details) {
    if (const PrimitiveInfo* primitive = PrimitiveOf(value)) {
      details.Put(primitive->type);
      return BinaryType::Primitive;
    }
    if (const auto* record = Held<Record>(value)) return DeclareClass(record->className, record->library, details);
    if (const auto* array = Held<ObjectArray>(value)) {
      if (array->elementClass.empty()) return BinaryType::ObjectArray;
      return DeclareClass(array->elementClass + "[]", array->library, details);
    }
    if (const auto* array = Held<PrimitiveArray>(value)) {
      if (array->lengths.size() > 1) {
        // One comma fewer than the rank: three lengths give "[,,]".
        const std::string commas(array->lengths.size() - 1, ',');
        return DeclareClass(std::string(InfoOf(array->type).className) + "[" + commas + "]", "", details);
      }
      details.Put(array->type);
      return BinaryType::PrimitiveArray;
    }
    return value.IsNull() ? BinaryType::Object : BinaryType::String;
  }

  void WriteObject(const Value& object) {
    // The object got its id when it was queued, so this only looks it up.
    const std::int32_t id = IdOf(object);
    if (const auto* record = Held<Record>(object)) {
      WriteRecord(id, *record);
    } else if (const auto* numbers = Held<PrimitiveArray>(object)) {
      WriteArray(id, *numbers);
    } else if (const auto* objects = Held<ObjectArray>(object)) {
      WriteArray(id, *objects);
    } else {
      _out.Put(RecordType::BinaryObjectString, id, object.AsString());
    }
  }

  // For a value whose type the layout or array does not fix. A string gets a new id each time, so
  // one held by two slots is written twice.
  void WriteSlot(const Value& value) {
    const auto* const record = Held<Record>(value);
    if (value.IsNull()) {
      _out.Put(RecordType::ObjectNull);
    } else if (const PrimitiveInfo* primitive = PrimitiveOf(value)) {
      _out.Put(RecordType::MemberPrimitiveTyped, primitive->type);
      _out.PutPrimitive(value);
    } else if (const auto* text = Held<std::string>(value)) {
      _out.Put(RecordType::BinaryObjectString, ++_lastId, *text);
    } else if (record && record->isValueType) {
      // Value types take their number from the same counter but negated: after id 7 comes -8. They
      // never enter _objectIds.
      WriteRecord(-++_lastId, *record);
    } else {
      _out.Put(RecordType::MemberReference, IdOf(value));
    }
  }

  // Everything of a class record between its id and its values.
  Bytes LayoutOf(const Record& record) {
    // Must be complete before the record's first byte is put, because declaring the class and its
    // members may write library records to the stream.
    Output layout;
    Output details;
    const bool hasLibrary = !record.library.empty();
    const std::int32_t libraryId = hasLibrary ? LibraryId(record.library) : 0;
    layout.Put(record.className, static_cast<std::int32_t>(record.members.size()));
    for (const Member& member : record.members) layout.Put(member.name);
    for (const Member& member : record.members) layout.Put(DeclareMember(member.value, details));
    layout.Put(details.bytes);
    if (hasLibrary) layout.Put(libraryId);
    return layout.bytes;
  }

  void WriteRecord(std::int32_t id, const Record& record) {
    const Bytes layout = LayoutOf(record);
    // The layout's bytes are the key, so class name, member names, types and library must all
    // agree. The first such record writes the layout in full; later ones give only their own id
    // and that of the first.
    if (const auto [known, isNew] = _layoutIds.try_emplace(std::string(AsText(layout)), id); !isNew) {
      _out.Put(RecordType::ClassWithId, id, known->second);
    } else if (record.library.empty()) {
      _out.Put(RecordType::SystemClassWithMembersAndTypes, id, layout);
    } else {
      _out.Put(RecordType::ClassWithMembersAndTypes, id, layout);
    }
    // The layout has already told the type of a primitive, so its bare bytes are enough; anything
    // else needs a record of its own.
    for (const Member& member : record.members) {
      if (PrimitiveOf(member.value)) {
        _out.PutPrimitive(member.value);
      } else {
        WriteSlot(member.value);
      }
    }
  }

  void WriteArray(std::int32_t id, const PrimitiveArray& array) {
    const std::size_t size = array.data.size();
    // At least one length is needed, as the rank and the first length are read below.
    if (array.lengths.empty() || ArrayByteSize(array.lengths, InfoOf(array.type).size, size) != size) {
      throw CorruptData("An array's lengths do not match its data");
    }
    if (array.lengths.size() == 1) {
      _out.Put(RecordType::ArraySinglePrimitive, id, array.lengths[0]);
    } else {
      _out.Put(RecordType::BinaryArray, id, ArrayShape::Rectangular, static_cast<std::int32_t>(array.lengths.size()));
      for (const int length : array.lengths) _out.Put(length);
      _out.Put(BinaryType::Primitive);
    }
    _out.Put(array.type, array.data);
  }

  void WriteArray(std::int32_t id, const ObjectArray& array) {
    const auto length = static_cast<std::int32_t>(array.items.size());
    if (array.elementClass.empty()) {
      _out.Put(RecordType::ArraySingleObject, id, length);
    } else {
      constexpr std::int32_t kRank = 1;
      Output details;
      // Comes before the array's record is begun, since it may write a library record.
      const BinaryType element = DeclareClass(array.elementClass, array.library, details);
      _out.Put(RecordType::BinaryArray, id, ArrayShape::Single, kRank, length, element, details.bytes);
    }

    for (auto item = array.items.begin(); item != array.items.end();) {
      // Counts the nulls from here on. None or one goes through WriteSlot, 2 to 255 fit the record
      // with a one-byte count, and 256 or more take a four-byte count. The step is at least 1, to
      // get past an item that is not null.
      const auto nulls = std::ranges::find_if_not(item, array.items.end(), &Value::IsNull) - item;
      if (nulls > UINT8_MAX) {
        _out.Put(RecordType::ObjectNullMultiple, static_cast<std::int32_t>(nulls));
      } else if (nulls > 1) {
        _out.Put(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(nulls));
      } else {
        WriteSlot(*item);
      }
      item += std::max<std::ptrdiff_t>(nulls, 1);
    }
  }

  Output _out;
  // Shared by objects, libraries, strings and value types, so no number is used twice. The root
  // gets 1.
  std::int32_t _lastId = 0;
  std::deque<Value> _waiting;
  std::map<const void*, std::int32_t> _objectIds;
  std::map<std::string, std::int32_t> _libraryIds;
  std::map<std::string, std::int32_t> _layoutIds;
};

}  // namespace

Bytes Write(const Value& root) { return Writer().WriteStream(root); }

}  // namespace coloring::nrbf
