/*
 * Checks the reader and writer of binary object streams, and the raw textures and compression
 * built around them. Fixtures made by another writer serve as the reference for both directions,
 * while hand-built streams probe what must be refused. Bad input has to end in CorruptData, before
 * a count or length it claims is trusted.
 */
#include <gmock/gmock.h>

#include "foundation/helpers/serializable_color.h"
#include "foundation/io/compressor.h"
#include "foundation/io/nrbf/stream.h"
#include "foundation/io/raw_texture.h"
#include "support/fixtures.h"

namespace coloring {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Six RGB pixels of three bytes each, 18 in all, for a picture three wide and two high.
const Bytes kSamplePixels{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 255, 0, 255};

// A stream with object 1 as its root. In the records, a char is one byte and an int four.
template <class... Parts>
Bytes Stream(Parts... records) {
  Bytes bytes;
  const auto put = [&bytes](auto part) {
    // Lowest byte first, as many bytes as the type has; an int of 1 becomes 1, 0, 0, 0.
    for (std::size_t i = 0; i < sizeof part; ++i) bytes.push_back(static_cast<std::uint8_t>(part >> (8 * i)));
  };
  // The header is record type 0, the root's id, a header id and the version 1.0. The octal '\13'
  // is 11, the record that ends a stream.
  std::apply([&](auto... parts) { (put(parts), ...); }, std::tuple('\0', 1, -1, 1, 0, records..., '\13'));
  return bytes;
}

TEST(Nrbf, ReadsListsAndRectangularArraysOfAnotherWriter) {
  const nrbf::Value root = nrbf::Read(Decompress(ReadFixture("colour-ids_data.zip")));
  const nrbf::Record& map = root.AsRecord("CurrentDrawinSaveDataClass");

  const auto colors = map["EyeDropperColorsOnID"].AsList();
  ASSERT_EQ(colors.size(), 5);
  EXPECT_EQ(SerializableColor::FromRecord(colors[4]), (SerializableColor{1, 1 - 4 / 256.f, 1 - 4 / 256.f, 1}));

  const nrbf::PrimitiveArray& ids = map["EyeDropperColorIdsPerPixel"].AsArray(nrbf::PrimitiveType::Byte, 2);
  EXPECT_EQ(ids.lengths, (std::vector{4, 3}));
  // The 4 x 3 array lies flat in 12 bytes, and its ids run from 0 to 4, one for each of the five
  // colours.
  EXPECT_EQ(ids.data, (Bytes{0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2}));
}

TEST(Nrbf, WritesTheVeryBytesThatAnotherWriterDid) {
  for (const Bytes& stream : {ReadFixture("texture.raw"), Decompress(ReadFixture("colour-ids_data.zip"))}) {
    // Holds only while reading keeps all that the stream says and writing makes the same choices
    // of records and ids.
    EXPECT_EQ(nrbf::Write(nrbf::Read(stream)), stream);
  }
}

TEST(Nrbf, KeepsStringsNullRunsAndSharedObjects) {
  const nrbf::Value shared = nrbf::Record{"Point", "Any library", {{"x", std::int64_t{-5}}, {"next", {}}}};
  // Items 4 to 303 stay null, a run of 300, more than a one-byte count can hold. The 200
  // characters likewise need a length of two bytes.
  std::vector<nrbf::Value> items(305);
  items[0] = items[304] = shared;
  items[1] = std::string(200, 'a');
  items[3] = 2.5;

  const nrbf::Value root = nrbf::Read(nrbf::Write(nrbf::ObjectArray{.items = items}));
  const std::vector<nrbf::Value>& read = root.AsObjectArray().items;
  ASSERT_EQ(read.size(), 305);
  EXPECT_EQ(read[0].AsRecord("Point")["x"].As<std::int64_t>(), -5);
  // Compares addresses: both places must lead to one object, not to two equal ones.
  EXPECT_EQ(&read[0].AsRecord(), &read[304].AsRecord());
  EXPECT_EQ(read[1].AsString(), std::string(200, 'a'));
  EXPECT_EQ(read[3].As<double>(), 2.5);
  EXPECT_TRUE(read[2].IsNull() && read[303].IsNull());
}

TEST(Nrbf, RefusesHostileStreams) {
  // These are chars so that Stream writes each as a single byte.
  constexpr char kObjects = 16, kNumbers = 15, kReference = 9, kNulls = 14, kArray = 7, kByte = 2;
  nrbf::Value deep = nrbf::ObjectArray();
  for (int i = 0; i < 100; ++i) deep = nrbf::ObjectArray{.items = {deep}};

  // Four lengths of 65536 multiply to 2^64, which wraps to zero in 64 bits and must not pass for
  // an empty array. The array that refers to itself would be walked without end.
  const std::pair<Bytes, const char*> cases[] = {
      {Stream(kNumbers, 1, INT32_MAX, kByte), "longer than its data"},
      {Stream(kNumbers, 1, -1, kByte), "Negative"},
      {Stream(kArray, 1, '\2', 4, 65536, 65536, 65536, 65536, '\0', kByte), "longer than its data"},
      {Stream(kObjects, 1, INT32_MAX, kNulls, INT32_MAX), "too much memory"},
      {Stream(kObjects, 1, 2, kNulls, 3), "run of nulls"},
      {Stream(kObjects, 1, 1, kReference, 1), "too deeply"},
      {nrbf::Write(deep), "too deeply"},
      {Stream(kObjects, 1, 1, kReference, 7), "leads nowhere"},
      {Stream(kObjects, 1, 0, kObjects, 1, 0), "same id"},
      {Stream('\25', 1), "Unknown record type"},  // A remote method call.
      {{}, "ends too soon"},
  };
  for (const auto& hostile : cases) {
    // The message is matched too, so that a stream stopped by a different check does not count.
    EXPECT_THAT([&] { nrbf::Read(hostile.first); }, ThrowsMessage<CorruptData>(HasSubstr(hostile.second)));
  }
}

TEST(RawTexture, ReadsCurrentAndLegacyFiles) {
  EXPECT_EQ(RawTexture::FromFile(ReadFixture("texture.raw")),
            (RawTexture{kSamplePixels, 2, 3, TextureFormat::RGB24, true}));
  EXPECT_EQ(RawTexture::FromFile(ReadFixture("texture-legacy.raw")),
            (RawTexture{kSamplePixels, 2, 3, TextureFormat::RGB24, false}));
}

TEST(RawTexture, IsWrittenAsTheSampleIsButForItsPayload) {
  constexpr int kBeforePayload = 0x163;
  const Bytes written = RawTexture{kSamplePixels, 2, 3, TextureFormat::RGB24, true}.ToFile(6);
  // Only the part before the payload is compared byte by byte, as equal pixels may be packed
  // differently; the payload is compared unpacked.
  EXPECT_EQ(AsText(written).substr(0, kBeforePayload), AsText(ReadFixture("texture.raw")).substr(0, kBeforePayload));
  EXPECT_EQ(RawTexture::FromFile(written).TextureRaw, kSamplePixels);
}

TEST(RawTexture, RefusesARecordThatMakesNoPicture) {
  // The true width is 3: with 4 the picture would need 24 bytes and with 2 only 12, against the 18
  // there are. The rest are impossible heights, wrong types and formats that do not fit.
  const nrbf::Member lies[] = {
      {"Width", 4},
      {"Width", 2},
      {"Height", -2},
      {"Height", INT32_MAX},
      {"Height", 2.f},
      {"TextureRaw", {}},
      {"RawTextureFormat", nrbf::MakeEnum("Format", "Engine", 4)},
      {"RawTextureFormat", nrbf::MakeEnum("Format", "Engine", 999)},
  };
  for (const char* sample : {"texture.raw", "texture-legacy.raw"}) {
    const nrbf::Record sound = nrbf::Read(ReadFixture(sample)).AsRecord();
    for (const nrbf::Member& lie : lies) {
      nrbf::Record record = sound;
      // The result of find is used unchecked, so each name must exist in both samples.
      std::ranges::find(record.members, lie.name, &nrbf::Member::name)->value = lie.value;
      EXPECT_THROW(RawTexture::FromFile(nrbf::Write(record)), CorruptData) << sample << " " << lie.name;
    }
    nrbf::Record stranger = sound;
    stranger.className = "Stranger";
    EXPECT_THROW(RawTexture::FromFile(nrbf::Write(stranger)), CorruptData);
  }
}

TEST(Compressor, UnpacksNoMoreThanItIsAllowed) {
  const Bytes zeros(3 << 20);
  for (const int level : {0, 1, 10}) {
    // The exact size must pass and one byte less must not. A stream short of its last byte fails
    // too, at each level.
    const Bytes packed = Compress(zeros, level);
    EXPECT_TRUE(Decompress(packed, zeros.size()) == zeros);
    EXPECT_THROW(Decompress(packed, zeros.size() - 1), CorruptData);
    EXPECT_THROW(Decompress(ByteView(packed).first(packed.size() - 1)), CorruptData);
  }
}

}  // namespace
}  // namespace coloring
