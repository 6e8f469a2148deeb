#pragma once
// The frame around every dialog and external window the shell opens: ModalOpen is set and the
// game's windows are drawn inactive (their key releases and clicks are swallowed) while it
// lasts.
#include "host/display.h"
#include "host/state.h"

namespace app {

class ModalFrame {
 public:
  ModalFrame() {
    host::state.ModalOpen = true;
    host::SetAppActive(false);
  }
  ~ModalFrame() {
    host::state.ModalOpen = false;
    host::SetAppActive(true);
  }
  ModalFrame(const ModalFrame&) = delete;
  ModalFrame& operator=(const ModalFrame&) = delete;
};

}  // namespace app
