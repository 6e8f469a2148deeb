/*
 * Validates a standard MIDI file by reading it through bounded readers. Each MTrk chunk is parsed
 * through a sub-reader limited to that chunk, so no event can read past it. A read that runs out
 * of bytes marks the reader as failed, and the reader's ok state is checked once rather than after
 * every read.
 */
#include "media/midi_file_check.h"

#include "host/byte_reader.h"

namespace media {

namespace {

// The cap on a track's summed delta times. The sum is kept in 64 bits so that many four-byte
// deltas cannot wrap it.
constexpr uint64_t kMaxTrackTicks = uint64_t{1} << 24;

// A variable-length number of at most four bytes; a longer one fails the reader.
uint32_t ReadVarLength(host::ByteReader& track) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t byte = track.U8();
    // Seven bits per byte, most significant first: the bytes 0x81 0x00 give 128.
    value = value << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) return value;
  }
  track.Fail();
  return 0;
}

// Chunk lengths and header words are big-endian.
uint32_t BigEndian32(host::ByteReader& reader) {
  const uint8_t* p = reader.Bytes(4);
  return p ? static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3] : 0;
}
uint16_t BigEndian16(host::ByteReader& reader) {
  const uint8_t* p = reader.Bytes(2);
  return p ? static_cast<uint16_t>(p[0] << 8 | p[1]) : 0;
}

size_t ChannelDataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  // Program change and channel pressure carry one data byte; the other channel messages carry two.
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool TrackWellFormed(host::ByteReader track) {
  uint64_t ticks = 0;
  uint8_t running = 0;
  while (track.ok() && !track.at_end()) {
    ticks += ReadVarLength(track);
    if (ticks > kMaxTrackTicks) return false;
    uint8_t status = track.U8();
    if (status < 0x80) {  // running status: the byte is the first data byte
      if (running == 0) return false;
      // One data byte is already consumed, so a two-byte message skips one more and a one-byte
      // message skips none.
      track.Skip(ChannelDataBytes(running) - 1);
      continue;
    }
    if (status == 0xFF) {
      // Meta event: its type byte, then a variable length and that many bytes.
      track.U8();
      track.Skip(ReadVarLength(track));
    } else if (status == 0xF0 || status == 0xF7) {
      track.Skip(ReadVarLength(track));
    } else if (status < 0xF0) {
      running = status;
      track.Skip(ChannelDataBytes(status));
    } else {
      return false;
    }
  }
  return track.ok();
}

}  // namespace

bool MidiFileWellFormed(const uint8_t* data, size_t size) {
  host::ByteReader file(data, size);
  if (!file.Expect("MThd", 4)) return false;
  host::ByteReader header = file.Sub(BigEndian32(file));
  BigEndian16(header);  // format
  const uint16_t tracks = BigEndian16(header);
  if (!header.ok() || tracks == 0) return false;
  // Stops after the declared number of tracks. A file that ends before all of them are found still
  // passes if every read stayed in bounds.
  for (int found = 0; found < tracks && file.ok() && !file.at_end();) {
    const bool is_track = file.Expect("MTrk", 4);
    host::ByteReader chunk = file.Sub(BigEndian32(file));
    if (!file.ok()) return false;
    if (!is_track) continue;  // unknown chunks are passed over
    if (!TrackWellFormed(chunk)) return false;
    ++found;
  }
  return file.ok();
}

}  // namespace media
