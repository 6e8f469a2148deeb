#pragma once
// What the save, load, system and config screens share: keeping the selectable-area state of
// the screen underneath aside, putting a picture on the window, and the wait for a choice.
#include <cstdint>
#include <memory>

namespace gfx {
class Bitmap;
struct SelectableArea;
}  // namespace gfx

namespace game {

// The highlight state and the system-screen area list of whatever was on screen before.
struct KeptAreaState {
  gfx::SelectableArea* current = nullptr;
  gfx::SelectableArea* first = nullptr;
  gfx::SelectableArea* last = nullptr;
  gfx::SelectableArea* system_areas = nullptr;
};
KeptAreaState KeepAreaState();
void PutBackAreaState(const KeptAreaState& kept);

// Makes `picture` the picture the window repaints from and copies it to the window.
void ShowPicture(gfx::Bitmap* picture);
// The window's picture, or null before the window exists.
gfx::Bitmap* Window();

// Highlights the usable area at or after `position` of `areas` and waits: the input pump with
// no hot keys while messages run, until an area is chosen (its code), or the program closes,
// the scene ends or the player cancels (0). The screen's flags must be set by the caller.
int32_t WaitForChoice(gfx::SelectableArea* areas, int position);

// Sets the flags of an open screen, or clears them with the input flags a screen leaves behind.
void EnterScreen();
void LeaveScreen();

// A panel drawn over the shown picture: its face is cut from the top-left corner of a picture
// (drawn with the face's top-left colour transparent), and the picture underneath is kept so
// that removing the panel leaves it exactly as it was.
class ScreenPatch {
 public:
  ScreenPatch(const gfx::Bitmap& faces, int width, int height, int x, int y);
  ~ScreenPatch();
  void Draw();
  void Remove();

 private:
  std::unique_ptr<gfx::Bitmap> face_;
  std::unique_ptr<gfx::Bitmap> under_;
  int x_, y_;
};

// After a screen closed: the script's highlighted area is drawn again when its areas are active.
void RehighlightScriptArea();
// After a screen closed on a map in full screen: the move-cursor pad, when on, takes the keys
// again (it would otherwise stay behind the game window).
void FocusPadOnAMap();

}  // namespace game
