/*
 * Reads a wave image in place: it finds the WAVE form, then its "fmt " and "data" chunks, and
 * reads the 16-byte format record plus any extra-size field. The extra and data pointers in the
 * result point into the caller's image, so the image must outlive the WaveImage.
 */
#include "media/wave_files.h"

#include "media/riff.h"

namespace media {

namespace {
constexpr size_t kFormatRecordSize = 16;  // before the extra-size field
}

bool ParseWave(const uint8_t* image, size_t size, WaveImage& wave) {
  wave = WaveImage{};
  RiffChunk form, fmt, data;
  if (!FindRiffForm(image, size, "WAVE", form) || !NextRiffChunk(form.bytes, "fmt ", fmt) ||
      fmt.bytes.size() < kFormatRecordSize || !NextRiffChunk(form.bytes, "data", data))
    return false;
  host::ByteReader record = fmt.bytes;
  WaveFormat& f = wave.format;
  f.format_tag = record.U16();
  f.channels = record.U16();
  f.samples_per_second = record.U32();
  f.bytes_per_second = record.U32();
  f.block_align = record.U16();
  f.bits_per_sample = record.U16();
  if (record.remaining() >= 2) {
    f.extra_size = record.U16();
    // This is clamped to what the chunk holds: an extra_size of 32 with 20 bytes left gives 20
    // extra bytes.
    const host::ByteReader extra = record.SubUpTo(f.extra_size);
    wave.extra = extra.current();
    wave.extra_bytes = extra.size();
  }
  wave.data = data.bytes.current();
  wave.data_bytes = data.bytes.size();
  wave.data_truncated = data.truncated();
  return true;
}

}  // namespace media
