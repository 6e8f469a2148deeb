#include "host/message_boxes.h"

#include <string>

#include "host/debug_sink.h"
#include "host/display.h"
#include "host/port.h"
#include "host/state.h"
#include "host/window.h"

namespace host {

namespace {

BoxAnswer Show(BoxKind kind, std::string_view text, std::string_view caption) {
  Port& p = port();
  p.Beep();
  if (TraceEnabled()) {
    std::string line = "[";
    line.append(caption);
    line += "] ";
    line.append(text);
    TraceLine(line);
  }
  // The box takes the activation from the game's windows while it is up: their key releases
  // and clicks are swallowed.
  SetAppActive(false);
  BoxAnswer answer = p.MessageBox(kind, text, caption);
  if (!state.ModalOpen) SetAppActive(true);
  return answer;
}

// Closing the main window goes through the window's own close handling.
void CloseMainWindow() {
  if (handlers.CloseRequested)
    handlers.CloseRequested();
  else
    state.QuitRequested = true;
}
}  // namespace

bool InfoBox(std::string_view text, std::string_view caption) {
  return Show(BoxKind::Info, text, caption.empty() ? "Information" : caption) == BoxAnswer::Ok;
}

bool AskBox(std::string_view text, std::string_view caption) {
  return Show(BoxKind::Ask, text, caption.empty() ? "Question" : caption) == BoxAnswer::Yes;
}

int WarnBox(std::string_view text) {
  Show(BoxKind::Warn, text, "Warning");
  return 1;
}

void ErrorBox(std::string_view text, bool fatal) {
  if (!state.QuitRequested) {
    state.QuitRequested = fatal;
    state.FatalErrorShown = state.FatalErrorShown || fatal;
    Show(BoxKind::Error, text, "Error");
  }
  if (state.QuitRequested) CloseMainWindow();
}

bool ExitBox(std::string_view text) {
  if (state.QuitRequested) return true;
  return Show(BoxKind::Exit, text, "Exit") == BoxAnswer::Yes;
}

bool FatalErrorShown() { return state.FatalErrorShown; }
void ResetMessageBoxes() { state.FatalErrorShown = false; }

}  // namespace host
