#pragma once
// The classic desktop look the shell's windows are drawn in: grey faces with light and dark
// edges, navy selection, Japanese gothic text, all with the engine's own raster and text code.
#include <cstdint>
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace platform::widgets {

// Colours 0x00BBGGRR.
constexpr uint32_t kFace = 0xC0C0C0;
constexpr uint32_t kLight = 0xFFFFFF;
constexpr uint32_t kShadow = 0x808080;
constexpr uint32_t kDarkShadow = 0x000000;
constexpr uint32_t kText = 0x000000;
constexpr uint32_t kGreyText = 0x808080;
constexpr uint32_t kSelection = 0x800000;  // navy
constexpr uint32_t kSelectedText = 0xFFFFFF;
constexpr int kTextHeight = 12;

void Fill(gfx::Bitmap& target, uint32_t colour, int x, int y, int w, int h);
// A raised edge (buttons, menus) or a sunken one (panels, fields), two pixels wide.
void RaisedEdge(gfx::Bitmap& target, int x, int y, int w, int h);
void SunkenEdge(gfx::Bitmap& target, int x, int y, int w, int h);
// Shift-JIS text with its cell's top-left corner at (x, y).
void Text(gfx::Bitmap& target, int x, int y, std::string_view sjis, uint32_t colour,
          int height = kTextHeight);
// Greyed text: the light copy one pixel down and right under the grey one.
void DisabledText(gfx::Bitmap& target, int x, int y, std::string_view sjis, int height = kTextHeight);
int TextWidth(std::string_view sjis, int height = kTextHeight);
// A push button with its caption centred.
void Button(gfx::Bitmap& target, int x, int y, int w, int h, std::string_view caption);
// A check mark, a radio dot and a sub-menu arrow in a 12x12 cell at (x, y).
void CheckMark(gfx::Bitmap& target, int x, int y, uint32_t colour);
void RadioDot(gfx::Bitmap& target, int x, int y, uint32_t colour);
void RightArrow(gfx::Bitmap& target, int x, int y, uint32_t colour);

}  // namespace platform::widgets
