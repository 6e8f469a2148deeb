/*
 * Builds RIFF images in memory. Put16 and Put32 append little-endian integers, and PutChunk
 * appends an id, a size, the data and an even pad. RiffForm wraps a body as a form. MakePcmWave
 * and MakeMidiStream each assemble a "fmt " chunk and a "data" chunk, then wrap them as WAVE and
 * MIDS forms.
 */
#include "media/sound_file_writer.h"

#include <algorithm>
#include <string>

#include "media/byte_order.h"

namespace media {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  WriteLe32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  uint8_t bytes[2];
  WriteLe16(bytes, value);
  out.insert(out.end(), bytes, bytes + 2);
}

void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& data) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  // The pad byte is not counted in the size written just before.
  if (data.size() % 2) out.push_back(0);
}

std::vector<uint8_t> RiffForm(const char* type, const std::vector<uint8_t>& body) {
  // The form's size covers its four type bytes, so they go inside the contents.
  std::vector<uint8_t> contents(type, type + 4);
  contents.insert(contents.end(), body.begin(), body.end());
  std::vector<uint8_t> out;
  PutChunk(out, "RIFF", contents);
  return out;
}
}  // namespace

std::vector<uint8_t> MakePcmWave(int rate, int channels, int bits, const std::vector<int16_t>& samples) {
  // For example, 16 bits gives 2 bytes, and at 22050 Hz stereo the byte rate is 22050 * 2 * 2 =
  // 88200 with a block of 4 bytes.
  const int bytes_per_sample = bits / 8;
  std::vector<uint8_t> format;
  Put16(format, 1);
  Put16(format, static_cast<uint16_t>(channels));
  Put32(format, static_cast<uint32_t>(rate));
  Put32(format, static_cast<uint32_t>(rate * channels * bytes_per_sample));
  Put16(format, static_cast<uint16_t>(channels * bytes_per_sample));
  Put16(format, static_cast<uint16_t>(bits));
  // A zero extra-size word ends the 18-byte format.
  Put16(format, 0);
  std::vector<uint8_t> data;
  for (int16_t sample : samples) {
    // 8-bit PCM is unsigned: the sample's high byte is offset by 128, so -32768 becomes 0 and 0
    // becomes 128.
    if (bits == 8)
      data.push_back(static_cast<uint8_t>((sample >> 8) + 128));
    else
      Put16(data, static_cast<uint16_t>(sample));
  }
  std::vector<uint8_t> body;
  PutChunk(body, "fmt ", format);
  PutChunk(body, "data", data);
  return RiffForm("WAVE", body);
}

std::vector<uint8_t> MakeMidiStream(uint32_t ticks_per_quarter, std::vector<MidiEventAt> events,
                                    size_t events_per_block) {
  // The sort is stable, so events on the same tick keep the order they were given in.
  std::stable_sort(events.begin(), events.end(),
                   [](const MidiEventAt& a, const MidiEventAt& b) { return a.tick < b.tick; });
  // A block size of 0 becomes 1, which keeps the division below from dividing by zero.
  events_per_block = std::max<size_t>(1, events_per_block);
  constexpr uint32_t kShortForm = 1;
  const uint32_t max_buffer = static_cast<uint32_t>(events_per_block * 12);
  std::vector<uint8_t> format, data;
  Put32(format, ticks_per_quarter);
  Put32(format, max_buffer);
  Put32(format, kShortForm);
  // The block count is rounded up: 130 events at 64 per block give 3 blocks.
  const size_t blocks = (events.size() + events_per_block - 1) / events_per_block;
  Put32(data, static_cast<uint32_t>(blocks));
  uint32_t previous = 0;
  for (size_t first = 0; first < events.size(); first += events_per_block) {
    const size_t last = std::min(events.size(), first + events_per_block);
    // Each block header holds its first event's absolute tick and its byte count, 8 bytes per
    // event.
    Put32(data, events[first].tick);
    Put32(data, static_cast<uint32_t>((last - first) * 8));
    for (size_t i = first; i < last; ++i) {
      // Deltas run from the previous event across block boundaries; the first event's delta counts
      // from tick 0.
      Put32(data, events[i].tick - previous);
      Put32(data, events[i].message);
      previous = events[i].tick;
    }
  }
  std::vector<uint8_t> body;
  PutChunk(body, "fmt ", format);
  PutChunk(body, "data", data);
  return RiffForm("MIDS", body);
}

}  // namespace media
