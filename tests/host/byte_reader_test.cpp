// The bounded byte reader: little-endian reads up to the last byte, a sticky failure past it,
// sub-readers that stop at their own end, and names with and without a terminator.
#include "host/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

const std::vector<uint8_t> kBytes = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 'A', 'B', 0, 'C'};

TEST(ByteReaderTest, ReadsLittleEndianUpToTheLastByte) {
  host::ByteReader reader(kBytes);
  EXPECT_EQ(reader.U16(), 0x0201);
  EXPECT_EQ(reader.U32(), 0xFFFE0403u);
  reader.Seek(4);
  EXPECT_EQ(reader.I16(), -2);
  reader.Seek(2);
  EXPECT_EQ(reader.I32(), static_cast<int32_t>(0xFFFE0403u));
  reader.Seek(kBytes.size() - 1);
  EXPECT_EQ(reader.U8(), 'C');
  EXPECT_TRUE(reader.at_end());
  EXPECT_TRUE(reader.ok());
}

TEST(ByteReaderTest, AReadPastTheEndFailsAndTheFailureSticks) {
  struct Case {
    const char* what;
    size_t start;
    void (*read)(host::ByteReader&);
  };
  const Case cases[] = {
      {"u32 over the end", 7, [](host::ByteReader& r) { EXPECT_EQ(r.U32(), 0u); }},
      {"u16 over the end", 9, [](host::ByteReader& r) { EXPECT_EQ(r.U16(), 0u); }},
      {"u8 at the end", 10, [](host::ByteReader& r) { EXPECT_EQ(r.U8(), 0u); }},
      {"bytes over the end", 5, [](host::ByteReader& r) { EXPECT_EQ(r.Bytes(6), nullptr); }},
      {"skip over the end", 5, [](host::ByteReader& r) { r.Skip(6); }},
      {"seek past the end", 0, [](host::ByteReader& r) { r.Seek(11); }},
      {"name over the end", 8, [](host::ByteReader& r) { EXPECT_EQ(r.Name(4), ""); }},
      {"sub-reader over the end", 4,
       [](host::ByteReader& r) { EXPECT_FALSE(r.Sub(7).ok()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ByteReader reader(kBytes);
    reader.Seek(c.start);
    ASSERT_TRUE(reader.ok());
    c.read(reader);
    EXPECT_FALSE(reader.ok());
    // Nothing reads after a failure, not even what would have fitted before it.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(reader.Bytes(0), nullptr);
    reader.Seek(0);
    EXPECT_EQ(reader.U8(), 0u);
    EXPECT_FALSE(reader.ok());
  }
}

TEST(ByteReaderTest, SubReadersStopAtTheirOwnEnd) {
  host::ByteReader reader(kBytes);
  reader.Skip(1);
  host::ByteReader chunk = reader.Sub(4);
  EXPECT_EQ(reader.position(), 5u);
  EXPECT_EQ(chunk.size(), 4u);
  EXPECT_EQ(chunk.U32(), 0xFE040302u);
  EXPECT_EQ(chunk.U8(), 0u);
  EXPECT_FALSE(chunk.ok());
  EXPECT_TRUE(reader.ok());  // the parent is not touched by its chunk's failure
  EXPECT_EQ(reader.U8(), 0xFF);

  host::ByteReader rest = reader.SubUpTo(100);  // as much as there is, without failing
  EXPECT_EQ(rest.size(), 4u);
  EXPECT_TRUE(reader.ok());
  EXPECT_TRUE(reader.at_end());
}

TEST(ByteReaderTest, NamesEndAtTheirZeroOrFillTheirField) {
  host::ByteReader reader(kBytes);
  reader.Seek(6);
  EXPECT_EQ(reader.Name(4), "AB");
  EXPECT_TRUE(reader.at_end());  // the whole field is consumed
  reader.Seek(6);
  EXPECT_EQ(reader.Name(2), "AB");  // no terminator inside the field
  EXPECT_EQ(reader.position(), 8u);
  EXPECT_TRUE(reader.ok());
}

TEST(ByteReaderTest, ExpectAndCopyTo) {
  host::ByteReader reader(kBytes);
  EXPECT_TRUE(reader.Expect("\x01\x02", 2));
  EXPECT_FALSE(reader.Expect("\x03\x05", 2));  // consumed even when different
  uint8_t copy[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_TRUE(reader.CopyTo(copy, 2));
  EXPECT_EQ(copy[0], 0xFE);
  EXPECT_FALSE(reader.CopyTo(copy, 5));
  EXPECT_EQ(copy[0], 0);  // a failed copy leaves zeros, never stale bytes
  EXPECT_FALSE(reader.ok());
}

TEST(ByteReaderTest, AnEmptyViewReadsNothing) {
  host::ByteReader reader(nullptr, 5);
  EXPECT_EQ(reader.size(), 0u);
  EXPECT_NE(reader.Bytes(0), nullptr);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.U8(), 0u);
  EXPECT_FALSE(reader.ok());
}

}  // namespace
