/*
 * Brackets the host's blocking message boxes: the modal flag is set and the app drawn inactive
 * before the box, and both are undone once it returns. The question's answer is kept across the
 * undo.
 */
#include "game/modal_frame.h"

#include "game/state.h"
#include "host/display.h"
#include "host/message_boxes.h"
#include "host/state.h"

namespace game {

namespace {
void EnterModal() {
  host::state.ModalOpen = true;
  host::SetAppActive(false);
}

void LeaveModal() {
  host::state.ModalOpen = false;
  host::SetAppActive(true);
}
}  // namespace

void ModalWarning(std::string_view text) {
  EnterModal();
  host::WarnBox(text);
  LeaveModal();
}

bool ModalQuestion(std::string_view text) {
  EnterModal();
  const bool yes = host::AskBox(text);
  LeaveModal();
  return yes;
}

}  // namespace game
