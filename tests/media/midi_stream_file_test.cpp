// MIDI stream files: short-event expansion and the block buffer set.
#include <gtest/gtest.h>

#include <cstring>

#include "media/midi_stream_file.h"
#include "media/state.h"
#include "riff_builder.h"

namespace media_test {
namespace {

using media::ExpandShortEvents;

// Builds a MIDS RIFF image. fmt holds time division 480, the maximum buffer and the flags. data
// holds the block count, then for each block a zero word, the block's byte length and its bytes.
std::vector<uint8_t> Mds(uint32_t max_buffer, uint32_t flags,
                         const std::vector<std::vector<uint8_t>>& blocks) {
  std::vector<uint8_t> data = Words({static_cast<uint32_t>(blocks.size())});
  for (const auto& block : blocks) {
    AppendLe32(data, 0);
    AppendLe32(data, static_cast<uint32_t>(block.size()));
    data.insert(data.end(), block.begin(), block.end());
  }
  return Riff("MIDS", {Chunk("fmt ", Words({480, max_buffer, flags})), Chunk("data", data)});
}

// Sizes the target to the capacity and trims it to the count ExpandShortEvents returns, so a
// failure, which returns 0, yields an empty vector.
std::vector<uint8_t> Expand(const std::vector<uint8_t>& source, size_t capacity) {
  std::vector<uint8_t> target(capacity);
  size_t written = ExpandShortEvents(target.data(), capacity, source.data(), source.size());
  target.resize(written);
  return target;
}

TEST(MidiStreamFileTest, ExpandShortEventsAddsStreamIdsAndCopiesPaddedParameters) {
  const std::vector<uint8_t> params = {0xF0, 1, 2, 3, 4, 0xAA, 0xBB, 0xCC};
  // Two short events, each a delta and an event word. 0x80000005 has its top bit set and carries 5
  // parameter bytes, stored padded to 8.
  std::vector<uint8_t> source = Words({10, 0x00403C90, 20, 0x80000005});
  source.insert(source.end(), params.begin(), params.end());
  // Expansion adds a zero stream-id word after each delta: 24 source bytes become 12 + 12 + 8 =
  // 32.
  std::vector<uint8_t> expected = Words({10, 0, 0x00403C90, 20, 0, 0x80000005});
  expected.insert(expected.end(), params.begin(), params.end());
  EXPECT_EQ(Expand(source, 100), expected);

  struct Case {
    const char* what;
    std::vector<uint8_t> source;
    size_t capacity;
  } failures[] = {
      {"no events", {}, 100},
      {"length not a multiple of 4", {1, 2, 3, 4, 5, 6}, 100},
      {"event word missing", Words({10}), 100},
      {"less than 12 bytes of room", Words({10, 0x90}), 11},
      {"parameters past the source", Words({10, 0x80000008, 1}), 100},
      {"parameters past the target", source, 31},
  };
  // Every failure gives no output at all, even where the first event would fit, as the 31-byte
  // case shows, one byte short of 32.
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Expand(c.source, c.capacity).empty());
  }
}

TEST(MidiStreamFileTest, BlocksFillTheirSlotsAfterTheHeader) {
  // Flag 1 marks short-form blocks, whose 8 and 16 bytes expand to 12 and 24.
  auto image = Mds(64, 1, {Words({5, 0x90}), Words({6, 0x80, 7, 0x81})});
  ASSERT_TRUE(media::LoadMidiStream(image.data(), image.size()));
  const auto& set = media::state.midi_stream;
  EXPECT_EQ(set.block_count, 2u);
  // Each slot is a 64-byte block header followed by a buffer of the maximum size, here 64.
  EXPECT_EQ(set.slot_stride, 64u + 64);
  EXPECT_EQ(set.time_division, 480u);
  EXPECT_EQ(set.memory.size(), 2u * 128);
  media::MidiBlockHeader second = media::BlockHeader(set, 1);
  // Slot 1 starts at 128, and its events follow the 64-byte header.
  EXPECT_EQ(second.data_offset, 128u + 64);
  EXPECT_EQ(second.buffer_length, 64u);
  EXPECT_EQ(second.bytes_recorded, 24u);
  EXPECT_EQ(std::memcmp(media::BlockEvents(set, 1), Words({6, 0, 0x80, 7, 0, 0x81}).data(), 24), 0);

  // Full-form blocks are copied unchanged.
  auto full = Words({1, 0, 0x90});
  // With flag 0, a 12-byte full-form block fills the 12-byte buffer exactly.
  image = Mds(12, 0, {full});
  ASSERT_TRUE(media::LoadMidiStream(image.data(), image.size()));
  EXPECT_EQ(media::BlockHeader(media::state.midi_stream, 0).bytes_recorded, 12u);
  EXPECT_EQ(std::memcmp(media::BlockEvents(media::state.midi_stream, 0), full.data(), 12), 0);
}

TEST(MidiStreamFileTest, DamagedFilesFailAndEmptyTheBufferSet) {
  auto good_fmt = Chunk("fmt ", Words({480, 64, 1}));
  // One short-form block: count 1, a zero word, length 8, then delta 5 and event 0x90.
  auto good_data = Chunk("data", Words({1, 0, 8, 5, 0x90}));
  struct Case {
    const char* what;
    // In the expanded-block case, 16 source bytes fit the 20-byte buffer but expand to 24.
    std::vector<uint8_t> image;
  } cases[] = {
      {"not MIDS", Riff("WAVE", {good_fmt, good_data})},
      {"no fmt", Riff("MIDS", {good_data})},
      {"short fmt", Riff("MIDS", {Chunk("fmt ", Words({480, 64})), good_data})},
      {"no data", Riff("MIDS", {good_fmt})},
      {"data before fmt", Riff("MIDS", {good_data, good_fmt})},
      {"short-form block not a multiple of 4", Mds(64, 1, {{1, 0, 0, 0, 0x90, 0}})},
      {"short-form block without events", Mds(64, 1, {{}})},
      {"full-form block larger than the buffer", Mds(8, 0, {Words({1, 0, 0x90})})},
      {"expanded block larger than the buffer", Mds(20, 1, {Words({1, 0x90, 2, 0x90})})},
      {"block count past the data", Riff("MIDS", {good_fmt, Chunk("data", Words({1000, 0, 8, 5, 0x90}))})},
      {"block bytes past the data", Riff("MIDS", {good_fmt, Chunk("data", Words({1, 0, 800, 5, 0x90}))})},
      {"maximum buffer too large", Mds(0x7FFFFFFF, 0, {Words({1, 0, 0x90})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good load comes first, so each failure must empty a filled set rather than find it already
    // empty.
    auto good = Mds(64, 1, {Words({5, 0x90})});
    ASSERT_TRUE(media::LoadMidiStream(good.data(), good.size()));
    EXPECT_FALSE(media::LoadMidiStream(c.image.data(), c.image.size()));
    EXPECT_TRUE(media::state.midi_stream.memory.empty());
    EXPECT_EQ(media::state.midi_stream.block_count, 0u);
  }
  // Clears the shared media state so later tests start without a loaded stream.
  media::ClearMidiStream();
}

}  // namespace
}  // namespace media_test
