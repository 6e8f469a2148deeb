// The two characters' faces for cg_face and their animation strips for cg_anime: blinking eyes
// and a talking mouth. A strip holds its frames side by side on the key colour, each frame the
// eye or mouth area of the face in one state, so a frame laid over the face changes only that.
#include <array>
#include <span>
#include <string>

#include "colour.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "makers.h"
#include "portrait.h"
#include "sheet.h"

namespace demo {

namespace {

struct Cast {
  const char* name;
  Character look;
};

constexpr std::array<Cast, 2> kCast = {{
    {"AKARI",
     {HairStyle::Long, Outfit::SailorUniform, Rgb(255, 230, 214), Rgb(120, 66, 56), Rgb(52, 44, 66),
      Rgb(120, 116, 160), Rgb(80, 40, 30), Rgb(204, 126, 74), Rgb(40, 50, 92), Rgb(214, 50, 62)}},
    {"KAITO",
     {HairStyle::Short, Outfit::StandCollar, Rgb(250, 222, 198), Rgb(110, 64, 44), Rgb(126, 84, 50),
      Rgb(200, 156, 100), Rgb(40, 70, 120), Rgb(120, 170, 210), Rgb(36, 36, 50),
      Rgb(226, 186, 90)}},
}};

constexpr int kStripMargin = 4;  // key colour around and between the frames

// A strip of frames w x h; frame i lies at (kStripMargin + i * (w + kStripMargin), kStripMargin).
gfx::Bitmap Strip(std::span<gfx::Bitmap> frames) {
  const int w = frames[0].width(), h = frames[0].height();
  const int count = static_cast<int>(frames.size());
  gfx::Bitmap strip(kStripMargin + count * (w + kStripMargin), h + 2 * kStripMargin,
                    gfx::PixelFormat::Rgb24);
  gfx::FillBitmap(&strip, kKeyColour);
  for (int i = 0; i < count; ++i)
    gfx::PutBitmap(&frames[i], &strip.canvas(), kStripMargin + i * (w + kStripMargin), kStripMargin,
                   gfx::SRCCOPY);
  return strip;
}

gfx::Bitmap Area(gfx::Bitmap portrait, const gfx::Rect& area) {
  return Cut(portrait, area.left, area.top, area.width(), area.height());
}

bool HoldsKey(const gfx::Bitmap& frame) {
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) == kKeyColour) return true;
  return false;
}

// Every frame must be opaque (the engine bakes frames against the scene under the face, which
// does not hold the face), and the resting frame must match the face itself.
void CheckFrames(GameFiles& files, const std::string& name, std::span<const gfx::Bitmap> frames,
                 gfx::Bitmap& face, const gfx::Rect& area) {
  for (const gfx::Bitmap& frame : frames)
    if (HoldsKey(frame)) files.problems.push_back(name + ": a frame reaches outside the face");
  const gfx::Bitmap resting = Cut(face, area.left, area.top, area.width(), area.height());
  for (int y = 0; y < resting.height(); ++y)
    for (int x = 0; x < resting.width(); ++x)
      if (resting.pixel(x, y) != frames[0].pixel(x, y)) {
        files.problems.push_back(name + ": the first frame differs from the face");
        return;
      }
}

void MakeCharacter(GameFiles& files, const Cast& cast) {
  const std::string name = cast.name;
  gfx::Bitmap face = PaintPortrait(cast.look, EyeState::Open, MouthState::Closed);
  std::array<gfx::Bitmap, 3> eyes = {
      Area(face, kEyesArea),
      Area(PaintPortrait(cast.look, EyeState::Half, MouthState::Closed), kEyesArea),
      Area(PaintPortrait(cast.look, EyeState::Closed, MouthState::Closed), kEyesArea)};
  std::array<gfx::Bitmap, 3> mouths = {
      Area(face, kMouthArea),
      Area(PaintPortrait(cast.look, EyeState::Open, MouthState::Half), kMouthArea),
      Area(PaintPortrait(cast.look, EyeState::Open, MouthState::Open), kMouthArea)};
  CheckFrames(files, name + "_E", eyes, face, kEyesArea);
  CheckFrames(files, name + "_M", mouths, face, kMouthArea);
  AddPicture(files, "GRPH", name + "_F", std::move(face), Storage::Bmp24);
  AddPicture(files, "GRPH", name + "_E", Strip(eyes), Storage::Bmp24);
  AddPicture(files, "GRPH", name + "_M", Strip(mouths), Storage::Bmp24);
}

}  // namespace

void MakeFaces(GameFiles& files) {
  for (const Cast& cast : kCast) MakeCharacter(files, cast);
}

}  // namespace demo
