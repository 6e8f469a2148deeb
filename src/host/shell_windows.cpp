/*
 * Keeps the shell windows and a stack of modal ones in state.shell_windows; RunModalWindow pushes
 * a window and idles until it is hidden, while ModalKeyDown and ModalKeyUp route keys to the top
 * entry and swallow the closing key's release.
 */
#include "host/shell_windows.h"

#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"

namespace host {

namespace {
std::vector<ModalEntry>& ModalStack() { return state.shell_windows.modal_stack; }

bool Closes(int vk) { return vk == vk::Return || vk == vk::Escape; }
}  // namespace

ShellWindow& GetShellWindow(ShellWindowKind kind) {
  // Stamps the kind on every access, so default-constructed entries report their own kind to
  // ShellWindowChanged.
  ShellWindow& window = state.shell_windows.windows[static_cast<int>(kind)];
  window.kind = kind;
  return window;
}

void ShellWindowChanged(ShellWindowKind kind) {
  ++GetShellWindow(kind).changes;
  // Skipped when no port is installed, since port() aborts in that case.
  if (HasPort()) port().ShellWindowsChanged();
}

void ResetShellWindows() { state.shell_windows = ShellWindowsState{}; }

void RunModalWindow(ShellWindowKind kind, ModalKeyHandler on_key, void (*tick)(), uint32_t tick_ms) {
  ShellWindow& window = GetShellWindow(kind);
  std::vector<ModalEntry>& modal_stack = ModalStack();
  window.visible = true;
  modal_stack.push_back({&window, on_key});
  ShellWindowChanged(kind);
  TraceLine("[Window] " + window.caption);
  uint32_t next_tick = NowMs() + tick_ms;
  while (window.visible && !state.QuitRequested) {
    IdlePump(tick ? next_tick : NowMs() + 1000);
    // The signed difference keeps the test right across the clock's wrap: next 0xFFFFFFF0 and now
    // 0x10 give 32.
    if (tick && static_cast<int32_t>(NowMs() - next_tick) >= 0) {
      tick();
      next_tick = NowMs() + tick_ms;
    }
  }
  // Looks the entry up rather than popping it, because when CloseTopModalWindow hid the window its
  // entry is already gone.
  for (size_t i = 0; i < modal_stack.size(); ++i)
    if (modal_stack[i].window == &window) modal_stack.erase(modal_stack.begin() + static_cast<long>(i));
  window.visible = false;
  ShellWindowChanged(kind);
}

ShellWindow* TopModalWindow() { return ModalStack().empty() ? nullptr : ModalStack().back().window; }

void CloseTopModalWindow() {
  std::vector<ModalEntry>& modal_stack = ModalStack();
  if (modal_stack.empty()) return;
  ShellWindow* window = modal_stack.back().window;
  modal_stack.pop_back();
  window->visible = false;
  ShellWindowChanged(window->kind);
}

bool ModalKeyDown(int vk) {
  if (ModalStack().empty()) return false;
  // Copied, since the handler or the close below can change the stack; every key counts as taken
  // while a modal window is up.
  ModalEntry top = ModalStack().back();
  if (top.on_key && top.on_key(*top.window, vk)) return true;
  if (Closes(vk)) {
    CloseTopModalWindow();
    state.shell_windows.swallowed_release = vk;
  }
  return true;
}

bool ModalKeyUp(int vk) {
  int& swallowed_release = state.shell_windows.swallowed_release;
  if (vk == swallowed_release) {
    swallowed_release = 0;
    return true;
  }
  return !ModalStack().empty();
}

}  // namespace host
