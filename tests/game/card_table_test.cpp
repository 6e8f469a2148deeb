// The card table: deals from a seeded deck, reshuffles with the discard pile, hand points and
// the draw advice for fixed decks, the flying and turning cards on the window, and the
// parameter rules of `call` 200 and 201 and `system` 201.
#include <algorithm>
#include <string>
#include <vector>

#include "game/card_table.h"
#include "game/state.h"
#include "gfx/bitmap.h"
#include "host/random.h"
#include "host/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "support/pictures.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kTable = 0x204020;
constexpr uint32_t kBack = 0x0000C0;

// Card code c's face is one colour: its number in the red byte, its suit in the green byte.
uint32_t FaceColour(int number, int suit) { return static_cast<uint32_t>((number + 1) * 16 | (suit + 1) * 32 << 8); }
uint32_t JokerColour(int joker) { return static_cast<uint32_t>(0xE0E000 + joker); }

gfx::Bitmap CardPicture() {
  auto colour_of = [](int x, int y) {
    const int column = x / 70, row = y / 110;
    return column < 13 ? FaceColour(column, row) : row == 0 ? kBack : JokerColour(row);
  };
  return gfx_test::Painted(980, 440, colour_of, gfx::PixelFormat::Rgb24);
}

class CardTableTest : public EngineTest {
 protected:
  void StartTable(bool with_pictures = true, std::vector<uint32_t> capture_at = {}) {
    if (with_pictures) PutPicture("DATA", "CARDPICT", CardPicture());
    Start({}, std::move(capture_at));
    gfx_test::Paint(*scene::state.WindowCanvas, [](int, int) { return kTable; });
    host::state.RandomStates[1] = 12345;
    RunLines("call 201, 0");
  }
  // Puts these codes at the top of the deck.
  static void StackDeck(std::vector<uint8_t> codes) {
    game::CardTable& t = game::state.card_table;
    std::copy(codes.begin(), codes.end(), t.Deck + t.DeckPos);
  }
  static uint32_t At(int x, int y) { return scene::state.WindowCanvas->pixel(x, y); }
  int32_t Value(const std::string& expression) {
    const std::string name = "value" + std::to_string(++values_);
    RunLines("int " + name + "\nlet " + name + " = " + expression + "\nprint v, " + name);
    return tip::state.TipError || Printed().empty() ? -1000 : std::stoi(Printed().back().substr(1));
  }
  int values_ = 0;
};

TEST_F(CardTableTest, SeededDeckIsAPermutationThatRepeatsWithItsSeed) {
  StartTable();
  const game::CardTable& t = game::state.card_table;
  EXPECT_EQ(t.DeckSize, 52);
  EXPECT_EQ(t.DeckPos, 0);
  std::vector<uint8_t> first(t.Deck, t.Deck + 52), sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 52; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(first, std::vector<uint8_t>(sorted));

  host::state.RandomStates[1] = 12345;
  RunLines("call 201, 0");
  EXPECT_EQ(std::vector<uint8_t>(t.Deck, t.Deck + 52), first);
  host::state.RandomStates[1] = 777;
  RunLines("call 201, 0");
  EXPECT_NE(std::vector<uint8_t>(t.Deck, t.Deck + 52), first);
}

TEST_F(CardTableTest, DealsTakeTheDeckInOrderAndHandsCountModuloTen) {
  StartTable();
  StackDeck({6, 12 + 13, 4 + 26, 9, 0, 7});  // seven, king, five | ten, ace, eight
  RunLines("call 201, 1, 0, 0\ncall 201, 1, 0, 1\ncall 201, 1, 0, 2\n"
           "call 201, 1, 1, 0\ncall 201, 1, 1, 1\ncall 201, 1, 1, 2");
  EXPECT_EQ(game::state.card_table.places[1].code, 25);
  EXPECT_EQ(game::state.card_table.places[2].suit, 2);
  EXPECT_EQ(game::state.card_table.places[0].state, 0);
  EXPECT_EQ(Value("system(201, 0, 0)"), 2);  // (7 + 0 + 5) mod 10
  EXPECT_EQ(Value("system(201, 0, 1)"), 9);  // 0 + 1 + 8
  EXPECT_EQ(game::state.card_table.places[0].state, 1);
  EXPECT_EQ(game::state.card_table.DeckPos, 6);
}

TEST_F(CardTableTest, DrawAdviceCountsTheUndealtCardsBelowTen) {
  StartTable();
  game::CardTable& t = game::state.card_table;
  t.DeckPos = 47;
  StackDeck({0, 1, 8, 9, 12});  // ace, two, nine, ten, king
  EXPECT_EQ(Value("system(201, 1, 5)"), 1);  // ace and two stay at 9 or below, the nine not
  EXPECT_EQ(Value("system(201, 1, 8)"), 0);  // the ace only: one for, two against
  t.DeckPos = 52;
  EXPECT_EQ(Value("system(201, 1, 0)"), 0);  // nothing left to draw
}

TEST_F(CardTableTest, ClearedCardsComeBackBeforeTheRestAtTheNextShuffle) {
  StartTable();
  game::CardTable& t = game::state.card_table;
  RunLines("call 201, 1, 0, 0\ncall 201, 1, 1, 2");
  const uint8_t dealt[] = {t.places[0].code, t.places[5].code};
  RunLines("call 200, 1");
  EXPECT_EQ(t.places[0].state, -1);
  EXPECT_EQ(t.DiscardCount, 2);
  t.DeckPos = 52;
  const std::vector<uint8_t> rest(t.Deck, t.Deck + 50);
  RunLines("call 201, 1, 0, 1");
  EXPECT_EQ(t.DiscardCount, 0);
  EXPECT_EQ(t.DeckPos, 51);  // moved back by two, one dealt
  EXPECT_EQ(std::vector<uint8_t>(t.Deck, t.Deck + 50), rest);
  std::vector<uint8_t> back = {t.Deck[50], t.Deck[51]}, expected(dealt, dealt + 2);
  std::sort(back.begin(), back.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(back, expected);
}

TEST_F(CardTableTest, TheFiftyThirdCardReshufflesTheWholeDeck) {
  StartTable();
  game::CardTable& t = game::state.card_table;
  t.DeckPos = 51;
  RunLines("call 201, 1, 0, 0\ncall 201, 1, 0, 1");
  EXPECT_EQ(t.DeckPos, 1);
  EXPECT_EQ(t.places[1].code, t.Deck[0]);
}

TEST_F(CardTableTest, ACardFliesFromTheDeckToItsPlaceAndTurnsOver) {
  // The deal runs from 0 ms: the card waits 60 ms on the deck, then moves every 60 ms.
  StartTable(true, {30, 90});
  StackDeck({14});  // two of suit 1
  RunLines("call 201, 1, 0, 0");
  EXPECT_EQ(Captured(30).pixel(205 + 35, 185 + 55), kBack);
  // Step 1: ((8 * 205 + 195 + 4) / 8, (8 * 185 - 175 + 4) / 8) = (229, 163).
  EXPECT_EQ(Captured(90).pixel(229, 163), kBack);
  EXPECT_EQ(Captured(90).pixel(228, 163), kTable);
  EXPECT_EQ(Captured(90).pixel(240, 280), kTable);  // the deck's place shows the table again
  EXPECT_EQ(Now(), 480u);
  EXPECT_EQ(At(400, 10), kBack);
  EXPECT_EQ(At(469, 119), kBack);
  EXPECT_EQ(At(399, 10), kTable);
  EXPECT_EQ(At(240, 240), kTable);

  const uint32_t turn = Now();
  port().capture_at.insert(port().capture_at.end(), {turn + 70, turn + 250});
  EXPECT_EQ(Value("system(201, 0, 0)"), 2);
  // The second narrowing frame: 70 * 2 / 4 = 35 pixels wide from x offset 17.
  EXPECT_EQ(Captured(turn + 70).pixel(400 + 16, 60), kTable);
  EXPECT_EQ(Captured(turn + 70).pixel(400 + 17, 60), kBack);
  EXPECT_EQ(Captured(turn + 70).pixel(400 + 51, 60), kBack);
  EXPECT_EQ(Captured(turn + 70).pixel(400 + 52, 60), kTable);
  // Widening again, face up: 35 pixels at 250 ms (frame d = 1 began at 240 ms is 17 wide).
  EXPECT_EQ(Captured(turn + 250).pixel(400 + 35, 60), FaceColour(1, 1));
  EXPECT_EQ(At(400, 10), FaceColour(1, 1));
  EXPECT_EQ(At(469, 119), FaceColour(1, 1));

  RunLines("call 200, 1");
  EXPECT_EQ(At(400, 10), kTable);
  EXPECT_EQ(At(469, 119), kTable);
}

TEST_F(CardTableTest, OneCardPictureByCode) {
  StartTable();
  RunLines("call 200, 2, 100, 100, 14\ncall 200, 2, 300, 100, 53\ncall 200, 2, 400, 300, -1\n"
           "call 200, 2, 500, 300, 60\ncall 200, 2, 2147483647, -2147483647, 52");
  EXPECT_EQ(At(100, 100), FaceColour(1, 1));
  EXPECT_EQ(At(169, 209), FaceColour(1, 1));
  EXPECT_EQ(At(300, 100), JokerColour(2));
  EXPECT_EQ(At(400, 300), kBack);
  EXPECT_EQ(At(500, 300), kTable);  // no picture that far down
}

TEST_F(CardTableTest, WithoutTheCardPictureTheServicesStillRun) {
  StartTable(false);
  StackDeck({6, 12, 4});
  RunLines("call 201, 1, 0, 0\ncall 201, 1, 0, 1\ncall 201, 1, 0, 2\ncall 200, 2, 10, 10, 1");
  EXPECT_EQ(Value("system(201, 0, 0)"), 2);
  EXPECT_EQ(At(400, 10), kTable);
  EXPECT_EQ(At(10, 10), kTable);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(CardTableTest, PlacesThatDoNotExistAndATableThatIsOffDealNothing) {
  StartTable();
  RunLines("call 201, 1, 2, 0\ncall 201, 1, -1, 2");
  EXPECT_EQ(game::state.card_table.DeckPos, 0);
  EXPECT_EQ(Value("system(201, 0, 7)"), 0);
  RunLines("call 201, 1, 0, 3");  // place 3 is hand 1's first
  EXPECT_EQ(game::state.card_table.places[3].state, 0);
  RunLines("call 200, 0\ncall 201, 1, 0, 0\ncall 200, 1\ncall 200, 2, 0, 0, 1");
  EXPECT_FALSE(game::state.card_table.on);
  EXPECT_EQ(game::state.card_table.DeckPos, 1);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(CardTableTest, ParameterErrors) {
  struct Case {
    const char* line;
    int error;
  };
  const Case cases[] = {
      {"call 200", 12},           {"call 200, 3", 23},         {"call 200, -1", 23},
      {"call 200, 2, 1, 2", 12},  {"call 201", 12},            {"call 201, 2", 23},
      {"call 201, 1, 0", 12},     {"let v = system(201, 0)", 12}, {"let v = system(201, 2, 0)", 23},
  };
  for (const Case& c : cases) {
    StartTable();
    RunLines(std::string("int v\n") + c.line);
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

}  // namespace
}  // namespace scenetest
