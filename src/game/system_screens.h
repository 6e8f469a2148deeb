#pragma once
// The system panel (settings, load, back to the title, exit) and the config screen with its
// six two-way settings, both drawn from pictures in DATA\ and worked with the mouse or keys.
#include <cstdint>
#include <string_view>

namespace game {

struct SystemScreenState {
  int32_t LastSystemChoice = 0;  // the button highlighted first next time
  int32_t LastConfigChoice = 0;
  void Reset();
};

void SystemScreen();
void ConfigScreen();

// The config screen's choices run the settings menu's commands, named by their items ("MSMwin",
// "MSConn", "MSVoff" ...), without the menu's enabled states. The assembly installs the shell's
// function (engine::Options); the default, SetRecordOnly, only changes the settings record.
extern void (*RunSettingCommand)(std::string_view component);
void SetRecordOnly(std::string_view component);
void ResetSettingCommand();

}  // namespace game
