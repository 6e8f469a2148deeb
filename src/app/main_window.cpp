/*
 * Drives the game window through its life. FormCreate builds the menu, the window bitmap and the
 * engine, then installs the host's event handlers. The first FormPaint moves the boot state to
 * painted, which lets the idle handler BootSequence run the opening and then the title cycles.
 * FormClose asks before closing, and FormDestroy undoes creation. Key and mouse handlers, except
 * for F12, ignore events until the opening begins. All window state lives in
 * app::state.main_window.
 */
#include "app/main_window.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/debug_console.h"
#include "app/game_menu.h"
#include "app/main_loop.h"
#include "app/menu_commands.h"
#include "app/menu_tree.h"
#include "app/pad_window.h"
#include "app/screenshot.h"
#include "app/state.h"
#include "app/volume_window.h"
#include "engine/engine.h"
#include "game/game.h"
#include "game/opening.h"
#include "game/state.h"
#include "game/system_screens.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/state.h"
#include "host/debug_sink.h"
#include "host/display.h"
#include "host/keyboard.h"
#include "host/menu.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/random.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "player/input.h"
#include "player/settings.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/state.h"

namespace app {

namespace {
MainWindowState& Window() { return state.main_window; }

// A negative full_screen leaves the record alone. Otherwise the record's value is kept and the
// option is written in its place: with the record at 0 and --fullscreen (1), mode_option becomes
// {true, 0, 1} and the record becomes 1.
void ApplyModeOption(int full_screen) {
  ModeOption& mode_option = Window().mode_option;
  mode_option = {};
  if (full_screen < 0) return;
  mode_option = {true, player::state.SettingsRecord[player::kFullScreen], static_cast<uint8_t>(full_screen)};
  player::state.SettingsRecord[player::kFullScreen] = mode_option.wanted;
}

void RestoreRecordedMode() {
  // The kept value is written back only while the record still holds the option's value. A
  // different mode picked from the menu stays.
  ModeOption& mode_option = Window().mode_option;
  if (mode_option.given && player::state.SettingsRecord[player::kFullScreen] == mode_option.wanted)
    player::state.SettingsRecord[player::kFullScreen] = mode_option.recorded;
  mode_option = {};
}

void InstallHandlers() {
  host::handlers.KeyDown = FormKeyDown;
  host::handlers.KeyUp = FormKeyUp;
  host::handlers.MouseDown = FormMouseDown;
  host::handlers.MouseUp = FormMouseUp;
  host::handlers.MouseMove = FormMouseMove;
  host::handlers.PanelMouseDown = FormMouseDown;  // a press on the video panel acts as one on the window
  host::handlers.PanelMouseUp = PanelVideoMouseUp;
  host::handlers.CloseRequested = FormClose;
  host::handlers.Paint = FormPaint;
  // Deactivation always passes through, but activation is ignored while a modal box is open.
  host::handlers.Activate = [](bool active) {
    if (!active || !host::state.ModalOpen) host::SetAppActive(active);
  };
  host::handlers.MenuCommand = InvokeMenuItem;
  host::handlers.MenuOpened = MenuDropDown;
  host::handlers.MenuChosen = ChooseMenuItem;
  host::handlers.ShellKeyUp = [](int key) { player::KeyMap(key); };
  // Closing the pad's window asks to close the game, just as closing the game window does. Closing
  // the console only hides it.
  host::handlers.ShellClose = [](int kind) {
    if (kind == static_cast<int>(host::ShellWindowKind::Pad)) FormClose();
    if (kind == static_cast<int>(host::ShellWindowKind::Console)) ConsoleHide();
  };
  host::handlers.ToggleDisplay = ToggleDisplayMode;
}

void ChooseDisplayMode() {
  // When SwitchDisplay(0, false) answers false and the record says windowed, nothing changes. When
  // it answers true, the display is pinned whatever the record says: the mode becomes -1,
  // switching is refused and the mode menu item is disabled.
  bool desktop_small = host::SwitchDisplay(0, false);
  if (!desktop_small && !player::state.SettingsRecord[player::kFullScreen]) return;
  if (desktop_small) {
    host::state.DisplayMode = -1;
    host::state.DisplaySwitchAllowed = false;
    if (host::MenuItem* mode = host::FindMenuItem("MSmode")) mode->enabled = false;
  } else {
    host::state.DisplayMode = 1;
  }
  host::ShowMenuBar(false);
  host::SwitchDisplay(-1, false);
}
}  // namespace

void FormCreate(const WindowSettings& settings) {
  // The reset comes first, so the window flags start fresh. debug_requested is only acted on at
  // the first paint.
  state.Reset();
  Window().debug_requested = settings.debug;
  host::ResetShellWindows();
  BuildMenuBar();
  SetApplicationTitle(host::Utf8ToSjis(settings.title));
  std::unique_ptr<gfx::Bitmap>& window_bitmap = Window().window_bitmap;
  // The 640x480 device-format bitmap is made before engine::Startup, which receives a raw pointer
  // to it. The unique_ptr keeps ownership until FormDestroy.
  window_bitmap = std::make_unique<gfx::Bitmap>(640, 480, gfx::PixelFormat::Device);
  engine::Startup({settings.program_dir, window_bitmap.get(), PadWindowServices(), RunSettingsCommand});
  // Each random generator is advanced once with -1, and the C library's rand is seeded from the
  // time.
  for (uint32_t& generator : host::state.RandomStates) host::NextRandom(-1, generator);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  gfx::SetTextFont(&window_bitmap->canvas(), 16, 0xFFFFFF);
  host::port().SetTitle(settings.title);
  game::ReadFlagFile();
  // The command-line mode is applied after engine startup and the flag file, and before
  // ChooseDisplayMode reads the record.
  ApplyModeOption(settings.full_screen);
  ChooseDisplayMode();
  // The volume item opens the engine's own volume window, so it is never disabled.
  LoadVolumes();
  // The handlers are installed last, after everything they reach has been set up.
  InstallHandlers();
}

void FormShow() {
  // Only the first show counts. A quit requested before it closes the window at once.
  if (!Window().first_show) return;
  Window().first_show = false;
  if (host::state.QuitRequested) FormClose();
}

void FormPaint() {
  // Once boot is past the created state, a paint copies the scene's shown picture into the window
  // bitmap (unless it is that bitmap) and redraws the current area when script areas or a system
  // screen are up.
  if (game::state.BootState != game::kBootCreated) {
    gfx::Bitmap* window_bitmap = Window().window_bitmap.get();
    if (scene::state.ShownPicture && scene::state.ShownPicture != window_bitmap)
      *window_bitmap = *scene::state.ShownPicture;
    if (player::state.ScriptAreasActive || player::state.SystemScreenOpen) gfx::DrawArea(gfx::state.CurrentArea, true);
    return;
  }
  // This state change is what BootSequence waits for.
  game::state.BootState = game::kBootPainted;
  if (!Window().first_paint) return;
  Window().first_paint = false;
  if (Window().debug_requested) host::CreateDebugSink();
  // The console is shown only when the display is windowed (DisplayMode 0).
  if (ConsoleInUse() && host::state.DisplayMode == 0) ConsoleShowAtOrigin();
  PadLoad();
  // The pad's menu pair is checked to match the pad's loaded state.
  host::CheckPair(host::FindMenuItem("MSConn"), host::FindMenuItem("MSCoff"), PadOn());
  if (PadOn()) PadShow();
}

bool BootSequence() {
  // This answers false until the first paint, so the idle handler keeps calling. After that the
  // body runs once only: the state leaves painted at once, and every later call answers true.
  if (game::state.BootState == game::kBootCreated) return false;
  if (game::state.BootState != game::kBootPainted) return true;
  game::state.BootState = game::kBootStarting;
  host::port().FocusMainWindow();
  // The desktop's mode never changes here, so there is no display to wait for.
  if (host::MenuItem* voice = host::FindMenuItem("MSvoic")) voice->enabled = host::state.WaveAvailable;
  if (host::MenuItem* effects = host::FindMenuItem("MSefct")) effects->enabled = host::state.WaveAvailable;
  if (host::MenuItem* music = host::FindMenuItem("MSmusi")) music->enabled = host::state.MidiAvailable;
  game::state.BootState = game::kBootOpening;
  game::RunOpening();
  game::state.BootState = game::kBootGameRunning;
  while (!host::state.QuitRequested) MainLoop();
  return true;
}

void FormClose() {
  // ModalOpen is set around the confirmation so activation events do not reactivate the app while
  // it is up. Cancelling undoes both.
  host::state.ModalOpen = true;
  host::SetAppActive(false);
  bool was_quitting = host::state.QuitRequested;
  if (!host::ExitBox(host::SjisText("終了しますか？"))) {
    host::state.ModalOpen = false;
    host::SetAppActive(true);
    return;
  }
  // BeforeExit runs only when no quit was requested before this close.
  if (!was_quitting) {
    game::BeforeExit();
    host::state.QuitRequested = true;
  }
  // Outside windowed mode, the picture reference, the console, the pad and the window are dropped
  // before closing.
  if (host::state.DisplayMode != 0) {
    scene::state.ShownPicture = nullptr;
    ConsoleHide();
    PadHide();
    host::port().ShowWindow(false);
  }
  Window().window_closed = true;
  host::port().CloseWindow();
}

void FormDestroy() {
  // Teardown roughly reverses FormCreate. The mode record is restored before the flag file is
  // written, and the engine shuts down before the handlers are cleared and before the bitmap it
  // was given is freed.
  scene::state.ShownPicture = nullptr;
  RestoreRecordedMode();
  game::WriteFlagFile();
  PadFree();
  engine::Shutdown();
  host::handlers = {};
  Window().window_bitmap.reset();
  host::DestroyDebugSink();
  host::ResetShellWindows();
  host::ClearMenuBar();
}

bool WindowClosed() { return Window().window_closed; }

void FormKeyDown(int key) {
  // F12 takes a screenshot in any boot state and is not recorded as pending.
  if (key == host::vk::F12) {
    TakeScreenshot();
    return;
  }
  if (game::state.BootState < game::kBootOpening) return;
  host::state.PendingKey = static_cast<uint16_t>(key);
}

void FormKeyUp(int key) {
  if (game::state.BootState < game::kBootOpening) return;
  // An Enter (13) release only counts if its press reached this window. For example, Enter pressed
  // in a dialog and released here is dropped. Releases of other keys always pass.
  if (key != host::state.PendingKey && key == 13) return;
  host::state.PendingKey = 0;
  // When KeyMap answers nonzero, the key is tried as a menu shortcut.
  if (player::KeyMap(key) != 0) GameMenuShortcut(key);
}

// In full screen the pad would stay behind the game window on a map without the focus.
void FormMouseDown(host::MouseButton, int, int) {
  if (game::state.BootState < game::kBootOpening) return;
  if (PadOn() && host::state.DisplayMode != 0 && maps::state.map_state.MapModeActive &&
      !player::state.SystemScreenOpen)
    host::port().FocusPad();
}

void FormMouseUp(host::MouseButton button, int x, int y) {
  if (game::state.BootState < game::kBootOpening) return;
  // Passing true lets the release choose an area; PanelVideoMouseUp passes false.
  player::MouseRelease(static_cast<int>(button), x, y, true);
}

// A release over the video panel decides without choosing an area.
void PanelVideoMouseUp(host::MouseButton button, int x, int y) {
  if (game::state.BootState < game::kBootOpening) return;
  player::MouseRelease(static_cast<int>(button), x, y, false);
}

void FormMouseMove(int x, int y) {
  if (game::state.BootState < game::kBootOpening) return;
  // The menu bar check comes first and uses only the row y.
  MenuBarPointer(y);
  player::MouseMove(x, y);
}

}  // namespace app
