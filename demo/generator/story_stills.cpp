// Stills cut from the story's backgrounds: the ending roll's seven pictures (EROLL_Z1 ... Z7)
// and the opening movie's pictures (OP_01 ... OP_32, OP_201, OP_221), each a view of one
// background, panned and zoomed, tinted for its time of day, stored as palette pictures
// because both extras fade them through their colour tables.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "colour.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "host/text_encoding.h"
#include "makers.h"

namespace demo {

namespace {
constexpr std::array<std::string_view, 5> kSources = {"BG001", "BG002", "BG003", "BG004", "TITLE"};

const gfx::Bitmap* FindPicture(const GameFiles& files, std::string_view name) {
  for (const PictureFile& file : files.pictures)
    if (file.name == name) return &file.picture;
  return nullptr;
}

// A view of the source: the w x h area at (x, y) scaled to out_w x out_h (each output pixel the
// average of the source pixels it covers), mixed toward `tint` by `amount`.
struct View {
  double x, y, w, h;
  uint32_t tint = kBlack;
  double amount = 0;
};

// Mixes each byte toward the tint's by `amount` (0..256).
uint32_t Tinted(uint32_t c, uint32_t tint, int amount) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = c >> shift & 0xFF, b = tint >> shift & 0xFF;
    out |= static_cast<uint32_t>(a + ((b - a) * amount >> 8)) << shift;
  }
  return out;
}

// The average of the source pixels in [x0, x1) x [y0, y1).
uint32_t Average(const gfx::Bitmap& source, int x0, int y0, int x1, int y1) {
  int sum[3] = {0, 0, 0}, count = 0;
  for (int sy = y0; sy < y1; ++sy)
    for (int sx = x0; sx < x1; ++sx, ++count) {
      const uint32_t c = source.pixel(sx, sy);
      sum[0] += RedOf(c), sum[1] += GreenOf(c), sum[2] += BlueOf(c);
    }
  count = std::max(count, 1);
  return Rgb(sum[0] / count, sum[1] / count, sum[2] / count);
}

// The view scaled to out_w x out_h: each output pixel the average of the source pixels it
// covers (at least the one under its corner), tinted.
gfx::Bitmap Cut(const gfx::Bitmap& source, const View& view, int out_w, int out_h) {
  gfx::Bitmap out(out_w, out_h, gfx::PixelFormat::Rgb24);
  const int amount = static_cast<int>(view.amount * 256);
  auto edge = [](double start, double length, int i, int n, int limit) {
    return std::min(static_cast<int>(start + length * i / n), limit);
  };
  for (int oy = 0; oy < out_h; ++oy) {
    const int y0 = edge(view.y, view.h, oy, out_h, source.height() - 1);
    const int y1 = std::max(y0 + 1, edge(view.y, view.h, oy + 1, out_h, source.height()));
    for (int ox = 0; ox < out_w; ++ox) {
      const int x0 = edge(view.x, view.w, ox, out_w, source.width() - 1);
      const int x1 = std::max(x0 + 1, edge(view.x, view.w, ox + 1, out_w, source.width()));
      out.set_pixel(ox, oy, Tinted(Average(source, x0, y0, x1, y1), view.tint, amount));
    }
  }
  return out;
}

void Caption(gfx::Bitmap& picture, int y, std::string_view utf8) {
  gfx::Canvas& canvas = picture.canvas();
  const std::string text = host::Utf8ToSjis(utf8);
  const int x = (picture.width() - static_cast<int>(text.size()) * 10) / 2;
  gfx::SetTextFont(&canvas, 20, Rgb(20, 16, 30));
  gfx::DrawText(&canvas, x + 2, y + 2, text);
  gfx::SetTextFont(&canvas, 20, Rgb(250, 244, 230));
  gfx::DrawText(&canvas, x, y, text);
}

void MakeEndingStills(GameFiles& files, const std::array<const gfx::Bitmap*, 5>& sources) {
  const std::array<std::pair<int, View>, 7> stills = {{{0, {0, 0, 640, 480}},
                                                       {1, {0, 0, 640, 480}},
                                                       {3, {0, 0, 640, 480}},
                                                       {2, {0, 0, 640, 480}},
                                                       {0, {200, 120, 320, 224}},
                                                       {3, {160, 140, 320, 224}},
                                                       {4, {0, 0, 640, 480}}}};
  for (size_t i = 0; i < stills.size(); ++i) {
    gfx::Bitmap still = Cut(*sources[stills[i].first], stills[i].second, 300, 210);
    for (int x = 0; x < 300; ++x) still.set_pixel(x, 0, kWhite), still.set_pixel(x, 209, kWhite);
    for (int y = 0; y < 210; ++y) still.set_pixel(0, y, kWhite), still.set_pixel(299, y, kWhite);
    AddPicture(files, "GRPH", "EROLL_Z" + std::to_string(i + 1), std::move(still), Storage::Bmp8);
  }
}

// The movie's pictures: slowly closer views of the five scenes, dusk to night to morning.
void MakeMovieStills(GameFiles& files, const std::array<const gfx::Bitmap*, 5>& sources) {
  constexpr std::array<int, 34> kNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                            25, 26, 27, 28, 29, 30, 31, 32, 201, 221};
  constexpr std::array<std::string_view, 5> kCaptions = {"たそがれの駅で", "放課後の教室", "夜の商店街",
                                                         "朝もやの神社", "たそがれ駅から"};
  constexpr std::array<uint32_t, 4> kTints = {Rgb(255, 160, 90), Rgb(30, 40, 120), kBlack, Rgb(255, 240, 220)};
  for (size_t i = 0; i < kNumbers.size(); ++i) {
    const size_t scene = i % 5;
    const double zoom = 1.0 - 0.12 * static_cast<double>(i % 3);
    const View view{(640 - 640 * zoom) * static_cast<double>(i % 2), (480 - 480 * zoom) / 2, 640 * zoom, 480 * zoom,
                    kTints[i % 4], 0.12};
    gfx::Bitmap still = Cut(*sources[scene], view, 640, 480);
    if (i % 3 == 0) Caption(still, 420, kCaptions[scene]);
    char name[16];
    std::snprintf(name, sizeof name, "OP_%02d", kNumbers[i]);
    AddPicture(files, "GRPH", name, std::move(still), Storage::Bmp8);
  }
}
}  // namespace

void MakeStoryStills(GameFiles& files) {
  // Copies: adding the stills grows the picture list, which would move the originals.
  std::vector<gfx::Bitmap> copies;
  copies.reserve(kSources.size());
  for (std::string_view name : kSources) {
    const gfx::Bitmap* found = FindPicture(files, name);
    if (!found) {
      files.problems.push_back("the stills need the background " + std::string(name));
      return;
    }
    copies.push_back(*found);
  }
  std::array<const gfx::Bitmap*, 5> sources{};
  for (size_t i = 0; i < copies.size(); ++i) sources[i] = &copies[i];
  MakeEndingStills(files, sources);
  MakeMovieStills(files, sources);
}

}  // namespace demo
