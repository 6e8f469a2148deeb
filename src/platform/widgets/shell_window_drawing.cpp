/*
 * Renders the shell's auxiliary windows into a bitmap sized to the window's client area.
 * DrawShellWindow chooses a painter by window kind. The version and volume dialogs draw fixed
 * layouts from the window's lines and values. The viewer and the debug console share
 * DrawTextWindow, which shows lines starting from a TextScroll position that ClampScroll keeps
 * inside the text. OkButton is the one source of the OK button's rectangle for both dialogs.
 */
#include "platform/widgets/shell_window_drawing.h"

#include <algorithm>

#include "gfx/bitmap.h"
#include "host/debug_sink.h"
#include "host/shell_windows.h"
#include "host/text_encoding.h"
#include "platform/widgets/classic_style.h"

namespace platform::widgets {

namespace {
// The engine's own mark in the version dialog's corner: a small framed picture.
void ProgramIcon(gfx::Bitmap& out, int x, int y) {
  // A brown 32x32 square with a light-blue inset and a white bar, framed by a raised edge.
  Fill(out, 0x804000, x, y, 32, 32);
  Fill(out, 0x40C0FF, x + 4, y + 4, 24, 16);
  Fill(out, 0xFFFFFF, x + 8, y + 22, 16, 6);
  RaisedEdge(out, x, y, 32, 32);
}

// The text from byte `left` on, not cutting a two-byte character in half.
std::string FromColumn(const std::string& line, int left) {
  // Steps a whole character at a time, so a lead byte that straddles `left` is skipped with its
  // trail byte. For left 3 with a lead byte at 2, i goes 0, 1, 2, 4 and the text starts at byte 4.
  size_t i = 0;
  while (i < line.size() && static_cast<int>(i) < left)
    i += host::IsLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
  return i < line.size() ? line.substr(i) : std::string();
}
}  // namespace

// Whole rows only, and at least one even when the window is shorter than a row: height 100 gives
// 7, height 5 gives 1.
int TextRowsShown(int height) { return std::max(1, height / kConsoleLineHeight); }

void ClampScroll(TextScroll& scroll, int line_count, int height) {
  // The top line that still fills the last page. For 20 lines at height 100 this is 20 - 7 = 13;
  // with fewer lines than rows it is 0.
  int last_top = std::max(0, line_count - TextRowsShown(height));
  if (scroll.follow) scroll.top = last_top;
  scroll.top = std::clamp(scroll.top, 0, last_top);
  scroll.left = std::max(0, scroll.left);
  // Follow is recomputed from the result, so scrolling back down to the last page switches
  // following on again.
  scroll.follow = scroll.top == last_top;
}

void DrawTextWindow(gfx::Bitmap& out, const std::vector<std::string>& lines, const TextScroll& scroll) {
  // Clears to black first, so rows past the end of the text stay empty.
  Fill(out, 0x000000, 0, 0, out.width(), out.height());
  int rows = TextRowsShown(out.height());
  for (int r = 0; r < rows; ++r) {
    size_t index = static_cast<size_t>(scroll.top + r);
    if (index >= lines.size()) break;
    // Each row is indented 2 pixels and cut from the scroll's byte column; there is no wrapping,
    // so long lines run off the right edge.
    Text(out, 2, r * kConsoleLineHeight, FromColumn(lines[index], scroll.left), 0xFFFFFF);
  }
}

ButtonPlace OkButton(const host::ShellWindow& window) {
  // The version dialog has a fixed layout. Every other kind centres a 75x25 button 35 pixels above
  // the bottom; a width of 315 puts it at x 120.
  if (window.kind == host::ShellWindowKind::Version) return {120, 160, 75, 25};
  return {(window.width - 75) / 2, window.height - 35, 75, 25};
}

void DrawVersionDialog(gfx::Bitmap& out, const host::ShellWindow& window) {
  Fill(out, kFace, 0, 0, out.width(), out.height());
  ProgramIcon(out, 8, 8);
  const std::vector<std::string>& labels = window.lines;
  // Missing labels draw as empty text, so a window with fewer than five lines still draws.
  auto label = [&labels](size_t i) { return i < labels.size() ? labels[i] : std::string(); };
  Text(out, 48, 16, label(0), kText, 16);
  Text(out, 48, 48, label(1), kText, 16);
  SunkenEdge(out, 56, 80, 209, 57);
  // Labels 2 to 4 sit inside the sunken box, 16 pixels apart.
  for (size_t i = 0; i < 3; ++i) Text(out, 56 + 24, 80 + 8 + 16 * static_cast<int>(i), label(2 + i), kText);
  ButtonPlace ok = OkButton(window);
  Button(out, ok.x, ok.y, ok.w, ok.h, "OK");
}

void DrawVolumeWindow(gfx::Bitmap& out, const host::ShellWindow& window) {
  Fill(out, kFace, 0, 0, out.width(), out.height());
  constexpr int kRowTop = 14, kRowStep = 28, kBarX = 90, kBarW = 130;
  // Exactly four rows are drawn; the window must provide four values, and lines past its list are
  // simply left out.
  for (int i = 0; i < 4; ++i) {
    int y = kRowTop + i * kRowStep;
    bool selected = i == window.selected;
    if (selected) Fill(out, kSelection, 8, y - 3, out.width() - 16, 18);
    uint32_t colour = selected ? kSelectedText : kText;
    if (static_cast<size_t>(i) < window.lines.size()) Text(out, 14, y, window.lines[static_cast<size_t>(i)], colour);
    SunkenEdge(out, kBarX, y, kBarW, 12);
    Fill(out, 0xFFFFFF, kBarX + 2, y + 2, kBarW - 4, 8);
    // Out-of-range values are clamped, so the bar never overflows its box. Level 50 fills 126 * 50
    // / 100 = 63 pixels.
    int level = std::clamp(window.values[i], 0, 100);
    Fill(out, 0x800000, kBarX + 2, y + 2, (kBarW - 4) * level / 100, 8);
    Text(out, kBarX + kBarW + 8, y, std::to_string(level) + "%", colour);
  }
  ButtonPlace ok = OkButton(window);
  Button(out, ok.x, ok.y, ok.w, ok.h, "OK");
}

void DrawShellWindow(gfx::Bitmap& out, const host::ShellWindow& window, const TextScroll& scroll) {
  switch (window.kind) {
    case host::ShellWindowKind::Version: DrawVersionDialog(out, window); break;
    case host::ShellWindowKind::Volume: DrawVolumeWindow(out, window); break;
    case host::ShellWindowKind::Viewer: DrawTextWindow(out, window.lines, scroll); break;
    case host::ShellWindowKind::Console: {
      // Used when no debug sink exists, so the console then draws as an empty black window.
      static const std::vector<std::string> kNone;
      const host::DebugLines* sink = host::DebugSink();
      DrawTextWindow(out, sink ? sink->lines : kNone, scroll);
      break;
    }
    // The pad draws its own picture, so nothing is painted here.
    case host::ShellWindowKind::Pad: break;
  }
}

}  // namespace platform::widgets
