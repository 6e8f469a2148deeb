/*
 * Shows one modal SDL message box. LayoutFor picks the icon and buttons for the kind, the texts
 * are converted to UTF-8, and quit signals stay blocked while the box is up. The answer is the
 * pressed button's id, or the button bound to Return or Escape when none is reported.
 */
#include "platform/sdl/sdl_message_box.h"

#include <SDL_messagebox.h>
#include <signal.h>

#include <cstdio>
#include <string>

#include "host/text_encoding.h"

namespace platform {

namespace {
struct BoxLayout {
  Uint32 icon;
  int button_count;
  // There are always two slots; button_count says how many are used, and single-button layouts
  // repeat their button in the second.
  SDL_MessageBoxButtonData buttons[2];
};

constexpr Uint32 kReturnKey = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
constexpr Uint32 kEscapeKey = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

// Each button's id is its BoxAnswer value, so the id SDL reports casts straight back.
constexpr int Id(host::BoxAnswer answer) { return static_cast<int>(answer); }

BoxLayout LayoutFor(host::BoxKind kind) {
  using host::BoxAnswer;
  // The lone OK button answers both Return and Escape.
  const SDL_MessageBoxButtonData ok_alone{kReturnKey | kEscapeKey, Id(BoxAnswer::Ok), "OK"};
  const SDL_MessageBoxButtonData ok{kReturnKey, Id(BoxAnswer::Ok), "OK"};
  const SDL_MessageBoxButtonData cancel{kEscapeKey, Id(BoxAnswer::Cancel), "Cancel"};
  const SDL_MessageBoxButtonData yes{kReturnKey, Id(BoxAnswer::Yes), "Yes"};
  const SDL_MessageBoxButtonData no{kEscapeKey, Id(BoxAnswer::No), "No"};
  switch (kind) {
    case host::BoxKind::Info: return {SDL_MESSAGEBOX_INFORMATION, 2, {ok, cancel}};
    case host::BoxKind::Ask:
    case host::BoxKind::Exit: return {SDL_MESSAGEBOX_INFORMATION, 2, {yes, no}};
    case host::BoxKind::Warn: return {SDL_MESSAGEBOX_WARNING, 1, {ok_alone, ok_alone}};
    case host::BoxKind::Error: return {SDL_MESSAGEBOX_ERROR, 1, {ok_alone, ok_alone}};
  }
  // Reached only for a kind value outside the named ones.
  return {SDL_MESSAGEBOX_INFORMATION, 1, {ok_alone, ok_alone}};
}

// While a box is up the process waits for the box's own process; a quit signal in that wait
// would break the box and the display connection. The signal is held back until the box is
// answered and then ends the program as usual.
class QuitSignalsHeld {
 public:
  QuitSignalsHeld() {
    sigset_t quit_signals;
    sigemptyset(&quit_signals);
    sigaddset(&quit_signals, SIGINT);
    sigaddset(&quit_signals, SIGTERM);
    // Blocks only for the calling thread; the old mask is kept and restored, and then any signal
    // that arrived in between is delivered.
    pthread_sigmask(SIG_BLOCK, &quit_signals, &previous_);
  }
  ~QuitSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  QuitSignalsHeld(const QuitSignalsHeld&) = delete;
  QuitSignalsHeld& operator=(const QuitSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

host::BoxAnswer AnswerOf(const BoxLayout& layout, Uint32 key_flag) {
  for (int i = 0; i < layout.button_count; ++i)
    if (layout.buttons[i].flags & key_flag) return static_cast<host::BoxAnswer>(layout.buttons[i].buttonid);
  return host::BoxAnswer::Ok;
}
}  // namespace

host::BoxAnswer ShowMessageBox(SDL_Window* parent, host::BoxKind kind, std::string_view text_sjis,
                               std::string_view caption_sjis) {
  const BoxLayout layout = LayoutFor(kind);
  const std::string text = host::SjisToUtf8(text_sjis);
  const std::string caption = host::SjisToUtf8(caption_sjis);
  SDL_MessageBoxData data{};
  data.flags = layout.icon | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = parent;
  // These pointers stay valid because caption and text outlive the call.
  data.title = caption.c_str();
  data.message = text.c_str();
  data.numbuttons = layout.button_count;
  data.buttons = layout.buttons;
  int pressed = -1;
  int status;
  {
    QuitSignalsHeld held;
    status = SDL_ShowMessageBox(&data, &pressed);
  }
  if (status != 0) {
    std::fprintf(stderr, "tipengine: cannot show a message box (%s): [%s] %s\n", SDL_GetError(),
                 caption.c_str(), text.c_str());
    // A box that could not be shown counts as Return, so Ask or Exit answers Yes.
    return AnswerOf(layout, kReturnKey);
  }
  // A negative id, including the initial -1, is treated as Escape.
  if (pressed < 0) return AnswerOf(layout, kEscapeKey);
  return static_cast<host::BoxAnswer>(pressed);
}

}  // namespace platform
