#pragma once
// The port: what the engine needs from the machine it runs on. The real host (a window, an
// audio device, a wall clock) and the headless host (virtual clock, scripted input) implement
// it. Only code under platform/ implements it; everything else calls it through host::port().
#include <cstdint>
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace host {

enum class BoxKind { Info, Ask, Warn, Error, Exit };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct JoystickReading {
  uint32_t x = 0x8000, y = 0x8000;  // 0..0xFFFF
  uint32_t buttons = 0;             // bit k: button k+1
};

// Source of mixed sound, pulled by the host's audio device (or by virtual time when headless).
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Fills `frames` interleaved stereo 16-bit frames at 44100 Hz.
  virtual void Render(int16_t* out, int frames) = 0;
};

class Port {
 public:
  virtual ~Port() = default;

  // The 32-bit millisecond clock; it wraps like the original's.
  virtual uint32_t NowMs() = 0;
  // A virtual clock advances only while the engine idles: work that would run alongside the
  // engine (decoding ahead on a thread) runs in step with it instead, so runs repeat exactly.
  virtual bool VirtualClock() const { return false; }
  // Dispatches pending window events and presents the window picture if it changed.
  virtual void DispatchEvents() = 0;
  // Inside a wait loop: sleeps until an event arrives or the clock reaches wake_at (real host);
  // advances the virtual clock by 1 ms (headless host). Never busy-waits.
  virtual void Idle(uint32_t wake_at) = 0;
  // Lets time pass without handling any event (the real host sleeps; the headless host
  // advances its clock).
  virtual void Sleep(uint32_t ms) = 0;
  // Effect frames are drawn ahead: a frame wait ends this many ms before its deadline, so the
  // next frame is drawn and made ready while the current one is still on screen. 0 where
  // drawing takes no time (a virtual clock).
  virtual uint32_t FrameLeadMs() { return 0; }
  // What is drawn into the window picture from now on reaches the screen when the clock
  // reaches at_ms, never before: the next idle presents it then.
  virtual void PresentNotBefore(uint32_t at_ms) { (void)at_ms; }

  virtual BoxAnswer MessageBox(BoxKind kind, std::string_view text_sjis,
                               std::string_view caption) = 0;
  virtual void Beep() = 0;

  virtual int JoystickCount() = 0;
  virtual bool ReadJoystick(int id, JoystickReading& reading) = 0;

  virtual int DisplayBitsPerPixel() = 0;
  virtual void DesktopSize(int& width, int& height) = 0;
  // Full screen is a borderless window scaled over the desktop; the desktop mode never changes.
  virtual void SetFullScreen(bool full) = 0;
  virtual void ShowWindow(bool visible) = 0;
  virtual void SetTitle(std::string_view utf8) = 0;
  // The program ends its event handling: the window is gone.
  virtual void CloseWindow() = 0;
  // Menu bar visibility, items or checks changed (the menu model lives in host/menu.h).
  virtual void MenuChanged() {}
  // The shell's other windows changed (host/shell_windows.h).
  virtual void ShellWindowsChanged() {}
  // The game window's outer rectangle on the desktop (menu bar included), and moving it.
  virtual void WindowBounds(int& x, int& y, int& width, int& height) {
    x = y = 0;
    width = 640;
    height = 480 + MenuBarHeight();
  }
  virtual void MoveWindow(int x, int y) { (void)x, (void)y; }
  // Gives the keyboard focus to the game window, or to the move-cursor pad's window.
  virtual void FocusMainWindow() {}
  virtual void FocusPad() {}
  // The height of the menu bar's items on the desktop.
  virtual int MenuBarHeight() { return 20; }
  // The window picture as the player sees it (menu bar and windows over it), for the
  // screenshot key; false when the host has no window.
  virtual bool CaptureWindow(gfx::Bitmap& out) { (void)out; return false; }

  virtual void SetAudioSource(AudioSource* source) = 0;
  // Whether sound set through SetAudioSource is heard (or rendered, when headless).
  virtual bool AudioOutputAvailable() { return false; }
};

// The current port; the program entry or a test installs one before the engine starts.
Port& port();
void SetPort(Port* port);
bool HasPort();

}  // namespace host
