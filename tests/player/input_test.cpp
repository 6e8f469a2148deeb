/*
 * Checks how the player's input layer turns keys, mouse releases, pad presses and joystick buttons
 * into script and wait flags, skip-mode changes, area choices and polled directions. InputTest
 * resets input and areas over the headless fixture and packs the seven input flags into one int
 * with Flags(), so each case compares a single bit pattern. AreaInputTest adds two clickable areas
 * on top.
 */
#include "player/input.h"

#include "app/main_window.h"
#include "game/state.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/state.h"
#include "host/state.h"
#include "player/state.h"
#include "support/headless_fixture.h"

namespace {

class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    player::ResetInput();
    gfx::ResetAreas();
    // Boot state 10 lets input count; the Enter test drops it to 8 to show that keys are then
    // ignored.
    game::state.BootState = 10;
  }
  // Bit order runs from ScriptAnyInput in bit 0 to VoiceReplayRequest in bit 6, matching the
  // constants below.
  static int Flags() {
    const player::InputFlags& f = player::state.Input;
    return f.ScriptAnyInput | f.ScriptDecide << 1 | f.ScriptCancel << 2 | f.WaitAnyInput << 3 |
           f.WaitDecide << 4 | f.WaitCancel << 5 | f.VoiceReplayRequest << 6;
  }
};

// Traced through Flags(): decide 0b011011 sets bits 0, 1, 3 and 4 (both any-input flags and both
// decide flags), cancel sets bits 0, 2, 3 and 5, and any-input sets only bits 0 and 3.
constexpr int kDecideFlags = 0b011011, kCancelFlags = 0b101101, kAnyFlags = 0b001001;

TEST_F(InputTest, KeysMapToFlagsAndDirections) {
  struct Case {
    int key;
    int flags;
    int direction;
  };
  // KeyMap hands each of these keys back unchanged; 8 sets WaitAnyInput and VoiceReplayRequest
  // (0b1001000), and 'A' sets no flag and no direction.
  const Case cases[] = {{13, kDecideFlags, 0}, {32, kDecideFlags, 0}, {45, kDecideFlags, 0},
                        {27, kCancelFlags, 0}, {96, kCancelFlags, 0}, {8, 0b1001000, 0},
                        {37, 0, 4},            {104, 0, 8},           {39, 0, 6},
                        {98, 0, 2},            {'A', 0, 0}};
  for (const Case& c : cases) {
    // Cleared per case so that one key's flags don't carry into the next.
    player::state.Input = {};
    EXPECT_EQ(player::KeyMap(c.key), c.key);
    EXPECT_EQ(Flags(), c.flags) << c.key;
    EXPECT_EQ(player::state.LastKeyDirection, c.direction) << c.key;
  }
}

// With the app inactive, KeyMap answers 0 instead of the key and a release leaves every flag
// clear.
TEST_F(InputTest, NothingIsTakenWhileInactive) {
  host::state.AppActive = false;
  EXPECT_EQ(player::KeyMap(13), 0);
  player::MouseRelease(0, 1, 1, true);
  EXPECT_EQ(Flags(), 0);
}

TEST_F(InputTest, SkipModeAndTab) {
  // A negative skip mode survives key 9; a positive one ends and comes straight back on.
  host::state.SkipMode = -1;
  player::KeyMap(9);
  EXPECT_EQ(host::state.SkipMode, -1);
  host::state.SkipMode = 1;
  player::KeyMap(9);  // ends skipping, then turns it straight back on
  EXPECT_EQ(host::state.SkipMode, 1);
  player::KeyMap('Q');  // any other key ends it
  EXPECT_EQ(host::state.SkipMode, 0);
  host::state.SkipMode = 1;
  player::MouseRelease(2, 0, 0, true);
  EXPECT_EQ(host::state.SkipMode, 0);
}

// Button 2 gives only the two any-input flags, button 1 cancel and button 0 decide.
TEST_F(InputTest, MouseButtons) {
  player::MouseRelease(2, 0, 0, true);
  EXPECT_EQ(Flags(), kAnyFlags);
  player::state.Input = {};
  player::MouseRelease(1, 0, 0, true);
  EXPECT_EQ(Flags(), kCancelFlags);
  player::state.Input = {};
  player::MouseRelease(0, 0, 0, true);
  EXPECT_EQ(Flags(), kDecideFlags);
}

TEST_F(InputTest, EnterCountsOnlyWhenItsPressWasSeen) {
  app::FormKeyUp(13);  // pressed in a dialog, released over the window
  EXPECT_EQ(Flags(), 0);
  app::FormKeyDown(13);
  app::FormKeyDown('X');
  app::FormKeyUp(13);  // another key came between
  EXPECT_EQ(Flags(), 0);
  app::FormKeyDown(13);
  app::FormKeyUp(13);
  EXPECT_EQ(Flags(), kDecideFlags);
  EXPECT_EQ(host::state.PendingKey, 0);
  game::state.BootState = 8;  // before the opening: ignored
  player::state.Input = {};
  app::FormKeyDown(27);
  app::FormKeyUp(27);
  EXPECT_EQ(Flags(), 0);
}

// Two 10x10 areas side by side, at x 0 and x 10, with codes 5 and 6; areas_[2] is left as
// constructed.
class AreaInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    for (int i = 0; i < 2; ++i) {
      areas_[i].normal_source = areas_[i].highlight_source = &look_;
      areas_[i].target = &target_;
      areas_[i].x = i * 10;
      areas_[i].width = areas_[i].height = 10;
      areas_[i].code = 5 + i;
    }
    player::state.ScriptAreas = areas_;
    player::state.ScriptAreasActive = true;
  }
  gfx::Bitmap look_{20, 10, gfx::PixelFormat::Rgb24}, target_{20, 10, gfx::PixelFormat::Rgb24};
  gfx::SelectableArea areas_[3];
};

TEST_F(AreaInputTest, ClicksChooseOnlyFromTheWindow) {
  // (15, 5) lies in the second area (x 10..19), yet a release not over the window makes no choice.
  player::MouseRelease(0, 15, 5, false);  // the video panel: decide flags, no choice
  EXPECT_EQ(player::state.ScriptAreaChoice, 0);
  EXPECT_EQ(Flags(), kDecideFlags);
  player::MouseRelease(0, 15, 5, true);
  EXPECT_EQ(player::state.ScriptAreaChoice, 6);
  // (2, 2) lies in the first area, so it becomes the highlighted one.
  player::MouseMove(2, 2);
  EXPECT_EQ(gfx::state.CurrentArea, &areas_[0]);
}

TEST_F(AreaInputTest, KeyboardDecideBecomesAChoice) {
  player::state.ScriptAreasKeyboard = true;
  ASSERT_TRUE(gfx::BeginAreas(areas_, 1));
  player::KeyMap(40);  // down: next area
  EXPECT_EQ(gfx::state.CurrentArea, &areas_[1]);
  player::KeyMap(13);
  EXPECT_EQ(player::state.ScriptAreaChoice, 6);
  // Choosing an area by keyboard clears the decide flags that the key would otherwise have set.
  EXPECT_EQ(Flags(), 0);  // the decide flags were taken back
  gfx::ResetAreas();
  player::KeyMap(13);  // nothing highlighted
  EXPECT_EQ(player::state.ScriptAreaChoice, 0);
}

TEST_F(InputTest, DirectionPollForMapMode) {
  struct Case {
    std::vector<int> held;
    int direction;
  };
  // Holding 17 with 38 gives -8, the sign flipped; 17 alone gives 0.
  const std::vector<Case> cases = {{{40, 37}, 1}, {{38, 39}, 9}, {{101}, 5}, {{17, 38}, -8},
                                   {{98}, 2},     {{}, 0},       {{17}, 0}};
  for (const Case& c : cases) {
    host::ClearKeyState();
    for (int key : c.held) host::SetKeyHeld(key, true);
    EXPECT_EQ(player::DirectionPoll(), c.direction);
  }
}

// The pad's left arrow covers (0..9, 0..9); the pointer is at (pointer_x, 5).
TEST_F(InputTest, DirectionPollWithThePadHeld) {
  gfx::Bitmap look(10, 10, gfx::PixelFormat::Rgb24), target(10, 10, gfx::PixelFormat::Rgb24);
  gfx::SelectableArea arrows[2];
  arrows[0].normal_source = arrows[0].highlight_source = &look;
  arrows[0].target = &target;
  arrows[0].width = arrows[0].height = 10;
  arrows[0].code = 4;
  player::state.Pad.areas = arrows;
  player::state.Pad.enabled = true;
  // Static so that the capture-less lambdas below read the value each case sets.
  static int pointer_x = 0;
  player::pad_services.PointerX = [] { return pointer_x; };
  player::pad_services.PointerY = [] { return 5; };
  struct Case {
    int x;
    std::vector<int> held;
    int direction;
  };
  // A held left button over the arrow answers the area's code 4; off the arrows it falls back to
  // the held keys (8). The right button, or Control, turns the answer negative.
  const std::vector<Case> cases = {
      {2, {host::vk::LButton}, 4},
      {2, {host::vk::LButton, host::vk::Control}, -4},
      {2, {host::vk::RButton}, -4},
      {50, {host::vk::RButton, host::vk::Up}, 0},  // the right button answers at once, off the arrows too
      {50, {host::vk::LButton, host::vk::Up}, 8},
      {2, {host::vk::Down}, 2},
  };
  for (const Case& c : cases) {
    pointer_x = c.x;
    host::ClearKeyState();
    for (int key : c.held) host::SetKeyHeld(key, true);
    EXPECT_EQ(player::DirectionPoll(), c.direction) << c.x << " " << c.held.size();
  }
  // Pad services and pad state outlive the test, so both are cleared here.
  player::pad_services = {};
  player::state.Pad = {};
}

TEST_F(InputTest, JoystickHotButtonsRunTheirCommands) {
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  host::state.JoystickAvailable = host::DetectJoystick();
  host::state.joystick.ButtonMasks[host::kMaskSave] = 0x2;  // button 2 saves (and stays Escape)
  host::state.joystick.ButtonMasks[host::kMaskEscape] = 0;
  // Static for the capture-less hook; set to 0 again because a static keeps its value if the test
  // is run again.
  static int saves = 0;
  saves = 0;
  player::HotKeys.Save = [] { ++saves; };
  port().SetJoystick(0, {0x8000, 0x8000, 0x2});
  player::InputPump(0x20);
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  // Press and release must both be pumped with 0x20 for the save to count: this release under 0xC0
  // leaves saves at 0, while the next pair makes it 1.
  player::InputPump(0xC0);  // released, but saving is not allowed here
  EXPECT_EQ(saves, 0);
  port().SetJoystick(0, {0x8000, 0x8000, 0x2});
  player::InputPump(0x20);
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  player::InputPump(0x20);
  EXPECT_EQ(saves, 1);
  port().SetJoystick(0, {0x8000, 0x8000, 0x1});  // Enter button pressed, then released
  player::InputPump(0);
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  player::InputPump(0);
  EXPECT_EQ(Flags(), kDecideFlags);
}

}  // namespace
