#include "media/midi_timeline.h"

#include <gtest/gtest.h>

#include "media/midi_stream_file.h"
#include "media/sound_file_writer.h"
#include "media/state.h"

namespace {

constexpr uint32_t kNoteOn = 0x7F3C90, kTempo = 0x01000000, kNop = 0x02000000;

media::MidiTimeline Timeline(uint32_t division, const std::vector<media::MidiEventAt>& events, size_t per_block = 2) {
  auto image = media::MakeMidiStream(division, events, per_block);
  EXPECT_TRUE(media::LoadMidiStream(image.data(), image.size()));
  media::MidiTimeline timeline;
  EXPECT_TRUE(media::BuildMidiTimeline(media::state.midi_stream, timeline));
  media::ClearMidiStream();
  return timeline;
}

// Ticks become frames at the tempo in force, across block boundaries and tempo changes.
TEST(MidiTimeline, TimesEventsToTheSample) {
  // 480 ticks per quarter at 500,000 us: one tick is 1/960 s; from tick 960 the tempo doubles
  // the quarter's length.
  auto timeline = Timeline(480, {{0, kNoteOn}, {480, kNoteOn}, {960, kTempo | 1000000}, {1440, kNoteOn},
                                 {1441, kNoteOn}, {1920, kNop}});
  ASSERT_EQ(timeline.events.size(), 6u);
  EXPECT_EQ(timeline.events[0].frame, 0u);
  EXPECT_EQ(timeline.events[1].frame, 22050u);        // 0.5 s
  EXPECT_EQ(timeline.events[2].frame, 44100u);        // 1 s
  EXPECT_EQ(timeline.events[3].frame, 88200u);        // + 480 ticks at 1 s per quarter
  EXPECT_EQ(timeline.events[4].frame, 88291u);        // + 1/480 s = 91.875 frames, rounded down
  EXPECT_EQ(timeline.end_frame, 132300u);             // 3 s
  EXPECT_EQ(timeline.events[3].event, kNoteOn);
}

TEST(MidiTimeline, SmpteDivisionIgnoresTempo) {
  // 25 frames per second, 40 ticks per frame: 1 ms per tick.
  const uint32_t division = (static_cast<uint32_t>(static_cast<uint8_t>(-25)) << 8) | 40;
  auto timeline = Timeline(division, {{0, kTempo | 250000}, {1000, kNoteOn}});
  EXPECT_EQ(timeline.end_frame, 44100u);
}

TEST(MidiTimeline, ZeroDivisionIsRefused) {
  auto image = media::MakeMidiStream(0, {{0, kNoteOn}});
  ASSERT_TRUE(media::LoadMidiStream(image.data(), image.size()));
  media::MidiTimeline timeline;
  EXPECT_FALSE(media::BuildMidiTimeline(media::state.midi_stream, timeline));
  media::ClearMidiStream();
}

}  // namespace
