#pragma once
// The card table's state and the two values scripts read from it (`system` 201): a hand's
// points and the advice whether to draw. The table is off until `call` 201, 0 switches it on.
#include <cstdint>

#include "host/hooks.h"

namespace game {

constexpr int kDeckCapacity = 56;
constexpr int kTablePlaces = 6;
constexpr int32_t kNoDeck = 10000;  // `DeckPos` before any deck was made

struct CardPlace {
  int8_t state = -1;  // -1 empty, 0 face down, 1 face up
  uint8_t code = 0;
  uint8_t suit = 0;
  uint8_t number = 0;  // 0 ace, 1-8 two to nine, 9 ten, 10-12 jack to king, 13 joker
};

struct CardTable {
  uint8_t Deck[kDeckCapacity] = {};
  int32_t DeckSize = 0;
  int32_t DeckPos = kNoDeck;
  int32_t TablePlaceCount = 0;
  CardPlace places[kTablePlaces];
  // Turns the card of a place over with its animation; installed by the card table's drawing.
  void (*flip)(int place) = host::NoHook<void, int>;
};

extern CardTable card_table;

// Turns the face-down cards of hand `hand` face up and answers its points modulo 10. Places
// that do not exist count nothing.
int32_t CardHandPoints(int32_t hand);
// 1 when more undealt cards keep `total` + value at 9 or below than push it above, else 0.
int32_t CardDrawAdvice(int32_t total);

}  // namespace game
