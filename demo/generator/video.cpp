// The demo's video, DEMO.AVI at the top of the game directory: four seconds of a sunrise over
// the sea with the demo's name coming up in the sky, and a chime, encoded with MS Video 1 and
// 16-bit PCM as the games of the time shipped theirs. Read back through the engine's decoder.
#include <cmath>
#include <numbers>

#include "avi/avi_writer.h"
#include "colour.h"
#include "lettering.h"
#include "makers.h"
#include "media/video_decoder.h"
#include "sheet.h"

namespace demo {

namespace {

constexpr int kWidth = 320, kHeight = 240, kFps = 15, kSeconds = 4, kSoundRate = 22050;
constexpr int kFrames = kFps * kSeconds;
constexpr int kHorizon = 150;

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

uint32_t SkyAt(int y, double day) {
  const uint32_t top = Mix(Rgb(12, 16, 52), Rgb(70, 130, 210), day);
  const uint32_t low = Mix(Rgb(120, 60, 110), Rgb(252, 200, 150), day);
  return Mix(top, low, static_cast<double>(y) / kHorizon);
}

// The sea: bands that drift toward the viewer, lit along the sun's column.
uint32_t SeaAt(int x, int y, double seconds, double sun_x, double day) {
  const double depth = static_cast<double>(y - kHorizon) / (kHeight - kHorizon);
  const double band = std::sin(depth * 40 - seconds * 3 + std::sin(x * 0.05) * 0.6);
  uint32_t water = Mix(Rgb(16, 28, 70), Rgb(30, 90, 150), day * (1 - depth * 0.5));
  if (band > 0.7) water = Lighter(water, 0.15);
  const double glitter = std::max(0.0, 1 - std::abs(x - sun_x) / (18 + depth * 40));
  return band > 0.2 ? Mix(water, Rgb(255, 220, 150), glitter * day * 0.8) : water;
}

void DrawSunrise(int index, const gfx::Bitmap& caption, gfx::Bitmap& picture) {
  const double seconds = static_cast<double>(index) / kFps;
  const double day = Smooth(seconds / kSeconds * 1.3);
  const double sun_x = 200, sun_y = kHorizon + 20 - 90 * Smooth(seconds / kSeconds);
  const double caption_alpha = Smooth((seconds - 1.5) / 1.5);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t colour = y < kHorizon ? SkyAt(y, day) : SeaAt(x, y, seconds, sun_x, day);
      const double distance = std::hypot(x - sun_x, y - sun_y);
      if (y < kHorizon && distance < 34) colour = Mix(colour, Rgb(255, 236, 180), Smooth((34 - distance) / 6));
      const double cover = GreenOf(caption.pixel(x, y)) / 255.0;  // white lettering on black
      if (cover > 0 && caption_alpha > 0) colour = Mix(colour, kWhite, cover * caption_alpha);
      picture.set_pixel(x, y, colour);
    }
  }
}

// The lettering's coverage: white on black, smoothed at its edges.
gfx::Bitmap Caption() {
  Sheet sheet = NewSheet(kWidth, kHeight, kBlack);
  LetterCentred(sheet, kWidth / 2.0, 40, "TIP Engine Demo", {.height = 20, .colour = kWhite, .bold = true});
  return Finish(sheet);
}

// A chime: a rising arpeggio of soft sine notes, each fading out.
void Chime(int64_t first, int count, int16_t* samples) {
  constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5};
  constexpr double kNoteSeconds = 0.5;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(first + i) / kSoundRate;
    double value = 0;
    for (int n = 0; n < 4; ++n) {
      const double since = t - 0.4 - n * kNoteSeconds;
      if (since < 0) continue;
      value += std::sin(2 * std::numbers::pi * kNotes[n] * since) * std::exp(-since * 2.2) * 0.22;
    }
    samples[i] = static_cast<int16_t>(std::clamp(value, -1.0, 1.0) * 32000);
  }
}

bool ReadsBack(const std::string& path, std::string& error) {
  media::VideoDecoder decoder;
  if (!decoder.Open(path, error)) return false;
  if (decoder.width() != kWidth || decoder.height() != kHeight || !decoder.has_sound())
    return error = path + " does not read back with its size and sound", false;
  media::VideoFrame frame;
  int frames = 0;
  while (decoder.NextFrame(frame) == media::VideoDecoder::Step::Frame) ++frames;
  return frames == kFrames || (error = path + " does not read back with all its frames", false);
}

}  // namespace

bool MakeVideo(const std::string& game_dir, std::string& error) {
  AviLayout layout;
  layout.codec = "msvideo1";
  layout.width = kWidth;
  layout.height = kHeight;
  layout.frames_per_second = kFps;
  layout.frame_count = kFrames;
  layout.sound_rate = kSoundRate;
  const gfx::Bitmap caption = Caption();
  const std::string path = game_dir + "/DEMO.AVI";
  auto draw = [&caption](int index, gfx::Bitmap& picture) { DrawSunrise(index, caption, picture); };
  return WriteAvi(path, layout, draw, Chime, error) && ReadsBack(path, error);
}

}  // namespace demo
