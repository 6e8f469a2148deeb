/*
 * Encodes a bitmap as an 8-bit RGB PNG by driving libpng with a write callback that forwards its
 * bytes to an AtomicFileWriter. WritePng sizes the row buffer and opens the file, WriteRows emits
 * header, rows and end, and Commit runs only if every earlier step returned true.
 */
#include "gfx/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "gfx/bitmap.h"
#include "host/file_writer.h"

namespace gfx {

namespace {

void WriteBytes(png_structp png, png_bytep data, size_t length) {
  // A failed write calls png_error, which longjmps to the setjmp in WriteRows; there the structs
  // are destroyed and false is returned.
  if (!static_cast<host::AtomicFileWriter*>(png_get_io_ptr(png))->Write(data, length))
    png_error(png, "the file cannot be written");
}

// libpng reports errors by longjmp; nothing with a destructor may live between setjmp and the
// calls that can fail, so the row buffer is owned by the caller.
bool WriteRows(host::AtomicFileWriter& file, const Bitmap& bitmap, std::vector<uint8_t>& rgb_row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &file, WriteBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width()),
               static_cast<png_uint_32>(bitmap.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.height(); ++y) {
    const uint8_t* bgr = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      // Bitmap bytes are blue, green, red per pixel and PNG RGB wants red first, so stored
      // 10,20,30 is written as 30,20,10.
      rgb_row[x * 3] = bgr[x * 3 + 2];
      rgb_row[x * 3 + 1] = bgr[x * 3 + 1];
      rgb_row[x * 3 + 2] = bgr[x * 3];
    }
    png_write_row(png, rgb_row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  if (bitmap.empty()) return false;
  std::vector<uint8_t> rgb_row(static_cast<size_t>(bitmap.width()) * 3);
  host::AtomicFileWriter file(path);
  return file.Open() && WriteRows(file, bitmap, rgb_row) && file.Commit();
}

}  // namespace gfx
