#pragma once
// The slot screen: fourteen rows, one per saved game, to pick the slot to save into or to
// load from.
#include <cstdint>
#include <ctime>
#include <string>

namespace game {

enum class SlotScreenMode { Load, Save };

constexpr int kSlotRows = 14;

// Shows the screen and waits: the chosen slot 1-14, or 0 when cancelled.
int SlotScreen(SlotScreenMode mode);

// A row's text (Shift-JIS). `header` is the slot file's header, or null for an empty slot;
// `written` the file's last-write time.
std::string SlotRowText(int row, SlotScreenMode mode, bool pictures, const uint8_t* header,
                        std::time_t written);

}  // namespace game
