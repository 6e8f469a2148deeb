// `call` 200 and 201: the card table's services for scripts.
#include "game/card_services.h"

#include "game/card_drawing.h"
#include "game/card_table.h"
#include "tip/error_codes.h"
#include "tip/errors.h"
#include "tip/parameters.h"

namespace game {

namespace {
constexpr int32_t kTableService = 200;
constexpr int32_t kDealService = 201;

// 200: 0 switches the table off, 1 clears it, 2 draws one card picture at (x, y).
void TableService() {
  int32_t sub = 0;
  if (!tip::RequiredNumber(sub)) return;
  switch (sub) {
    case 0: CardTableOff(); return;
    case 1: ClearCardTable(); return;
    case 2: {
      int32_t x = 0, y = 0, code = 0;
      if (tip::RequiredNumber(x) && tip::RequiredNumber(y) && tip::RequiredNumber(code)) DrawCardFace(x, y, code);
      return;
    }
    default: tip::Raise(tip::kErrorOutOfRange); return;
  }
}

// 201: 0 switches the table on with a shuffled deck, 1 deals a card to a hand's place.
void DealService() {
  int32_t sub = 0;
  if (!tip::RequiredNumber(sub)) return;
  switch (sub) {
    case 0: CardTableOn(); return;
    case 1: {
      int32_t hand = 0, place = 0;
      if (tip::RequiredNumber(hand) && tip::RequiredNumber(place)) DealCard(hand, place);
      return;
    }
    default: tip::Raise(tip::kErrorOutOfRange); return;
  }
}

constexpr tip::CallServiceRow kCallServices[] = {{kTableService, TableService}, {kDealService, DealService}};
}  // namespace

std::span<const tip::CallServiceRow> CardCallServices() { return kCallServices; }

}  // namespace game
