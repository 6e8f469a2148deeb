// Resource costs: XL24 and BMP decoding of a typical 640x480 picture against a plain copy of its
// pixels and against libpng decoding the same picture, and archive lookup against the entry count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "host/state.h"
#include "media/archive_writer.h"
#include "media/archives.h"
#include "media/bmp_reader.h"
#include "media/resources.h"
#include "media/state.h"
#include "media/xl24.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// A scene like the games': a sky gradient, flat walls and floor with a few shapes, and a band
// of detailed texture.
const gfx::Bitmap& TypicalPicture() {
  // Built once on first call and kept for the process; every benchmark calls it before its timing
  // loop, so building it is never timed.
  static gfx::Bitmap picture = [] {
    gfx::Bitmap b(kWidth, kHeight, gfx::PixelFormat::Rgb24);
    uint32_t seed = 1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint32_t colour;
        if (y < 180) {
          // Rows 0 to 179 have red 0x80 + y / 2, green 0x40 + y / 3 and no blue; at y = 90 that is
          // 0xAD5E00.
          colour = static_cast<uint32_t>(0x80 + y / 2) << 16 | static_cast<uint32_t>(0x40 + y / 3) << 8;
        } else if (y < 360) {
          int dx = x - 320, dy = y - 270;
          // Rows 180 to 359 hold a disc of radius 60 around (320, 270), side walls at x < 100 and
          // x > 540, and floor elsewhere, giving long runs of one colour.
          colour = dx * dx + dy * dy < 60 * 60 ? 0x2040C0 : x < 100 || x > 540 ? 0x606060 : 0xA0B0B8;
        } else {
          // Rows 360 to 479 use a linear congruential generator; seed >> 16 has only 16 bits, so
          // the mask adds 0 to 15 to green and blue only, red stays 0x30 and nothing carries (at
          // most 0x304F5F).
          seed = seed * 1103515245 + 12345;
          colour = 0x304050 + (seed >> 16 & 0x0F0F0F);
        }
        b.set_pixel(x, y, colour);
      }
    return b;
  }();
  return picture;
}

const std::vector<uint8_t>& TypicalXl24() {
  // Encoded once and kept, so BM_Xl24Decode times decoding only.
  static std::vector<uint8_t> image = media::EncodeXL24(TypicalPicture());
  return image;
}

std::vector<uint8_t> TypicalPng() {
  const gfx::Bitmap& picture = TypicalPicture();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_BGR;
  // libpng's simplified writer is called twice: first with no buffer to learn the size, then into
  // a buffer of that size; the bitmap's bytes go over as BGR rows at the bitmap's stride.
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, picture.data(),
                            static_cast<png_int_32>(picture.stride()), nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, picture.data(),
                            static_cast<png_int_32>(picture.stride()), nullptr);
  out.resize(size);
  return out;
}

void BM_Xl24Decode(benchmark::State& state) {
  const std::vector<uint8_t>& image = TypicalXl24();
  gfx::Bitmap bitmap;
  for (auto _ : state) {
    bool ok = media::DecodeXL24(image.data(), image.size(), bitmap);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(bitmap.data());
  }
  // Bytes processed counts output pixels, the same measure the BMP, libpng and memcpy benchmarks
  // use, so their rates compare directly; xl24_bytes shows the encoded size.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bitmap.byte_size()));
  state.counters["xl24_bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_Xl24Decode);

// The typical picture as a 24-bit BMP, and as an 8-bit BMP with a 256-colour table (the
// picture's bytes taken as colour indexes).
std::vector<uint8_t> TypicalBmp(int bits) {
  std::vector<uint8_t> file = gfx::EncodeBmp(TypicalPicture());
  if (bits == 24) return file;
  // For 8 bits, the code keeps the 54 header bytes, adds 256 four-byte table entries, then takes
  // the first 640 * 480 pixel bytes as one index each; 640-byte rows need no padding to a multiple
  // of four.
  constexpr size_t kHeaders = 54, kTable = 256 * 4;
  std::vector<uint8_t> paletted(file.begin(), file.begin() + kHeaders);
  for (int i = 0; i < 256; ++i) paletted.insert(paletted.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0});
  paletted.insert(paletted.end(), file.begin() + kHeaders, file.begin() + kHeaders + size_t{kWidth} * kHeight);
  // Byte 28 is the bit count in the BMP info header, and bytes 10 and 11 are the low half of the
  // pixel data offset: 54 + 1024 = 1078 = 0x436 gives 0x36 and 0x04.
  paletted[28] = 8;
  paletted[10] = static_cast<uint8_t>((kHeaders + kTable) & 0xFF);
  paletted[11] = static_cast<uint8_t>((kHeaders + kTable) >> 8);
  return paletted;
}

void BM_BmpDecode(benchmark::State& state) {
  const std::vector<uint8_t> image = TypicalBmp(static_cast<int>(state.range(0)));
  gfx::Bitmap bitmap;
  for (auto _ : state) {
    bool ok = media::DecodeBmp(image.data(), image.size(), bitmap);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(bitmap.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bitmap.byte_size()));
}
BENCHMARK(BM_BmpDecode)->Arg(24)->Arg(8);

void BM_MemcpyOfTheOutput(benchmark::State& state) {
  const gfx::Bitmap& picture = TypicalPicture();
  std::vector<uint8_t> target(picture.byte_size());
  for (auto _ : state) {
    std::memcpy(target.data(), picture.data(), picture.byte_size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.byte_size()));
}
BENCHMARK(BM_MemcpyOfTheOutput);

void BM_LibpngDecode(benchmark::State& state) {
  // Encoded outside the timing loop; each iteration runs a full begin-and-finish read from memory
  // into BGR rows at the picture's stride.
  const std::vector<uint8_t> png = TypicalPng();
  std::vector<uint8_t> pixels(TypicalPicture().byte_size());
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    image.format = PNG_FORMAT_BGR;
    png_image_finish_read(&image, nullptr, pixels.data(),
                          static_cast<png_int_32>(TypicalPicture().stride()), nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
  state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_LibpngDecode);

// An archive of `count` members in a temporary game directory, dated in the past so that its
// kept directory is trusted.
class ArchiveFixture {
 public:
  explicit ArchiveFixture(int count) {
    // The directory name carries the process id, so two runs at the same time get separate
    // directories.
    root_ = std::filesystem::temp_directory_path() / ("tipbench." + std::to_string(getpid()));
    std::filesystem::create_directories(root_);
    std::vector<media::ArchiveImageMember> members;
    for (int i = 0; i < count; ++i) {
      char name[16];
      // Names run from P0000000.BMP upward; at 12 characters they fit the 16-byte buffer for every
      // count used, and each member is 16 bytes of its index's low byte.
      std::snprintf(name, sizeof name, "P%07d.BMP", i);
      members.push_back({name, std::vector<uint8_t>(16, static_cast<uint8_t>(i))});
    }
    std::vector<uint8_t> image;
    std::string error;
    media::BuildArchiveImage(members, image, error);
    std::string path = (root_ / "GRPH.PBX").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), old_times, 0);
    utimensat(AT_FDCWD, root_.c_str(), old_times, 0);
    // ProgramDir must be set, with its trailing slash, before ResourcesStartup; the destructor
    // shuts resources down before deleting the files.
    host::state.ProgramDir = root_.string() + "/";
    media::ResourcesStartup();
  }
  ~ArchiveFixture() {
    media::ResourcesShutdown();
    std::filesystem::remove_all(root_);
  }

 private:
  std::filesystem::path root_;
};

// Finding a member in an open archive whose directory is kept.
void BM_FindInArchive(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ArchiveFixture fixture(count);
  // LocateResource resolves the archive's path into media::state.resources.ResolvedPath; opening
  // that path directly leaves only FindInArchive inside the loop.
  media::LocateResource("GRPH\\P0000000.BMP");
  int fd = open(media::state.resources.ResolvedPath.c_str(), O_RDONLY);
  char name[16];
  int i = 0;
  for (auto _ : state) {
    // Stepping by 7919, which shares no factor with 200, 2000 or 20000, visits every member in a
    // scattered order: with 200 members, 0, 119, 38.
    std::snprintf(name, sizeof name, "P%07d.BMP", (i++ * 7919) % count);
    benchmark::DoNotOptimize(media::FindInArchive(fd, name));
  }
  close(fd);
}
BENCHMARK(BM_FindInArchive)->Arg(200)->Arg(2000)->Arg(20000);

// The whole lookup and read of a member: the name resolved on disk, the archive opened, the
// member found and read.
void BM_ReadResourceFromArchive(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ArchiveFixture fixture(count);
  std::vector<uint8_t> stream;
  char name[24];
  int i = 0;
  for (auto _ : state) {
    // The extension is passed separately; each iteration resolves the name, opens the archive, and
    // finds and reads the member.
    std::snprintf(name, sizeof name, "GRPH\\P%07d", (i++ * 7919) % count);
    benchmark::DoNotOptimize(media::ReadResource(name, ".BMP", stream, 0, true));
  }
}
BENCHMARK(BM_ReadResourceFromArchive)->Arg(200)->Arg(2000)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
