/*
 * Runs the system panel as a loop. It loads the button faces and the yes/no picture, beeping and
 * leaving if either fails. On each pass it draws the panel, builds four buttons and waits for a
 * choice. A chosen button shows its pressed face for 100 ms, is remembered as next time's first
 * highlight and runs its action. The loop ends on a cancel, a quit request or a scene abort.
 * Script areas are off while the panel is up and their earlier flag comes back at the end.
 */
#include "game/system_screens.h"

#include <array>

#include "game/commands.h"
#include "game/save_load.h"
#include "game/screen_support.h"
#include "game/slot_screen.h"
#include "game/state.h"
#include "game/yes_no.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/named_pictures.h"
#include "tip/resource_path.h"
#include "tip/state.h"

namespace game {

void SystemScreenState::Reset() { *this = SystemScreenState{}; }

namespace {
constexpr int kPanelX = 225, kPanelY = 147, kPanelWidth = 190, kPanelHeight = 186;
constexpr int kButtonX = 240, kButtonTop = 168, kButtonStep = 36, kButtonWidth = 160, kButtonHeight = 36;
// Columns of the DS_SYST picture for the normal, hover and pressed faces; button n's face row is
// kFaceTop + 36 * (n - 1).
constexpr int kFaceNormalX = 15, kFaceHoverX = 205, kFacePressedX = 395, kFaceTop = 21;
constexpr int kQuestionX = 420;
constexpr int kPressedMs = 100;
// Codes equal the buttons' order plus one, as SystemButtons sets them.
enum SystemButton { kSettings = 1, kLoad = 2, kTitle = 3, kExit = 4 };

using ButtonList = std::array<gfx::SelectableArea, 5>;

// Buttons sit at y 168, 204, 240 and 276. The fifth entry stays zeroed and ends the array.
ButtonList SystemButtons(gfx::Bitmap* faces) {
  ButtonList buttons{};
  for (int i = 0; i < 4; ++i) {
    gfx::SelectableArea& b = buttons[static_cast<size_t>(i)];
    b.normal_source = b.highlight_source = faces;
    b.normal_x = kFaceNormalX;
    b.highlight_x = kFaceHoverX;
    b.normal_y = b.highlight_y = kFaceTop + kButtonStep * i;
    b.piece_width = b.width = kButtonWidth;
    b.piece_height = b.height = kButtonHeight;
    b.piece_x = b.x = kButtonX;
    b.piece_y = b.y = kButtonTop + kButtonStep * i;
    b.target = Window();
    b.code = i + 1;
  }
  return buttons;
}

// Draws the pressed face straight onto the window canvas, with no area involved. Button 3 copies
// from y 93 to y 240.
void DrawPressed(gfx::Bitmap* faces, int button) {
  if (!Window()) return;
  const int y = kButtonTop + kButtonStep * (button - 1);
  gfx::CopyArea(&faces->canvas(), kFacePressedX, kFaceTop + kButtonStep * (button - 1), kButtonWidth,
                kButtonHeight, &Window()->canvas(), kButtonX, y, gfx::SRCCOPY);
}

// The quit flag is set first, so Leaving() ends the panel's loop even when no close handler is
// installed.
void CloseMainWindow() {
  host::state.QuitRequested = true;
  if (host::handlers.CloseRequested) host::handlers.CloseRequested();
}

void Act(int button, gfx::Bitmap* question) {
  // The question panel is placed 11 pixels above the button's top, e.g. exit (4) puts it at y 265.
  const int question_y = kButtonTop + kButtonStep * (button - 1) - 11;
  switch (button) {
    case kSettings: ConfigScreen(); break;
    case kLoad: Load(SlotScreen(SlotScreenMode::Load)); break;
    case kTitle:
      if (YesNoQuestion(question, kQuestionX, question_y)) BackToTitle(false);
      break;
    case kExit:
      if (YesNoQuestion(question, kQuestionX, question_y)) CloseMainWindow();
      break;
  }
}

// Checked after each action, so a load or exit that requests quitting or aborts the scene closes
// the panel.
bool Leaving() { return host::state.QuitRequested || tip::state.SceneAbort; }
}  // namespace

void SystemScreen() {
  gfx::Bitmap faces, question;
  if (!scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, "DS_SYST"), faces) ||
      !scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, "DS_SYSYN"), question)) {
    host::port().Beep();
    return;
  }
  ScreenPatch panel(faces, kPanelWidth, kPanelHeight, kPanelX, kPanelY);
  const bool script_areas = player::state.ScriptAreasActive;
  // Off while the panel is up and restored to its earlier value on leaving.
  player::state.ScriptAreasActive = false;
  int choice = 0;
  do {
    // The buttons are rebuilt and the panel redrawn on every pass, after the previous action's own
    // screen has run.
    ButtonList buttons = SystemButtons(&faces);
    panel.Draw();
    EnterScreen();
    const KeptAreaState kept = KeepAreaState();
    // A stored choice of 0 starts at the first button, because BeginAreas treats positions below 1
    // as 1.
    choice = WaitForChoice(buttons.data(), state.system_screens.LastSystemChoice);
    gfx::BeginAreas(nullptr, 0);
    PutBackAreaState(kept);
    if (choice != 0) {
      DrawPressed(&faces, choice);
      host::WaitMs(kPressedMs);
      state.system_screens.LastSystemChoice = choice;
      Act(choice, &question);
    }
  } while (!Leaving() && choice != 0);
  LeaveScreen();
  panel.Remove();
  player::state.ScriptAreasActive = script_areas;
  RehighlightScriptArea();
  FocusPadOnAMap();
}

}  // namespace game
