#include "media/wave_files.h"

#include <algorithm>

#include "media/byte_order.h"
#include "media/riff.h"

namespace media {

namespace {
constexpr size_t kFormatRecordSize = 16;  // before the extra-size field
}

bool ParseWave(const uint8_t* image, size_t size, WaveImage& wave) {
  wave = WaveImage{};
  RiffChunk form, fmt, data;
  size_t after_fmt = 0, after_data = 0;
  if (!FindRiffForm(image, size, "WAVE", form) || !FindRiffChunk(form, 0, "fmt ", fmt, after_fmt) ||
      fmt.size < kFormatRecordSize || !FindRiffChunk(form, after_fmt, "data", data, after_data))
    return false;
  WaveFormat& f = wave.format;
  f.format_tag = ReadLe16(fmt.data);
  f.channels = ReadLe16(fmt.data + 2);
  f.samples_per_second = ReadLe32(fmt.data + 4);
  f.bytes_per_second = ReadLe32(fmt.data + 8);
  f.block_align = ReadLe16(fmt.data + 12);
  f.bits_per_sample = ReadLe16(fmt.data + 14);
  if (fmt.size >= kFormatRecordSize + 2) {
    f.extra_size = ReadLe16(fmt.data + 16);
    wave.extra = fmt.data + 18;
    wave.extra_bytes = std::min<size_t>(f.extra_size, fmt.size - 18);
  }
  wave.data = data.data;
  wave.data_bytes = data.size;
  wave.data_truncated = data.truncated();
  return true;
}

}  // namespace media
