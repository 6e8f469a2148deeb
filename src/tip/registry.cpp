/*
 * Keeps the one registrations block and fills it from the subsystems' row tables, throwing
 * std::invalid_argument for a bad row. The Find functions then answer a lookup with the stored
 * handler, or null. Statements go into the keyword table, functions into a hash map keyed by name,
 * and call services and system queries into ordered maps keyed by number. ClearRegistrations
 * empties all four through Reset.
 */
#include "tip/registry.h"

#include <stdexcept>
#include <string>

#include "tip/registration_state.h"

namespace tip {

Registrations registrations;

void Registrations::Reset() {
  statements.Clear();
  functions.clear();
  call_services.clear();
  system_queries.clear();
}

namespace {
// The message is the reason, a colon and a space, then the name or number, e.g. "function
// registered twice: rnd".
[[noreturn]] void Refuse(std::string_view what, std::string_view name) {
  throw std::invalid_argument(std::string(what) + ": " + std::string(name));
}

// Serves both numbered tables. map::emplace keeps an existing entry and reports false, so the
// second row with a number throws while the first one stays registered, and so do the rows before
// it.
template <typename Row>
void AddNumbered(std::map<int32_t, decltype(Row::handler)>& table, std::span<const Row> rows, std::string_view what) {
  for (const Row& row : rows)
    if (!table.emplace(row.number, row.handler).second) Refuse(what, std::to_string(row.number));
}
}  // namespace

// Every row's convention and every handler are checked before anything is added, so those refusals
// leave the table untouched. A duplicate found in the third loop throws after the earlier rows
// were added; adding one row at a time lets the message name that keyword.
void RegisterStatements(std::span<const StatementRow> rows) {
  for (const StatementRow& row : rows)
    if (row.params != Params::kAfterKeyword) Refuse("a statement must read its parameters after its keyword", row.keyword);
  for (const StatementRow& row : rows)
    if (!row.handler) Refuse("a statement needs a handler", row.keyword);
  for (const StatementRow& row : rows)
    if (!registrations.statements.Add(std::span(&row, 1))) Refuse("statement registered twice", row.keyword);
}

// Each row is checked and added in turn, so a refusal leaves the rows before it registered. The
// map keys are string_views, so the row names must outlive the registration.
void RegisterFunctions(std::span<const FunctionRow> rows) {
  for (const FunctionRow& row : rows) {
    if (row.params != Params::kInParentheses) Refuse("a function must read its arguments in parentheses", row.name);
    if (!registrations.functions.emplace(row.name, row.handler).second) Refuse("function registered twice", row.name);
  }
}

void RegisterCallServices(std::span<const CallServiceRow> rows) {
  AddNumbered(registrations.call_services, rows, "call service registered twice");
}

void RegisterSystemQueries(std::span<const SystemQueryRow> rows) {
  AddNumbered(registrations.system_queries, rows, "system query registered twice");
}

void ClearRegistrations() { registrations.Reset(); }

// Null for an unknown name, so a caller must check before calling.
FunctionHandler FindFunction(std::string_view name) {
  auto it = registrations.functions.find(name);
  return it == registrations.functions.end() ? nullptr : it->second;
}

CallServiceHandler FindCallService(int32_t number) {
  auto it = registrations.call_services.find(number);
  return it == registrations.call_services.end() ? nullptr : it->second;
}

SystemQueryHandler FindSystemQuery(int32_t number) {
  auto it = registrations.system_queries.find(number);
  return it == registrations.system_queries.end() ? nullptr : it->second;
}

}  // namespace tip
