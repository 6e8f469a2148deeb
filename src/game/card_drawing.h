#pragma once
// The card table's drawing on the window: cards put down over a saved piece of the window,
// taken away again, flown from the deck to their place and turned over.
#include <cstdint>

namespace game {

// Puts place q's card face (or back) at (x, y), keeping the window area below it.
void PutCard(int q, int x, int y);
// Puts back the window area that place q's card covers.
void TakeCardAway(int q);
// The card of place q flies from the deck to the place in eight steps of 60 ms; the program
// closing stops it where it is.
void FlyCard(int q);
// Turns the card of place q over: it narrows to nothing in four frames of 60 ms, changes
// between face down and face up, and widens again in four frames.
void FlipCard(int q);
// `call` 200, 2: the face of card code c (52 and up a joker, negative the back) at (x, y) on
// the window, nothing kept.
void DrawCardFace(int32_t x, int32_t y, int32_t c);

}  // namespace game
