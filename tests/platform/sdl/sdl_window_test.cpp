// The real host under SDL's dummy video driver: what reaches the window's surface and what the
// engine's handlers receive.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "gfx/bitmap.h"
#include "host/keyboard.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/common/state.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_port.h"
#include "platform/sdl/sdl_window.h"

namespace {

struct Received {
  std::vector<int> keys_down, keys_up;
  std::vector<std::pair<int, int>> clicks;
  int closes = 0, paints = 0;
} received;

void InstallRecordingHandlers() {
  received = Received{};
  host::handlers = host::WindowHandlers{};
  host::handlers.KeyDown = [](int vk) { received.keys_down.push_back(vk); };
  host::handlers.KeyUp = [](int vk) { received.keys_up.push_back(vk); };
  host::handlers.MouseDown = [](host::MouseButton, int x, int y) { received.clicks.emplace_back(x, y); };
  host::handlers.CloseRequested = [] { ++received.closes; };
  host::handlers.Paint = [] { ++received.paints; };
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  return event;
}

class SdlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::state.Reset();
    host::ClearKeyState();
    InstallRecordingHandlers();
  }
  void TearDown() override {
    host::handlers = host::WindowHandlers{};
    host::SetWindowPicture(nullptr);
  }
};

class SdlWindowPixels : public SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    platform::state.Reset();
  }
  void TearDown() override {
    window.reset();
    SDL_Quit();
    SdlWindowTest::TearDown();
  }
  // 0x00BBGGRR of a pixel of the window's surface.
  uint32_t SurfacePixel(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window->handle());
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return static_cast<uint32_t>(b) << 16 | g << 8 | r;
  }
  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(SdlWindowPixels, PresentsThePictureScaledWithItsColours) {
  window = platform::SdlWindow::Open("test", 2, false);
  ASSERT_TRUE(window) << SDL_GetError();
  gfx::Bitmap picture(640, 480);
  picture.set_pixel(0, 0, 0x0000FF);      // red
  picture.set_pixel(639, 479, 0xFF0000);  // blue
  picture.set_pixel(320, 240, 0x00FF00);  // green
  window->PresentIfChanged(&picture);
  EXPECT_EQ(SurfacePixel(0, 0), 0x0000FFu);
  EXPECT_EQ(SurfacePixel(1, 1), 0x0000FFu);
  EXPECT_EQ(SurfacePixel(2, 2), 0x000000u);
  EXPECT_EQ(SurfacePixel(641, 481), 0x00FF00u);
  EXPECT_EQ(SurfacePixel(1279, 959), 0xFF0000u);

  // Unchanged pictures are not presented again; a marked change is.
  picture.set_pixel(0, 0, 0xFFFFFF);
  window->PresentIfChanged(&picture);
  EXPECT_EQ(SurfacePixel(0, 0), 0x0000FFu);
  picture.MarkChanged();
  window->PresentIfChanged(&picture);
  EXPECT_EQ(SurfacePixel(0, 0), 0xFFFFFFu);
}

TEST_F(SdlWindowPixels, RoutesKeysAndClicksInGameCoordinates) {
  window = platform::SdlWindow::Open("test", 2, false);
  ASSERT_TRUE(window) << SDL_GetError();
  gfx::Bitmap picture(640, 480);
  window->Present(&picture);

  platform::RouteEvent(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), window.get());
  platform::RouteEvent(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, true), window.get());
  EXPECT_TRUE(host::KeyHeld(13));
  platform::RouteEvent(KeyEvent(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN), window.get());
  EXPECT_FALSE(host::KeyHeld(13));
  EXPECT_EQ(received.keys_down, (std::vector<int>{13, 13}));

  // Shift stays held while either Shift key is.
  platform::RouteEvent(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), window.get());
  platform::RouteEvent(KeyEvent(SDL_KEYDOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), window.get());
  platform::RouteEvent(KeyEvent(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), window.get());
  EXPECT_TRUE(host::KeyHeld(16));
  platform::RouteEvent(KeyEvent(SDL_KEYUP, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), window.get());
  EXPECT_FALSE(host::KeyHeld(16));
  EXPECT_EQ(received.keys_up, (std::vector<int>{13, 16}));

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 701;
  click.button.y = 2000;
  platform::RouteEvent(click, window.get());
  ASSERT_EQ(received.clicks.size(), 1u);
  EXPECT_EQ(received.clicks[0], std::make_pair(350, 479));
  EXPECT_TRUE(host::KeyHeld(host::vk::LButton));
}

TEST_F(SdlWindowPixels, ExposeRepaintsAndCloseAsks) {
  window = platform::SdlWindow::Open("test", 1, false);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window->id();
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  platform::RouteEvent(event, window.get());
  EXPECT_EQ(received.paints, 1);
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  platform::RouteEvent(event, window.get());
  EXPECT_EQ(received.closes, 1);
  EXPECT_FALSE(host::state.QuitRequested);  // closing is the engine's decision
}

TEST_F(SdlWindowTest, PortDeliversQueuedEventsAndWaitsTheWholeTime) {
  std::unique_ptr<host::Port> port = platform::CreateSdlPort(platform::SdlOptions{});
  ASSERT_TRUE(port);
  host::SetPort(port.get());
  gfx::Bitmap picture(640, 480);
  host::SetWindowPicture(&picture);

  SDL_Event key = KeyEvent(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5);
  SDL_PushEvent(&key);
  uint32_t start = host::NowMs();
  EXPECT_FALSE(host::WaitMs(30));
  EXPECT_GE(host::NowMs() - start, 30u);
  EXPECT_EQ(received.keys_down, (std::vector<int>{116}));

  // A quit signal closes the window as a program already quitting does.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(host::WaitMs(5000));
  EXPECT_TRUE(host::state.QuitRequested);
  EXPECT_EQ(received.closes, 1);
  EXPECT_LT(host::NowMs() - start, 2000u);  // the wait ended with the event, not its time-out

  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
}

// A wait of the message window idles 400 ms between looks at the input. Joystick buttons make
// no events, so while the game reads a joystick the idle must wake often enough on its own
// for a short press to be seen.
TEST_F(SdlWindowTest, ALongWaitSeesAShortJoystickPress) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the dummy window never has the focus
  std::unique_ptr<host::Port> port = platform::CreateSdlPort(platform::SdlOptions{});
  ASSERT_TRUE(port);
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_TRUE(pad);
  host::JoystickReading reading;
  ASSERT_TRUE(port->ReadJoystick(index, reading));  // the game reads the joystick
  EXPECT_EQ(reading.buttons, 0u);

  // A press of 150 ms inside a wait of 1000 ms: a look every 400 ms may miss it, and even a
  // busy machine looks at it within that time when it looks every 20 ms.
  const uint32_t start = port->NowMs();
  std::thread player([pad] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    SDL_JoystickSetVirtualButton(pad, 0, SDL_RELEASED);
  });
  bool seen = false;
  while (port->NowMs() - start < 1000) {
    port->Idle(start + 1000);
    seen = seen || (port->ReadJoystick(index, reading) && (reading.buttons & 1u));
  }
  player.join();
  EXPECT_TRUE(seen);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

// The dummy driver's desktop (1024x768) holds the window with its menu bar only at scale 1.
TEST_F(SdlWindowTest, AScaleTooLargeForTheDesktopIsLoweredUntilTheWindowFits) {
  platform::SdlOptions options;
  options.scale = 4;
  std::unique_ptr<host::Port> port = platform::CreateSdlPort(options);
  ASSERT_TRUE(port);
  int x = 0, y = 0, width = 0, height = 0;
  port->WindowBounds(x, y, width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(port->MenuBarHeight(), 20);
}

TEST_F(SdlWindowTest, AFrameDrawnAheadIsShownAtItsMomentAndNotBefore) {
  std::vector<uint32_t> shown_ms;
  platform::SdlOptions options;
  options.present_observer = [&shown_ms](const platform::PresentTiming& timing) {
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(timing.ended.time_since_epoch()).count();
    shown_ms.push_back(static_cast<uint32_t>(ms));
  };
  std::unique_ptr<host::Port> port = platform::CreateSdlPort(options);
  ASSERT_TRUE(port);
  host::SetPort(port.get());
  gfx::Bitmap picture(640, 480);
  host::SetWindowPicture(&picture);
  host::WaitMs(20);  // the first picture is shown
  shown_ms.clear();

  const uint32_t due = host::NowMs() + 300;  // far enough that a busy machine's late wake-up stays before it
  port->PresentNotBefore(due);
  picture.set_pixel(0, 0, 0xFFFFFF);
  picture.MarkChanged();
  SDL_Delay(12);
  port->DispatchEvents();  // between statements the frame waits for its moment
  EXPECT_TRUE(shown_ms.empty());
  port->Idle(host::NowMs());  // a wait's idle shows it then
  ASSERT_EQ(shown_ms.size(), 1u);
  EXPECT_GE(static_cast<int32_t>(shown_ms[0] - due), 0);

  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
}

}  // namespace
