#pragma once
// A warning box inside the modal frame of the menu commands: the flag that a modal window is
// open is set and the windows are drawn inactive around it.
#include <string_view>

namespace game {

void ModalWarning(std::string_view text);
// The question box in the same frame; true for yes.
bool ModalQuestion(std::string_view text);

}  // namespace game
