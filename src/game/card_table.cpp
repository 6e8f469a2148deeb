/*
 * Keeps the card table's deck, discard pile and places in the game state and runs the deal.
 * CardTableOn builds a fresh table and shuffles it. TakeNextCard draws from Deck at DeckPos and
 * reshuffles when the deck is used up. ClearCardTable moves the cards on the table to the discard
 * pile, and the next reshuffle puts them back in front of the undealt rest. Hand points and draw
 * advice read the places and the undealt part of the deck.
 */
#include "game/card_table.h"

#include <algorithm>
#include <utility>

#include "game/card_drawing.h"
#include "game/state.h"
#include "gfx/bitmap.h"
#include "host/random.h"
#include "host/state.h"
#include "media/pictures.h"

namespace game {

namespace {
constexpr int32_t kFullDeck = 52;
constexpr int kShufflePasses = 3;
constexpr int kCardRandom = 1;  // the generator instance the card table draws from

// A place exists only below both TablePlaceCount and kTablePlaces. TablePlaceCount is 0 until the
// table is switched on, so before that no place exists.
bool PlaceExists(int64_t q) { return q >= 0 && q < state.card_table.TablePlaceCount && q < kTablePlaces; }

// Codes 0-51 run 13 per suit, so code 27 is number 1 of suit 2. Codes 52 and up are jokers: number
// 13, with suit 1 for 52, 2 for 53.
int CardNumber(uint8_t code) { return code < kFullDeck ? code % 13 : 13; }
int CardSuit(uint8_t code) { return code < kFullDeck ? code / 13 : code - 51; }

// For i = DeckPos .. DeckSize - 2, swaps card i with a later (or the same) card.
void ShufflePass() {
  CardTable& t = state.card_table;
  // Swaps card i with the card NextRandom(DeckSize - i) places later, using generator 1's state.
  // Cards before DeckPos, the dealt ones, are not moved.
  for (int32_t i = t.DeckPos; i < t.DeckSize - 1; ++i)
    std::swap(t.Deck[i], t.Deck[i + host::NextRandom(t.DeckSize - i, host::state.RandomStates[kCardRandom])]);
}
}  // namespace

void CardTable::Reset() { *this = CardTable{}; }

void ShuffleDeck() {
  CardTable& t = state.card_table;
  int passes = 1;
  // No deck yet: the deck is filled 0 .. DeckSize - 1 in order and then shuffled three times.
  if (t.DeckPos >= kNoDeck) {
    for (int32_t i = 0; i < t.DeckSize; ++i) t.Deck[i] = static_cast<uint8_t>(i);
    t.DeckPos = 0;
    passes = kShufflePasses;
  } else if (t.DiscardCount == 0) {
    // Nothing was discarded, so the whole deck, dealt cards included, is reused and shuffled once.
    t.DeckPos = 0;
  } else {
    // The discarded cards go back just before the deck's rest. Cards dealt before a reuse of
    // the whole deck can make the pile larger than the space in front: those stay out.
    const int32_t back = std::min(t.DiscardCount, t.DeckPos);
    // With DeckPos 52 and six cards discarded, DeckPos moves to 46 and the six go there. Only
    // those six are then shuffled.
    t.DeckPos -= back;
    std::copy_n(t.DiscardPile, back, t.Deck + t.DeckPos);
  }
  for (int pass = 0; pass < passes; ++pass) ShufflePass();
  // The pile is emptied even when some discarded cards did not fit back in.
  t.DiscardCount = 0;
}

bool TakeNextCard(int q) {
  CardTable& t = state.card_table;
  if (!t.on || !PlaceExists(q)) return false;
  // Running out triggers a reshuffle. The next check catches a DeckPos still outside the deck
  // afterwards, for example when DeckSize is 0.
  if (t.DeckPos >= t.DeckSize) ShuffleDeck();
  if (t.DeckPos < 0 || t.DeckPos >= t.DeckSize) return false;
  CardPlace& place = t.places[q];
  place.code = t.Deck[t.DeckPos++];
  place.state = 0;
  place.suit = static_cast<uint8_t>(CardSuit(place.code));
  place.number = static_cast<uint8_t>(CardNumber(place.code));
  return true;
}

void CardTableOn() {
  // Switching off first frees the bitmaps of any earlier table before the new ones are made.
  CardTableOff();
  CardTable& t = state.card_table;
  t.DeckSize = kFullDeck;
  t.TablePlaceCount = kTablePlaces;
  t.on = true;
  t.pictures = std::make_unique<gfx::Bitmap>();
  // When the picture fails to load, the bitmap is left empty, and CopyFace then copies nothing.
  if (!media::LoadPicture("DATA\\CARDPICT", *t.pictures)) t.pictures->Resize(0, 0);
  for (CardPlace& place : t.places) {
    place.under = std::make_unique<gfx::Bitmap>(kCardWidth, kCardHeight);
    place.state = -1;
  }
  // kNoDeck makes ShuffleDeck build a fresh deck in order.
  t.DeckPos = kNoDeck;
  t.DiscardCount = 0;
  ShuffleDeck();
}

void CardTableOff() {
  CardTable& t = state.card_table;
  if (!t.on) return;
  for (CardPlace& place : t.places) place.under.reset();
  t.pictures.reset();
  t.on = false;
}

void ClearCardTable() {
  CardTable& t = state.card_table;
  if (!t.on) return;
  for (int q = 0; q < t.TablePlaceCount && q < kTablePlaces; ++q) {
    CardPlace& place = t.places[q];
    if (place.state < 0) continue;
    TakeCardAway(q);
    place.state = -1;
    // Cards beyond the pile's capacity are not stored.
    if (t.DiscardCount < kDeckCapacity) t.DiscardPile[t.DiscardCount++] = place.code;
  }
}

void DealCard(int32_t hand, int32_t place_in_hand) {
  // Three places per hand, so hand 1, place 2 is place 5. The 64-bit sum cannot overflow for large
  // script numbers, and PlaceExists rejects negative results.
  const int64_t q = int64_t{hand} * 3 + place_in_hand;
  if (!PlaceExists(q) || !TakeNextCard(static_cast<int>(q))) return;
  FlyCard(static_cast<int>(q));
}

int32_t CardHandPoints(int32_t hand) {
  int32_t total = 0;
  for (int64_t q = int64_t{hand} * 3; q < int64_t{hand} * 3 + 3; ++q) {
    if (!PlaceExists(q)) continue;
    CardPlace& place = state.card_table.places[q];
    if (place.state < 0) continue;
    // Asking for points turns face-down cards up first, with the turning animation.
    if (place.state == 0) FlipCard(static_cast<int>(q));
    // An ace counts 1, two to nine their value, and tens, face cards and jokers 0. The sum is kept
    // modulo 10, so 7 + 8 gives 5.
    if (place.number < 9) total = (total + place.number + 1) % 10;
  }
  return total;
}

int32_t CardDrawAdvice(int32_t total) {
  const CardTable& t = state.card_table;
  int count = 0;
  // Only undealt cards from DeckPos on are counted. A negative DeckPos is treated as 0, and
  // kNoDeck counts nothing, which answers 0.
  for (int32_t i = std::max(t.DeckPos, 0); i < t.DeckSize && i < kDeckCapacity; ++i) {
    const int number = CardNumber(t.Deck[i]);
    if (number >= 9) continue;
    // With a total of 5, an ace through four adds a vote and a five through nine takes one away;
    // tens, face cards and jokers are skipped.
    count += int64_t{total} + number + 1 <= 9 ? 1 : -1;
  }
  // A tie answers 0.
  return count > 0 ? 1 : 0;
}

}  // namespace game
