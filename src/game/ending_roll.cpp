/*
 * Builds a tall two-colour bitmap of the collected message lines, then scrolls it up the window
 * two pixels per 50 ms frame while seven pictures of the chosen set fade in and out at a fixed
 * place to its right. RunEndingRoll reads all seven pictures before it draws anything. The line
 * count is taken before MakeRoll and the lines are cleared after it, so from then on only the
 * bitmap holds the text. Each frame copies a 480-high slice of the roll into the repaint picture,
 * lays the current picture's working copy over it, and puts the whole picture on the window.
 */
#include "game/ending_roll.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "game/extras_music.h"
#include "game/extras_screen.h"
#include "game/state.h"
#include "game/timed_waits.h"
#include "gfx/bitmap.h"
#include "gfx/bitmap_creation.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fades.h"
#include "gfx/text.h"
#include "host/joystick.h"
#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "tip/message_lines.h"
#include "tip/state.h"

namespace game {

namespace {
constexpr int kRollWidth = 320;
constexpr int kLineHeight = 16;
// With the text starting a full window height down, the first frames show an empty roll and the
// lines scroll in from the bottom.
constexpr int kRollTop = 480;  // the first line starts one window height down
constexpr uint32_t kFrameMs = 50;
constexpr int kPictureX = 330, kPictureY = 135;
constexpr int kFadeShift = 5;
constexpr int kFadeSteps = 32;
constexpr char kSetLetters[] = "ZMKDJ";
constexpr const char* kIdeographicSpace = "　";

using RollImages = std::array<gfx::MemoryStream, kRollPictures>;

bool RollStops() { return host::state.QuitRequested || tip::state.SceneAbort || host::SkipHeld(); }

bool ReadImages(int32_t set, RollImages& images) {
  for (int i = 0; i < kRollPictures; ++i) {
    // Set 1, picture index 0 gives "GRPH\EROLL_M1"; the set picks the letter and the index picks
    // the digit 1-7.
    const std::string name = std::string("GRPH\\EROLL_") + kSetLetters[set] + static_cast<char>('1' + i);
    // Reading stops at the first picture that can't be read, and the whole roll is then refused.
    if (!media::ReadResource(name, ".BMP", images[i], 0, true)) return false;
  }
  return true;
}

std::unique_ptr<gfx::Bitmap> MakeRoll() {
  const std::vector<tip::MessageLine>& lines = tip::state.MessageLines;
  // A 30-line roll is 16 * 30 + 720 = 1200 rows high, with a black ground and white ink.
  auto roll = gfx::NewTwoColourBitmap(kRollWidth, kLineHeight * static_cast<int>(lines.size()) + 720, 0x000000, 0xFFFFFF);
  gfx::Canvas* canvas = &roll->canvas();
  gfx::SetTextFont(canvas, kLineHeight, 0xFFFFFF);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text != host::SjisText(kIdeographicSpace))
      gfx::DrawText(canvas, 0, kRollTop + kLineHeight * static_cast<int>(i), lines[i].text);
  return roll;
}

// The picture side of frame f: the working copy of picture h rises out of black over the
// first 32 frames of its period and, except for the last picture, sinks into black over 32
// frames ending 4 frames before the period does. Answers whether the copy changed.
bool StepPicture(int32_t f, int32_t period, const RollImages& images, gfx::MemoryStream& working) {
  // With 70 lines the period is 99: frame 150 gives h = 1 and p = 51. Once h reaches 7, frames
  // past the last period draw nothing.
  const int32_t h = f / period, p = f % period;
  if (h >= kRollPictures) return false;
  const gfx::MemoryStream& image = images[h];
  // Because the roll copy covers only columns 0-319, the picture last drawn at x 330 stays on the
  // repaint picture on any frame that answers false.
  if (p == 0) {
    working = image;
    return false;
  }
  if (p <= kFadeSteps) {
    gfx::PaletteFadeStep(0, kFadeShift, p, working, image, 0x000000);
    return true;
  }
  // With period 99, sink runs from 1 at p = 64 to 32 at p = 95. In a short period the rise takes p
  // 1-32 first, so sinking starts part-way through.
  const int32_t sink = p + 36 - period;
  if (h == kRollPictures - 1 || sink < 1 || sink > kFadeSteps) return false;
  // The step passed here is capped at 31.
  gfx::PaletteFadeStep(1, kFadeShift, std::min(sink, kFadeSteps - 1), working, image, 0x000000);
  return true;
}

void DrawWorkingCopy(const gfx::MemoryStream& working, gfx::Bitmap* shown) {
  gfx::Bitmap picture;
  if (media::DecodePicture(working.data(), working.size(), picture))
    gfx::PutBitmap(&picture, &shown->canvas(), kPictureX, kPictureY, gfx::SRCCOPY);
}

void Roll(const gfx::Bitmap& roll, const RollImages& images, int32_t lines) {
  // This may register the scene's view as the repaint picture; each frame draws into it and then
  // copies it to the window.
  gfx::Bitmap* shown = RepaintPicture();
  gfx::Canvas* window = WindowDrawing();
  const int32_t total = kLineHeight * lines + 216, period = RollPeriod(lines);
  gfx::MemoryStream working;
  // s is the roll row at the window's top; s / 2 is the frame number given to StepPicture.
  for (int32_t s = 0; s <= total; s += 2) {
    const uint32_t frame_start = host::NowMs();
    gfx::CopyArea(&roll.canvas(), 0, s, kRollWidth, 480, &shown->canvas(), 0, 0, gfx::SRCCOPY);
    if (StepPicture(s / 2, period, images, working)) DrawWorkingCopy(working, shown);
    gfx::PutBitmap(shown, window, 0, 0, gfx::SRCCOPY);
    host::PumpMessages();
    // A false answer from the wait ends the roll early and stops the BGM; a roll that runs to the
    // end leaves the music alone.
    if (!WaitUntil(frame_start + kFrameMs, RollStops)) {
      StopExtrasBgm();
      return;
    }
  }
}
}  // namespace

// This matches the frame count of Roll's loop: 70 lines give 1336 / 2 + 1 = 669 frames. With a
// period of 99, seven periods would need 693 frames, so the last picture is cut off.
int32_t RollLength(int32_t lines) { return (kLineHeight * lines + 216) / 2 + 1; }
int32_t RollPeriod(int32_t lines) { return (kLineHeight * lines + 216) * 10 / 134; }

void RunEndingRoll(int32_t set) {
  auto images = std::make_unique<RollImages>();
  // A bad set or a missing picture stops the BGM, beeps and drops the collected lines.
  if (set < 0 || set > 4 || !ReadImages(set, *images)) {
    StopExtrasBgm();
    host::port().Beep();
    tip::state.MessageLines.clear();
    return;
  }
  const int32_t lines = static_cast<int32_t>(tip::state.MessageLines.size());
  std::unique_ptr<gfx::Bitmap> roll = MakeRoll();
  tip::state.MessageLines.clear();
  // Without a window or a repaint picture nothing is shown, and the lines are still gone.
  if (WindowDrawing() && RepaintPicture()) Roll(*roll, *images, lines);
}

}  // namespace game
