/*
 * Decodes a stream from front to back in one pass. ReadStream checks the header and then reads
 * top-level objects until the end record; ReadObject picks the reader for each kind, and ReadSlots
 * calls it again for objects that lie inside others. Finished objects go to the ObjectTable by id,
 * which links them once the whole stream is read. All bytes pass through TakeBytes, which checks
 * the length, and Spend draws on one budget for memory that the stream's own size does not bound.
 */
#include <cstring>
#include <utility>

#include "foundation/io/nrbf/format.h"
#include "foundation/io/nrbf/object_table.h"
#include "foundation/io/nrbf/stream.h"

namespace coloring::nrbf {
namespace {

// A few bytes can ask for a long run of nulls or for another copy of a class's names. This bounds all of that together.
constexpr std::size_t kMaxTreeBytes = 32 << 20;

// Bounds the vector of lengths before it is made: at most 32 numbers, where the count in the
// stream could ask for two billion.
constexpr int kMaxRank = 32;

using Slot = ObjectTable::Slot;

// Which fields are filled depends on the kind: the primitive for Primitive and PrimitiveArray, the
// class name for SystemClass and Class, the library for Class alone.
struct DeclaredType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive{};
  std::string className;
  std::string library;
};

// What objects of one class share. The blank record has the names but no values and is copied for
// each object; memberTypes has one entry for each of its members, in the same order.
struct ClassLayout {
  Record blank;
  std::vector<DeclaredType> memberTypes;
};

class Reader {
 public:
  explicit Reader(ByteView bytes) : _rest(bytes) {}

  // The order of the Take calls is the layout of the header, so none can be moved or left out,
  // even where the result is dropped. Bytes after the end record are not looked at.
  Value ReadStream() {
    if (Take<RecordType>() != RecordType::SerializedStreamHeader) throw CorruptData("Not a record stream");
    const auto rootId = Take<std::int32_t>();
    Take<std::int32_t>();  // The id of the headers, which only remote calls have.
    if (Take<std::int32_t>() != kMajorVersion || Take<std::int32_t>() != kMinorVersion) {
      throw CorruptData("Unknown version of the record format");
    }
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
    return _objects.Resolve(rootId);
  }

 private:
  // ---- Bytes, numbers and strings

  ByteView TakeBytes(std::size_t count) {
    if (count > _rest.size()) throw CorruptData("The stream ends too soon");
    // Moves _rest past the bytes and returns the front of what it was before. The view points into
    // the caller's bytes; nothing is copied.
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }

  template <class T>
  T Take() {
    T value;
    // Copies instead of casting the pointer, as a number may lie at any address in the stream. An
    // enum read this way can hold a number that it does not name, so callers must check it.
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0) throw CorruptData("Negative count");
    return static_cast<std::size_t>(count);
  }

  // The length comes first, seven bits to a byte.
  std::string TakeString() {
    std::size_t length = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const auto byte = Take<std::uint8_t>();
      // The low seven bits are content and the top bit says that more follow, lowest group first.
      // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes are the most that are taken.
      length |= std::size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return std::string(AsText(TakeBytes(length)));
    }
    throw CorruptData("Bad string length");
  }

  // Walks kPrimitives at compile time until the type fits, then reads the alternative of
  // Value::Data at the same place, plus one for the null in front. Int32 has index 4 in the table
  // and so is alternative 5.
  template <std::size_t Index = 0>
  Value TakePrimitive(PrimitiveType type) {
    if constexpr (Index == kPrimitives.size()) {
      throw CorruptData("Unknown primitive type");
    } else {
      // Read as a byte and compared, because a bool that is copied from a byte other than 0 or 1
      // is undefined behaviour.
      if (type == PrimitiveType::Boolean) return Take<std::uint8_t>() != 0;
      if (type != kPrimitives[Index].type) return TakePrimitive<Index + 1>(type);
      return Take<std::variant_alternative_t<Index + 1, Value::Data>>();
    }
  }

  // Must be called before the memory is taken, or the check comes too late. The budget is never
  // given back during a stream.
  void Spend(std::size_t bytes) {
    if (bytes > _budget) throw CorruptData("The stream asks for too much memory");
    _budget -= bytes;
  }

  // ---- Types

  // Takes in the libraries on the way.
  RecordType NextRecord() {
    auto type = Take<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = Take<RecordType>()) {
      const auto id = Take<std::int32_t>();
      // If an id comes twice, the later name holds from then on.
      _libraries[id] = TakeString();
    }
    return type;
  }

  std::string TakeLibrary() {
    const auto library = _libraries.find(Take<std::int32_t>());
    if (library == _libraries.end()) throw CorruptData("Unknown library");
    // Four bytes in the stream ask for a copy of the whole name, so each copy is paid for.
    Spend(library->second.size());
    return library->second;
  }

  DeclaredType TakeTypeDetails(BinaryType kind) {
    // The kind is a raw byte from the stream and may lie outside the enum.
    if (kind > BinaryType::PrimitiveArray) throw CorruptData("Unknown member type");
    DeclaredType type{kind};
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = Take<PrimitiveType>();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = TakeString();
    if (kind == BinaryType::Class) type.library = TakeLibrary();
    return type;
  }

  ClassLayout TakeLayout(bool hasLibrary) {
    ClassLayout layout{{.className = TakeString()}};
    const std::size_t count = TakeCount();
    // Paid before the loops, so a huge count fails here and not after much memory has been filled.
    Spend(count * (sizeof(Member) + sizeof(DeclaredType)));
    for (std::size_t i = 0; i < count; ++i) layout.blank.members.push_back({TakeString()});
    // The kinds of all members come first, in one block, and the details follow in the same order.
    // The loop runs over the block while TakeTypeDetails reads on behind it. The library id comes
    // last, after all of them.
    for (const std::uint8_t kind : TakeBytes(count)) layout.memberTypes.push_back(TakeTypeDetails(BinaryType{kind}));
    if (hasLibrary) layout.blank.library = TakeLibrary();
    return layout;
  }

  // ---- Objects

  std::int32_t ReadObject(RecordType type, int depth) {
    // Limits the recursion through objects that lie inside each other. Chains of references do not
    // recurse here; the ObjectTable limits those.
    if (depth > kMaxDepth) throw CorruptData("The objects are nested too deeply");
    // A flat price for each object, since even an empty array, a few bytes in the stream, takes an
    // entry in the table.
    Spend(sizeof(Record) + sizeof(Slot));
    const auto id = Take<std::int32_t>();
    switch (type) {
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        // Never replaced: an enclosing record may be reading by the layout that has this id.
        _layouts.emplace(id, TakeLayout(type == RecordType::ClassWithMembersAndTypes));
        ReadClass(id, id, depth);
        break;
      case RecordType::ClassWithId:
        // Such an object brings only the id of an earlier object of its class, whose layout it
        // shares.
        ReadClass(id, Take<std::int32_t>(), depth);
        break;
      case RecordType::BinaryObjectString:
        _objects.Add(id, Value(TakeString()));
        break;
      case RecordType::ArraySinglePrimitive: {
        // Taken in a statement of its own, because C++ does not fix the order in which function
        // arguments are evaluated. A negative length is caught later, in ArrayByteSize.
        const auto length = Take<std::int32_t>();
        ReadPrimitiveArray(id, {length}, Take<PrimitiveType>());
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        ReadObjectArray(id, TakeCount(), {}, depth);
        break;
      case RecordType::BinaryArray:
        ReadBinaryArray(id, depth);
        break;
      default:
        // Also ends a stream that has a record at the top level which belongs in a slot, such as
        // ObjectNull.
        throw CorruptData("Unknown record type");
    }
    return id;
  }

  // One record, which fills more than one slot if it is a run of nulls.
  void ReadSlots(std::vector<Slot>& slots, std::size_t total, int depth) {
    std::size_t count = 1;
    Slot slot;
    switch (const RecordType type = NextRecord()) {
      case RecordType::ObjectNull:
        break;
      case RecordType::ObjectNullMultiple256:
        count = Take<std::uint8_t>();
        break;
      case RecordType::ObjectNullMultiple:
        count = TakeCount();
        break;
      case RecordType::MemberPrimitiveTyped:
        slot.value = TakePrimitive(Take<PrimitiveType>());
        break;
      case RecordType::MemberReference:
        slot.reference = Take<std::int32_t>();
        break;
      default:
        // An object that lies in the slot goes to the table like any other, and the slot keeps
        // only its id. Inner objects and references are thus linked in the same way.
        slot.reference = ReadObject(type, depth + 1);
    }
    // Callers come here only while a slot is free, so the subtraction cannot wrap. With 5 slots of
    // which 3 are filled, a run of 2 fits and a run of 3 throws.
    if (count > total - slots.size()) throw CorruptData("A run of nulls is too long");
    slots.insert(slots.end(), count, slot);
  }

  void ReadClass(std::int32_t id, std::int32_t layoutId, int depth) {
    const auto found = _layouts.find(layoutId);
    if (found == _layouts.end()) throw CorruptData("Unknown class");
    // These references stay valid while inner objects add layouts: a rehash of an unordered_map
    // moves no elements. The iterator would not survive it and must not be used after that.
    const auto& [blank, memberTypes] = found->second;
    Spend(blank.className.size() + blank.library.size());
    // Each object copies all the names of its class, however few bytes it takes in the stream.
    for (const Member& member : blank.members) Spend(sizeof(Member) + sizeof(Slot) + member.name.size());

    std::vector<Slot> slots;
    while (slots.size() < memberTypes.size()) {
      // A primitive member has its bare value in the stream, with no record type before it; for
      // other members a record follows. The type is looked up by the number of filled slots, as a
      // run of nulls can skip several members.
      if (const DeclaredType& type = memberTypes[slots.size()]; type.kind == BinaryType::Primitive) {
        slots.push_back({TakePrimitive(type.primitive)});
      } else {
        ReadSlots(slots, memberTypes.size(), depth);
      }
    }
    Record record = blank;
    // The format gives negative ids to objects of value types.
    record.isValueType = id < 0;
    _objects.Add(id, std::move(record), std::move(slots));
  }

  void ReadBinaryArray(std::int32_t id, int depth) {
    // The shapes after Rectangular carry lower bounds for the indices, which are not read here.
    if (Take<ArrayShape>() > ArrayShape::Rectangular) throw CorruptData("An array does not start at index 0");
    const std::size_t rank = TakeCount();
    if (rank < 1 || rank > kMaxRank) throw CorruptData("Bad array rank");
    std::vector<int> lengths(rank);
    for (int& length : lengths) length = static_cast<int>(TakeCount());

    DeclaredType element = TakeTypeDetails(Take<BinaryType>());
    if (element.kind == BinaryType::Primitive) {
      ReadPrimitiveArray(id, std::move(lengths), element.primitive);
    } else if (rank == 1) {
      ReadObjectArray(id, static_cast<std::size_t>(lengths[0]), std::move(element), depth);
    } else {
      throw CorruptData("An array of objects has more than one dimension");
    }
  }

  void ReadPrimitiveArray(std::int32_t id, std::vector<int> lengths, PrimitiveType type) {
    // The bytes left in the stream are the limit, so no length can ask for more than is there. For
    // the same reason the copy is not charged to the budget.
    const ByteView data = TakeBytes(ArrayByteSize(lengths, InfoOf(type).size, _rest.size()));
    _objects.Add(id, Value(PrimitiveArray{type, std::move(lengths), {data.begin(), data.end()}}));
  }

  void ReadObjectArray(std::int32_t id, std::size_t length, DeclaredType element, int depth) {
    // A run of nulls fills any number of slots from five bytes, so the length is paid for before
    // the first slot is made.
    Spend(length * (sizeof(Slot) + sizeof(Value)));
    std::vector<Slot> slots;
    while (slots.size() < length) ReadSlots(slots, length, depth);
    _objects.Add(id, ObjectArray{std::move(element.className), std::move(element.library)}, std::move(slots));
  }

  ByteView _rest;
  std::size_t _budget = kMaxTreeBytes;
  std::unordered_map<std::int32_t, std::string> _libraries;
  // By the id of the object that brought the layout, which ClassWithId records refer to.
  std::unordered_map<std::int32_t, ClassLayout> _layouts;
  ObjectTable _objects;
};

}  // namespace

Value Read(ByteView bytes) { return Reader(bytes).ReadStream(); }

}  // namespace coloring::nrbf
