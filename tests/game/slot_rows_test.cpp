// The slot screen's row texts for used, empty and map slots, with and without the screen's
// pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/save_file.h"
#include "game/slot_screen.h"
#include "host/text_encoding.h"
#include "scene/overlay_tables.h"

namespace {

using game::SlotScreenMode;

class SlotRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Background places bg001 ... bg022 ..., then the map places (mpyf1 is the fifth).
    std::string lines;
    for (int i = 1; i <= 54; ++i) lines += i == 22 ? host::Utf8ToSjis("商店街") + "\n" : "\n";
    lines += "\n\n\n\n" + host::Utf8ToSjis("北の森") + "\n";
    scene::SetPlaceNames(lines);
  }
  void TearDown() override { scene::ForgetPlaceNames(); }

  static std::string Row(int row, SlotScreenMode mode, bool pictures, const uint8_t* header) {
    // 2026-12-15 06:05 UTC
    return host::SjisToUtf8(game::SlotRowText(row, mode, pictures, header, 1797314700));
  }
};

TEST_F(SlotRowsTest, UsedEmptyAndMapSlots) {
  uint8_t scene_save[128], map_save[128], no_place[128];
  game::BuildSaveHeader({0, "", "msadv03b", "next", host::Utf8ToSjis("駅前")}, scene_save);
  game::BuildSaveHeader({0, "mpyf102a", "", "", ""}, map_save);
  game::BuildSaveHeader({0, "", "msadv12c", "x", ""}, no_place);
  const std::string time = "26年12月15日　06時05分";
  EXPECT_EQ(Row(3, SlotScreenMode::Save, false, scene_save), "セーブ０３：  ３日目昼  　駅前          　" + time);
  EXPECT_EQ(Row(12, SlotScreenMode::Load, true, map_save), "１２：  ２日目午前　北の森        　" + time);
  // Without a place text the scene save shows the place of bg022.
  EXPECT_EQ(Row(1, SlotScreenMode::Load, false, no_place), "ロード０１：１２日目夜  　商店街        　" + time);
  EXPECT_EQ(Row(14, SlotScreenMode::Load, false, nullptr), "ロード１４：－－－－－－－－－－　 未使用 　－－－－－－－－－－");
  EXPECT_EQ(Row(14, SlotScreenMode::Save, true, nullptr), "");
  // A place text cut inside a double-byte character shows its whole characters only.
  uint8_t cut_place[128];
  game::BuildSaveHeader({0, "", "x", "y", host::Utf8ToSjis("A駅前の広場で待ち")}, cut_place);
  EXPECT_EQ(Row(2, SlotScreenMode::Load, false, cut_place), "ロード０２：            　A駅前の広場で 　" + time);
}

}  // namespace
