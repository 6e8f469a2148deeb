// The built-in functions, with the later subsystems' state at its start-up values.
#include "host/random.h"
#include "host/state.h"
#include "maps/chip_characters.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/state.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

class FunctionsTest : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    // Map and character state go back to their default-constructed values, which the other tests
    // rely on as the empty start.
    maps::state.map_state = {};
    maps::state.characters = {};
  }
};

TEST_F(FunctionsTest, EmptyStateAnswers) {
  // With empty state, positions read -1, and direction, moving and the system and inkey queries
  // read 0. "map_y( )" shows that blanks inside the parentheses are accepted.
  const std::pair<const char*, int32_t> cases[] = {
      {"map_event()", 0},    {"map_x()", -1},       {"map_y( )", -1},       {"chr_x(0)", -1},
      {"chr_y(255)", -1},    {"chr_d(3)", 0},       {"chr_moving(0)", 0},   {"system(100)", 0},
      {"system(100, 1)", 0}, {"system(201, 0, 0)", 0}, {"system(201, 1, 5)", 0},
      {"system(1)", 0},      {"system(1, 1)", 0},   {"system(2)", 0},       {"system(2, 2)", 0},
      {"inkey(0)", 0},       {"inkey(65)", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(Eval(text), value) << text;
    EXPECT_EQ(tip::state.TipError, 0) << text;
  }
}

TEST_F(FunctionsTest, MapAndCharacterValues) {
  maps::state.map_state.MapScrollX = 3;
  maps::state.map_state.MapEventNumber = 12;
  // map_x reports -1 until scene::state.LastDrawnKind is 2; after that it returns MapScrollX.
  EXPECT_EQ(Eval("map_x()"), -1);
  scene::state.LastDrawnKind = 2;
  EXPECT_EQ(Eval("map_x()"), 3);
  EXPECT_EQ(Eval("map_event()"), 12);

  // Characters are found by Id among the first CharacterCount records, so Id 7 in record 1
  // answers: 4 * 10 + 5 = 45.
  maps::state.characters.CharacterCount = 2;
  maps::ChipCharacter& c = maps::state.characters.records[1];
  c.Id = 7;
  c.CellX = 4;
  c.CellY = 5;
  c.Facing = 26;
  c.StartState = 3;
  c.State = 3;
  EXPECT_EQ(Eval("chr_x(7) * 10 + chr_y(7)"), 45);
  // chr_d and chr_moving do not return Facing and State as they are: Facing 26 reads 6, and States
  // 3, -2 and 1 read 6, 10 and 0.
  EXPECT_EQ(Eval("chr_d(7)"), 6);
  EXPECT_EQ(Eval("chr_moving(7)"), 6);
  c.State = -2;
  EXPECT_EQ(Eval("chr_moving(7)"), 10);
  c.State = 1;
  EXPECT_EQ(Eval("chr_moving(7)"), 0);
}

TEST_F(FunctionsTest, Keys) {
  host::SetKeyHeld(host::vk::Shift, true);
  // With Shift held, inkey(0) gives -1 and system(1) gives 1.
  EXPECT_EQ(Eval("inkey(0)"), -1);
  EXPECT_EQ(Eval("system(1)"), 1);
  EXPECT_EQ(Eval("inkey(16)"), -127);  // held, toggled once
  host::SetKeyHeld(host::vk::Shift, false);
  // Once Shift is released, inkey(16) still reads 1, the toggle part of the state shown above.
  EXPECT_EQ(Eval("inkey(16)"), 1);
  // Setting SkipMode to 2 shows in system(1, 1) and makes inkey(0) read -1 with no key held.
  host::state.SkipMode = 2;
  EXPECT_EQ(Eval("system(1, 1)"), 2);
  EXPECT_EQ(Eval("inkey(0)"), -1);
  host::state.SkipMode = -1;
  // With SkipMode at -1, holding Control does not make inkey(0) read -1.
  host::SetKeyHeld(host::vk::Control, true);
  EXPECT_EQ(Eval("inkey(0)"), 0);
  host::state.SkipMode = 0;
  // While the app is inactive, key queries read 0.
  host::state.AppActive = false;
  EXPECT_EQ(Eval("inkey(17)"), 0);
}

TEST_F(FunctionsTest, KeyStatesIntoByteArray) {
  DeclareResident("int keys, 0, 0, 255, 300\nint wide, 0, 0, 300, 300\nint shifted, 0, 10, 265, 256\n");
  ASSERT_EQ(tip::state.TipError, 0);
  host::SetKeyHeld('A', true);
  // system(0, arr[i]) writes 256 key states into the elements from i onward and returns 1. Element
  // 10 + 'A' gets 0x81 for a held key.
  EXPECT_EQ(Eval("system(0, keys[10])"), 1);
  EXPECT_EQ(Eval("keys[10 + 'A']"), 0x81);
  // Each stored state is offset by the array's minimum, so a held 'A' in shifted reads 0x81 + 10.
  EXPECT_EQ(Eval("system(0, shifted[0])"), 1);
  EXPECT_EQ(Eval("shifted['A']"), 0x81 + 10);
  // With the app inactive, the states are still written, but as 0.
  host::state.AppActive = false;
  EXPECT_EQ(Eval("system(0, keys[10])"), 1);
  EXPECT_EQ(Eval("keys[10 + 'A']"), 0);
  // Code 23 means 256 states would run past the end (45 + 256 = 301 > 300) or an element range
  // does not fit a byte. Code 40 means the target is not a variable.
  const std::pair<const char*, int> errors[] = {
      {"system(0, keys[45])", 23}, {"system(0, wide[0])", 23}, {"system(0, nothing)", 40}};
  for (const auto& [text, error] : errors) {
    Restart();
    DeclareResident("int keys, 0, 0, 255, 300\nint wide, 0, 0, 300, 300\n");
    Eval(text);
    EXPECT_EQ(tip::state.TipError, error) << text;
  }
}

TEST_F(FunctionsTest, ScriptInputFlags) {
  // The flag is read only through system(2, 1); system(2) and system(2, 2) keep reading 0.
  player::state.Input.ScriptDecide = 1;
  EXPECT_EQ(Eval("system(2, 1)"), 1);
  EXPECT_EQ(Eval("system(2)"), 0);
  EXPECT_EQ(Eval("system(2, 2)"), 0);
}

TEST_F(FunctionsTest, RndUsesTheScriptGenerator) {
  host::state.RandomStates[0] = 1;
  EXPECT_EQ(Eval("rnd(2)"), 0);  // state 259: 2 * 259 / 32768
  EXPECT_EQ(host::state.RandomStates[0], 259u);
  // Each rnd(n) result stays in 0..n-1 as the generator state moves on.
  for (int i = 0; i < 50; ++i) {
    const int32_t value = Eval("rnd(32767)");
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 32767);
  }
}

}  // namespace
}  // namespace tiptest
