#pragma once
// The pictures of the shell's windows besides the pad (which shows its own picture): the debug
// console and the information viewer (white gothic text on black, no wrapping, scrolled), the
// version dialog and the volume window.
#include <string>
#include <vector>

namespace gfx {
class Bitmap;
}
namespace host {
struct ShellWindow;
}

namespace platform::widgets {

constexpr int kConsoleLineHeight = 13;
constexpr int kConsoleCharWidth = 6;  // half-width bytes at 12 pixels

// Where a text window is scrolled to: the first line shown and the first column (in bytes).
struct TextScroll {
  int top = 0;
  int left = 0;
  bool follow = true;  // stays at the end while new lines arrive
};
int TextRowsShown(int height);
// Keeps the scroll within the text; with `follow` at the last page.
void ClampScroll(TextScroll& scroll, int line_count, int height);
void DrawTextWindow(gfx::Bitmap& out, const std::vector<std::string>& lines, const TextScroll& scroll);

// The OK button of the dialogs, in client coordinates.
struct ButtonPlace {
  int x, y, w, h;
};
ButtonPlace OkButton(const host::ShellWindow& window);
void DrawVersionDialog(gfx::Bitmap& out, const host::ShellWindow& window);
void DrawVolumeWindow(gfx::Bitmap& out, const host::ShellWindow& window);
// Draws whichever window it is into `out` (sized to the window's client).
void DrawShellWindow(gfx::Bitmap& out, const host::ShellWindow& window, const TextScroll& scroll);

}  // namespace platform::widgets
