// Reading map files: the header, the cells and the animation table, every way a file can be
// damaged, and loading with its pictures.
#include "maps/state.h"
#include "support/map_fixture.h"
#include "maps/map_file.h"
#include "maps/map_pictures.h"
#include "tip/state.h"

namespace mapstest {
namespace {

// ParseMapFile answers with an empty string on success and a reason otherwise; this helper hands
// that reason back through why and always returns the file, so callers judge success by why and
// never by the file's fields.
maps::MapFile Parse(const std::string& bytes, std::string* why = nullptr) {
  maps::MapFile file;
  std::string answer = maps::ParseMapFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file);
  if (why) *why = answer;
  return file;
}

TEST(MapFileTest, ReadsTheHeaderCellsAndAnimationTable) {
  MapImage image;
  image.width = 3;
  image.height = 2;
  image.anim_count = 2;
  image.backdrop = "SKY";
  image.backdrop_offset_x = -7;
  image.num_x = 3;
  image.den_x = 2;
  // On a 3-wide map, cell (2, 1) lands at index 1 * 3 + 2 = 5 of the row-major cells.
  image.at(2, 1) = 0x80000005;
  image.anim_table.assign(32, 0);
  // Two entries take 32 words, so word 16 is the first word of entry 1; as in the load test below,
  // the upper half holds a 300 ms hold and the lower half the chip.
  image.anim_table[16] = 0x012C0003;
  std::string why;
  const maps::MapFile file = Parse(image.Bytes(), &why);
  EXPECT_EQ(why, "");
  EXPECT_EQ(file.width, 3);
  EXPECT_EQ(file.height, 2);
  // The base sheet name is not set here, so it comes from MapImage's default.
  EXPECT_EQ(file.base_sheet, "BASE");
  EXPECT_EQ(file.backdrop, "SKY");
  EXPECT_EQ(file.backdrop_params.offset_x, -7);
  EXPECT_EQ(file.backdrop_params.numerator_x, 3);
  EXPECT_EQ(file.backdrop_params.denominator_x, 2);
  EXPECT_EQ(file.cells[5], 0x80000005u);
  EXPECT_EQ(file.anim_count, 2);
  EXPECT_EQ(file.anim_table[16], 0x012C0003u);
}

// Each case damages a default image, either by editing its serialized bytes at fixed offsets or by
// changing the image and serializing it again. Every one must give a nonempty reason.
TEST(MapFileTest, DamagedFilesAreRefused) {
  struct Case {
    const char* what;
    void (*damage)(MapImage&, std::string&);
  };
  const Case cases[] = {
      {"short header", [](MapImage&, std::string& b) { b.resize(100); }},
      {"magic", [](MapImage&, std::string& b) { b[11] = 0; }},
      {"zero field 16", [](MapImage&, std::string& b) { b[16] = 0; }},
      {"zero width", [](MapImage& m, std::string& b) { m.width = 0; m.cells.clear(); b = m.Bytes(); }},
      {"negative height", [](MapImage&, std::string& b) { b[31] = '\x80'; }},
      {"cells cut", [](MapImage&, std::string& b) { b.resize(b.size() - 1); }},
      {"width lies", [](MapImage&, std::string& b) { b[24] = 16; }},
      {"animation cut", [](MapImage& m, std::string& b) { m.anim_count = 1; b = m.Bytes(); }},
      {"too many entries",
       [](MapImage& m, std::string& b) { m.anim_count = 1025; m.anim_table.assign(1025 * 16, 0); b = m.Bytes(); }},
      {"zero denominator", [](MapImage& m, std::string& b) { m.backdrop = "SKY"; m.den_y = 0; b = m.Bytes(); }},
      // A character's 16-bit pixel position cannot reach column 820 (32800 pixels).
      {"too wide for characters", [](MapImage& m, std::string& b) { m.width = 820; m.cells.clear(); b = m.Bytes(); }},
      {"too tall for characters", [](MapImage& m, std::string& b) { m.height = 820; m.cells.clear(); b = m.Bytes(); }},
  };
  // Each case starts from a fresh image, so earlier damage never carries over.
  for (const Case& c : cases) {
    MapImage image;
    std::string bytes = image.Bytes();
    c.damage(image, bytes);
    std::string why;
    Parse(bytes, &why);
    EXPECT_NE(why, "") << c.what;
  }
  // A zero denominator without a backdrop is never used.
  MapImage plain;
  // Unlike the zero-denominator case above, which sets a backdrop, this map has no backdrop, so
  // the denominator is never divided by and is accepted.
  plain.den_x = 0;
  std::string why;
  Parse(plain.Bytes(), &why);
  EXPECT_EQ(why, "");
}

class MapLoadTest : public MapTest {};

TEST_F(MapLoadTest, LoadsOnceByNameIgnoringCaseAndResetsTheAnimations) {
  MapImage image;
  image.anim_count = 1;
  image.anim_table.assign(16, 0);
  image.anim_table[0] = 0x012C0002;  // chip 2 for 300 ms
  WriteMap("TOWN", image);
  // The name is given in lowercase against a file written as TOWN; MapName keeps the spelling that
  // was passed.
  ASSERT_TRUE(maps::LoadMap("town"));
  EXPECT_EQ(maps::state.map_state.MapName, "town");
  // The upper 16 bits hold the 300 ms left in the current frame, and the low bits hold frame 0.
  EXPECT_EQ(maps::state.map_state.AnimState[0], 0x012C0000u);
  EXPECT_EQ(maps::state.map_pictures.BaseChipsPerRow(), 4);
  maps::state.map_state.MapModified = true;
  // With the file removed and the resource caches flushed, a second load can only succeed without
  // reading anything. MapModified staying true shows that the map state was not reset either.
  std::filesystem::remove(GamePath("DATA/TOWN.MAP"));
  media::ResetResourceCaches();
  EXPECT_TRUE(maps::LoadMap("TOWN"));  // the same map: nothing is read
  EXPECT_TRUE(maps::state.map_state.MapModified);
}

TEST_F(MapLoadTest, FailuresLeaveNoMapName) {
  MapImage image;
  image.masked = "NOSUCH";
  WriteMap("BROKEN", image);
  EXPECT_FALSE(maps::LoadMap("BROKEN"));
  // A failed load clears MapName, so no map counts as loaded.
  EXPECT_EQ(maps::state.map_state.MapName, "");
  EXPECT_FALSE(maps::LoadMap("MISSING"));
  EXPECT_FALSE(maps::LoadMap(""));
}

TEST_F(MapLoadTest, MapBackReportsAnUnreadableMapAsError190) {
  // A failing map_back makes RunLines return -1 and leaves error 190 in TipError.
  EXPECT_EQ(RunLines("map_back NOSUCH"), -1);
  EXPECT_EQ(tip::state.TipError, 190);
  EXPECT_EQ(maps::state.map_state.MapName, "");
}

}  // namespace
}  // namespace mapstest
