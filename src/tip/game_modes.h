#pragma once
// What the main loop does after a scene run: the values of `State::NextGameMode`.
#include <cstdint>

namespace tip {

constexpr int32_t kGameModeMap = 0;        // walk the current map
constexpr int32_t kGameModeSave = 1;       // offer saving, then run the next scene
constexpr int32_t kGameModeLoad = 2;       // offer loading, then resume what was loaded
constexpr int32_t kGameModeResume = 4;     // resume the game just loaded
constexpr int32_t kGameModeNextScene = 8;  // run the next scene
constexpr int32_t kGameModeTitle = 9;      // back to the title

}  // namespace tip
