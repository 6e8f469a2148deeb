// The standard MIDI file check in front of the synthesizer's player.
#include "media/midi_file_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A format-0 file with one track holding `events`.
std::vector<uint8_t> OneTrack(std::vector<uint8_t> events) {
  // Header chunk of length 6: format 0, one track, 96 ticks per quarter. Byte 11 is the low byte
  // of the track count that the header test zeroes.
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
  const auto length = static_cast<uint32_t>(events.size());
  // The track length is big-endian: 7 event bytes give 0, 0, 0, 7.
  for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(length >> shift));
  for (uint8_t byte : events) file.push_back(byte);
  return file;
}

struct Case {
  const char* what;
  std::vector<uint8_t> events;
  bool accepted;
};

TEST(MidiFileCheck, AcceptsWellFormedTracksAndRefusesBrokenOnes) {
  // The first case is a note on, then after 96 ticks a running-status 60 0, a three-byte tempo
  // meta event and end of track. The delta 0x80 0x80 0x80 0x01, which is 1 << 21 ticks, passes.
  // 0xFF 0xFF 0xFF 0x7F, which is 0x0FFFFFFF, is refused.
  const Case cases[] = {
      {"note on and off, running status, tempo, end", {0, 0x90, 60, 100, 96, 60, 0, 0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xFF, 0x2F, 0}, true},
      {"program change takes one data byte", {0, 0xC0, 5, 0, 0xFF, 0x2F, 0}, true},
      {"system exclusive with its length", {0, 0xF0, 2, 1, 0xF7, 0, 0xFF, 0x2F, 0}, true},
      {"four-byte delta within the tick limit", {0x80, 0x80, 0x80, 0x01, 0xFF, 0x2F, 0}, true},
      {"five-byte delta", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0}, false},
      {"delta beyond the tick limit", {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0}, false},
      {"meta event longer than its chunk", {0, 0xFF, 0x01, 0x40, 'a'}, false},
      {"running status with nothing running", {0, 60, 100}, false},
      {"note cut off by the chunk's end", {0, 0x90, 60}, false},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> file = OneTrack(c.events);
    EXPECT_EQ(media::MidiFileWellFormed(file.data(), file.size()), c.accepted) << c.what;
  }
}

TEST(MidiFileCheck, RefusesBrokenHeaders) {
  std::vector<uint8_t> file = OneTrack({0, 0xFF, 0x2F, 0});
  // Ten bytes end inside the 14-byte header chunk.
  EXPECT_FALSE(media::MidiFileWellFormed(file.data(), 10)) << "cut inside the header";
  file[0] = 'X';
  EXPECT_FALSE(media::MidiFileWellFormed(file.data(), file.size())) << "no MThd";
  file = OneTrack({0, 0xFF, 0x2F, 0});
  file[11] = 0;
  EXPECT_FALSE(media::MidiFileWellFormed(file.data(), file.size())) << "no tracks";
}

}  // namespace
