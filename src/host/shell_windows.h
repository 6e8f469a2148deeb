#pragma once
// The shell's windows besides the game window: the move-cursor pad, the debug console and the
// modal windows (version dialog, information viewer, volume window). The engine keeps what each
// shows here; the ports show them (the real host as windows of their own, the headless host not
// at all) and report the pointer over them.
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {
class Bitmap;
}

namespace host {

enum class ShellWindowKind { Pad, Console, Version, Viewer, Volume };
constexpr int kShellWindowCount = 5;
constexpr int kOutside = -32768;  // a pointer position far outside every window

struct ShellWindow {
  ShellWindowKind kind = ShellWindowKind::Pad;
  std::string caption;  // Shift-JIS
  bool visible = false;
  int x = 0, y = 0;          // client area's top-left corner on the desktop
  int width = 0, height = 0;  // client size
  bool centred = false;       // a modal window placed in the middle of the desktop
  const gfx::Bitmap* picture = nullptr;  // the pad's client picture
  std::vector<std::string> lines;        // viewer text, version labels (Shift-JIS)
  int values[4] = {0, 0, 0, 0};          // volume window: the four levels, 0-100
  int selected = 0;                      // volume window: the level the arrows change
  bool no_entry_cursor = false;          // the pad shows the stock no-entry cursor
  int pointer_x = kOutside, pointer_y = kOutside;  // the pointer in client coordinates
  uint64_t changes = 0;  // moves whenever something shown changed
};

// A modal window: answers what a key does to it. Return and Escape close every modal window;
// `on_key` (when given) sees every key pressed while it is on top first and answers whether it
// took the key.
using ModalKeyHandler = bool (*)(ShellWindow& window, int vk);

struct ModalEntry {
  ShellWindow* window;
  ModalKeyHandler on_key;
};

struct ShellWindowsState {
  ShellWindow windows[kShellWindowCount];
  std::vector<ModalEntry> modal_stack;  // the modal windows open, the top one last
  int swallowed_release = 0;            // the key whose press closed a modal window
};

ShellWindow& GetShellWindow(ShellWindowKind kind);
// Something shown changed: the port shows it at its next present.
void ShellWindowChanged(ShellWindowKind kind);
void ResetShellWindows();

// Shows the window modally: "[Window] caption" on the trace, then the engine idles (painting
// and timers keep running, the game's own waits do not go on) until the window is closed or
// the program quits. `tick` runs about every `tick_ms` while it is up.
void RunModalWindow(ShellWindowKind kind, ModalKeyHandler on_key = nullptr,
                    void (*tick)() = nullptr, uint32_t tick_ms = 1000);
// The modal window on top, or null.
ShellWindow* TopModalWindow();
void CloseTopModalWindow();
// A key pressed while a modal window is up goes to it: answers true when it was taken there.
bool ModalKeyDown(int vk);
// A key released while a modal window is up, or the release of the key that closed one, is
// taken there too.
bool ModalKeyUp(int vk);

}  // namespace host
