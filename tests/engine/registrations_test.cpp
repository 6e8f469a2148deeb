// The assembly's registrations: every subsystem's rows reach the interpreter, and rows of the
// wrong convention, without a handler or registered twice are refused at start-up.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine.h"
#include "support/headless_fixture.h"
#include "tip/registry.h"
#include "tip/statement_table.h"

namespace {

// Each test runs against a started engine. TearDown shuts the engine down before the host, the
// reverse of SetUp.
class RegistrationsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Startup({});
  }
  void TearDown() override {
    engine::Shutdown();
    HeadlessTest::TearDown();
  }
};

// These functions do nothing: they only give the rows a handler of the right shape.
void Nothing() {}
int32_t Zero() { return 0; }

TEST_F(RegistrationsTest, EverySubsystemsRowsAreThereUntilShutdown) {
  for (const char* keyword : {"int", "goto", "print", "cg_back", "cg_anime", "draw", "write", "select_area", "menu", "map_back", "chr_walk"})
    EXPECT_NE(tip::StatementTable().Find(keyword), nullptr) << keyword;
  for (const char* name : {"system", "rnd", "map_x", "chr_moving"}) EXPECT_NE(tip::FindFunction(name), nullptr) << name;
  // The service numbers are sparse: 4 lies between registered numbers and is absent.
  for (int number : {0, 1, 2, 3, 100, 140, 150, 160, 200, 201}) EXPECT_NE(tip::FindCallService(number), nullptr) << number;
  for (int number : {0, 1, 2, 100, 201}) EXPECT_NE(tip::FindSystemQuery(number), nullptr) << number;
  EXPECT_EQ(tip::FindCallService(4), nullptr);
  // Shutdown removes the rows, so lookups fail until Startup runs again. Startup runs again here
  // so TearDown has a started engine to stop.
  engine::Shutdown();
  EXPECT_EQ(tip::StatementTable().Find("goto"), nullptr);
  EXPECT_EQ(tip::FindFunction("rnd"), nullptr);
  engine::Startup({});
}

TEST_F(RegistrationsTest, RowsOfTheWrongConventionOrTwiceAreRefused) {
  // Each row below breaks one rule: the wrong parameter convention for its kind, a name or number
  // already registered, or a missing handler. Each is refused with invalid_argument.
  const tip::StatementRow function_like[] = {{"odd", tip::Params::kInParentheses, Nothing}};
  EXPECT_THROW(tip::RegisterStatements(function_like), std::invalid_argument);
  const tip::FunctionRow statement_like[] = {{"odd", tip::Params::kAfterKeyword, Zero}};
  EXPECT_THROW(tip::RegisterFunctions(statement_like), std::invalid_argument);
  const tip::StatementRow again[] = {{"goto", tip::Params::kAfterKeyword, Nothing}};
  EXPECT_THROW(tip::RegisterStatements(again), std::invalid_argument);
  const tip::StatementRow no_handler[] = {{"odd", tip::Params::kAfterKeyword, nullptr}};
  EXPECT_THROW(tip::RegisterStatements(no_handler), std::invalid_argument);
  // Even after the refused rows, "odd" is not in the table.
  EXPECT_EQ(tip::StatementTable().Find("odd"), nullptr);
  const tip::CallServiceRow service_again[] = {{100, Nothing}};
  EXPECT_THROW(tip::RegisterCallServices(service_again), std::invalid_argument);
}

}  // namespace
