/*
 * Decodes a BMP file image into a bitmap whose rows hold three bytes per pixel in blue, green, red
 * order. ReadLayout does the header work: it reads the file header and the info header, rejects
 * unsupported forms and sizes, reads the masks and palette, and finds where the pixels start.
 * DecodeBmp then converts the pixels in one of two ways. Plain rows go row by row through
 * ConvertRow, and run-length pixels go through DecodeBmpRle. In both cases RowInBitmap flips
 * bottom-up files. BmpBytesNeeded runs the same ReadLayout on a file's head and adds the padded
 * row size times the height.
 */
#include "media/bmp_reader.h"

#include <bit>
#include <cstring>
#include <vector>

#include "gfx/bitmap.h"
#include "host/byte_reader.h"
#include "media/bmp_rle.h"
#include "media/pictures.h"

namespace media {

namespace {

constexpr size_t kFileHeaderSize = 14, kCoreHeaderSize = 12, kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// Everything ReadLayout learns from the headers; ConvertRow, FormatOf and the two pixel readers
// all take their parameters from it.
struct BmpLayout {
  int64_t width = 0, height = 0;
  bool top_down = false;
  int bits = 0;
  uint32_t compression = kRgb;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue
  // Palette entries keep the file's blue, green, red byte order packed high to low, so PutColour
  // writes them back unchanged.
  std::vector<uint32_t> palette;  // 0x00BBGGRR
  size_t pixels_at = 0;
};

// One colour channel of a bit-field pixel, scaled to 8 bits the way the display driver does:
// narrower channels are shifted up, wider ones keep their top bits.
struct Channel {
  // For mask 0x7C00, shift is 10 and width 5; for mask 0 both stay 0 and Extract yields 0.
  int shift = 0, width = 0;
  explicit Channel(uint32_t mask) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    // Only the lowest unbroken run of ones in the mask is counted.
    width = std::countr_one(mask >> shift);
  }
  uint8_t Extract(uint32_t value) const {
    if (width == 0) return 0;
    // A 32-bit-wide channel uses 0 - 1, all ones, as its mask instead of shifting by 32. Example:
    // value 0x7FFF with mask 0x7C00 gives v = 31, shifted up 3 to 248.
    uint32_t v = (value >> shift) & ((width >= 32 ? 0 : (uint32_t{1} << width)) - 1);
    return static_cast<uint8_t>(width >= 8 ? v >> (width - 8) : v << (8 - width));
  }
};

bool ReadPalette(host::ByteReader& file, size_t count, size_t entry_size, BmpLayout& layout) {
  // Bytes gives null when fewer than count × entry_size bytes remain, which ends the read as
  // damaged.
  const uint8_t* table = file.Bytes(count * entry_size);
  if (!table) return false;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = table + i * entry_size;
    // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
    layout.palette.push_back(static_cast<uint32_t>(e[0]) << 16 | e[1] << 8 | e[2]);
  }
  return true;
}

// The accepted bit depth depends on the compression; any other pair, or an unknown compression
// code, is refused before any size is used.
bool FormSupported(const BmpLayout& layout) {
  switch (layout.compression) {
    case kRgb: return layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 16 ||
                      layout.bits == 24 || layout.bits == 32;
    case kRle8: return layout.bits == 8;
    case kRle4: return layout.bits == 4;
    case kBitFields: return layout.bits == 16 || layout.bits == 32;
    default: return false;
  }
}

void DefaultMasks(BmpLayout& layout) {
  // Masks read from a BITFIELDS file are kept. Otherwise 16-bit pixels are 5-5-5 and 32-bit pixels
  // are 8-8-8, and palette depths keep zero masks, which they never use.
  if (layout.compression == kBitFields) return;
  if (layout.bits == 16) {
    layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
  } else if (layout.bits == 32) {
    layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
  }
}

// The fields of the core header or of any later header, which `file` is at.
bool ReadInfoHeader(host::ByteReader& file, uint32_t header_size, BmpLayout& layout,
                    size_t& entry_size, size_t& colours_used) {
  // The core header has unsigned 16-bit sizes, so its pictures are never top-down, stay
  // uncompressed and leave colours_used at 0.
  if (header_size == kCoreHeaderSize) {
    layout.width = file.U16();
    layout.height = file.U16();
    file.Skip(2);  // planes
    layout.bits = file.U16();
    entry_size = 3;
  } else {
    // The header size is bounded by the file size, so offsets computed from it stay inside the
    // file. ReadLayout has already ensured the file holds at least 26 bytes, so the subtraction
    // cannot wrap.
    if (header_size < kInfoHeaderSize || header_size > file.size() - kFileHeaderSize) return false;
    layout.width = file.I32();
    layout.height = file.I32();
    file.Skip(2);  // planes
    layout.bits = file.U16();
    layout.compression = file.U32();
    file.Skip(12);  // image size and resolution
    colours_used = file.U32();
  }
  // Any read past the end of the file shows here as a failed reader.
  return file.ok();
}

// Reads the headers, masks and palette; `pixels_at` is where the pixel data begins.
bool ReadLayout(host::ByteReader& file, BmpLayout& layout) {
  const size_t size = file.size();
  if (size < kFileHeaderSize + kCoreHeaderSize || !file.Expect("BM", 2)) return false;
  file.Skip(8);  // file size and reserved words
  const uint32_t pixels_offset = file.U32();
  const uint32_t header_size = file.U32();
  size_t entry_size = 4, colours_used = 0;
  if (!ReadInfoHeader(file, header_size, layout, entry_size, colours_used)) return false;
  // A negative height marks top-down rows; the sign is dropped before the size check.
  layout.top_down = layout.height < 0;
  if (layout.top_down) layout.height = -layout.height;
  // The size check runs before anything is allocated or any row stride is computed.
  if (!FormSupported(layout) || !PictureSizeAllowed(layout.width, layout.height)) return false;
  size_t at = kFileHeaderSize + header_size;
  if (layout.compression == kBitFields) {
    // The masks follow a 40-byte header; later headers hold them inside.
    file.Seek(header_size == kInfoHeaderSize ? at : kFileHeaderSize + kInfoHeaderSize);
    for (uint32_t& mask : layout.masks) mask = file.U32();
    if (!file.ok()) return false;
    // Example: with a 40-byte header the masks sit at 54 to 65 and the palette starts at 66.
    if (header_size == kInfoHeaderSize) at += 12;
  }
  DefaultMasks(layout);
  // For 8 bits this gives 256 entries; a colours_used of 16 cuts it to 16.
  size_t palette_size = layout.bits <= 8 ? size_t{1} << layout.bits : 0;
  if (colours_used != 0 && colours_used < palette_size) palette_size = colours_used;
  file.Seek(at);
  if (!ReadPalette(file, palette_size, entry_size, layout)) return false;
  // A colour table before 16-, 24- and 32-bit pixels is only a hint; it is skipped.
  at += (layout.bits <= 8 ? palette_size : std::min<size_t>(colours_used, size)) * entry_size;
  // The declared pixel offset is used only when it lies past the headers and inside the file;
  // otherwise the pixels are taken to follow the colour table.
  bool offset_usable = pixels_offset >= kFileHeaderSize + header_size && pixels_offset <= size;
  layout.pixels_at = offset_usable ? pixels_offset : at;
  return layout.pixels_at <= size;
}

gfx::PixelFormat FormatOf(const BmpLayout& layout) {
  switch (layout.bits) {
    case 1: return gfx::PixelFormat::Mono;
    case 4: return gfx::PixelFormat::Pal4;
    case 8: return gfx::PixelFormat::Pal8;
    // A green mask of six bits at 0x07E0 marks 5-6-5; every other 16-bit layout is tagged 5-5-5.
    case 16: return layout.masks[1] == 0x07E0 ? gfx::PixelFormat::Rgb565 : gfx::PixelFormat::Rgb555;
    case 24: return gfx::PixelFormat::Rgb24;
    default: return gfx::PixelFormat::Rgb32;
  }
}

void PutColour(uint8_t* out, uint32_t colour) {
  out[0] = colour >> 16 & 0xFF;
  out[1] = colour >> 8 & 0xFF;
  out[2] = colour & 0xFF;
}

void PutIndex(uint8_t* out, const std::vector<uint32_t>& palette, unsigned index) {
  PutColour(out, index < palette.size() ? palette[index] : 0);
}

void ConvertRow(const uint8_t* in, uint8_t* out, const BmpLayout& layout) {
  const int64_t width = layout.width;
  switch (layout.bits) {
    case 1:
    case 4:
    case 8: {
      const int per_byte = 8 / layout.bits;
      const unsigned mask = (1u << layout.bits) - 1;
      for (int64_t x = 0; x < width; ++x) {
        // Pixels are packed from the high bits. For 4 bits, x = 0 uses shift 4 and x = 1 uses
        // shift 0; for 1 bit, x = 0 uses shift 7.
        int shift = 8 - layout.bits * (1 + static_cast<int>(x % per_byte));
        // An index past the palette's end comes out black.
        PutIndex(out + 3 * x, layout.palette, in[x / per_byte] >> shift & mask);
      }
      break;
    }
    // 24-bit file rows are already in the output's blue, green, red order.
    case 24: std::memcpy(out, in, static_cast<size_t>(width) * 3); break;
    default: {
      const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
      const int bytes = layout.bits / 8;
      for (int64_t x = 0; x < width; ++x) {
        const uint8_t* p = in + bytes * x;
        // Each pixel is read little-endian through a two- or four-byte reader.
        host::ByteReader pixel(p, bytes);
        uint32_t value = bytes == 2 ? pixel.U16() : pixel.U32();
        uint8_t* o = out + 3 * x;
        o[0] = blue.Extract(value), o[1] = green.Extract(value), o[2] = red.Extract(value);
      }
    }
  }
}

int RowInBitmap(const BmpLayout& layout, int64_t file_row) {
  // In a bottom-up file, file row 0 is bitmap row height − 1.
  return static_cast<int>(layout.top_down ? file_row : layout.height - 1 - file_row);
}

uint64_t FileRowStride(const BmpLayout& layout) {
  // Rows are padded to four bytes. Example: width 3 at 24 bits is 72 bits, which becomes 103 / 32
  // = 3 words, or 12 bytes.
  return (static_cast<uint64_t>(layout.width) * layout.bits + 31) / 32 * 4;
}

uint64_t PixelBytes(const BmpLayout& layout) {
  return FileRowStride(layout) * static_cast<uint64_t>(layout.height);
}

bool IsRunLength(const BmpLayout& layout) {
  return layout.compression == kRle4 || layout.compression == kRle8;
}

void ReadUncompressed(const uint8_t* pixels, const BmpLayout& layout, gfx::Bitmap& bitmap) {
  const uint64_t stride = FileRowStride(layout);
  for (int64_t r = 0; r < layout.height; ++r)
    ConvertRow(pixels + r * stride, bitmap.row(RowInBitmap(layout, r)), layout);
}

// `codes` is a copy of the reader positioned at the pixels. The indexes come back in file row
// order, so each row is flipped like plain rows.
bool ReadRunLength(host::ByteReader codes, const BmpLayout& layout, gfx::Bitmap& bitmap) {
  std::vector<uint8_t> indexes;
  if (!DecodeBmpRle(codes, layout.bits, static_cast<int>(layout.width), static_cast<int>(layout.height),
                    indexes))
    return false;
  for (int64_t r = 0; r < layout.height; ++r) {
    uint8_t* out = bitmap.row(RowInBitmap(layout, r));
    const uint8_t* in = indexes.data() + r * layout.width;
    for (int64_t x = 0; x < layout.width; ++x) PutIndex(out + 3 * x, layout.palette, in[x]);
  }
  return true;
}

}  // namespace

int64_t BmpBytesNeeded(const uint8_t* head, size_t size) {
  host::ByteReader file(head, size);
  // Pixels placed beyond the head: the whole file decides where they are.
  file.Seek(10);
  const uint32_t pixels_offset = file.U32();
  if (!file.ok() || pixels_offset > size) return -1;
  file.Seek(0);
  BmpLayout layout;
  // Run-length data has no length the headers fix, so it gives -1.
  if (!ReadLayout(file, layout) || IsRunLength(layout)) return -1;
  return static_cast<int64_t>(layout.pixels_at + PixelBytes(layout));
}

bool DecodeBmp(const uint8_t* data, size_t size, gfx::Bitmap& bitmap) {
  host::ByteReader file(data, size);
  BmpLayout layout;
  if (!ReadLayout(file, layout)) return false;
  file.Seek(layout.pixels_at);
  const bool rle = IsRunLength(layout);
  // For plain pixels, the whole padded pixel area must be in the file, or the reader fails and so
  // does the decode.
  const uint8_t* pixels = rle ? nullptr : file.Bytes(PixelBytes(layout));
  if (!file.ok()) return false;
  bitmap.Resize(static_cast<int>(layout.width), static_cast<int>(layout.height));
  if (rle) {
    if (!ReadRunLength(file, layout, bitmap)) return false;
  } else {
    ReadUncompressed(pixels, layout, bitmap);
  }
  // Pictures of 16 bits and more read no palette entries, so their palette is left empty.
  bitmap.palette() = layout.palette;
  // A two-colour picture keeps its two colours: an entry the file leaves out is black, as its
  // pixels were read.
  if (layout.bits == 1 && bitmap.palette().size() < 2) bitmap.palette().resize(2, 0);
  bitmap.SetFormat(FormatOf(layout));
  return true;
}

}  // namespace media
