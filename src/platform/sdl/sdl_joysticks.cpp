/*
 * Reads up to kMaxJoysticks joysticks by polling. Count and Read update SDL's joystick state
 * first. Opened keeps an open handle per device index and drops unplugged ones, and
 * ReadingFromState turns raw axes, hat and buttons into the engine's reading.
 */
#include "platform/sdl/sdl_joysticks.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace platform {

namespace {
constexpr uint32_t kAxisMax = 0xFFFF;
constexpr int kMaxButtons = 32;

// Adds 32768 in int: -32768 becomes 0, 0 becomes 32768, and 32767 becomes 0xFFFF.
uint32_t AxisPosition(int16_t value) { return static_cast<uint32_t>(value + 32768); }
}  // namespace

host::JoystickReading ReadingFromState(int16_t x_axis, int16_t y_axis, uint8_t hat,
                                       uint32_t buttons) {
  host::JoystickReading reading;
  reading.x = AxisPosition(x_axis);
  reading.y = AxisPosition(y_axis);
  if (hat & SDL_HAT_LEFT) reading.x = 0;
  // Checked after left, so a hat reporting both sides ends at the right edge; down likewise wins
  // over up.
  if (hat & SDL_HAT_RIGHT) reading.x = kAxisMax;
  if (hat & SDL_HAT_UP) reading.y = 0;
  if (hat & SDL_HAT_DOWN) reading.y = kAxisMax;
  reading.buttons = buttons;
  return reading;
}

SdlJoysticks::SdlJoysticks() {
  // Set before the subsystem starts, so SDL does not update joysticks while pumping events.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  ready_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  // Readings are polled; joystick events would only wake idle waits for nothing.
  if (ready_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoysticks::~SdlJoysticks() {
  if (!ready_) return;
  for (SDL_Joystick*& joystick : joysticks_)
    if (joystick) SDL_JoystickClose(joystick);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlJoysticks::Update() {
  uint64_t now = SDL_GetTicks64();
  // SDL_GetTicks64 counts milliseconds, so reads within one tick share an update; the all-ones
  // start makes the first call update.
  if (now == last_update_ms_) return;
  last_update_ms_ = now;
  SDL_JoystickUpdate();
}

int SdlJoysticks::Count() {
  if (!ready_) return 0;
  Update();
  return std::clamp(SDL_NumJoysticks(), 0, kMaxJoysticks);
}

SDL_Joystick* SdlJoysticks::Opened(int id) {
  SDL_Joystick*& joystick = joysticks_[id];
  // An unplugged joystick's handle is closed so the slot can open whatever device now holds that
  // index.
  if (joystick && !SDL_JoystickGetAttached(joystick)) {
    SDL_JoystickClose(joystick);
    joystick = nullptr;
  }
  if (!joystick && id < SDL_NumJoysticks()) joystick = SDL_JoystickOpen(id);
  return joystick;
}

bool SdlJoysticks::InUse() const {
  return std::any_of(std::begin(joysticks_), std::end(joysticks_), [](SDL_Joystick* joystick) { return joystick; });
}

bool SdlJoysticks::Read(int id, host::JoystickReading& reading) {
  if (!ready_ || id < 0 || id >= kMaxJoysticks) return false;
  Update();
  SDL_Joystick* joystick = Opened(id);
  if (!joystick) return false;
  int16_t x = SDL_JoystickNumAxes(joystick) > 0 ? SDL_JoystickGetAxis(joystick, 0) : 0;
  int16_t y = SDL_JoystickNumAxes(joystick) > 1 ? SDL_JoystickGetAxis(joystick, 1) : 0;
  uint8_t hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : 0;
  uint32_t buttons = 0;
  // Capped at 32 so the shift stays inside the 32-bit mask; a missing axis or hat reads 0, which
  // converts to the centre.
  int count = std::min(SDL_JoystickNumButtons(joystick), kMaxButtons);
  for (int b = 0; b < count; ++b)
    if (SDL_JoystickGetButton(joystick, b)) buttons |= uint32_t{1} << b;
  reading = ReadingFromState(x, y, hat, buttons);
  return true;
}

}  // namespace platform
