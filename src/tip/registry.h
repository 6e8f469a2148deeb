#pragma once
// What the interpreter knows of statements, built-in functions and numbered services: tables of
// rows that each subsystem lists and the engine assembly registers at start-up. The interpreter
// itself names none of them.
#include <cstdint>
#include <span>
#include <string_view>

namespace tip {

// How a handler receives its parameters.
enum class Params : uint8_t {
  kAfterKeyword,   // a statement: read by the handler from just after its keyword and blanks
  kInParentheses,  // a function: read by the handler after '('; the caller then requires ')'
};

using StatementHandler = void (*)();
using FunctionHandler = int32_t (*)();
// `call` N and `system`(N, ...): the handler reads its own parameters after the number.
using CallServiceHandler = void (*)();
using SystemQueryHandler = int32_t (*)();

struct StatementRow {
  std::string_view keyword;
  Params params;
  StatementHandler handler;
};

struct FunctionRow {
  std::string_view name;
  Params params;
  FunctionHandler handler;
};

struct CallServiceRow {
  int32_t number;
  CallServiceHandler handler;
};

struct SystemQueryRow {
  int32_t number;
  SystemQueryHandler handler;
};

// Each throws std::invalid_argument for a row of the wrong convention or a name or number
// registered twice: both are mistakes of the assembly, found at start-up.
void RegisterStatements(std::span<const StatementRow> rows);
void RegisterFunctions(std::span<const FunctionRow> rows);
void RegisterCallServices(std::span<const CallServiceRow> rows);
void RegisterSystemQueries(std::span<const SystemQueryRow> rows);
// Forgets every registration.
void ClearRegistrations();

// The registered handler, or null.
FunctionHandler FindFunction(std::string_view name);
CallServiceHandler FindCallService(int32_t number);
SystemQueryHandler FindSystemQuery(int32_t number);

// The script language's own rows.
std::span<const StatementRow> DeclarationStatements();  // hist, int, macro
std::span<const StatementRow> ControlStatements();      // rem, data, let, if ... call
std::span<const StatementRow> DebugStatements();        // print
std::span<const FunctionRow> ScriptFunctions();         // system, inkey, rnd
std::span<const CallServiceRow> ScriptCallServices();   // 0 end the program, 1 skip mode
std::span<const SystemQueryRow> ScriptSystemQueries();  // 0 key states, 1 skip

}  // namespace tip
