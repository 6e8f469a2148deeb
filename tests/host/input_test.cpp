/*
 * Checks the host input layer against a headless port: the fixture tests script joystick readings
 * through port() and set fields of host::state directly, then read the results through the same
 * globals. Message boxes and the debug sink are checked by what tracing prints to stdout, where
 * Shift-JIS text comes back as UTF-8.
 */
#include "host/debug_sink.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "support/headless_fixture.h"

namespace {

using InputTest = HeadlessTest;

TEST(KeyNameTest, NamesAndNumbers) {
  struct Case {
    const char* name;
    int code;
  };
  // Names match regardless of case, and a decimal string is taken as the code itself.
  const Case cases[] = {{"RETURN", 13}, {"return", 13}, {"ESCAPE", 27}, {"F5", 116}, {"F6", 117},
                        {"A", 'A'},     {"7", '7'},     {"NUMPAD2", 98}, {"LEFT", 37}, {"DOWN", 40},
                        {"CTRL", 17},   {"TAB", 9},     {"65", 65},   {"13", 13}};
  for (const Case& c : cases) EXPECT_EQ(host::KeyCodeFromName(c.name), c.code) << c.name;
  // An unknown name, a number past the table such as 300, or an empty name each give a false
  // result.
  EXPECT_FALSE(host::KeyCodeFromName("NOSUCHKEY"));
  EXPECT_FALSE(host::KeyCodeFromName("300"));
  EXPECT_FALSE(host::KeyCodeFromName(""));
}

TEST_F(InputTest, KeyStateHoldsAndToggles) {
  host::DeliverKeyDown(host::vk::Control);
  // Bit 0x80 marks the key as held and bit 0x01 flips on each fresh press, so the first press
  // gives 0x81 and the release keeps only the toggle.
  EXPECT_EQ(host::KeyStateTable()[17], 0x81);
  host::DeliverKeyUp(host::vk::Control);
  EXPECT_EQ(host::KeyStateTable()[17], 0x01);
  host::DeliverKeyDown(host::vk::Control);
  host::DeliverKeyDown(host::vk::Control);  // repeat does not toggle again
  // The fresh press flipped the toggle from 1 back to 0, leaving only the held bit.
  EXPECT_EQ(host::KeyStateTable()[17], 0x80);
}

TEST_F(InputTest, SkipHeldFollowsSkipModeThenShiftOrCtrl) {
  host::state.SkipMode = 1;
  host::state.AppActive = false;
  // SkipMode 1 forces skipping even while the application is inactive.
  EXPECT_TRUE(host::SkipHeld());
  host::state.SkipMode = -1;
  host::state.AppActive = true;
  host::DeliverKeyDown(host::vk::Control);
  // SkipMode -1 turns skipping off even with Ctrl held; with 0 it follows Ctrl, but only while the
  // application is active.
  EXPECT_FALSE(host::SkipHeld());
  host::state.SkipMode = 0;
  EXPECT_TRUE(host::SkipHeld());
  host::state.AppActive = false;
  EXPECT_FALSE(host::SkipHeld());
}

TEST_F(InputTest, JoystickDetectionNeedsAStickAtRest) {
  port().SetJoystick(0, {0x0800, 0x8000, 0});  // at an extreme: not taken
  EXPECT_FALSE(host::DetectJoystick());
  // A failed detection leaves joystick.Id at 2; stick 1, near the centre, is taken and its index
  // stored.
  EXPECT_EQ(host::state.joystick.Id, 2);
  port().SetJoystick(1, {0x8000, 0x7000, 0});
  EXPECT_TRUE(host::DetectJoystick());
  EXPECT_EQ(host::state.joystick.Id, 1);
}

TEST_F(InputTest, JoystickMergesIntoKeysAndYieldsKeysOnChange) {
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  host::state.JoystickAvailable = host::DetectJoystick();
  ASSERT_TRUE(host::state.JoystickAvailable);

  port().SetJoystick(0, {0x1000, 0xF000, 0x1 | 0x8});  // left, down, Enter and system buttons
  uint8_t keys[256] = {};
  EXPECT_TRUE(host::MergeJoystick(keys));
  EXPECT_EQ(keys[host::vk::Left], 0x80);
  EXPECT_EQ(keys[host::vk::Down], 0x80);
  EXPECT_EQ(keys[host::vk::Return], 0x80);
  EXPECT_EQ(keys[host::vk::Right] | keys[host::vk::Up], 0);
  // The last word combines the direction flags with the raw button bits 0x1 | 0x8.
  EXPECT_EQ(host::LastJoystickWord(), host::kStickLeft | host::kStickDown | 0x9u);

  port().SetJoystick(0, {0x8000, 0x8000, 0});
  // With false, a change is reported as an input is pressed; with true, as these cases show, when
  // it is released.
  EXPECT_EQ(host::JoystickKey(false), 0);
  port().SetJoystick(0, {0x8000, 0xF000, 0x1});  // down and button 1 together: down wins
  EXPECT_EQ(host::JoystickKey(false), host::vk::Down);
  port().SetJoystick(0, {0x8000, 0xF000, 0x0});
  EXPECT_EQ(host::JoystickKey(true), host::vk::Return);  // button 1 released
  port().SetJoystick(0, {0x8000, 0x8000, 0x0});
  EXPECT_EQ(host::JoystickKey(true), host::vk::Down);
}

// A skip poll between two key reads merges the joystick into the key state; the release
// must still be seen, so the key read compares with its own last reading.
TEST_F(InputTest, SkipPollBetweenJoystickReadsKeepsTheRelease) {
  port().SetJoystick(0, {0x8000, 0x8000, 0});
  host::state.JoystickAvailable = host::DetectJoystick();
  ASSERT_TRUE(host::state.JoystickAvailable);
  port().SetJoystick(0, {0x8000, 0x8000, 0x1});
  EXPECT_EQ(host::JoystickKey(true), 0);  // pressed
  port().SetJoystick(0, {0x8000, 0x8000, 0x0});
  host::SkipHeld();                       // merges the released state
  EXPECT_EQ(host::JoystickKey(true), host::vk::Return);
}

TEST_F(InputTest, MessageBoxesTraceCaptionAndTextAndAnswer) {
  testing::internal::CaptureStdout();
  host::SetTraceEnabled(true);
  std::string sjis = host::Utf8ToSjis("終了しますか？");
  // With the fixture's default options every box answers yes.
  EXPECT_TRUE(host::ExitBox(sjis));
  EXPECT_TRUE(host::InfoBox("line one\nline two"));
  EXPECT_TRUE(host::AskBox("q", "Custom"));
  host::state.QuitRequested = true;
  // Once quitting, ExitBox returns true without tracing anything.
  EXPECT_TRUE(host::ExitBox("not shown"));
  host::SetTraceEnabled(false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[Exit] 終了しますか？\n[Information] line one\nline two\n[Custom] q\n");
}

TEST_F(InputTest, NoAnswerAndFatalErrorClosesOnce) {
  platform::HeadlessOptions options;
  options.answer_yes = false;
  Start(std::move(options));
  EXPECT_FALSE(host::AskBox("q"));
  EXPECT_FALSE(host::InfoBox("q"));
  // The handler lambda captures nothing, so the counter lives in a static and is reset here before
  // counting.
  static int closes = 0;
  closes = 0;
  host::handlers.CloseRequested = [] { ++closes; };
  host::ErrorBox("first", true);
  EXPECT_TRUE(host::state.QuitRequested);
  EXPECT_TRUE(host::FatalErrorShown());
  host::ErrorBox("second", true);  // already quitting: no box, the window closes again
  EXPECT_EQ(closes, 2);
}

TEST(DebugSinkTest, OnlyPresentWithDebugAndTracesUtf8) {
  // The sink is destroyed first, so the append below finds none and is dropped.
  host::DestroyDebugSink();
  host::DebugAppend("dropped");
  EXPECT_EQ(host::DebugSink(), nullptr);
  host::CreateDebugSink();
  testing::internal::CaptureStdout();
  host::SetTraceEnabled(true);
  host::DebugAppend(host::Utf8ToSjis("######## load Script = main ########"));
  host::DebugAppend(host::Utf8ToSjis("日本語"));
  host::SetTraceEnabled(false);
  // Each appended line is traced converted back to UTF-8.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "######## load Script = main ########\n日本語\n");
  ASSERT_EQ(host::DebugSink()->lines.size(), 2u);
  host::DebugDropFirst();
  EXPECT_EQ(host::DebugSink()->lines.size(), 1u);
  host::DestroyDebugSink();
}

}  // namespace
