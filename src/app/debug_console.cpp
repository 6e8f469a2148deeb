/*
 * Shows, hides and reports the debug console, a shell window kept by the host. The console counts
 * as in use exactly when the host's debug sink exists, and each change to its window is announced
 * with ShellWindowChanged.
 */
#include "app/debug_console.h"

#include "host/debug_sink.h"
#include "host/shell_windows.h"

namespace app {

namespace {
constexpr int kConsoleWidth = 600, kConsoleHeight = 400;

host::ShellWindow& Window() { return host::GetShellWindow(host::ShellWindowKind::Console); }
}  // namespace

bool ConsoleInUse() { return host::DebugSink() != nullptr; }

void ConsoleShowAtOrigin() {
  host::ShellWindow& window = Window();
  window.caption = "Debug";
  window.x = window.y = 0;
  window.width = kConsoleWidth;
  window.height = kConsoleHeight;
  window.visible = true;
  host::ShellWindowChanged(host::ShellWindowKind::Console);
}

void ConsoleHide() {
  // Already hidden: no change is made and no notice is sent.
  if (!Window().visible) return;
  Window().visible = false;
  host::ShellWindowChanged(host::ShellWindowKind::Console);
}

bool ConsoleVisible() { return Window().visible; }

}  // namespace app
