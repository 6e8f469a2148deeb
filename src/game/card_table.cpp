#include "game/card_table.h"

namespace game {

CardTable card_table;

namespace {
int CardNumber(uint8_t code) { return code < 52 ? code % 13 : 13; }
}  // namespace

int32_t CardHandPoints(int32_t hand) {
  int32_t total = 0;
  for (int64_t q = int64_t{hand} * 3; q < int64_t{hand} * 3 + 3; ++q) {
    if (q < 0 || q >= card_table.TablePlaceCount || q >= kTablePlaces) continue;
    CardPlace& place = card_table.places[q];
    if (place.state < 0) continue;
    if (place.state == 0) {
      card_table.flip(static_cast<int>(q));
      place.state = 1;
    }
    if (place.number < 9) total = (total + place.number + 1) % 10;
  }
  return total;
}

int32_t CardDrawAdvice(int32_t total) {
  int count = 0;
  for (int32_t i = card_table.DeckPos; i >= 0 && i < card_table.DeckSize && i < kDeckCapacity; ++i) {
    const int number = CardNumber(card_table.Deck[i]);
    if (number >= 9) continue;
    count += int64_t{total} + number + 1 <= 9 ? 1 : -1;
  }
  return count > 0 ? 1 : 0;
}

}  // namespace game
