#pragma once
// The opening movie's timeline: what happens to which of its five picture slots, with times in
// milliseconds after the BGM started.
#include <cstdint>
#include <span>

namespace game {

constexpr int kMovieSlots = 5;

enum class MovieAction {
  Load,         // picture "OP_" + a into the slot; a missing picture ends the movie
  FadeOut,      // at a, the slot's colour table fades to black until b
  Show,         // the slot onto the window
  Keep,         // the slot into the repaint picture
  ShowAndKeep,  // both
  Columns,      // column wipe, left to right
  RowsDown,     // row wipe, top to bottom
  RowsUp,       // row wipe, bottom to top
  FadeIn,       // from black into the slot, shift a, b ms per frame
  CrossFade,    // into the slot, shift a, b ms per frame
  WaitUntil,    // until a
  WaitForMusic  // while the BGM plays
};

struct MovieStep {
  MovieAction action;
  int slot = 0;  // P1 is slot 0
  int32_t a = 0, b = 0;
};

std::span<const MovieStep> MovieTimeline();

}  // namespace game
