/*
 * Runs the config screen: twelve options in six rows of two, each pair switching one byte of the
 * settings record. Each round repaints every row, so the option in force shows the selected
 * picture and cannot be chosen. It then waits for a choice and passes that choice's component name
 * to RunSettingCommand. By default that command only writes the record, and the shell can install
 * its own. While the screen is open the settings menu is disabled and the area state is kept; on
 * leaving, both are restored along with the previous picture.
 */
#include "game/system_screens.h"

#include <array>

#include "game/screen_support.h"
#include "game/state.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/menu.h"
#include "host/port.h"
#include "player/input.h"
#include "player/settings.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/named_pictures.h"
#include "scene/state.h"
#include "tip/resource_path.h"

namespace game {

namespace {
// Left options sit at x 342 and right ones at x 434, rows 48 pixels apart from y 123. Each option
// is 88 by 27, and a whole row is copied 264 pixels wide.
constexpr int kOptionsLeft = 342, kOptionsTop = 123;
constexpr int kRightColumn = 434, kRowStep = 48, kOptionWidth = 88, kOptionHeight = 27, kRowWidth = 264;
constexpr int kRows = 6;
// These two values are stored in each area's highlight_x and highlight_y fields.
constexpr int kOutlineFrame = 3;
constexpr uint32_t kOutlineColour = 0xFFFF00;

// The settings record's part of each choice: the item that turns the setting on or off.
struct SettingChoice {
  const char* component;
  int offset;
  uint8_t value;
};
// Indexed by choice code - 1. Odd codes are a row's left option and even codes its right one, so
// row 0 is window (code 1) or full screen (code 2). The overlay's on value is 3.
constexpr SettingChoice kChoices[] = {
    {"MSMwin", player::kFullScreen, 0},     {"MSMful", player::kFullScreen, 1},
    {"MSConn", player::kPadOn, 1},          {"MSCoff", player::kPadOn, 0},
    {"MSIonn", player::kOverlayDisplay, 3}, {"MSIoff", player::kOverlayDisplay, 0},
    {"MSVonn", player::kVoiceOn, 1},        {"MSVoff", player::kVoiceOn, 0},
    {"MSSonn", player::kBgmOn, 1},          {"MSSoff", player::kBgmOn, 0},
    {"MSEonn", player::kEffectsOn, 1},      {"MSEoff", player::kEffectsOn, 0},
};


using OptionList = std::array<gfx::SelectableArea, 2 * kRows + 1>;

OptionList Options(gfx::Bitmap* screen) {
  OptionList options{};
  for (int code = 1; code <= 2 * kRows; ++code) {
    gfx::SelectableArea& o = options[static_cast<size_t>(code - 1)];
    // Code 5, for example, is the left option of row 2, at (342, 219).
    o.x = code % 2 == 1 ? kOptionsLeft : kRightColumn;
    o.y = kOptionsTop + kRowStep * ((code - 1) / 2);
    o.width = kOptionWidth;
    o.height = kOptionHeight;
    // The normal look is taken from the screen picture at the option's own position.
    o.normal_source = screen;
    o.normal_x = o.x;
    o.normal_y = o.y;
    o.highlight_x = kOutlineFrame;
    o.highlight_y = static_cast<int32_t>(kOutlineColour);
    // The thirteenth entry is left value-initialised, with code 0.
    o.code = code;
  }
  return options;
}

// The code of the option in force in each row: the left one when the setting says so.
bool LeftInForce(int row) {
  switch (row) {
    // Row 0 is the only row where a zero byte puts the left option (window) in force.
    case 0: return player::state.SettingsRecord[player::kFullScreen] == 0;
    case 1: return player::state.SettingsRecord[player::kPadOn] != 0;
    case 2: return player::state.SettingsRecord[player::kOverlayDisplay] != 0;
    case 3: return player::state.SettingsRecord[player::kVoiceOn] != 0;
    case 4: return player::state.SettingsRecord[player::kBgmOn] != 0;
    default: return player::state.SettingsRecord[player::kEffectsOn] != 0;
  }
}

struct ConfigPictures {
  gfx::Bitmap screen, selected, unselected;
};

// The option in force becomes unselectable in its selected look; its partner selectable in the
// unselected look. The row then goes to the window.
void MarkRows(OptionList& options, ConfigPictures& pictures) {
  for (int row = 0; row < kRows; ++row) {
    // Index of the option in force. For row 1 with the pad on it is 2, which is code 3.
    const int in_force = LeftInForce(row) ? 2 * row : 2 * row + 1;
    for (int index : {2 * row, 2 * row + 1}) {
      gfx::SelectableArea& o = options[static_cast<size_t>(index)];
      const bool chosen = index == in_force;
      // The option in force gets no target; its partner gets the window.
      o.target = chosen ? nullptr : Window();
      // The selected and unselected pictures are laid out like the option grid starting at (342,
      // 123), so the same offsets find each option's look; that look is pasted into the screen
      // picture.
      gfx::CopyArea(&(chosen ? pictures.selected : pictures.unselected).canvas(), o.x - kOptionsLeft,
                    o.y - kOptionsTop, kOptionWidth, kOptionHeight, &pictures.screen.canvas(), o.x, o.y,
                    gfx::SRCCOPY);
    }
    const gfx::SelectableArea& left = options[static_cast<size_t>(2 * row)];
    // The whole row is then copied from the screen picture to the same place on the window.
    if (Window())
      gfx::CopyAreaInPlace(&pictures.screen.canvas(), left.x, left.y, kRowWidth, kOptionHeight,
                           &Window()->canvas(), gfx::SRCCOPY);
  }
}

// Choice codes start at 1, so code 1 runs kChoices[0], "MSMwin".
void Act(int choice) { RunSettingCommand(kChoices[choice - 1].component); }

void EnableSettingsMenu(bool enabled) {
  if (host::MenuItem* menu = host::FindMenuItem("MenuSett")) menu->enabled = enabled;
}

bool LoadConfigPictures(ConfigPictures& pictures) {
  // Both pictures are needed; if either fails to load, ConfigScreen beeps and shows nothing.
  if (!scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, "DS_CNFG"), pictures.screen) ||
      !scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, "DS_CNFGP"), pictures.selected))
    return false;
  // The unselected look is the screen picture's own option grid, cut out at (342, 123) at the
  // selected picture's size. It restores an option after the option stops being in force.
  pictures.unselected = gfx::Bitmap(pictures.selected.width(), pictures.selected.height(), gfx::PixelFormat::Rgb24);
  gfx::CopyArea(&pictures.screen.canvas(), kOptionsLeft, kOptionsTop, pictures.selected.width(),
                pictures.selected.height(), &pictures.unselected.canvas(), 0, 0, gfx::SRCCOPY);
  return true;
}
}  // namespace

void SetRecordOnly(std::string_view component) {
  // Writes the value of every choice that matches; an unknown component changes nothing.
  for (const SettingChoice& choice : kChoices)
    if (component == choice.component) player::state.SettingsRecord[choice.offset] = choice.value;
}

// InstallHooks replaces this with the engine options' command, and ResetSettingCommand puts it
// back.
void (*RunSettingCommand)(std::string_view component) = SetRecordOnly;

void ResetSettingCommand() { RunSettingCommand = SetRecordOnly; }

void ConfigScreen() {
  ConfigPictures pictures;
  if (!LoadConfigPictures(pictures)) {
    host::port().Beep();
    return;
  }
  OptionList options = Options(&pictures.screen);
  // The picture shown before is kept so it can be shown again on leaving.
  gfx::Bitmap* previous = scene::state.ShownPicture;
  ShowPicture(&pictures.screen);
  EnterScreen();
  EnableSettingsMenu(false);
  // The area state is kept before the loop and put back only after the option areas are cleared.
  const KeptAreaState kept = KeepAreaState();
  for (;;) {
    MarkRows(options, pictures);
    // Highlighting starts at the last remembered choice; an answer of 0 ends the loop.
    const int choice = WaitForChoice(options.data(), state.system_screens.LastConfigChoice);
    if (choice == 0) break;
    Act(choice);
    // The chosen option has just become unselectable: its partner is highlighted next.
    state.system_screens.LastConfigChoice = choice % 2 == 1 ? choice + 1 : choice - 1;
  }
  // BeginAreas with no areas drops the option list before the kept area state returns.
  gfx::BeginAreas(nullptr, 0);
  LeaveScreen();
  EnableSettingsMenu(true);
  PutBackAreaState(kept);
  ShowPicture(previous);
  RehighlightScriptArea();
  FocusPadOnAMap();
}

}  // namespace game
