#pragma once
// Scene tests with the map subsystem started, and builders for map files and chip sheets.
#include <cstdint>
#include <string>
#include <vector>

#include "maps/map_state.h"
#include "media/byte_order.h"
#include "support/scene_fixture.h"

namespace mapstest {

// A .MAP file image.
struct MapImage {
  int32_t width = 15, height = 11, anim_count = 0;
  std::string base = "BASE", masked = "MASKED", backdrop;
  int32_t backdrop_offset_x = 0, backdrop_offset_y = 0;
  int16_t num_x = 1, den_x = 1, num_y = 1, den_y = 1;
  std::vector<uint32_t> cells;       // width x height; empty: all passable chip 0
  std::vector<uint32_t> anim_table;  // anim_count x 16

  uint32_t& at(int x, int y) {
    Fill();
    return cells[static_cast<size_t>(y) * width + x];
  }
  void Fill() {
    if (cells.empty()) cells.assign(static_cast<size_t>(width) * height, maps::kFlagPassable);
  }
  std::string Bytes() {
    Fill();
    std::string out(128, '\0');
    auto put32 = [&out](size_t at, uint32_t v) { media::WriteLe32(reinterpret_cast<uint8_t*>(&out[at]), v); };
    auto put16 = [&out](size_t at, uint16_t v) { media::WriteLe16(reinterpret_cast<uint8_t*>(&out[at]), v); };
    out.replace(0, 12, std::string("MapData100\0\x1A", 12));
    put32(12, static_cast<uint32_t>(anim_count));
    put32(16, 1);
    put32(20, 1);
    put32(24, static_cast<uint32_t>(width));
    put32(28, static_cast<uint32_t>(height));
    out.replace(32, base.size(), base);
    out.replace(48, masked.size(), masked);
    out.replace(64, backdrop.size(), backdrop);
    put32(80, static_cast<uint32_t>(backdrop_offset_x));
    put16(84, static_cast<uint16_t>(num_x));
    put16(86, static_cast<uint16_t>(den_x));
    put32(88, static_cast<uint32_t>(backdrop_offset_y));
    put16(92, static_cast<uint16_t>(num_y));
    put16(94, static_cast<uint16_t>(den_y));
    for (uint32_t word : cells) out += std::string(4, '\0'), put32(out.size() - 4, word);
    for (uint32_t word : anim_table) out += std::string(4, '\0'), put32(out.size() - 4, word);
    return out;
  }
};

// Chip n of a sheet has colour ChipColour(n) all over.
constexpr uint32_t ChipColour(int n) { return 0x010000u * static_cast<uint32_t>(n + 1) + 0x30; }
constexpr uint32_t MaskedColour(int n) { return 0x000100u * static_cast<uint32_t>(n + 1) + 0x300000; }

class MapTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WriteSheets();
  }

  // BASE: 4 chips per row, 2 rows, each one colour. MASKED: 4 pieces per row, one row; each
  // picture one colour, its mask opaque (black) in the left half and transparent (white) in the
  // right half.
  void WriteSheets() {
    gfx::Bitmap base(160, 80);
    for (int n = 0; n < 8; ++n) FillRect(base, n % 4 * 40, n / 4 * 40, 40, 40, ChipColour(n));
    WritePicture("DATA/BASE.BMP", base);
    gfx::Bitmap masked(160, 80);
    for (int n = 0; n < 4; ++n) {
      FillRect(masked, n * 40, 0, 40, 40, MaskedColour(n));
      FillRect(masked, n * 40, 40, 20, 40, 0x000000);
      FillRect(masked, n * 40 + 20, 40, 20, 40, 0xFFFFFF);
    }
    WritePicture("DATA/MASKED.BMP", masked);
    WritePicture("DATA/WAKU_1.BMP", scenetest::Filled(640, 480, 0x123456));
    WriteCharacterSheet("CHR");
  }
  // 4 frames per row, 20 frames on magenta; frame n shows FrameColour(n) in the block
  // (10, 4)-(30, 52) of its 40x56 frame.
  void WriteCharacterSheet(const std::string& name) {
    gfx::Bitmap sheet = scenetest::Filled(160, 280, 0xFF00FF);
    for (int n = 0; n < 20; ++n) FillRect(sheet, n % 4 * 40 + 10, n / 4 * 56 + 4, 20, 48, FrameColour(n));
    WritePicture("DATA/" + name + ".BMP", sheet);
  }
  static constexpr uint32_t FrameColour(int n) { return 0x0000A0u + static_cast<uint32_t>(n); }
  static void FillRect(gfx::Bitmap& b, int x, int y, int w, int h, uint32_t colour) {
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) b.set_pixel(xx, yy, colour);
  }
  void WriteMap(const std::string& name, MapImage& image) { WriteFile("DATA/" + name + ".MAP", image.Bytes()); }
  // The map TOWN shown from `view` ("x, y" and optional parameters of `map_back`), with two
  // characters (one grouped) and one changed cell block: the state a map save keeps.
  int ShowTownToSave(const std::string& view) {
    MapImage image;
    WriteMap("TOWN", image);
    return RunLines("map_back TOWN, " + view + "\n"
                    "chr_parts CHR, 0, , 0, 0, 3, 4, 1\n"
                    "chr_parts CHR, 7, talk, 0, 0, 5, 5, 2\n"
                    "chr_group 7\n"
                    "map_parts 1, 1, 3, 8, 12\n"
                    "draw");
  }
};

}  // namespace mapstest
