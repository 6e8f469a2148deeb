#pragma once
// The card table: a 52-card deck shuffled with the engine's random generator, a discard pile
// and six places on the window (three per hand) whose cards fly in from the deck and turn face
// up. Scripts drive it through `call` 200 and 201 and read hand points and the draw advice
// through `system` 201. The table is off until `call` 201, 0 switches it on.
#include <cstdint>
#include <memory>

namespace gfx {
class Bitmap;
}

namespace game {

constexpr int kDeckCapacity = 56;
constexpr int kTablePlaces = 6;
constexpr int32_t kNoDeck = 10000;  // `DeckPos` before any deck was made
constexpr int kCardWidth = 70;
constexpr int kCardHeight = 110;

struct CardPlace {
  std::unique_ptr<gfx::Bitmap> under;  // the window area the card covers
  int16_t x = 0, y = 0;                // where the card lies on the window
  int8_t state = -1;                   // -1 empty, 0 face down, 1 face up
  uint8_t code = 0;
  uint8_t suit = 0;
  uint8_t number = 0;  // 0 ace, 1-8 two to nine, 9 ten, 10-12 jack to king, 13 joker
};

struct CardTable {
  bool on = false;
  uint8_t Deck[kDeckCapacity] = {};
  int32_t DeckSize = 0;
  int32_t DeckPos = kNoDeck;
  uint8_t DiscardPile[kDeckCapacity] = {};
  int32_t DiscardCount = 0;
  int32_t TablePlaceCount = 0;
  CardPlace places[kTablePlaces];
  std::unique_ptr<gfx::Bitmap> pictures;  // "CARDPICT"; empty when it could not be read

  void Reset();
};

// `call` 201, 0: a fresh 52-card deck, six empty places, shuffled.
void CardTableOn();
// `call` 200, 0 and the window's destruction: frees the places and the card picture.
void CardTableOff();
// `call` 200, 1: every card on the table goes to the discard pile.
void ClearCardTable();
// `call` 201, 1: the next card flies face down to place 3 * hand + place_in_hand.
void DealCard(int32_t hand, int32_t place_in_hand);
// Turns the face-down cards of the hand face up and answers its points modulo 10. Places
// that do not exist count nothing.
int32_t CardHandPoints(int32_t hand);
// 1 when more undealt cards keep `total` + value at 9 or below than push it above, else 0.
int32_t CardDrawAdvice(int32_t total);

// Shuffles as the deal needs it: a new deck, the discarded cards back in, or the whole deck
// again when nothing was discarded.
void ShuffleDeck();
// Takes the next card of the deck into place q (face down), shuffling first when the deck is
// used up. False when the table is off or the place does not exist.
bool TakeNextCard(int q);

}  // namespace game
